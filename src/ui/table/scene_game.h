#pragma once

#include <string_view>

#include "ui/table/scene_chat.h"
#include "ui/z_order.h"

/// The base of every table's scene: the chat, and the buttons that all tables share.
///
/// A game opens its own sink before it calls this `onEnter`, which has every known element
/// announced again so that the sink draws the table as it stands. Music stops on entry and on exit.
/// UI thread only.
class CSceneGame : public CSceneChat {
 public:
  void onEnter() override;
  void onExit() override;

  /// Binds whichever of these the layout has: "Button_Menu_Back", "Button_Ready",
  /// "Button_Cardtype" (help), and "Button_Close" of "Panel_Help".
  /// The help and the chat panels ("Panel_Help", "Panel_Chat") then lie on the scene itself, over
  /// everything of the table.
  virtual void RegisterButtons(engine::Node* root);
  /// Has a tap on `head` open the details of the player whose id is then its `userValue`.
  void RegisterHead(engine::Widget* head);

  /// Asks the server for leave, behind the busy overlay.
  static void LeaveRoom();

  // What the taps do, after their click sound.

  /// Leaves the table; asks first while the player takes part in a running hand.
  virtual void QuitRoomCallback();
  /// Declares the player ready, or takes that back.
  virtual void ReadyCallback();
  /// Whether a ready tap is the player's: the second click of a double click would take back the
  /// first before the player has seen it, so it is not.
  bool TakesReadyTap();
  /// Declares the player ready, or takes that back, whatever the tap. False when nothing could be
  /// sent, as for a character without the skill.
  static bool ToggleReady();
  /// Shows the table's "Panel_Help" or, without one, the general help panel.
  virtual void HelpCallback();
  virtual void CheckPlayer(engine::Widget& head);
  virtual void CloseHelpPanel();

  /// Told whether the local player has a decision to make. When one opens the table's help gives
  /// way, so that the decision's buttons and clock are in view; it may be opened again over them.
  void SetOwnDecision(bool open);
  bool HasOwnDecision() const { return ownDecision_; }

  /// Shows the picture of the named panel untinted.
  void setBackGround(std::string_view panel);

 protected:
  /// Moves a dialog of the layout onto this scene at `layer`, where it stands as it stood, so that
  /// it covers the cards, chips and dice that fly on the scene while it is open.
  void Raise(engine::Node* root, std::string_view dialog, TableLayer layer);

 private:
  double lastReadyTap_ = -1e9;
  bool ownDecision_ = false;
};
