// The clock between the local player's buttons, and the one beside a neighbour.

#include "games/cards/landlord/scene_landlord.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kCallDigits[] = "Buttons_Call/time";
constexpr char kPlayDigits[] = "Buttons_Play/time";
constexpr int kTurnSeconds = 30;
// One call a second down to 0, where the clock waits for the hall's move, however late it comes.
constexpr int kCallsAfterTheFirst = kTurnSeconds - 1;
constexpr int kTickingFrom = 10;
constexpr int kWarningFrom = 3;

}  // namespace

void CSceneLandLord::setCallTimer() { StartCountdown(kCallDigits, &CSceneLandLord::showCallTimer); }

void CSceneLandLord::showCallTimer() { ShowCountdown(kCallDigits); }

void CSceneLandLord::setPlayTimer() { StartCountdown(kPlayDigits, &CSceneLandLord::showPlayTimer); }

void CSceneLandLord::showPlayTimer() { ShowCountdown(kPlayDigits); }

void CSceneLandLord::StartCountdown(std::string_view digits, void (CSceneLandLord::*tick)()) {
  countdown_ = kTurnSeconds;
  SetText(this, digits, countdown_);
  schedule(
      "countdown", 1, [this, tick](float) { (this->*tick)(); }, kCallsAfterTheFirst);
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
      "other countdown", 1, [this, place](float) { showOtherTimer(place); }, kCallsAfterTheFirst);
}

void CSceneLandLord::showOtherTimer(int place) {
  SetText(GetUserPanel(place), "user_timer", --otherCountdown_);
}
