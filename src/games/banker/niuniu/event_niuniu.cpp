/*
 * Turns the table's elements and notices into what each seat shows: its multiple, its wish for the
 * bank, its ring, its cards and its chips. An announced element draws everything anew, while a
 * change of one property redraws what depends on it. Server data names seats, but the screen's
 * hands and panels go by place, so PlaceOf converts between them; FindUserPanel takes a seat and
 * GetUserPanel a place. The player's own buttons are worked out afresh from state, stage and Host
 * in ShowControl.
 */
#include "games/banker/niuniu/event_niuniu.h"

#include "elements/lookups.h"
#include "games/banker/niuniu/hand_row.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"
#include "ui/table/progress_timer.h"

using card_table::PlayerState;
using Controls = _NIUNIU_CONTROL_BUTTON_STATE;

namespace {

constexpr float kTurnSeconds = 20;

// Receiver and payer are seats. The fields are read from the notice in this order.
struct PaymentNotice {
  int32_t receiver;
  int32_t payer;
  int64_t amount;
};

// Gives null for a byte that cannot be drawn, so that no back stands for a card that is not there.
engine::Widget* CreateBack(unsigned card) {
  return card_table::IsDrawable(card) ? uicommon::CreateCardBack(card) : nullptr;
}

}  // namespace

void CEventNiuNiu::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::WinChips:
      return OnWinChips(data);
    case MainEvent::LookCards:
      return onWatch(data);
    default:
      return CEventCardTable::OnEvent(id, data);
  }
}

void CEventNiuNiu::OnUpdateElement(CPlayerElement& player) {
  CEventCardTable::OnUpdateElement(player);
  UpdateMultiple(player);
  ShowGrab(player);
  // Whoever is announced in the middle of their turn gets a ring too, and it starts at the full
  // time.
  if (card_table::StateOf(player) == PlayerState::Acting) StartRing(player.GetPos());
}

void CEventNiuNiu::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    case Property::GameState:
      if (change.value.As<PlayerState>() == PlayerState::Acting) return StartRing(player.GetPos());
      // Any state other than Acting ends the turn, and with it the ring.
      return CProgressTimer::Stop(FindUserPanel(player.GetPos()));
    case Property::ItemState:
      return UpdateMultiple(player);
    case Property::Host:
      // A change of Host is the answer about the bank, so the ring has no more to wait for.
      CProgressTimer::Stop(FindUserPanel(player.GetPos()));
      return ShowGrab(player);
    case Property::Pos:
      CEventCardTable::OnUpdateBuffer(player, change);
      // Whoever moves sits down again at the new seat; the old one is empty already.
      return OnUpdateElement(player);
    default:
      return CEventCardTable::OnUpdateBuffer(player, change);
  }
}

void CEventNiuNiu::OnUpdateElement(CMyPlayerElement& /*self*/) { ShowControl(); }

void CEventNiuNiu::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState) ShowControl();
  CEventCardTable::OnUpdateBuffer(self, change);
}

// Shows the whole hand at once, without a deal. A hand still to be turned shows backs and returns
// early, as its points would give the cards away. Otherwise the points appear from the opening on,
// and before that the player's own hand gets its tip.
void CEventNiuNiu::OnUpdateElement(CItemsElement& hand) {
  const int place = PlaceOf(hand.GetPos());
  CItemControl* row = screen().GetUserItems(place);
  if (!row) return;
  const ByteList cards = CardsOf(hand);
  // Announced again in the middle of the opening, a hand that it has not reached stays covered.
  const bool awaitsTurning = !IsOwnSeat(hand.GetPos()) && screen().AwaitsTurning(hand.GetPos());
  row->SetItems(cards, awaitsTurning ? CreateBack : card_table::CreateCard);
  row->SetCount(static_cast<int>(cards.size()));
  if (awaitsTurning) return;
  if (CurrentStage() >= Stage::OpenCards) {
    screen().ShowPoint(place);
  } else if (IsOwnSeat(hand.GetPos())) {
    screen().ShowMeTip();
  }
}

void CEventNiuNiu::OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) {
  CItemControl* row = screen().GetUserItems(PlaceOf(hand.GetPos()));
  if (change.property != Property::HandItems || !row) return;
  // The opening turns the hands over one by one; one that it has turned stays face up.
  const bool awaitsTurning = CurrentStage() == Stage::OpenCards && !IsOwnSeat(hand.GetPos()) &&
                             !screen().HasTurned(hand.GetPos());
  // The count is not set here, so new bytes alone do not ask for more cards to be shown.
  row->SetItems(CardsOf(hand), awaitsTurning ? CreateBack : card_table::CreateCard);
}

void CEventNiuNiu::OnClearElement(CElement& element) {
  CEventCardTable::OnClearElement(element);
  // A payment belongs to the room, and must not carry over into the next one.
  if (TryQuery<CRoomElement>(&element)) screen().ForgetPayment();
  if (!TryQuery<CMyPlayerElement>(&element)) return;
  // Who is taken away has no request left to make.
  SetControlButtonVisable(Controls::None);
  HideMessageTip();
}

// Takes a place on the screen, not a seat, and so uses GetUserPanel.
void CEventNiuNiu::ClearSeat(int place) {
  CEventCardTable::ClearSeat(place);
  CProgressTimer::Stop(GetUserPanel(place));
  screen().HidePoint(place);
  if (CItemControl* row = screen().GetUserItems(place)) row->SetItems({}, card_table::CreateCard);
}

// Works from the current state alone, so it may be called at any time and as often as needed.
// Until the own player is known, the buttons stay as they are.
void CEventNiuNiu::ShowControl() {
  const auto self = Self();
  if (!self) return;
  const PlayerState state = card_table::StateOf(*self);
  if (state == PlayerState::Folded) ShowFolded(self->GetPos());

  if (state == PlayerState::Acting) {
    SetControlButtonVisable(Controls::Multiples);
  } else if (state == PlayerState::Waiting && CurrentStage() == Stage::GrabBanker &&
             self->GetHost() != kWantsBank) {
    // Who has asked for the bank has answered; a Host of 0 says both "not yet" and "no".
    SetControlButtonVisable(Controls::Grab);
  } else {
    SetControlButtonVisable(Controls::None);
  }
}

void CEventNiuNiu::SetControlButtonVisable(Controls state) {
  // The screen is told whether a choice is open, whichever of the two panels offers it.
  screen().SetOwnDecision(state != Controls::None);
  SetShown(&screen(), "Panel_Banker", state == Controls::Grab);
  SetShown(&screen(), "Panel_Buttons", state == Controls::Multiples);
}

void CEventNiuNiu::ShowGrab(const CPlayerElement& player) {
  SetVisible(FindUserPanel(player.GetPos()), "Label_Grab", player.GetHost() == kWantsBank);
}

// The figure is the banker's multiple times the player's: 3 and 2 give 6. It is 0, and the label
// hidden, while there is no banker or either has not chosen.
void CEventNiuNiu::UpdateMultiple(const CPlayerElement& player) {
  const auto room = FindRoom();
  if (!room) return;
  const auto banker = PlayerAt(room->GetBanker());
  const int64_t bankersMultiple = banker ? banker->GetItemState() : 0;
  const auto show = [&](const CPlayerElement& seated) {
    const int64_t multiple = bankersMultiple * seated.GetItemState();
    ShowMultiple(seated.GetPos(),
                 &seated == banker.get() ? LanguageText("add_multiple", bankersMultiple)
                                         : Format("%lld X %d", room->GetBaseScore(), multiple),
                 multiple > 0);
  };
  // The banker's multiple is a factor in everyone's figure, so a change to it redraws all seats,
  // and a change to another player's just that one.
  if (&player != banker.get()) return show(player);
  for (const auto& seated : AllElements<CPlayerElement>()) show(*seated);
}

void CEventNiuNiu::ShowMultiple(int seat, std::string_view text, bool shown) {
  engine::Widget* panel = FindUserPanel(seat);
  SetText(panel, "Label_Multiple", text);
  SetVisible(panel, "Label_Multiple", shown);
  SetVisible(panel, "Panel_Chips", shown);
}

void CEventNiuNiu::StartRing(int seat) { CProgressTimer::Start(FindUserPanel(seat), kTurnSeconds); }

void CEventNiuNiu::StopRings() {
  // Places count from 1, so the last one is PlaceCount() itself.
  for (int place = 1; place <= PlaceCount(); ++place) CProgressTimer::Stop(GetUserPanel(place));
}

CChipsContainer* CEventNiuNiu::LayChips(int seat, int64_t amount) {
  auto* pile = Find<CChipsContainer>(FindUserPanel(seat), "user_chips");
  if (!pile) return nullptr;
  // Cleared first, so that the pile holds exactly this amount and OnWinChips can then take all of
  // it away.
  pile->Clear();
  pile->Add(amount, false);
  return pile;
}

// Without a receiver on the screen nothing happens at all. If just the payer's pile is missing,
// the rings still stop and PayOut runs, but no chips fly.
void CEventNiuNiu::OnWinChips(IMemoryStream& data) {
  const std::optional<PaymentNotice> payment = Read<PaymentNotice>(data);
  const engine::Widget* receiver = payment ? FindUserPanel(payment->receiver) : nullptr;
  if (!receiver) return;
  StopRings();
  screen().PayOut();
  // The chips are laid at the payer's seat first, because Sub sends them from there to the
  // receiver's centre.
  if (CChipsContainer* pile = LayChips(payment->payer, payment->amount)) {
    pile->Sub(payment->amount, card_table::CentreOf(*receiver));
  }
}

void CEventNiuNiu::onWatch(IMemoryStream& data) {
  const std::optional<int32_t> seat = Read<int32_t>(data);
  // The seat comes from the notice, so it is checked before Seat is asked for it.
  if (!seat || !FindUserPanel(*seat)) return;
  Seat(*seat).SetMark("mark_watch.png");
  Seat(*seat).playPiPaoAni("watch_string");
  Speak(*seat, "sound/zhajinhua/%d/watch.mp3");
}
