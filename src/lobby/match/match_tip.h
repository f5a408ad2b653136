#pragma once

#include <cstdint>

#include "app/scoped_sink.h"
#include "engine/scene/scene.h"

class CPlayerElement;
class CSceneElement;

/// Lies over the table of a match, with the local player's ranking and score, the time left and the
/// next blind. There is one. UI thread only.
class CSceneMatchTip : public engine::Layer {
 public:
  /// Moves it to the running scene, unless it is there.
  static void Show();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// Shows all that the match and the local player hold now.
  void ShowMatch(const CSceneElement& match);
  void ShowStanding();
  void SetWaitInfo(const CSceneElement& match);
  void SetMatchTime(int64_t seconds) { secondsLeft_ = static_cast<float>(seconds); }
  void ShowNextBlind(int64_t blind);
  /// Marks the seat of a player who is out with their ranking.
  void ShowRanking(const CPlayerElement& player);

 private:
  void Schedule(float elapsed);

  ScopedSink sink_;
  engine::Node* timeLabel_ = nullptr;
  float secondsLeft_ = -1;
  /// The last seconds are announced once in each scene.
  bool blinkArmed_ = true;
};
