// The hands, the played cards and the bottom cards.

#include "elements/lookups.h"
#include "games/cards/landlord/card_faces.h"
#include "games/cards/landlord/event_landlord.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "games/rules/slots.h"
#include "ui/screen_kit.h"

using _LANDLORD::ConvertPos;
using landlord::Cards;
using landlord::kOwnPlace;
using landlord::RoomState;

namespace {

constexpr char kDealTimer[] = "deal";
constexpr float kSecondsPerCard = 0.2f;

void Empty(CItemControl* row) {
  if (!row) return;
  // A deal may still be running and would go on showing cards in the emptied row.
  row->unschedule(kDealTimer);
  row->SetItems({}, landlord::PlainFace);
  row->SetCount(0);
}

}  // namespace

void CEventLandLord::OnUpdateElement(CItemsElement& hand) {
  SetItems(hand.GetPos(), hand.GetItems());
}

void CEventLandLord::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  if (change.property == Property::HandItems) OnUpdateElement(hand);
}

void CEventLandLord::SetItems(int seat, CardView cards) {
  if (seat < 0) return;
  const int place = ConvertPos(seat);
  const auto player = PlayerAt(seat);
  // A hand lies open for a player with an item state other than 0, but not at the local player's
  // place, which keeps its normal row. The other row of the place is emptied, so that no hand
  // shows twice.
  const bool open = player && player->GetItemState() != 0 && place != kOwnPlace;
  CItemControl* row = open ? screen().GetOpenPanel(place) : screen().GetItemsPanel(place);
  Empty(open ? screen().GetItemsPanel(place) : screen().GetOpenPanel(place));
  if (row) SetItems(*row, place, cards);
}

void CEventLandLord::SetItems(CItemControl& row, int place, CardView cards) {
  cards = landlord::FirstSlots(cards);
  const auto count = static_cast<int>(cards.size());
  if (place != kOwnPlace) SetPlayerCardNum(place, count);
  if (cards.empty()) return Empty(&row);
  // Spaces the cards for a full hand, so that a row of kMostCards fits the width.
  row.SetMaxSpace(row.contentSize().width / landlord::kMostCards);
  // A row that grows would only append the bottom cards.
  if (cards.size() == landlord::kMostCards) row.SetItems({}, landlord::PlainFace);

  Cards ordered(cards.begin(), cards.end());
  // Sorts the copy, so the cards passed in keep their order.
  if (place == kOwnPlace && ShowsWildFaces()) CCardLogic::Instance().SortCardsWithLazi(ordered);
  row.SetItems(ordered, [this](unsigned card) {
    return CheckLaiZiItem(card) ? landlord::WildFace(wildPoint_) : landlord::PlainFace(card);
  });

  // The faces are set by now, and a deal reveals them one by one: at 0.2 seconds a card, 10 cards
  // take about 2 seconds. Otherwise the whole row shows at once.
  if (landlord::StateOfRoom() == RoomState::Dealing) {
    row.schedule(
        kDealTimer, kSecondsPerCard, [&row](float) { row.ShowOneCard(); }, count);
  } else {
    row.SetCount(count);
  }
}

// The mode alone is not enough: the wild card must have been revealed and the room be in play, so
// calling and the result show plain faces.
bool CEventLandLord::ShowsWildFaces() const {
  return CSceneLandLord::m_bIsLaiZi && wildShown_ && landlord::StateOfRoom() == RoomState::Playing;
}

bool CEventLandLord::CheckLaiZiItem(cards::Card card) const {
  return cards::IsFaceUp(card) && cards::Point(card) == wildPoint_ && ShowsWildFaces();
}

void CEventLandLord::SetShowItems(int seat, CardView cards, CardView substitutes) {
  if (seat < 0) return;
  // Outside the wild card mode no card stands for another, so substitutes are dropped.
  if (!CSceneLandLord::m_bIsLaiZi) substitutes = {};
  landlord::ShowPlay(screen().GetShowPanel(ConvertPos(seat)), cards,
                     landlord::FacesWithSubstitutes({substitutes.begin(), substitutes.end()}));
}

void CEventLandLord::SetBackCards(CardView cards) {
  landlord::ShowPlay(screen().GetBottomPanel(), cards::FirstSlots(cards, landlord::kBottomCards));
}

void CEventLandLord::OnPlay(const landlord::PlayNotice& play) {
  if (FindAtSeat<CItemsElement>(play.seat)) {
    const size_t held = landlord::HandAt(play.seat).size();
    const auto player = PlayerAt(play.seat);
    if (held == 1 && player) Speak(player->GetSex(), "endCard");
    if (held == play.cards.size()) {
      screen().unscheduleAll();
      SetShown(&screen(), "Buttons_Play", false);
    }
  }

  const CCardLogic& logic = CCardLogic::Instance();
  Cards shown = play.reading.value_or(play.cards);
  // Worked out before the sort below, while `shown` has the order in which it was sent.
  const Cards substitutes = logic.GetLaziReplaceInfo(play.cards, shown).substitutes;
  if (play.reading) CCardLogic::SortCards(shown, CCardLogic::SortMode::ByGroups);
  SetShowItems(play.seat, shown, substitutes);
  // A play of no known type gets no sign. The front card goes along to name it, so the sort has to
  // come first.
  if (const auto type = logic.GetCardType(shown)) SetShowType(play.seat, *type, shown.front());
}
