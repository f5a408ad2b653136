// The clock between the local player's buttons, and the one beside a neighbour.

#include "games/cards/landlord/scene_landlord.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kCallDigits[] = "Buttons_Call/time";
constexpr char kPlayDigits[] = "Buttons_Play/time";
constexpr char kCountdown[] = "countdown";
constexpr char kOtherCountdown[] = "other countdown";
constexpr int kTurnSeconds = 30;
constexpr int kTickingFrom = 10;
constexpr int kWarningFrom = 3;

}  // namespace

void CSceneLandLord::setCallTimer() { StartCountdown(kCallDigits, &CSceneLandLord::showCallTimer); }

void CSceneLandLord::showCallTimer() { ShowCountdown(kCallDigits); }

void CSceneLandLord::setPlayTimer() { StartCountdown(kPlayDigits, &CSceneLandLord::showPlayTimer); }

void CSceneLandLord::showPlayTimer() { ShowCountdown(kPlayDigits); }

// The calling and the playing clock share countdown_ and one timer name, so starting either sets
// the count of both back to 30. That number is shown at once, and the first tick comes a second
// later.
void CSceneLandLord::StartCountdown(std::string_view digits, void (CSceneLandLord::*tick)()) {
  countdown_ = kTurnSeconds;
  SetText(this, digits, countdown_);
  schedule(kCountdown, 1, [this, tick](float) { (this->*tick)(); });
}

void CSceneLandLord::ShowCountdown(std::string_view digits) {
  // The clock waits at 0 for the hall's move, however late it comes.
  if (countdown_ <= 0) return;
  // Counts down before it compares: 11 becomes 10 and gives the first sound. From 10 to 4 it is
  // the plain tick, from 3 to 0 the warning.
  if (--countdown_ <= kTickingFrom) {
    CAudioManage::playEffect(countdown_ > kWarningFrom ? "sound/time_second.wav"
                                                       : "sound/time_warning.wav");
  }
  SetText(this, digits, countdown_);
}

// One count serves every neighbour. The place is kept beside it so that IsCountingFor can tell
// whose clock it is.
void CSceneLandLord::setOtherTimer(int place) {
  otherCountdown_ = kTurnSeconds;
  otherCountdownPlace_ = place;
  SetText(GetUserPanel(place), "user_timer", otherCountdown_);
  schedule(kOtherCountdown, 1, [this, place](float) { showOtherTimer(place); });
}

void CSceneLandLord::showOtherTimer(int place) {
  if (otherCountdown_ > 0) SetText(GetUserPanel(place), "user_timer", --otherCountdown_);
}

// Stays true after the count has reached 0, since the ticks go on until something unschedules
// them.
bool CSceneLandLord::IsCounting() const { return isScheduled(kCountdown); }

bool CSceneLandLord::IsCountingFor(int place) const {
  return otherCountdownPlace_ == place && isScheduled(kOtherCountdown);
}
