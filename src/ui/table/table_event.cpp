#include "ui/table/table_event.h"

#include <algorithm>
#include <vector>

#include "elements/lookups.h"
#include "engine/scene/director.h"

void CTableEvent::OnUpdateElement(CElement& element) {
  if (const Ref<CPlayerElement> player = TryQuery<CPlayerElement>(&element)) {
    if (!Reseat(*player)) return;
  }
  CGameEvent::OnUpdateElement(element);
}

void CTableEvent::OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) {
  if (const Ref<CPlayerElement> player = TryQuery<CPlayerElement>(&element)) {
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
  goneHand_ = CItemsElement::CreateInstance();
  goneHand_->SetInit(true);
  goneHand_->SetID(hand->GetID());
  goneHand_->SetRoomID(hand->GetRoomID());
  goneHand_->SetPos(hand->GetPos());
  goneHand_->SetInit(false);
}

void CTableEvent::ClearElement(IMemoryStream& data) {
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

int32_t CTableEvent::DrawnAt(int seat) const {
  for (const auto& [id, drawn] : drawnAt_) {
    if (drawn == seat) return id;
  }
  return 0;
}

bool CTableEvent::IsSelf(int32_t playerId) {
  const Ref<CMyPlayerElement> self = Self();
  return self && self->GetID() == playerId;
}

bool CTableEvent::IsOfThisRoom(const CPlayerElement& player) {
  const Ref<CMyPlayerElement> self = Self();
  const int32_t room = player.GetRoomID();
  return !self || room <= 0 || self->GetRoomID() <= 0 || room == self->GetRoomID();
}

bool CTableEvent::Reseat(CPlayerElement& player) {
  const int32_t id = player.GetID();
  const bool ofThisRoom = IsOfThisRoom(player);
  const int seat = ofThisRoom ? player.GetPos() : kNoSeat;
  const auto drawn = drawnAt_.find(id);
  if (drawn != drawnAt_.end() && drawn->second != seat) Leave(id);
  if (seat < 0) return ofThisRoom;

  std::vector<int32_t> displaced;
  for (const auto& [other, otherSeat] : drawnAt_) {
    if (otherSeat == seat && other != id) displaced.push_back(other);
  }
  drawnAt_[id] = seat;
  for (const int32_t other : displaced) {
    drawnAt_.erase(other);
    OnSeatLeft(seat, other);
  }
  return true;
}

void CTableEvent::Leave(int32_t playerId) {
  const auto drawn = drawnAt_.find(playerId);
  if (drawn == drawnAt_.end()) return;
  const int seat = drawn->second;
  drawnAt_.erase(drawn);
  OnSeatLeft(seat, playerId);
}

void CTableEvent::DrawnFromElements() { drawnInFrame_ = engine::director().frameNumber(); }

int64_t CTableEvent::NotDrawnYet(int64_t amount, int64_t shown, int64_t held) const {
  if (drawnInFrame_ != engine::director().frameNumber() || amount <= 0) return amount;
  if (held <= shown) return 0;
  // Exact for any two values, where the difference itself may not fit.
  const uint64_t missing = static_cast<uint64_t>(held) - static_cast<uint64_t>(shown);
  return static_cast<int64_t>(std::min(missing, static_cast<uint64_t>(amount)));
}
