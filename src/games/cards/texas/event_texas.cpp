/*
 * Keeps the drawn hands and the board in step with the room, names the hands that lie open and
 * lights the winners' best five. Whole announcements and single changes meet in SetItems for a
 * hand and in ShowPublicItems for the board. Both redraw a row and end in HighlightWinners, since
 * a fresh row needs its tint again. OnWinChips marks the players whom those later redraws light.
 * Seats count from 0 here and places on the screen from 1, with PlaceOf between them.
 */
#include "games/cards/texas/event_texas.h"

#include <algorithm>

#include "elements/lookups.h"
#include "games/cards/texas/rules/hand.h"
#include "games/rules/slots.h"
#include "ui/screen_kit.h"
#include "ui/table/item_control.h"

using cards::Card;

namespace {

constexpr int kFlop = 3;
constexpr int kTurn = 4;
constexpr int kRiver = 5;
constexpr float kFirstFlipDelay = 0.10f;
constexpr float kNextFlipDelay = 0.03f;
constexpr engine::Color3B kNotPlayed{110, 110, 110};

/// The board's five; a hall's longer board shows its first.
std::vector<Card> PublicCards() {
  const auto room = FindRoom();
  return room ? cards::FirstSlots(room->GetItems(Property::ShownItems), kRiver) : ByteList{};
}

bool IsShownDown(std::span<const Card> hand) {
  return hand.size() == 2 && std::ranges::all_of(hand, cards::IsFaceUp);
}

/// The first public card to turn over when their number changes; none where it stays, as when the
/// table is announced again.
int FirstNewCard(int before, int now) {
  if (now == before) return now;
  // Only the fourth card turns over, even for a table joined late: from 0 to 4 gives 3, so the
  // first three lie open at once.
  if (now == kTurn) return kFlop;
  // A river turns over what is new: 3 to 5 gives 3, and 4 to 5 gives 4. Other changes, such as 0
  // to 3 or 0 to 5, turn the whole board from 0.
  return now == kRiver && (before == kFlop || before == kTurn) ? before : 0;
}

}  // namespace

void CEventTexas::OnUpdateElement(CRoomElement& room) {
  CEventPotPoker::OnUpdateElement(room);
  ShowPublicItems();
}

void CEventTexas::OnUpdateElement(CItemsElement& hand) {
  const ByteList held = CardsOf(hand);
  // A hand that is announced whole lies there at once, so its name may follow.
  if (CItemControl* row = screen().GetUserItems(PlaceOf(hand.GetPos()))) {
    row->SetCount(static_cast<int>(held.size()));
  }
  SetItems(hand.GetPos(), held);
}

void CEventTexas::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  CEventPotPoker::OnUpdateBuffer(room, change);
  if (change.property != Property::ShownItems) return;
  CALL_CHIPS = 0;
  ShowPublicItems();
  // New public cards can change the type of an open hand, so the tips are worked out again during
  // betting.
  if (!IsBetting()) return;
  for (int seat = 0; seat < PlaceCount(); ++seat) setCardTypeTip(seat);
}

void CEventTexas::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  // The row's count is left alone here, so a hand that is still being dealt keeps the player's
  // name while the count is below its size.
  if (change.property == Property::HandItems) SetItems(hand.GetPos(), CardsOf(hand));
}

void CEventTexas::InitGame() {
  CEventPotPoker::InitGame();
  if (CTexasItemControl* board = screen().GetPublicItems()) {
    board->SetCount(0);
    board->SetColor(engine::kWhite);
  }
  for (int place = 1; place <= PlaceCount(); ++place) {
    CItemControl* row = screen().GetUserItems(place);
    if (!row) continue;
    row->SetCount(0);
    row->SetColor(engine::kWhite);
    screen().LayHandBesideSeat(place);
  }
}

void CEventTexas::ClearSeat(int place) {
  CEventPotPoker::ClearSeat(place);
  if (CItemControl* row = screen().GetUserItems(place)) row->SetItems({}, card_table::CreateCard);
}

void CEventTexas::OnWinChips(const poker::ChipsNotice& win) {
  if (const auto winner = PlayerAt(win.seat)) MarkHeard(winner->GetID());
  SetCardHighLight(win.seat);
  CEventPotPoker::OnWinChips(win);
}

std::optional<int> CEventTexas::BettingStage() const {
  const size_t shown = PublicCards().size();
  // Fewer than three cards give stage 1, three give 2, four give 3 and five give 4.
  return shown < kFlop ? 1 : 2 + static_cast<int>(shown) - kFlop;
}

void CEventTexas::setCardTypeTip(int seat) {
  const std::vector<Card> hand = HandAt(seat);
  const CItemControl* row = screen().GetUserItems(PlaceOf(seat));
  const bool dealt = row && row->GetCount() >= static_cast<int>(hand.size());
  if (dealt && IsShownDown(hand)) {
    ShowHandType(seat, static_cast<int>(_TEXAS::find_best_cards(hand, PublicCards()).type));
  } else {
    ShowName(seat);
  }
}

void CEventTexas::SetItems(int seat, std::span<const Card> hand) {
  CItemControl* row = screen().GetUserItems(PlaceOf(seat));
  if (!row) return;
  row->SetItems(hand, card_table::CreateCard);
  if (IsShownDown(hand) && !IsOwnSeat(seat)) screen().LayHandOverHead(PlaceOf(seat));
  setCardTypeTip(seat);
  HighlightWinners();
}

void CEventTexas::ShowPublicItems() {
  CTexasItemControl* board = screen().GetPublicItems();
  if (!board) return;
  const std::vector<Card> shown = PublicCards();
  const int count = static_cast<int>(shown.size());
  // The old count has to be read before SetCount replaces it. Read later, it would equal the new
  // one and no card would turn over.
  const int first = FirstNewCard(board->GetCount(), count);
  board->SetItems(shown, card_table::CreateCard);
  board->SetCount(count);
  for (int index = first; index < count; ++index) {
    // Each new card is covered by a back before it opens; a flop opens after 0.10, 0.13 and 0.16
    // seconds.
    board->UpdateItem(index, uicommon::CreateCardBack);
    board->OpenCard(index, kFirstFlipDelay + (index - first) * kNextFlipDelay);
  }
  HighlightWinners();
}

void CEventTexas::HighlightWinners() {
  for (const int seat : SeatsHeard()) SetCardHighLight(seat);
}

void CEventTexas::SetCardHighLight(int seat) {
  CItemControl* row = screen().GetUserItems(PlaceOf(seat));
  CTexasItemControl* board = screen().GetPublicItems();
  if (!row || !board) return;
  const std::vector<Card> hand = HandAt(seat);
  const std::vector<Card> shown = board->GetItems();
  const _TEXAS::BestHand best = _TEXAS::find_best_cards(hand, shown);
  const auto tint = [&best](auto& cardRow, const std::vector<Card>& held) {
    for (int index = 0; index < std::ssize(held); ++index) {
      // Unused places in the best five hold kFaceDown, so without the first test a covered card
      // could match one and stay lit.
      const bool played =
          cards::IsFaceUp(held[index]) && std::ranges::count(best.cards, held[index]);
      cardRow.SetColor(index, played ? engine::kWhite : kNotPlayed);
    }
  };
  tint(*row, hand);
  tint(*board, shown);
}
