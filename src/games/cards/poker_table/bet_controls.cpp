/*
 * Turns the local player's taps, or a choice ticked in advance, into bets sent to the server.
 * getCallChips and SetSpecialChips supply the price of a call and the base of the least raise; the
 * button titles and TakeTurn work from those stored figures, so they should be current before a
 * turn is shown. ShowControl picks the visible panel, and on the player's turn TakeTurn either
 * shows the buttons or answers with the ticked box. The raise button depends on allIn_ and
 * RAISE_CHIPS, which the slider updates as it moves.
 */
#include "games/cards/poker_table/bet_controls.h"

#include "elements/lookups.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/slider.h"
#include "games/cards/poker_table/raise.h"
#include "ui/screen_kit.h"

namespace poker {
namespace {

// Fold and call travel in the same field as a raise, whose amount is sent as it is. A call sends 0
// and not its price.
constexpr int64_t kFold = -1;
constexpr int64_t kCall = 0;

int64_t GoldOf(const CPlayerElement& player) { return Bounded(uicommon::GetGold(player)); }

// Without a local player this is 0, so comparisons with it come out as "cannot afford".
int64_t OwnGold() {
  const auto self = Self();
  return self ? GoldOf(*self) : 0;
}

int64_t HighestUsefulRaise() {
  std::vector<int64_t> golds;
  for (const auto& player : AllElements<CPlayerElement>()) golds.push_back(GoldOf(*player));
  return FindSecondGold(golds, OwnGold());
}

}  // namespace

// The handlers capture this object and look widgets up through panel_, so it must outlive their
// use.
void BetControls::Bind(engine::Node* panel) {
  panel_ = panel;
  OnTap(panel, "Button_Giveup", Click::Sound, [this] { Send(kFold); });
  OnTap(panel, "Button_Call", Click::Sound, [this] { Send(kCall); });
  OnTap(panel, "Button_Raise", Click::Sound, [this] { TouchButtonRaise(); });
  for (auto* box : uicommon::ChildrenOf<engine::CheckBox>(Find(panel, "Panel_Auto"))) {
    OnTap(box, Click::Silent, [this, box] { TouchAutoBet(*box); });
  }
  if (auto* slider = Find<engine::Slider>(panel, "Slider_Raise")) {
    slider->setChangeHandler([this](auto* moved) { SliderPercentChangedEvent(moved->percent()); });
  }
  SetControlButtonVisable(Offer::Nothing);
}

void BetControls::ShowControl(card_table::PlayerState state) {
  if (state == card_table::PlayerState::Acting) {
    TakeTurn();
  } else {
    SetControlButtonVisable(state == card_table::PlayerState::Waiting ? Offer::AutoBets
                                                                      : Offer::Nothing);
  }
}

// Zeroing the price along with the promise keeps the last game's figures from answering a turn in
// the new one.
void BetControls::InitGame() {
  SPECIAL_CHIPS = ADD_CHIPS = 0;
  clearAutoBet();
}

void BetControls::getCallChips() {
  const auto self = Self();
  const auto room = FindRoom();
  if (!self || !room) return;
  // With a base of 200 and 50 already put in, the call costs 150.
  const int64_t price = Bounded(room->GetBaseScore()) - Bounded(self->GetChips0());
  // The promise to call was for another price.
  if (price != ADD_CHIPS && autoBet_ == AutoBet::Call) clearAutoBet();
  ADD_CHIPS = price;
  SetText(panel_, "Button_Call", CallTitle());
  // With a price of 150 and 120 in gold, calling already takes everything, so no raise is offered.
  SetShown(panel_, "Button_Raise", price == 0 || price < OwnGold());
}

void BetControls::TitleAutoCall() {
  SetText(panel_, "CheckBox_Auto_Bet_2/Label_Text", CallTitle());
}

void BetControls::SetSpecialChips(int64_t chips) {
  // An open raise keeps its offer while the last raise stands.
  const engine::Node* raise = Find(panel_, "Panel_Raise");
  if (Bounded(chips) == SPECIAL_CHIPS && raise && raise->isVisible()) return;
  SPECIAL_CHIPS = Bounded(chips);
  // With 100 here the least raise is 200: a player with 200 can just go all in, one with 201 can
  // still raise.
  allIn_ = OwnGold() <= 2 * SPECIAL_CHIPS;
  SetText(panel_, "Button_Raise", LanguageText(allIn_ ? "all_in_string" : "raise_string"));
}

void BetControls::SetControlButtonVisable(Offer offer) {
  SetShown(panel_, "Panel_Button", offer == Offer::Buttons);
  SetShown(panel_, "Panel_Auto", offer == Offer::AutoBets);
  // The slider is closed on every change of panel, so the next turn starts with the tap that opens
  // it.
  SetShown(panel_, "Panel_Raise", false);
}

void BetControls::TakeTurn() {
  if (autoBet_ == AutoBet::None) {
    CAudioManage::playEffect("sound/turn_play.wav");
    SetControlButtonVisable(Offer::Buttons);
  } else {
    // A fold chosen in advance is not carried out when staying in costs nothing: at a price of 150
    // it sends -1, at 0 it sends 0.
    Send(autoBet_ == AutoBet::Fold && ADD_CHIPS != 0 ? kFold : kCall);
  }
  // Cleared after it has been read, so one tick answers one turn.
  clearAutoBet();
}

// The stored choice and the ticks on the boxes are reset together so that they cannot disagree.
void BetControls::clearAutoBet() {
  autoBet_ = AutoBet::None;
  uicommon::ResetCheckBoxGroup(Find(panel_, "Panel_Auto"));
}

// With 500 in gold, a price of 0 gives the title for passing and 150 the one with the amount; once
// the price reaches the gold, at 500, it reads all in.
std::string BetControls::CallTitle() const {
  if (ADD_CHIPS == 0) return LanguageText("rang_string");
  return ADD_CHIPS < OwnGold() ? LanguageText("callchips_string", ADD_CHIPS)
                               : LanguageText("all_in_string");
}

void BetControls::OfferRaise(int64_t amount) {
  RAISE_CHIPS = amount;
  // Lets the slider come back from all in to an ordinary raise.
  allIn_ = false;
  SetText(panel_, "Button_Raise", LanguageText("raisechips_string", amount));
}

// RAISE_CHIPS is left alone, because an all-in tap sends the gold held at that moment.
void BetControls::OfferAllIn() {
  allIn_ = true;
  SetText(panel_, "Button_Raise", LanguageText("all_in_string"));
}

void BetControls::Send(int64_t amount) {
  SetShown(panel_, "Panel_Raise", false);
  UseSelfSkill(Skill::Bet, int32_t{0}, amount);
}

/// The first tap opens the slider and the second sends; "all in" needs only one.
void BetControls::TouchButtonRaise() {
  auto* slider = Find<engine::Slider>(panel_, "Panel_Raise/Slider_Raise");
  if (allIn_) {
    UseSelfSkill(Skill::Bet, int32_t{0}, OwnGold());
  } else if (slider && slider->isShown()) {
    Send(RAISE_CHIPS);
  } else if (slider) {
    slider->setPercent(0);
    SetShown(panel_, "Panel_Raise", true);
    OfferRaise(2 * SPECIAL_CHIPS);
    // The least raise may be out of reach: with 2 * 100 offered and 150 in gold, the button
    // changes to all in at once.
    if (OwnGold() <= RAISE_CHIPS) OfferAllIn();
  }
}

void BetControls::TouchAutoBet(engine::CheckBox& box) {
  // The tick is read first, because clearing the group resets this box too. Putting it back leaves
  // at most one box ticked and still lets a second tap untick it.
  const bool ticked = box.isSelected();
  clearAutoBet();
  box.setSelected(ticked);
  const AutoBet choice{box.tag()};
  // A tag outside 3001 to 3003 is not one of the choices and leaves the stored choice at None.
  if (ticked && choice >= AutoBet::Fold && choice <= AutoBet::CallAny) autoBet_ = choice;
}

void BetControls::SliderPercentChangedEvent(int percent) {
  // Positions between two steps are ignored and keep the last offer.
  if (percent % kSliderStep != 0) return;
  if (const auto raise = OfferAt(percent, 2 * SPECIAL_CHIPS, HighestUsefulRaise(), BIG_BLIND)) {
    OfferRaise(*raise);
  } else {
    OfferAllIn();
  }
}

}  // namespace poker
