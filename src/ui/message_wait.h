#pragma once

#include <string_view>

#include "app/scene_script.h"
#include "core/message_kind.h"
#include "ui/z_order.h"

/// The busy overlay, which blocks the screen while an answer is awaited. There is one, and each
/// showing carries a tag that says what it waits for. `Hide` may be called on any thread; all else
/// belongs to the UI thread.
class CUIMessageWait : public CSceneScript {
 public:
  static constexpr float kNoTimeOut = -1;

  /// What the player is told when a showing goes by its time-out: that no answer came, or nothing,
  /// for a request whose answer says its own failure when it comes.
  enum class TimeOutWord { NoAnswer, LeftToTheAnswer };

  /// Dropped while a showing with another tag is up, or no scene runs. The overlay goes by itself
  /// after `timeOut` seconds, if that is above 0, with `word`. With `onCancel` it has a cancel
  /// button.
  static void Show(std::string_view text, std::string_view tag, float timeOut,
                   MessageCallback onCancel = nullptr, TimeOutWord word = TimeOutWord::NoAnswer);
  /// Has whatever is shown closed in the next frame.
  static void Hide();
  /// The same, if a showing with this tag, or with none, is up.
  static void Hide(std::string_view tag);
  /// Closes it now.
  static void Close();
  /// Whether the last wait had this tag and ran out or was cancelled, rather than ending with its
  /// answer, and no other wait has begun since; forgets it. An answer that comes after all is then
  /// one that the player no longer awaits.
  static bool TakeGivenUp(std::string_view tag);

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  /// The body of `Close`.
  void Schedule() { removeFromParent(); }
  /// Ends the wait without its answer.
  void GiveUp();
  /// Gives up the wait, and tells the player so unless the answer will.
  void TimeOut(TimeOutWord word);
  void SetCallback(MessageCallback onCancel);
  void CancelCallback();

  MessageCallback onCancel_ = nullptr;
};

/// Adds to the running scene a dialog that the hall has sent for the player to answer. It stands
/// over the busy overlay, which it leaves as it is: the wait may be for something else, or go on
/// after the answer. False, and nothing is shown, without a scene or a dialog.
bool ShowAnswerable(engine::Node* dialog);
/// Closes, unanswered, every such dialog on the running scene: the login that the hall asked them
/// on has ended, and no answer reaches it.
void CloseAnswerable();
