#include "games/cards/zhajinhua/event_zhajinhua.h"

#include <algorithm>

#include "elements/lookups.h"
#include "games/cards/zhajinhua/rules/hand.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"
#include "ui/table/item_control.h"

using _ZHA_JIN_HUA::HandType;
using _ZHA_JIN_HUA::kHandSize;
using poker::ChipsNotice;

namespace {

enum class StakeKind : int32_t { Plain = 0, Comparison = 1 };

/// Whether the player has looked at the cards, as the look button asks too.
bool HasLooked(const CPlayerElement& player) { return player.GetItemState() != 0; }

const char* TypeKey(HandType type) {
  switch (type) {
    case HandType::ThreeOfAKind:
      return "zjh_baozi";
    case HandType::StraightFlush:
      return "zjh_tonghuashun";
    case HandType::Flush:
      return "zjh_tonghua";
    case HandType::Straight:
      return "zjh_shunzi";
    case HandType::Pair:
      return "zjh_duizi";
    case HandType::HighCard:
      break;
  }
  return "zjh_gaopai";
}

/// Only a hand whose three cards all lie face up has a type.
void setCardTypeTip(engine::Node* seat, std::span<const cards::Card> hand) {
  const bool known =
      hand.size() >= kHandSize && std::ranges::all_of(hand.first<kHandSize>(), cards::IsFaceUp);
  SetVisible(seat, "item_cardtype", known);
  if (!known) return;
  const HandType type = _ZHA_JIN_HUA::find_best_cards(hand.first<kHandSize>()).flags;
  SetText(seat, "item_cardtype", LanguageText(TypeKey(type)));
}

}  // namespace

void CEventZhaJinHua::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::PK:
      if (const auto comparison = Read<ComparisonNotice>(data)) OnPK(*comparison);
      break;
    case MainEvent::LookCards:
      if (const auto seat = Read<int32_t>(data)) onWatch(*seat);
      break;
    default:
      CEventPoker::OnEvent(id, data);
  }
}

void CEventZhaJinHua::OnUpdateElement(CRoomElement& room) {
  CEventPoker::OnUpdateElement(room);
  // A hall need not keep the pot in the room; then the stakes have built it, and it stands.
  if (!room.GetBuffer(Property::Edgepool0, room.GetID())) return;
  const int64_t staked = poker::Bounded(pot_.Drawn(room.GetEdgepool0()));
  ShowTotalAtLeast(staked);
  CChipsContainer* pot = screen().GetControlContainer();
  if (!pot) return;
  pot->Clear();
  if (staked > 0) pot->Add(staked, card_table::CentreOf(*pot), true);
}

/// The marks that the player's state keeps, for a seat that is drawn afresh. A hall may keep who
/// has looked until the next hand begins; once the hand is over, nobody shows the mark.
void CEventZhaJinHua::OnUpdateElement(CPlayerElement& player) {
  CEventPoker::OnUpdateElement(player);
  const card_table::PlayerState state = card_table::StateOf(player);
  const auto room = FindRoom();
  const bool handOver = room && poker::RoomState{room->GetGameState()} == poker::RoomState::Idle;
  if (state == card_table::PlayerState::LostComparison) {
    Seat(player.GetPos()).SetMark("mark_lost.png");
    screen().GreyHand(PlaceOf(player.GetPos()), true);
  } else if (state != card_table::PlayerState::Folded && !handOver && HasLooked(player)) {
    Seat(player.GetPos()).SetMark("mark_watch.png");
  }
}

void CEventZhaJinHua::OnUpdateElement(CItemsElement& hand) {
  const ByteList held = CardsOf(hand);
  SetItems(PlaceOf(hand.GetPos()), held);
  if (CItemControl* row = screen().GetUserItems(PlaceOf(hand.GetPos()))) {
    row->SetCount(static_cast<int>(held.size()));
  }
  GreyIfLost(PlaceOf(hand.GetPos()));
}

void CEventZhaJinHua::GreyIfLost(int place) {
  // A hand drawn afresh keeps the grey of a comparison that its player has lost.
  const auto player = PlayerAt(screen().style().seats.SeatAt(place));
  screen().GreyHand(
      place, player && (card_table::StateOf(*player) == card_table::PlayerState::LostComparison ||
                        IsHeard(player->GetID())));
}

void CEventZhaJinHua::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  if (change.property == Property::HandItems) SetItems(PlaceOf(hand.GetPos()), CardsOf(hand));
}

void CEventZhaJinHua::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  // The text that the change then shows holds the stakes heard before it, and no stake twice.
  if (change.property == Property::Chips0) {
    stakesHeard_[PlaceOf(player.GetPos())].Changed(change.previous.AsInt64(),
                                                   change.value.AsInt64());
  }
  CEventPoker::OnUpdateBuffer(player, change);
  if (change.property == Property::GameState &&
      change.value.As<card_table::PlayerState>() == card_table::PlayerState::LostComparison) {
    Seat(player.GetPos()).SetMark("mark_lost.png");
    Seat(player.GetPos()).playPiPaoAni("lost");
    // A client that has not seen the comparison learns of the loss here.
    screen().GreyHand(PlaceOf(player.GetPos()), true);
  }
}

void CEventZhaJinHua::InitGame() {
  pot_.Clear();
  stakesHeard_.clear();
  CEventPoker::InitGame();
  // The ante of the player with the button makes it 0.
  setRoundNum(-1);
  screen().ClearAutoBet();
  if (CChipsContainer* pot = screen().GetControlContainer()) pot->Clear();
  for (int place = 1; place <= PlaceCount(); ++place) {
    if (CItemControl* row = screen().GetUserItems(place)) row->SetCount(0);
  }
}

void CEventZhaJinHua::ClearSeat(int place) {
  stakesHeard_.erase(place);
  CEventPoker::ClearSeat(place);
  SetItems(place, {});
}

void CEventZhaJinHua::SetPlayerChipsText(int place, int64_t amount) {
  ShowStaked(place, stakesHeard_[place].Drawn(amount));
}

void CEventZhaJinHua::ShowStaked(int place, int64_t amount) {
  staked_[place] = poker::Bounded(amount);
  SetText(GetUserPanel(place), "player_total_chips", amount);
  SetVisible(GetUserPanel(place), "player_total_chips", amount > 0);
}

void CEventZhaJinHua::OnBetChips(const ChipsNotice& bet) {
  const int place = PlaceOf(bet.seat);
  ShowStaked(place, staked_[place] + stakesHeard_[place].Noticed(bet.amount));
  // What the pot and the total drawn from the room hold already counts once.
  ChipsNotice counted = bet;
  counted.amount = pot_.Noticed(bet.amount);
  CChipsContainer* pot = screen().GetControlContainer();
  if (pot && counted.amount > 0) {
    pot->Add(counted.amount, card_table::CentreOf(*GetUserPanel(place)), true);
  }
  // Who has looked stakes double for the same call.
  ChipsNotice price = bet;
  const auto player = PlayerAt(bet.seat);
  if (player && HasLooked(*player)) price.amount = bet.amount / 2;
  if (IsBetting()) VoiceBet(price);
  CountBet(counted, price.amount);
}

void CEventZhaJinHua::VoiceBet(const ChipsNotice& bet) {
  if (bet.amount < CALL_CHIPS) return;
  const StakeKind kind{bet.index};
  if (kind == StakeKind::Comparison) {
    Seat(bet.seat).playPiPaoAni("pk_string");
  } else if (kind == StakeKind::Plain && bet.amount == CALL_CHIPS) {
    SayCall(bet.seat);
  } else if (kind == StakeKind::Plain) {
    SayRaise(bet.seat);
  }
}

void CEventZhaJinHua::OnWinChips(const ChipsNotice& win) {
  pot_.Paid(win.amount);
  Seat(win.seat).setWinImg(true);
  screen().StopProgress();
  if (CChipsContainer* pot = screen().GetControlContainer()) {
    pot->Sub(win.amount, card_table::CentreOf(*FindUserPanel(win.seat)));
  }
  CAudioManage::playEffect(IsOwnSeat(win.seat) ? "sound/zhajinhua/win.mp3"
                                               : "sound/zhajinhua/lose.mp3");
}

void CEventZhaJinHua::OnPK(const ComparisonNotice& comparison) {
  if (!FindUserPanel(comparison.challenger) || !FindUserPanel(comparison.rival)) return;
  if (const auto loser = PlayerAt(comparison.loser)) MarkHeard(loser->GetID());
  screen().ShowComparison(comparison);
  // Only the local player hears how it went.
  if (!Self()) return;
  if (IsOwnSeat(comparison.winner)) {
    CAudioManage::playEffect("sound/zhajinhua/pk_win.mp3");
  } else if (IsOwnSeat(comparison.loser)) {
    CAudioManage::playEffect("sound/zhajinhua/pk_lose.mp3");
  } else {
    CAudioManage::playEffect("sound/zhajinhua/pk_other.mp3");
  }
}

void CEventZhaJinHua::onWatch(int seat) {
  if (!FindUserPanel(seat)) return;
  Seat(seat).SetMark("mark_watch.png");
  Seat(seat).playPiPaoAni("watch_string");
  Speak(seat, "sound/zhajinhua/%d/watch.mp3");
}

void CEventZhaJinHua::SetItems(int place, const ByteList& hand) {
  CItemControl* row = screen().GetUserItems(place);
  if (!row) return;
  row->SetItems(hand, card_table::CreateCard);
  GreyIfLost(place);
  setCardTypeTip(GetUserPanel(place), hand);
}
