// The clock between the local player's buttons, and the one beside a neighbour.

#include "games/cards/landlord/scene_landlord.h"
#include "ui/screen_kit.h"

namespace {

constexpr int kTurnSeconds = 30;
constexpr int kTickingFrom = 10;
constexpr int kWarningFrom = 3;

}  // namespace

void CSceneLandLord::setCallTimer() { StartCountdown("Buttons_Call/time"); }

void CSceneLandLord::setPlayTimer() { StartCountdown("Buttons_Play/time"); }

void CSceneLandLord::StartCountdown(std::string_view digits) {
  countdown_ = kTurnSeconds;
  SetText(this, digits, countdown_);
  schedule(
      "countdown", 1, [this, digits](float) { ShowCountdown(digits); }, kTurnSeconds);
}

void CSceneLandLord::ShowCountdown(std::string_view digits) {
  if (--countdown_ <= kTickingFrom) {
    CAudioManage::playEffect(countdown_ > kWarningFrom ? "sound/time_second.wav"
                                                       : "sound/time_warning.wav");
  }
  SetText(this, digits, countdown_);
}

void CSceneLandLord::setOtherTimer(int place) {
  otherCountdown_ = kTurnSeconds;
  SetText(GetUserPanel(place), "user_timer", otherCountdown_);
  schedule(
      "other countdown", 1, [this, place](float) { showOtherTimer(place); }, kTurnSeconds);
}

void CSceneLandLord::showOtherTimer(int place) {
  SetText(GetUserPanel(place), "user_timer", --otherCountdown_);
}
