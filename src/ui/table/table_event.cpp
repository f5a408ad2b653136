/*
 * Matches the notices of bets with the changes of their totals, and keeps each player drawn at one
 * seat. Player updates pass through `Reseat` or a room check before the base class dispatches
 * them, so a seat is emptied through `OnSeatLeft` before its next player is drawn, and a player of
 * another room goes no further. A removed hand is noted while the base class clears elements and
 * is drawn empty only afterwards. `HeardAmount` keeps its own account of totals and unmatched
 * bets, independent of the seats.
 */
#include "ui/table/table_event.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "elements/lookups.h"

void CTableEvent::OnUpdateElement(CElement& element) {
  if (const Ref<CPlayerElement> player = TryQuery<CPlayerElement>(&element)) {
    if (!Reseat(*player)) return;
  }
  CGameEvent::OnUpdateElement(element);
}

void CTableEvent::OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) {
  if (const Ref<CPlayerElement> player = TryQuery<CPlayerElement>(&element)) {
    // A change of room can make the player belong here or not, just as a change of seat can, so
    // both redo the seating. Other properties need only the room check.
    const bool seatChanged =
        change.property == Property::Pos || change.property == Property::RoomID;
    if (seatChanged ? !Reseat(*player) : !IsOfThisRoom(*player)) return;
  }
  CGameEvent::OnUpdateBuffer(element, change);
}

void CTableEvent::OnClearElement(CElement& element) {
  if (element.GetType() == ElementType::Player) Leave(element.GetID());
  const Ref<CItemsElement> hand = TryQuery<CItemsElement>(&element);
  if (!hand || hand->GetPos() < 0) return;
  // The element is about to go, so its id, room and seat are copied to a fresh hand that holds no
  // cards.
  goneHand_ = CItemsElement::CreateInstance();
  goneHand_->SetInit(true);
  goneHand_->SetID(hand->GetID());
  goneHand_->SetRoomID(hand->GetRoomID());
  goneHand_->SetPos(hand->GetPos());
  goneHand_->SetInit(false);
}

void CTableEvent::ClearElement(IMemoryStream& data) {
  // Drops a hand noted by an earlier call, so that only one removed during the base call below is
  // drawn.
  goneHand_ = nullptr;
  CGameEvent::ClearElement(data);
  const Ref<CItemsElement> gone = std::move(goneHand_);
  goneHand_ = nullptr;
  // The table draws the seat from the registry, where the hand is no more.
  if (gone && !CElementManage::GetElement(gone->GetID())) OnHandGone(*gone);
}

void CTableEvent::DrawAllAgain() {
  for (const Ref<CElement>& element : AllElements<CElement>()) OnUpdateElement(*element);
}

std::optional<int> CTableEvent::SlotOf(Property property, Property first) {
  // Relies on the ten properties having consecutive enum values.
  const int slot = static_cast<int>(property) - static_cast<int>(first);
  if (slot < 0 || slot >= kPropertySlots) return std::nullopt;
  return slot;
}

// `Reseat` keeps at most one id per seat, so the first match is the only one.
int32_t CTableEvent::DrawnAt(int seat) const {
  for (const auto& [id, drawn] : drawnAt_) {
    if (drawn == seat) return id;
  }
  return 0;
}

Ref<CPlayerElement> CTableEvent::PlayerAt(int seat) const {
  if (const int32_t drawn = DrawnAt(seat)) {
    // A drawn id whose element has gone falls through to the search by seat.
    if (Ref<CPlayerElement> player = GetElement<CPlayerElement>(drawn)) return player;
  }
  return FindAtSeat<CPlayerElement>(seat);
}

std::vector<int> CTableEvent::SeatsHeard() const {
  std::vector<int> seats;
  for (const int32_t id : heard_) {
    // The drawn seat wins over the element's own, which may already have changed. A marked player
    // with neither is left out.
    if (const auto drawn = drawnAt_.find(id); drawn != drawnAt_.end()) {
      seats.push_back(drawn->second);
    } else if (const auto player = GetElement<CPlayerElement>(id);
               player && player->GetPos() >= 0) {
      seats.push_back(player->GetPos());
    }
  }
  return seats;
}

bool CTableEvent::IsSelf(int32_t playerId) {
  const Ref<CMyPlayerElement> self = Self();
  return self && self->GetID() == playerId;
}

bool CTableEvent::IsOfThisRoom(const CPlayerElement& player) {
  const Ref<CMyPlayerElement> self = Self();
  const int32_t room = player.GetRoomID();
  // An unknown room on either side counts as this one, so players are still drawn before the rooms
  // are known.
  return !self || room <= 0 || self->GetRoomID() <= 0 || room == self->GetRoomID();
}

bool CTableEvent::Reseat(CPlayerElement& player) {
  const int32_t id = player.GetID();
  const bool ofThisRoom = IsOfThisRoom(player);
  const int seat = ofThisRoom ? player.GetPos() : kNoSeat;
  const auto drawn = drawnAt_.find(id);
  if (drawn != drawnAt_.end() && drawn->second != seat) Leave(id);
  // A player without a seat takes none, but one of this room still reaches the base class.
  if (seat < 0) return ofThisRoom;

  // Collected first, because erasing inside the loop would invalidate its iterator. The newcomer
  // is entered before `OnSeatLeft` runs, so `DrawnAt` already names him there.
  std::vector<int32_t> displaced;
  for (const auto& [other, otherSeat] : drawnAt_) {
    if (otherSeat == seat && other != id) displaced.push_back(other);
  }
  drawnAt_[id] = seat;
  for (const int32_t other : displaced) {
    drawnAt_.erase(other);
    heard_.erase(other);
    OnSeatLeft(seat, other);
  }
  return true;
}

void CTableEvent::Leave(int32_t playerId) {
  const auto drawn = drawnAt_.find(playerId);
  if (drawn == drawnAt_.end()) return;
  // Copied before the erase, which invalidates the iterator. A second call for the same player
  // finds nothing and does nothing.
  const int seat = drawn->second;
  drawnAt_.erase(drawn);
  heard_.erase(playerId);
  OnSeatLeft(seat, playerId);
}

namespace {

// Sums of amounts from the server wrap around rather than overflow.
int64_t Plus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + b); }
int64_t Minus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - b); }

}  // namespace

// With 100 told and 50 noticed, a held total of 100 shows 150; a held total of 150 has the bet
// already and shows 150 too.
int64_t HeardAmount::Drawn(int64_t held) {
  const int64_t told = told_.value_or(held);
  told_ = told;
  drawn_ = held;
  // The changes heard stand in the drawing; of the notices still unmatched, the oldest belong to
  // the changes that the element holds beyond those heard.
  changedShown_ = Plus(changedShown_, std::exchange(changedHidden_, 0));
  const int64_t inDrawing = std::max<int64_t>(Minus(held, told), 0);
  return Plus(held, std::max<int64_t>(Minus(noticed_, inDrawing), 0));
}

int64_t HeardAmount::Noticed(int64_t amount) {
  if (amount <= 0) return amount;
  // Heard before anything was drawn, where the element held nothing.
  if (!told_) told_ = drawn_;
  // First against the changes heard: those in a drawing are in sight already.
  const int64_t ofShown = std::min(amount, changedShown_);
  changedShown_ -= ofShown;
  const int64_t ofHidden = std::min(amount - ofShown, changedHidden_);
  changedHidden_ -= ofHidden;
  // The rest waits for its change, unless the last drawing holds it already.
  const int64_t ahead = amount - ofShown - ofHidden;
  // The level that the notices had reached before this one. With 100 told, nothing noticed and 130
  // drawn, a notice of 50 covers 100 to 150; 30 of it is in the drawing, so 20 is returned.
  const int64_t from = Plus(*told_, noticed_);
  noticed_ = Plus(noticed_, ahead);
  const int64_t drawnOfAhead =
      std::clamp<int64_t>(Minus(drawn_, from), 0, ahead);  // the part at or below the drawing
  return ofHidden + ahead - drawnOfAhead;
}

void HeardAmount::Clear() {
  *this = {};
  // Set to 0 rather than left empty: if 20 is drawn next and its notice follows, the notice adds
  // nothing. Left empty, the 20 would count as told and show twice.
  told_ = 0;
}

int64_t HeardAmount::Settled(int64_t held) {
  *this = {};
  told_ = held;
  drawn_ = held;
  return held;
}

// Takes from the unmatched notices first, then from the told total. With 100 told, 50 noticed and
// 70 paid, no notice is left and 80 stays told.
void HeardAmount::Paid(int64_t amount) {
  if (amount <= 0) return;
  const int64_t ofNoticed = std::min(amount, noticed_);
  noticed_ -= ofNoticed;
  told_ = Minus(told_.value_or(drawn_), amount - ofNoticed);
  drawn_ = std::min(drawn_, Plus(*told_, noticed_));
}

void HeardAmount::Changed(int64_t previous, int64_t value) {
  if (value < previous) {
    *this = {};
    told_ = value;
    drawn_ = value;
    return;
  }
  const int64_t from = told_.value_or(previous);
  told_ = value;
  const int64_t amount = Minus(value, previous);
  const int64_t ofNoticed = std::min(amount, noticed_);
  noticed_ -= ofNoticed;
  // The rest waits for its notice, in sight where a drawing holds it.
  const int64_t rest = amount - ofNoticed;
  const int64_t level = Plus(from, ofNoticed);
  // With 100 told, 130 drawn and a change to 150, 30 counts as shown and 20 as hidden, so the
  // later notice of 50 returns just 20.
  const int64_t shown = std::clamp<int64_t>(Minus(drawn_, level), 0, rest);
  changedShown_ = Plus(changedShown_, shown);
  changedHidden_ = Plus(changedHidden_, rest - shown);
}
