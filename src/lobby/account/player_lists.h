/// The two dialogs that list other players. Neither asks for a list before a tab is tapped; the
/// web API's answers make the rows (see answers.h).
#pragma once

#include <cstdint>

#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// What the two share: the rows' heads, and the way to a player's details.
class CPlayerListDialog : public engine::Layer {
 public:
  /// For a row's button, whose tag is the player's id.
  static void CheckPlayer(engine::Widget& button);

  void onExit() override;

 protected:
  ScopedSink sink_;
};

class CSceneFriend : public Creatable<CSceneFriend, CPlayerListDialog> {
 public:
  /// For a row's button too. The row goes at once, whatever the server does.
  static void DeleteFriend(engine::Widget& button);

  bool init() override;
  void onEnter() override;

 private:
  void OnMode(int mode);
  void RefreshFriendList() const;

  int32_t mode_ = 0;
};

class CSceneRanking : public Creatable<CSceneRanking, CPlayerListDialog> {
 public:
  bool init() override;
  void onEnter() override;

 private:
  void OnCategory(int category);
  void OnMode(int mode);
  void RefreshRankList() const;

  int32_t category_ = 0;
  int32_t mode_ = 0;
};
