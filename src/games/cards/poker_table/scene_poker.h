#pragma once

#include "games/card_table/scene_card_table.h"

/// The screen of a poker table, where one player at a time is on turn. UI thread only.
class CScenePoker : public CSceneCardTable {
 public:
  using CSceneCardTable::CSceneCardTable;

  /// Runs the ring round a seat for the length of a turn, with a warning in its last seconds.
  void ShowProgress(int seat);
  void StopProgress();
  /// Stops the ring only where it runs round `seat`: a seat that no longer acts shows none.
  void StopProgressAt(int seat);

 private:
  void setScudule();

  /// The panel that the ring is on.
  engine::RefPtr<engine::Node> ringHolder_;
  int timeOver_ = 0;
};
