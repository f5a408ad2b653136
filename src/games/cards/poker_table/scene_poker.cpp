/*
 * Runs one turn ring at a time: ShowProgress ends the previous turn, then starts the ring and a
 * tick each second that sounds the warnings.
 */
#include "games/cards/poker_table/scene_poker.h"

#include "ui/screen_kit.h"
#include "ui/table/progress_timer.h"

namespace {

constexpr int kTurnSeconds = 20;
constexpr int kWarningSeconds = 6;
constexpr char kWarningTick[] = "warning tick";

}  // namespace

void CScenePoker::ShowProgress(int seat) {
  StopProgress();
  ringHolder_ = FindUserPanel(seat);
  if (!ringHolder_) return;
  CProgressTimer::Start(ringHolder_, kTurnSeconds);
  timeOver_ = kTurnSeconds;
  schedule(
      kWarningTick, 1, [this](float) { setScudule(); }, kTurnSeconds - 1);
}

void CScenePoker::StopProgress() {
  CProgressTimer::Stop(ringHolder_);
  unschedule(kWarningTick);
}

void CScenePoker::StopProgressAt(int seat) {
  if (ringHolder_ && ringHolder_ == FindUserPanel(seat)) StopProgress();
}

void CScenePoker::setScudule() {
  // Compared before it drops: counting from 20, the fifteenth tick finds 6 and is the first to
  // sound.
  if (timeOver_-- <= kWarningSeconds) CAudioManage::playEffect("sound/time_warning.wav");
}
