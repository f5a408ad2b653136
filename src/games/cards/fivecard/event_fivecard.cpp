#include "games/cards/fivecard/event_fivecard.h"

#include <algorithm>
#include <array>

#include "elements/lookups.h"
#include "games/cards/fivecard/rules/hand.h"
#include "ui/screen_kit.h"

using _FIVECARD::HandType;
using card_table::PlayerState;
using cards::Card;

namespace {

constexpr int kFullHand = _FIVECARD::kHandSize;
constexpr float kSecondsBetweenCards = 0.5f;
constexpr float kFlightSeconds = 0.3f;

/// The open cards of the player whom the dealer calls on.
using Announcement = std::array<Card, kFullHand - 1>;

/// The dealer names a draw to a straight or a flush, and otherwise what the cards already are.
void TurnTypeAudio(const Announcement& open) {
  _FIVECARD::BestHand best = _FIVECARD::find_best_cards(open, _FIVECARD::Reading::Draw);
  if (best.type != HandType::StraightFlush && best.type != HandType::Flush &&
      best.type != HandType::Straight) {
    best = _FIVECARD::find_best_cards(open);
  }
  const Card top = best.cards.front();
  if (!cards::IsFaceUp(top)) return;

  std::string voice = Numbered("sound/fivecard/dealer_", static_cast<int>(best.type));
  if (best.type == HandType::HighCard) voice += Numbered("_", cards::Colour(top));
  if (best.type >= HandType::OnePair) voice += Numbered("_", cards::Point(top) - 1);
  CAudioManage::playEffect(voice + ".mp3");
}

bool SelfIsBetting() {
  const auto self = Self();
  return self && (card_table::StateOf(*self) == PlayerState::Waiting ||
                  card_table::StateOf(*self) == PlayerState::Acting);
}

}  // namespace

void CEventFiveCard::OnEvent(MainEvent id, IMemoryStream& data) {
  if (id != MainEvent::Turn) {
    CEventPotPoker::OnEvent(id, data);
  } else if (const auto open = Read<Announcement>(data)) {
    TurnTypeAudio(*open);
  }
}

void CEventFiveCard::OnUpdateElement(CItemsElement& hand) {
  CFiveCardItemControl* row = screen().GetUserItems(PlaceOf(hand.GetPos()));
  if (!row) return;
  const ByteList held = CardsOf(hand);
  row->SetItems(held, card_table::CreateCard);
  row->SetCount(static_cast<int>(held.size()));
  setCardTypeTip(hand.GetPos());
}

void CEventFiveCard::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  CFiveCardItemControl* row = screen().GetUserItems(PlaceOf(hand.GetPos()));
  if (!row || change.property != Property::HandItems) return;
  row->SetItems(CardsOf(hand), card_table::CreateCard);
  const int count = change.value.Length();
  if (count > screen().style().cardsDealt && count <= kFullHand &&
      change.previous.Length() < kFullHand) {
    SendOneCardForPlayer(hand.GetPos());
  }
  setCardTypeTip(hand.GetPos());
}

void CEventFiveCard::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState &&
      change.value.As<PlayerState>() == PlayerState::Acting) {
    SendCardCount = 0;
  }
  CEventPotPoker::OnUpdateBuffer(player, change);
  // A local player who is out of the betting sees his hole card at once, not at the next card.
  if (change.property == Property::GameState && IsOwnSeat(player.GetPos())) {
    setCardTypeTip(player.GetPos());
  }
}

void CEventFiveCard::InitGame() {
  CEventPotPoker::InitGame();
  SendCardCount = 0;
  for (int place = 1; place <= PlaceCount(); ++place) {
    CFiveCardItemControl* row = screen().GetUserItems(place);
    if (!row) continue;
    row->SetCount(0);
    row->SetColor(engine::kWhite);
    row->setTouchEnabled(place == CSceneFiveCard::kOwnPlace);
  }
  screen().NewHand();
}

/// A stage opens with each card after the first two.
std::optional<int> CEventFiveCard::BettingStage() const {
  size_t most = 0;
  for (const auto& hand : AllElements<CItemsElement>())
    most = std::max(most, CardsOf(*hand).size());
  return std::max(1, static_cast<int>(most) - screen().style().cardsDealt + 1);
}

void CEventFiveCard::ClearSeat(int place) {
  CEventPotPoker::ClearSeat(place);
  if (CFiveCardItemControl* row = screen().GetUserItems(place)) {
    row->SetItems({}, card_table::CreateCard);
    row->SetCount(0);
  }
}

/// The own hole card stays secret, even on this screen, until the local player is out.
void CEventFiveCard::setCardTypeTip(int seat) {
  const bool secret = SelfIsBetting();
  NameHand(seat, !(secret && IsOwnSeat(seat)));
  CFiveCardItemControl* own = screen().GetUserItems(CSceneFiveCard::kOwnPlace);
  if (!own) return;
  if (!secret && HandAt(seat).size() > 1) {
    own->setTouchEnabled(false);
    own->ShowFirstCard();
  }
  if (!secret || (IsOwnSeat(seat) && own->GetItems().empty())) {
    screen().ShowTouchTip(false);
  } else if (IsOwnSeat(seat)) {
    // Who holds a secret hole card is invited to look, also when he came in after the deal.
    screen().OfferTouchTip();
  }
}

void CEventFiveCard::MyCardTip(bool withHoleCard) {
  if (const auto self = Self()) NameHand(self->GetPos(), withHoleCard);
}

void CEventFiveCard::NameHand(int seat, bool withHoleCard) {
  std::vector<Card> hand = HandAt(seat);
  const CFiveCardItemControl* row = screen().GetUserItems(PlaceOf(seat));
  hand.resize(std::min<size_t>(hand.size(), row ? row->GetCount() : 0));
  if (hand.size() <= 1) {
    ShowName(seat);
    return;
  }
  const HandType type =
      _FIVECARD::find_best_cards(std::span(hand).subspan(withHoleCard ? 0 : 1)).type;
  // Texas numbers the same types after its royal flush.
  ShowHandType(seat, static_cast<int>(type) + 1);
}

void CEventFiveCard::SendOneCardForPlayer(int seat) {
  CSceneFiveCard& scene = screen();
  scene.scheduleOnce("", SendCardCount * kSecondsBetweenCards,
                     [&scene, seat] { scene.CardMoveToUser(seat, kFlightSeconds); });
  ++SendCardCount;
}
