/*
 * Adds to the chat what tables share: leaving, readying, help and a look at a player.
 * RegisterButtons() and RegisterHead() wire a table's widgets to the callbacks, and requests go
 * out as skills of the local player. Leaving asks for confirmation first while the player is in a
 * running hand.
 */
#include "ui/table/scene_game.h"

#include "app/upper_screens.h"
#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "net/upcalls.h"
#include "ui/message_box.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"
#include "ui/uicommon.h"

namespace {

/// A player in any later state takes part in the hand.
constexpr int32_t kLastIdlePlayerState = 3;

/// The longest pause between the two clicks of a double click.
constexpr double kDoubleClickSeconds = 0.5;

bool IsInRunningHand() {
  const Ref<CRoomElement> room = FindRoom();
  if (!room || !room->IsHandRunning()) return false;
  const Ref<CMyPlayerElement> self = Self();
  // Without an own element the state is unknown; a running hand then counts as the player's, so
  // leaving still asks.
  return !self || self->GetGameState() > kLastIdlePlayerState;
}

}  // namespace

void CSceneGame::LeaveRoom() {
  if (!Self()) return;
  // The overlay waits for an answer, so only for a request that went out.
  if (TryUseSelfSkill(Skill::LeaveRoom)) {
    CUIMessageWait::Show(LanguageText("wait_for_exit"), "wait_for_exit", kRequestWaitSeconds);
  }
}

void CSceneGame::onEnter() {
  CSceneChat::onEnter();
  CElementManage::CreateAllElement();
  CAudioManage::stopMusic(true);
}

void CSceneGame::onExit() {
  CAudioManage::stopMusic(true);
  CSceneChat::onExit();
}

void CSceneGame::RegisterButtons(engine::Node* root) {
  const auto button = [root](const char* name) { return FindOptional<engine::Button>(root, name); };
  OnTap(button("Button_Menu_Back"), Click::Sound, [this] { QuitRoomCallback(); });
  OnTap(button("Button_Ready"), Click::Sound, [this] { ReadyCallback(); });
  OnTap(button("Button_Cardtype"), Click::Sound, [this] { HelpCallback(); });
  OnTap(button("Panel_Help/Button_Close"), Click::Sound, [this] { CloseHelpPanel(); });
  // Last, because Raise() can take the panels out from under `root`, where the help panel's button
  // is looked up above.
  Raise(root, "Panel_Chat", TableLayer::Chat);
  Raise(root, "Panel_Help", TableLayer::Help);
}

void CSceneGame::Raise(engine::Node* root, std::string_view dialog, TableLayer layer) {
  engine::Node* panel = FindOptional(root, dialog);
  if (!panel || panel->parent() == this) return;
  // The world point becomes the position in this layer, which fits while the layer lies unscaled
  // at the world's origin.
  const engine::Vec2 at = panel->parent()->toWorld(panel->position());
  // Keeps the panel alive while it has no parent.
  const engine::RefPtr<engine::Node> kept(panel);
  panel->removeFromParent();
  panel->setPosition(at);
  addChild(panel, Order(layer));
}

void CSceneGame::RegisterHead(engine::Widget* head) {
  OnTap(head, Click::Silent, [this](engine::Widget& tapped) { CheckPlayer(tapped); });
}

void CSceneGame::QuitRoomCallback() {
  if (IsInRunningHand()) {
    // The answer captures no scene, so it does not depend on this one still being there.
    CUIMessageYesNo::MessageBox(LanguageText("want_to_exit_msgbox"),
                                [](IMemoryStream*) { LeaveRoom(); });
  } else {
    LeaveRoom();
  }
}

bool CSceneGame::TakesReadyTap() {
  const double now = engine::Clock::seconds();
  // A refused tap does not restart the wait: of taps at 0, 0.3 and 0.6 seconds, the first and last
  // count. Without the wait a double click could ready the player and cancel it again.
  if (now - lastReadyTap_ < kDoubleClickSeconds) return false;
  lastReadyTap_ = now;
  return true;
}

void CSceneGame::ReadyCallback() {
  if (TakesReadyTap()) ToggleReady();
}

bool CSceneGame::ToggleReady() {
  const auto self = Self();
  return self && TryUseSelfSkill(self->GetReady() > 0 ? Skill::CancelReady : Skill::Ready);
}

void CSceneGame::HelpCallback() {
  if (engine::Node* help = FindOptional(this, "Panel_Help")) {
    help->setVisible(true);
  } else {
    g_upperScreens.showHelp();
  }
}

void CSceneGame::CheckPlayer(engine::Widget& head) {
  if (head.userValue() > 0) g_upperScreens.showPlayerLook(static_cast<int>(head.userValue()));
}

void CSceneGame::SetOwnDecision(bool open) {
  // Only the start of a decision closes the help; if opened during one, it survives repeated
  // calls.
  if (open && !ownDecision_) CloseHelpPanel();
  ownDecision_ = open;
}

void CSceneGame::CloseHelpPanel() { SetVisible(this, "Panel_Help", false); }

void CSceneGame::setBackGround(std::string_view panel) {
  if (auto* ground = Find<engine::Panel>(this, panel)) ground->setPictureColor(engine::kWhite);
}
