/*
 * Follows chips from bet to stake, from stake to pot and from pot to winner, and draws each step
 * on the scene's piles. Two sources tell of the same chips: notices, which fly them, and element
 * updates, which lay them without a flight. The books pots_ and stakes_ stand between the two and
 * answer how much is to be drawn, so both paths have to go through them. InitGame empties books
 * and piles together when a hand starts.
 */
#include "games/cards/poker_table/event_pot_poker.h"

#include <array>

#include "elements/lookups.h"
#include "lobby/carry_gold.h"
#include "ui/screen_kit.h"

using poker::ChipsNotice;

namespace {

constexpr float kSecondsBetweenWins = 3;

// Relies on the Edgepool properties being numbered in a row: pot 2 is Edgepool0 + 2.
Property EdgepoolOf(int pot) {
  return static_cast<Property>(static_cast<uint32_t>(Property::Edgepool0) + pot);
}

constexpr std::array kHandTypeKeys{
    "texas_kingtonghuashun", "texas_tonghuashun", "texas_sitiao",   "texas_hulu",  "texas_tonghua",
    "texas_shunzi",          "texas_santiao",     "texas_liangdui", "texas_yidui", "texas_gaopai"};

}  // namespace

void CEventPotPoker::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::EdgePool:
      if (const auto stake = ReadChips(data)) OnEdgePoolChips(*stake);
      break;
    case MainEvent::CarryGold:
      CSceneCarryGold::Show(data);
      break;
    default:
      CEventPoker::OnEvent(id, data);
  }
}

void CEventPotPoker::OnUpdateElement(CRoomElement& room) {
  CEventPoker::OnUpdateElement(room);
  poker::BetControls& controls = screen().controls();
  controls.getCallChips();
  controls.TitleAutoCall();
  controls.SetBigBlind(room.GetBlind());
  controls.SetSpecialChips(room.GetSpecialScore());
  RedrawPots(room);
}

/// For a player who comes in mid-hand, and has not seen the bets. A hall need not keep the pots in
/// the room; then the pot events and the piles have built them, and they stand.
void CEventPotPoker::RedrawPots(const CRoomElement& room) {
  // A single pot property present in the room is enough to have all the pots redrawn from it.
  bool carried = false;
  for (int pot = 0; pot < PlaceCount(); ++pot) {
    carried = carried || room.GetBuffer(EdgepoolOf(pot), room.GetID()).has_value();
  }
  int64_t total = 0;
  const auto count = [&total](int64_t chips) {
    // Each amount and the running sum are held within 2^60, so one addition reaches 2^61 at most
    // and cannot overflow.
    total = poker::Bounded(total + poker::Bounded(chips));
  };
  if (!carried) {
    // Without the pots, who comes in mid-hand counts at least the stakes that he sees.
    if (SawHandStart()) return;
    for (const auto& stake : AllElements<CChipsElement>()) count(stake->GetChips0());
    return ShowTotalAtLeast(total);
  }
  for (int pot = 0; pot < PlaceCount(); ++pot) {
    const int64_t shown = pots_.at(pot).Drawn(room.GetEdgepool(pot));
    screen().Pot(pot).Reset(shown);
    count(shown);
  }
  for (const auto& stake : AllElements<CChipsElement>()) count(stake->GetChips0());
  ShowTotalAtLeast(total);
}

void CEventPotPoker::OnUpdateElement(CPlayerElement& player) {
  CEventPoker::OnUpdateElement(player);
  screen().controls().getCallChips();
  setCardTypeTip(player.GetPos());
}

/// The text too, for a stake whose player has been taken away.
void CEventPotPoker::OnUpdateElement(CChipsElement& chips) {
  screen().Stake(PlaceOf(chips.GetPos())).Reset(stakes_[chips.GetPos()].Drawn(chips.GetChips0()));
}

void CEventPotPoker::OnUpdateBuffer(CChipsElement& chips, const _UPDATE_BUFFER& change) {
  // Draws nothing itself. It only enters the change in the seat's book, whose later answers decide
  // what a bet notice flies in and what a redraw lays down.
  if (change.property == Property::Chips0) {
    stakes_[chips.GetPos()].Changed(change.previous.AsInt64(), change.value.AsInt64());
  }
}

void CEventPotPoker::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  poker::BetControls& controls = screen().controls();
  switch (change.property) {
    case Property::Blind:
      controls.SetBigBlind(change.value.AsInt64());
      break;
    case Property::BaseScore:
      controls.getCallChips();
      controls.TitleAutoCall();
      break;
    case Property::SpecialScore:
      controls.SetSpecialChips(change.value.AsInt64());
      break;
    default:
      CEventPoker::OnUpdateBuffer(room, change);
  }
}

void CEventPotPoker::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  if (change.property == Property::Chips0) screen().controls().getCallChips();
  CEventPoker::OnUpdateBuffer(player, change);
  // A hand that names its seat by its type goes on doing so under a new name.
  if (change.property == Property::Name) setCardTypeTip(player.GetPos());
}

void CEventPotPoker::InitGame() {
  CEventPoker::InitGame();
  winCount = 0;
  // Has to follow the base call, which sets the price to 0. The label keeps that 0, but the voices
  // now measure against the small blind: at 50, a first bet of 50 is a call and one of 100 a
  // raise.
  CALL_CHIPS = screen().controls().SmallBlind();
  screen().controls().InitGame();
  for (HeardAmount& pot : pots_) pot.Clear();
  stakes_.clear();
  for (int seat = 0; seat < PlaceCount(); ++seat) {
    // Puts the player's name back where the last hand's type may still stand.
    ShowName(seat);
    screen().Stake(PlaceOf(seat)).Reset();
    screen().Pot(seat).Reset();
  }
}

void CEventPotPoker::ClearSeat(int place) {
  CEventPoker::ClearSeat(place);
  screen().Stake(place).Reset();
}

void CEventPotPoker::SetPlayerChipsText(int place, int64_t amount) {
  screen().Stake(place).SetAmount(amount);
}

void CEventPotPoker::OnBetChips(const ChipsNotice& bet) {
  // The voice comes before CountBet, which overwrites CALL_CHIPS with this bet. At a price of 100,
  // a bet of 200 is heard as a raise; counted first, it would equal the price and sound like a
  // call.
  if (IsBetting()) VoiceBet(bet);
  CountBet(bet);
  // Only the part that the stake does not show yet flies in, so chips already drawn from the
  // element are not laid twice.
  const int64_t unseen = stakes_[bet.seat].Noticed(bet.amount);
  if (unseen > 0) {
    screen()
        .Stake(PlaceOf(bet.seat))
        .AddChips(unseen, card_table::CentreOf(*FindUserPanel(bet.seat)));
  }
}

void CEventPotPoker::VoiceBet(const ChipsNotice& bet) {
  const auto player = PlayerAt(bet.seat);
  // Having no gold left is tested first, so it outranks the amount: even a bet of 0 is then voiced
  // as all in.
  if (player && uicommon::GetGold(*player) == 0) {
    Speak(bet.seat, allInVoice_);
  } else if (bet.amount == 0) {
    CAudioManage::playEffect("sound/texas/look.mp3");
  } else if (bet.amount > CALL_CHIPS) {
    SayRaise(bet.seat);
  } else {
    SayCall(bet.seat);
  }
}

void CEventPotPoker::OnEdgePoolChips(const ChipsNotice& stake) {
  poker::ChipPile& pot = screen().Pot(stake.index);
  // The book has a fixed number of slots, hence the range test before at(). An index that names no
  // pot on the screen finds a pile without widgets, and MoveTo then leaves the stake alone too.
  const bool known = stake.index >= 0 && stake.index < kPropertySlots;
  const int64_t gained = known ? pots_.at(stake.index).Noticed(stake.amount) : stake.amount;
  screen().Stake(PlaceOf(stake.seat)).MoveTo(pot, stake.amount, gained);
}

void CEventPotPoker::OnWinChips(const ChipsNotice& win) {
  CScenePotPoker& scene = screen();
  // At once: the wins play one after another, and a turn heard after them keeps its ring.
  scene.StopProgress();
  // The count is raised only afterwards, so the first win plays at 0 seconds, the second at 3 and
  // the third at 6.
  scene.scheduleOnce("", winCount * kSecondsBetweenWins, [&scene, win] { scene.WinChips(win); });
  // The book takes the payment now, while the pot on the screen loses its chips only when the
  // scheduled win plays.
  if (win.index >= 0 && win.index < kPropertySlots) pots_.at(win.index).Paid(win.amount);
  ++winCount;
}

void CEventPotPoker::ShowHandType(int seat, int texasType) {
  // The index is the number less one: type 1 reads the first key and 10 the last. Callers have to
  // keep within that range.
  Seat(seat).SetPlayerName(LanguageText(kHandTypeKeys[texasType - 1]));
}

void CEventPotPoker::ShowName(int seat) {
  if (const auto player = PlayerAt(seat)) {
    Seat(seat).SetPlayerName(player->GetName());
  }
}

/// Not one on its way out.
std::vector<cards::Card> CEventPotPoker::HandAt(int seat) const {
  const auto hand = FindElement<CItemsElement>([this, seat](const CItemsElement& held) {
    return held.GetPos() == seat && &held != leaving_;
  });
  return hand ? CardsOf(*hand) : ByteList{};
}
