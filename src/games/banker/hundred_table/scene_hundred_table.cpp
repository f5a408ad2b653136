/*
 * Builds the table from the style's layout, turns taps into requests and plays the deal. Piles and
 * hands are created in the order of the style's lists, so an area or hand number is an index into
 * them. A deal is a sequence of steps on one node, which also holds the flying cards; a hand's
 * count rises when its card lands. After the last step the round is judged, shown and passed to
 * the sink, which keeps the roads. The sink must be open before onEnter runs here, because the
 * countdown calls it every second.
 */
#include "games/banker/hundred_table/scene_hundred_table.h"

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/io/files.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "engine/widgets/list_view.h"
#include "games/banker/hundred_table/event_hundred_table.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/rules/card.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"
#include "ui/z_order.h"

namespace act = engine::act;
using engine::ListView;
using engine::Node;
using engine::Widget;

namespace {

constexpr char kCountdown[] = "countdown";
constexpr int kChipMarkerOrder = 99;
constexpr float kSecondsBeforeResult = 1;

// The area comes from the area map, and the chip is given by its place in the list, not by its
// value.
struct BetRequest {
  int32_t area;
  int32_t chipIndex;
};

// Gives null both for an index out of range and for an entry that the layout left empty.
template <class T>
T* AtIndex(const std::vector<T*>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

}  // namespace

bool CSceneHundredTable::init() {
  engine::pictures().loadSheet("publish/image/cards.plist");
  if (!CSceneGame::init()) return false;
  addChild(engine::loadSceneFile(style_.layout));
  root_ = Find(this, style_.panel);
  playerRows_ = Find<ListView>(root_, "Image_Desk/Panel_Platform_0");
  dealing_ = engine::create<Node>();
  addChild(dealing_, Order(TableLayer::FlyingCard));
  areaMap_ = BetAreaMap(engine::files::read(style_.areaMap).value_or(""));

  BindButtons();
  // Runs before the piles and hands exist, so a game's Furnish gets null from GetControlContainer
  // and GetUserItems.
  Furnish();
  AddPiles();
  AddHands();
  return true;
}

void CSceneHundredTable::BindButtons() {
  RegisterButtons(root_);
  OnTap(root_, "ListView_Chips", Click::Sound, [this](Widget& list) { SelectChipsCallBack(list); });
  OnTap(root_, "Button_Apply_Banker", Click::Sound, [this] { ApplyBankerCallBack(); });
  OnTap(root_, "Panel_Way", Click::Sound, [this] { QuitWayListCallBack(); });
  OnTap(root_, "Image_Plate", Click::Silent, [this](Widget& plate) { BetCallBack(plate); });
}

void CSceneHundredTable::AddPiles() {
  for (const hundred::BetArea& area : style_.areas) {
    Node* widget = Find(root_, Format("Image_Plate/Image_%s", area.stem));
    // An area without a widget still takes an entry, a null one; otherwise the later piles would
    // slip to the wrong area numbers.
    CChipsContainer* pile = piles_.emplace_back(widget ? CChipsContainer::create() : nullptr);
    if (!pile) continue;
    const engine::Rect frame = PileFrame(*widget);
    pile->setName(Format("Edgepool_%s", area.stem));
    pile->setContentSize(frame.size);
    pile->setPosition(frame.origin);
    widget->addChild(pile);
    SetVisible(widget, "Label_TotalChips", false);
  }
}

// The frame is in the area's own coordinates, as the pile becomes its child. Without a placeholder
// the pile has no size and lies at the origin.
engine::Rect CSceneHundredTable::PileFrame(Node& area) const {
  const Node* placeholder = Find(&area, "Panel_ChipsContainer");
  return placeholder ? placeholder->boundingBox() : engine::Rect{};
}

void CSceneHundredTable::AddHands() {
  for (const std::string_view name : style_.handPanels) {
    Node* panel = Find(root_, name);
    // A missing panel leaves a null entry, so that the hands after it keep their numbers.
    CHandControl* hand = hands_.emplace_back(panel ? CreateHand() : nullptr);
    if (!hand) continue;
    hand->setName(style_.handName);
    panel->addChild(hand);
  }
}

void CSceneHundredTable::onEnter() {
  CSceneGame::onEnter();
  CAudioManage::playMusic("sound/bairenchang_bg.mp3", true);
  ChatInit("language/zh/BNP.plist");
  SelectChips(0);
  setBackGround(style_.panel);
  schedule(kCountdown, 1, [this](float) { Sink()->Schedule(); });
}

void CSceneHundredTable::onExit() {
  sink_.Close();
  unschedule(kCountdown);
  CAudioManage::stopAllEffect();
  CSceneGame::onExit();
}

CEventHundredTable* CSceneHundredTable::Sink() const { return sink_.Get<CEventHundredTable>(); }

Widget* CSceneHundredTable::GetUserPanel(int seat) const {
  if (!playerRows_ || seat < 0) return nullptr;
  return dynamic_cast<Widget*>(playerRows_->innerContainer()->childByTag(seat));
}

CChipsContainer* CSceneHundredTable::GetControlContainer(int area) const {
  return AtIndex(piles_, area);
}

CHandControl* CSceneHundredTable::GetUserItems(int hand) const { return AtIndex(hands_, hand); }

Node* CSceneHundredTable::HandPanel(int hand) const {
  const Node* cards = GetUserItems(hand);
  return cards ? cards->parent() : nullptr;
}

void CSceneHundredTable::PlayAction(std::string_view action) const {
  uicommon::PlayAction(root_, action);
}

void CSceneHundredTable::SelectChipsCallBack(Widget& list) {
  const auto* chips = dynamic_cast<ListView*>(&list);
  const Widget* chip = uicommon::GetListViewSelectItem(chips, list.touchEndPosition());
  // The chip's tag is used as its place in the list, so the layout has to number the chips from 0
  // in list order.
  if (chip) SelectChips(chip->tag());
}

// The index is kept even if the list has no such chip; then no marker is shown. The old marker
// goes first, so that one chip at most is marked.
void CSceneHundredTable::SelectChips(int index) {
  if (chipMarker_) chipMarker_->removeFromParent();
  chipIndex_ = index;
  const auto* list = Find<ListView>(root_, "ListView_Chips");
  Node* chip = list ? list->item(index) : nullptr;
  Node* marker = chip ? AddLayout(chip, "publish/Select_Chips.json") : nullptr;
  chipMarker_ = marker;
  if (!marker) return;
  marker->setZOrder(kChipMarkerOrder);
  marker->setPosition(-marker->contentSize().centre());
  uicommon::PlayAction(marker, "Select_Chips");
}

// The area map takes the tap relative to the plate's centre: on a plate of 800 by 400, a tap at
// (500, 100) becomes (100, -100). A tap outside the areas sends nothing.
void CSceneHundredTable::BetCallBack(const Widget& plate) const {
  const engine::Size size = plate.contentSize();
  const engine::Vec2 fromCentre = plate.toLocal(plate.touchEndPosition()) - size.centre();
  const std::optional<int> area = areaMap_.AreaAt(fromCentre, size);
  if (area && chipIndex_ >= 0) UseSelfSkill(Skill::Bet, BetRequest{*area, chipIndex_});
}

void CSceneHundredTable::ApplyBankerCallBack() { UseSelfSkill(Skill::ApplyBanker); }

void CSceneHundredTable::WayListCallBack() { PlayAction("Show_WayList"); }

void CSceneHundredTable::PlayerList() {
  // The list starts out shown, so the first call hides it.
  playersShown_ = !playersShown_;
  PlayAction(playersShown_ ? "Show_Player_list" : "Hide_Player_list");
}

// A byte for a face-down card counts as not there, since its value is not known yet.
bool CSceneHundredTable::HasCard(int hand, int index) const {
  const std::vector<uint8_t> held = ReadHand(hand);
  return index < std::ssize(held) && held[index] != cards::kFaceDown;
}

// Stops a running deal first, so that two never overlap. Steps that take 6 seconds bring the
// result after 7.
void CSceneHundredTable::RunDeal(std::vector<engine::TimedAction*> steps) {
  StopDeal();
  steps.push_back(act::delay(kSecondsBeforeResult));
  steps.push_back(act::call([this] { CallbackSendCardOver(); }));
  dealing_->runAction(act::sequence(steps));
}

// Cards removed in flight never reach CardMoveOver, so their hands do not count them; a caller
// that breaks off a deal has to set the counts itself.
bool CSceneHundredTable::StopDeal() {
  const bool running = dealing_->runningActionCount() > 0;
  dealing_->stopAllActions();
  dealing_->removeAllChildren();
  return running;
}

void CSceneHundredTable::CallbackSendCard(int hand) {
  CAudioManage::playEffect("sound/send_card.wav");
  FlyCard(hand);
  // The shoe is counted down when the card leaves it, even if the layout lacks what the flight
  // needs.
  CountCard();
}

void CSceneHundredTable::FlyCard(int hand) {
  const Node* target = GetUserItems(hand);
  const Node* shoe = Find(root_, "Panel_Card");
  Widget* card = uicommon::CreateCard(cards::kFaceDown);
  if (!target || !shoe || !card) return;
  card->setAnchor(engine::kAnchorCentre);
  // The card leaves at the height of the shoe: with a shoe 60 high and a card 240 high, the scale
  // is 0.25.
  card->setScale(shoe->contentSize().height / card->contentSize().height);
  card->setPosition(shoe->worldBoundingBox().centre());
  // Tells CardMoveOver which hand the card is for.
  card->setTag(hand);
  dealing_->addChild(card);
  card->runAction(
      act::sequence({act::moveTo(style_.flightSeconds, target->worldBoundingBox().centre()),
                     act::call([this, card] { CardMoveOver(*card); })}));
}

void CSceneHundredTable::CardMoveOver(Node& card) const {
  // The hand exists, because FlyCard sends no card without one and the list of hands stays as init
  // made it.
  CHandControl& hand = *GetUserItems(card.tag());
  hand.SetCount(hand.GetCount() + 1);
  card.removeFromParent();
}

// With a new shoe of 300 cards and spentAt 50, a count of 51 would fall to 50; instead the roads
// are cleared and the count becomes 300. With a new shoe every round, it just falls by one.
void CSceneHundredTable::CountCard() {
  const auto room = FindRoom();
  if (!room) return;
  const hundred::Shoe& shoe = style_.shoe;
  const int64_t left = int64_t{room->GetCardCount()} - 1;
  const bool spent = !shoe.newEveryRound && left <= shoe.spentAt;
  if (spent) Sink()->ClearWayList();
  room->SetCardCount(spent ? shoe.size : static_cast<int32_t>(left));
}

void CSceneHundredTable::CallbackOpenCard(int hand) const {
  if (CHandControl* cards = GetUserItems(hand)) cards->OpenCard();
}

void CSceneHundredTable::ShowAllPoints() {
  for (int hand = 0; hand < HandCount(); ++hand) CallbackShowPoint3(hand);
}

void CSceneHundredTable::CallbackSendCardOver() {
  // Judged once, so that the lights and the roads show the same byte.
  const uint8_t round = JudgeRound();
  ShowResult(round);
  Sink()->AddWayList(round);
}
