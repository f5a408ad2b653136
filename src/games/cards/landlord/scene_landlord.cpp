/*
 * Builds the table from its layout, fills the placeholders with card rows and binds the buttons to
 * handlers. A handler checks the local player's state and sends a skill; it does not apply the
 * move to the game itself. Game events arrive through the sink, which is open from `onEnter` to
 * `onExit`. Widgets are looked up by name path on each use, so the names in the layout, in
 * `BuildRows` and in the getters must agree.
 */
#include "games/cards/landlord/scene_landlord.h"

#include <array>

#include "elements/lookups.h"
#include "engine/io/console.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "games/cards/landlord/choice_panel.h"
#include "games/cards/landlord/event_landlord.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "platform/common_api.h"
#include "ui/screen_kit.h"
#include "ui/table/item_control.h"
#include "ui/z_order.h"

namespace {

constexpr float kChoiceAboveCentre = 60;

// `name` is looked up under `Buttons_Call`, and `trace` is logged when the button is tapped.
struct CallButton {
  const char* name;
  const char* trace;
};

/// By the points that they call.
constexpr std::array<CallButton, 4> kCallButtons = {{{"Button_NoCall", "no call"},
                                                     {"Button_One", "call 1 point"},
                                                     {"Button_Two", "call 2 points"},
                                                     {"Button_Three", "call 3 points"}}};

// Fits a card row to the placeholder's size. Without the placeholder no row is made, and the
// getter for it then finds nothing.
void AddRow(engine::Node* placeholder, std::string_view name) {
  if (!placeholder) return;
  auto* row = CItemControl::create();
  row->Init({{0, 0}, placeholder->contentSize()}, placeholder->contentSize().width);
  row->setName(name);
  placeholder->addChild(row);
}

}  // namespace

bool CSceneLandLord::init() {
  engine::pictures().loadSheet("publish/image/cards.plist");
  if (!CSceneGame::init()) return false;
  CCardTypeManage::Instance().LoadCardTypeFromXml(CCommonAPI::Copy("landlord.xml"),
                                                  landlord::kGameId);
  engine::Node* root = engine::loadSceneFile("publish/SceneLandLord.json");
  if (!root) return true;

  RegisterButtons(root);
  BuildRows(root);
  BindButtons(root);
  choice_ = engine::create<landlord::ChoicePanel>();
  // Half the panel's width is taken off the centre's x, so that the panel sits in the middle.
  choice_->setPosition(contentSize().centre() +
                       engine::Vec2{-choice_->contentSize().width / 2, kChoiceAboveCentre});
  addChild(choice_, Order(TableLayer::ChoicePanel));
  // The panel getters used below search from the scene, so they find nothing until the layout is
  // attached to it.
  addChild(root);

  ShowReadyFace(false);
  // These parts start hidden, and the countdown texts empty, so that nothing from the layout shows
  // before the game calls for it.
  for (const char* name : {"Button_Show", "Button_CancelHost", "Buttons_Play", "Buttons_Call",
                           "Panel_Result", "no_card"}) {
    SetShown(root, name, false);
  }
  SetText(root, "Buttons_Play/time", "");
  SetText(root, "Buttons_Call/time", "");
  for (int place = 0; place < landlord::kSeats; ++place) {
    uicommon::Hide(GetUserPanel(place));
    RegisterHead(Find<engine::Widget>(GetUserPanel(place), "Image_Head"));
  }
  // Of the three hands, just the local player's can be selected from; without its row there is no
  // mouse listener either.
  if (CItemControl* hand = GetItemsPanel(landlord::kOwnPlace)) {
    hand->EnableSelection();
    addMouseListener([this](const engine::MouseEvent& event) { return mouse_down(event); });
  }
  return true;
}

// The child names given here are the second half of the getters' paths: place 1 gives
// `user_item_1/item_control`, which `GetItemsPanel(1)` looks up.
void CSceneLandLord::BuildRows(engine::Node* root) {
  for (int place = 0; place < landlord::kSeats; ++place) {
    AddRow(Find(root, Numbered("user_item_", place)), "item_control");
    AddRow(Find(root, Numbered("open_item_", place)), "open_control");
    AddRow(Find(root, Numbered("show_item_", place)), "show_control");
  }
  AddRow(Find(root, "landlord_card"), "landlord_card");
}

void CSceneLandLord::BindButtons(engine::Node* root) {
  OnTap(root, "Button_ready", Click::Silent, [this] { TouchReadyEvent(); });
  OnTap(root, "Button_Show", Click::Silent, [this] { TouchShowEvent(); });
  OnTap(root, "Button_CancelHost", Click::Silent, [this] { TouchCancelHostEvent(); });
  OnTap(root, "Buttons_Control/Button_sound", Click::Silent, [this] { TouchAudioEvent(); });
  OnTap(root, "Panel_Result/Button_Close", Click::Silent, [this] { TouchCloseEvent(); });
  OnTap(root, "Panel_Result/Button_Again", Click::Silent, [this] { TouchAgainEvent(); });
  // Buttons that share a handler pass themselves along, and the handler tells them apart by name.
  for (const char* name : {"Button_Hosting", "Button_Hide"}) {
    OnTap(Find(root, "Buttons_Control"), name, Click::Silent,
          [this](engine::Widget& button) { TouchControlEvent(button); });
  }
  for (const char* name : {"Button_Play", "Button_Pass", "Button_Tip"}) {
    OnTap(Find(root, "Buttons_Play"), name, Click::Silent,
          [this](engine::Widget& button) { TouchPlayEvent(button); });
  }
  // The index is the number of points and is captured by value, so `Button_Two` calls 2 and
  // `Button_NoCall` calls 0.
  for (int32_t points = 0; points < std::ssize(kCallButtons); ++points) {
    OnTap(Find(root, "Buttons_Call"), kCallButtons[points].name, Click::Silent,
          [this, points] { TouchCallEvent(points); });
  }
}

void CSceneLandLord::onEnter() {
  // This flag, the drawing step and the wild point in the shared card logic outlive a scene, so
  // they are reset on each entry; otherwise a table could start with the previous one's wild card.
  m_bIsLaiZi = false;
  num = 0;
  CCardLogic::Instance().SetLaizi(CCardLogic::kNoWildPoint);
  sink_.Open<CEventLandLord>(*this);
  CSceneGame::onEnter();
  ChatInit("language/zh/LandLord.plist");
  CAudioManage::playMusic("sound/doudizhu/backmusic.mp3", true);
  CElementManage::CreateAllElement();
}

void CSceneLandLord::onExit() {
  // Closing the sink first keeps game events from drawing on a scene that is being left. The
  // timers are stopped last.
  sink_.Close();
  CSceneGame::onExit();
  unscheduleAll();
}

engine::Widget* CSceneLandLord::GetUserPanel(int place) {
  return Find<engine::Widget>(this, Numbered("gerenxinxi_", place));
}

// A negative seat stands for nobody and gives null; others are converted from the room's numbering
// to the place on the screen.
engine::Widget* CSceneLandLord::FindUserPanel(int seat) {
  return seat < 0 ? nullptr : GetUserPanel(_LANDLORD::ConvertPos(seat));
}

CItemControl* CSceneLandLord::GetItemsPanel(int place) {
  return Find<CItemControl>(this, Numbered("user_item_", place, "/item_control"));
}

CItemControl* CSceneLandLord::GetOpenPanel(int place) {
  return Find<CItemControl>(this, Numbered("open_item_", place, "/open_control"));
}

CItemControl* CSceneLandLord::GetShowPanel(int place) {
  return Find<CItemControl>(this, Numbered("show_item_", place, "/show_control"));
}

CItemControl* CSceneLandLord::GetBottomPanel() {
  return Find<CItemControl>(this, "landlord_card/landlord_card");
}

void CSceneLandLord::ShowReadyFace(bool ready) {
  SetVisible(this, "Button_ready/zhunbei", !ready);
  SetVisible(this, "Button_ready/quxiao", ready);
}

// The panel is null when the layout did not load, as `init` returns before creating it.
void CSceneLandLord::WithdrawChoice() {
  if (choice_) choice_->Withdraw();
}

void CSceneLandLord::TouchReadyEvent() {
  if (!Self() || !TakesReadyTap()) return;
  // This is the state being asked for, the opposite of the present one. The button's face follows
  // it only if the skill could be used, so a refused tap changes nothing.
  const bool ready = !landlord::IsSelfReady();
  if (TryUseSelfSkill(ready ? Skill::Ready : Skill::CancelReady)) ShowReadyFace(ready);
}

void CSceneLandLord::TouchShowEvent() { UseSelfSkill(Skill::Claim); }

// `points` indexes the button table unchecked, so it must be from 0 to 3, as the loop in
// `BindButtons` ensures.
void CSceneLandLord::TouchCallEvent(int32_t points) {
  engine::log("%s", kCallButtons[points].trace);
  UseSelfSkill(Skill::Call, points);
}

// Handles two buttons: the hosting one switches hosting on or off, and any other name slides the
// panel.
void CSceneLandLord::TouchControlEvent(const engine::Widget& button) {
  if (!Self()) return;
  if (button.name() == "Button_Hosting") {
    engine::log("host by machine");
    UseSelfSkill(landlord::IsSelfHosted() ? Skill::CancelHost : Skill::Host);
  } else if (engine::Node* panel = Find(this, "Panel_LandLord")) {
    // The action that brought the panel to its present place is stopped before the opposite one
    // starts. `panelUp_` flips only if that one plays, so a missing action leaves the flag true to
    // the panel.
    engine::stopLayoutAction(*panel, panelUp_ ? "Up" : "Down");
    if (engine::playLayoutAction(*panel, panelUp_ ? "Down" : "Up")) panelUp_ = !panelUp_;
  }
}

// Effects and music share one switch. The effects flag alone decides the new state and the music
// flag is set to match, so the two agree after a tap even if they differed before.
void CSceneLandLord::TouchAudioEvent() {
  const bool on = !CAudioManage::isPlayEff;
  CAudioManage::isPlayEff = on;
  CAudioManage::isPlayBak = on;
  if (on) {
    CAudioManage::resumeAllEffect();
    CAudioManage::resumeAllMusic();
  } else {
    CAudioManage::pauseAllEffect();
    CAudioManage::pauseAllMusic();
  }
}

void CSceneLandLord::TouchCancelHostEvent() {
  // The button stays when the skill could not be used, so the player can tap it again.
  if (TryUseSelfSkill(Skill::CancelHost)) SetShown(this, "Button_CancelHost", false);
}

void CSceneLandLord::TouchCloseEvent() { SetShown(this, "Panel_Result", false); }

// The result panel closes even if the ready tap that follows is then ignored.
void CSceneLandLord::TouchAgainEvent() {
  TouchCloseEvent();
  TouchReadyEvent();
}
