/*
 * Builds the ZhaJinHua table and turns the local player's taps into bets, looks and comparisons.
 * Furnish binds the buttons and fills the rows; afterwards the sink opened in onEnter calls
 * ShowControl, ShowComparison and GreyHand as the game goes on. Calling, raising and giving up all
 * go out through SendStake. isAutoBet mirrors the check box and makes ShowControl call by itself
 * when the turn comes. A comparison takes two taps: TouchRaiseCompare offers the rivals and
 * TouchRaiseVS picks one.
 */
#include "games/cards/zhajinhua/scene_zhajinhua.h"

#include <array>

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/layout/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "games/cards/zhajinhua/event_zhajinhua.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"
#include "ui/table/item_control.h"

namespace {

namespace act = engine::act;

constexpr card_table::TableStyle kZhaJinHua{.layout = "publish/SceneZhaJinHua.json",
                                            .panel = "Panel_ZhaJinHua",
                                            .phrases = "language/zh/ZhaJinHua.plist",
                                            .seats = {.seats = 7, .ownPlace = 4},
                                            .cardsDealt = 3,
                                            .flightSeconds = 0.5f,
                                            .handSlots = 3};

// Options of the bet skill. A stake button sends its tag less one, so kCall is the same option as
// the first button's.
constexpr int32_t kGiveUp = -1;
constexpr int32_t kCall = 0;
constexpr std::array<engine::Color3B, 5> kStakeColours{
    {{0, 34, 255}, {161, 168, 28}, {168, 75, 28}, {33, 168, 28}, {12, 122, 184}}};

constexpr engine::Color3B kLostHand{120, 120, 120};
/// A comparison has four such steps: out, wait, wait with the loser grey, back.
constexpr float kComparisonStep = 1;

void SendStake(int32_t option) { UseSelfSkill(Skill::Bet, int32_t{0}, option); }

/// The stakes are tagged from 1; anything else gives up.
void TouchRaiseEvent(engine::Widget& tapped) {
  const int tag = tapped.tag();
  // Tag 1 sends 0 and tag 5 sends 4, while 0 or 6 gives up. The give-up button shares this
  // handler, so its tag must stay outside 1 to 5.
  SendStake(tag >= 1 && tag <= std::ssize(kStakeColours) ? tag - 1 : kGiveUp);
}

void TouchWatchEvent() {
  const auto self = Self();
  // A player whose state is no longer 0 has looked already, so nothing is sent again.
  if (self && self->GetItemState() == 0) UseSelfSkill(Skill::LookCards);
}

std::vector<engine::Widget*> StakeButtons(engine::Node* panel) {
  const auto* list = Find<engine::ListView>(panel, "ListView_Bet");
  std::vector<engine::Widget*> buttons;
  for (int index = 0; list && index < list->itemCount(); ++index) {
    // An item that is no widget leaves a null entry, which keeps the later buttons level with
    // their colours.
    buttons.push_back(dynamic_cast<engine::Widget*>(list->item(index)));
  }
  return buttons;
}

void AddAnimation(engine::Node* holder, std::string_view name, std::string_view movement) {
  engine::Skeleton::addFile(Format("publish/%s.ExportJson", name));
  auto* animation = engine::create<engine::Skeleton>(name);
  if (!holder || !animation) return;
  animation->setPosition(holder->contentSize().centre());
  holder->addChild(animation);
  animation->play(movement, true);
}

}  // namespace

CSceneZhaJinHua::CSceneZhaJinHua() : Creatable(kZhaJinHua) {}

void CSceneZhaJinHua::Furnish(engine::Node& root) {
  BindButtons(root);
  for (int place = 1; place <= kZhaJinHua.seats.seats; ++place) {
    auto* target = Find<engine::Widget>(GetUserPanel(place), "Panel_VS");
    // The panel's tag is taken as the rival's place, so the layout has to number these panels as
    // the places are numbered.
    OnTap(target, Click::Silent, [this](engine::Widget& tapped) { TouchRaiseVS(tapped.tag()); });
    AddAnimation(target, "Anivs", "AnimationVS");
    if (auto* row = Fill<CItemControl>(GetUserItemsPanel(place), "item_control")) {
      row->SetMaxSpace(row->contentSize().width / kZhaJinHua.cardsDealt);
    }
  }
  pot_ = Fill<CChipsContainer>(Find(&root, "Panel_Chips"), "Control_Container");
}

void CSceneZhaJinHua::BindButtons(engine::Node& root) {
  OnTap(&root, "CheckBox_Auto_Bet", Click::Silent, [this] { TouchAutoBet(); });
  engine::Node* buttons = Find(&root, "Panel_Buttons");
  OnTap(buttons, "Button_Watch", Click::Sound, TouchWatchEvent);
  OnTap(buttons, "Button_Giveup", Click::Sound, TouchRaiseEvent);
  OnTap(buttons, "Button_Compare", Click::Silent, [this] { TouchRaiseCompare(); });
  for (engine::Widget* stake : StakeButtons(buttons)) OnTap(stake, Click::Sound, TouchRaiseEvent);
}

void CSceneZhaJinHua::onEnter() {
  sink_.Open<CEventZhaJinHua>(*this);
  CScenePoker::onEnter();
}

CItemControl* CSceneZhaJinHua::GetUserItems(int place) {
  return Find<CItemControl>(GetUserItemsPanel(place), "item_control");
}

void CSceneZhaJinHua::ShowOneCard(int place) {
  if (CItemControl* row = GetUserItems(place)) row->ShowOneCard();
}

void CSceneZhaJinHua::ShowControl(card_table::PlayerState state) {
  if (state != card_table::PlayerState::Acting) {
    SetControlButtonVisable(false);
  } else if (isAutoBet) {
    SendStake(kCall);
  } else {
    CAudioManage::playEffect("sound/turn_play.wav");
    SetControlButtonVisable(true);
  }
  uicommon::PlayAction(kZhaJinHua.panel, "HideShowVS");
}

void CSceneZhaJinHua::SetControlButtonVisable(bool onTurn) {
  auto* panel = Find<engine::Widget>(this, "Panel_Buttons");
  if (!panel) return;
  panel->setEnabled(onTurn);
  for (auto* button : uicommon::ChildrenOf<engine::Button>(Find(panel, "Panel_40"))) {
    button->setColor(onTurn ? engine::kWhite : engine::kBlack);
    button->setEnabled(onTurn);
  }
  const std::vector<engine::Widget*> stakes = StakeButtons(panel);
  // The shorter of the two lengths bounds the loop, so a sixth button would keep its own colour.
  for (size_t i = 0; i < std::min(stakes.size(), kStakeColours.size()); ++i) {
    engine::Node* body = Find(stakes[i], "Image_Color");
    if (body) body->setColor(onTurn ? kStakeColours[i] : engine::kBlack);
  }
}

void CSceneZhaJinHua::ClearAutoBet() {
  // Flag and box change together. With only the box cleared, ShowControl would go on calling in
  // the next hand.
  isAutoBet = false;
  SetChecked(this, "CheckBox_Auto_Bet", false);
}

void CSceneZhaJinHua::TouchAutoBet() {
  isAutoBet = IsChecked(this, "CheckBox_Auto_Bet");
  // A tick during the player's own turn comes after ShowControl has run for it, so the call is
  // sent here instead of waiting for the next turn.
  if (isAutoBet) SendStake(kCall);
}

void CSceneZhaJinHua::TouchRaiseCompare() {
  for (const auto& player : AllElements<CPlayerElement>()) {
    const int place = ConvertPos(player->GetPos());
    // Places start at 1, so 0 has no action to play; of the rest, only waiting players are offered
    // as rivals.
    if (place == 0 || card_table::StateOf(*player) != card_table::PlayerState::Waiting) continue;
    uicommon::PlayAction(kZhaJinHua.panel, Numbered("ShowVS", place));
  }
}

void CSceneZhaJinHua::TouchRaiseVS(int place) {
  // The seat may have emptied between the offer and the tap; then nothing is sent.
  const auto rival = FindAtSeat<CPlayerElement>(style().seats.SeatAt(place));
  if (rival) UseSelfSkill(Skill::PK, rival->GetID());
}

void CSceneZhaJinHua::ShowComparison(const ComparisonNotice& comparison) {
  StopProgress();
  SendToComparison(comparison.challenger, "Panel_VS_Item1",
                   comparison.loser == comparison.challenger);
  SendToComparison(comparison.rival, "Panel_VS_Item2", comparison.loser == comparison.rival);

  engine::Node* stage = Find(this, "Panel_VS_ANI");
  if (!stage) return;
  stage->removeAllChildren();
  AddAnimation(stage, "Anivs1", "AnimationVS1");
  // The stage empties after four seconds, when both hands are due home again.
  scheduleOnce("comparison", 4 * kComparisonStep, [stage] { stage->removeAllChildren(); });
}

void CSceneZhaJinHua::GreyHand(int place, bool lost) {
  if (CItemControl* row = GetUserItems(place)) row->SetColor(lost ? kLostHand : engine::kWhite);
}

void CSceneZhaJinHua::SendToComparison(int seat, std::string_view stand, bool loses) {
  CItemControl* row = GetUserItems(ConvertPos(seat));
  const engine::Node* target = Find(this, stand);
  if (!row || !target) return;
  // Home is the corner of the row's panel, even if an earlier comparison still holds the row.
  const engine::Vec2 home;
  // Moves left over from an earlier comparison would otherwise pull the row about during the new
  // one.
  row->stopAllActions();
  // The hand arrives after 1 second, a loser turns grey at 2, the way back starts at 3 and ends at
  // 4.
  row->runAction(
      act::sequence({act::moveTo(kComparisonStep, row->parent()->toLocal(target->toWorld({0, 0}))),
                     act::delay(kComparisonStep),
                     loses ? act::call([row] { row->SetColor(kLostHand); }) : nullptr,
                     act::delay(kComparisonStep), act::moveTo(kComparisonStep, home)}));
}
