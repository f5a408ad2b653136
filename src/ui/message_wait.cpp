#include "ui/message_wait.h"

#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lock.h"
#include "core/main_event_post.h"
#include "ui/by_name.h"
#include "ui/message_tip.h"
#include "ui/tap.h"
#include "ui/uicommon.h"

namespace {

/// What other threads may know of the overlay: whether it is up, and under which tag.
class Showing {
 public:
  void SetFlag(std::optional<std::string> tag) {
    const ScopedLock lock(lock_);
    tag_ = std::move(tag);
  }

  bool IsUp() {
    const ScopedLock lock(lock_);
    return tag_.has_value();
  }

  /// Whether it is up with this tag or the empty one.
  bool CheckFlag(std::string_view tag) {
    const ScopedLock lock(lock_);
    return tag_ && (tag_->empty() || *tag_ == tag);
  }

  /// The wait that is up ends without its answer.
  void GiveUp() {
    const ScopedLock lock(lock_);
    if (tag_ && !tag_->empty()) givenUp_ = *tag_;
  }

  /// A new wait: the player has moved on from the one given up.
  void Await() {
    const ScopedLock lock(lock_);
    givenUp_.reset();
  }

  bool TakeGivenUp(std::string_view tag) {
    const ScopedLock lock(lock_);
    if (givenUp_ != tag) return false;
    givenUp_.reset();
    return true;
  }

 private:
  CLock lock_;
  std::optional<std::string> tag_;
  std::optional<std::string> givenUp_;
};

Showing& CurrentShowing() {
  // Never freed: the network thread may still hide the overlay while the process ends.
  static auto* const showing = new Showing;
  return *showing;
}

}  // namespace

void CUIMessageWait::Show(std::string_view text, std::string_view tag, float timeOut,
                          MessageCallback onCancel, TimeOutWord word) {
  Showing& showing = CurrentShowing();
  if (!RunningScene() || (showing.IsUp() && !showing.CheckFlag(tag))) return;

  auto& overlay = TheOnly<CUIMessageWait>();
  if (overlay.parent() != RunningScene()) ShowOnScene(&overlay, ZOrder::BusyOverlay);
  showing.SetFlag(std::string(tag));
  showing.Await();
  overlay.SetCallback(onCancel);
  SetText(&overlay, "Label_Message", text);
  uicommon::PlayAction(Find(&overlay, "Panel_MessageWait"), "MessageWait");
  // However the last showing ended, its time-out must not close this one.
  overlay.unscheduleAll();
  if (timeOut > 0) {
    overlay.scheduleOnce("time-out", timeOut, [&overlay, word] { overlay.TimeOut(word); });
  }
}

void CUIMessageWait::Hide() { PostMainEvent(MainEvent::HideWait); }

void CUIMessageWait::Hide(std::string_view tag) {
  if (CurrentShowing().CheckFlag(tag)) Hide();
}

void CUIMessageWait::Close() { TheOnly<CUIMessageWait>().Schedule(); }

bool CUIMessageWait::TakeGivenUp(std::string_view tag) { return CurrentShowing().TakeGivenUp(tag); }

void CUIMessageWait::GiveUp() {
  CurrentShowing().GiveUp();
  Schedule();
}

void CUIMessageWait::TimeOut(TimeOutWord word) {
  GiveUp();
  // The screen under it stands as it was, so the player can try again; a hall that stays silent
  // meanwhile is taken for lost, and the reconnection follows.
  if (word == TimeOutWord::NoAnswer) CUIMessageTip::Show(LanguageText("error_connect"));
}

bool CUIMessageWait::init() {
  AddLayout(this, "MessageWait.csb");
  OnTap(this, "Button_Cancel", Click::Sound, [this] { CancelCallback(); });
  return true;
}

void CUIMessageWait::onEnter() {
  CSceneScript::onEnter();
  CurrentShowing().SetFlag("");
}

void CUIMessageWait::onExit() {
  CurrentShowing().SetFlag(std::nullopt);
  CSceneScript::onExit();
}

void CUIMessageWait::SetCallback(MessageCallback onCancel) {
  onCancel_ = onCancel;
  SetShown(this, "Button_Cancel", onCancel != nullptr);
}

void CUIMessageWait::CancelCallback() {
  if (onCancel_) onCancel_(nullptr);
  GiveUp();
}

bool ShowAnswerable(engine::Node* dialog) { return ShowOnScene(dialog, ZOrder::Answerable); }

void CloseAnswerable() {
  engine::Scene* scene = RunningScene();
  if (!scene) return;
  std::vector<engine::Node*> asked;
  for (engine::Node* child : scene->children()) {
    if (child->zOrder() == static_cast<int>(ZOrder::Answerable)) asked.push_back(child);
  }
  for (engine::Node* dialog : asked) dialog->removeFromParent();
}
