#include "tests/support/picture/present.h"

#include <algorithm>

#include "engine/io/clock.h"
#include "ui/table/scene_game.h"
#include "ui/uicommon.h"

namespace {

using hall::Sign;

/// The room where the journey last came back; one journey runs in a process.
int32_t cameBackAt = -1;

constexpr Sign kPotTables[] = {Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard};
constexpr Sign kLandLords[] = {Sign::LandLord, Sign::WildLandLord};
constexpr Sign kMaJiangs[] = {Sign::MaJiang, Sign::MaJiangForTwo};
constexpr Sign kNiuNius[] = {Sign::NiuNiu, Sign::NiuNiuForTwo};
constexpr Sign kHundredTables[] = {Sign::NiuNiuHundred, Sign::PaiJiuHundred, Sign::Baccarat};

template <size_t N>
bool IsAmong(Sign sign, const Sign (&among)[N]) {
  return std::ranges::find(among, sign) != std::end(among);
}

std::vector<AllowedDifference> Both(std::vector<AllowedDifference> first,
                                    const std::vector<AllowedDifference>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The picture once the table has come to rest: one that a second more leaves as it is, but for its
/// clocks. With the hall's clock held, only the client's own flights and deals still move it.
TablePicture AtRest(Journey& journey) {
  constexpr float kStepSeconds = 1;
  constexpr int kMostSteps = 12;
  TablePicture last = PictureOfTable();
  for (int step = 0; step < kMostSteps; ++step) {
    journey.Wait(kStepSeconds);
    TablePicture now = PictureOfTable();
    if (DifferenceBetween(last, now, kStepSeconds).empty()) return now;
    last = std::move(now);
  }
  return last;
}

/// Compares the table at rest before and after `meddle`, at a hall whose clock stands still
/// meanwhile, so that a client that watched throughout would show the first picture, its clocks
/// run on.
std::string ChangedBy(Journey& journey, const std::function<void()>& meddle,
                      const std::vector<AllowedDifference>& allowed) {
  journey.HoldHallClock(true);
  const TablePicture before = AtRest(journey);
  const double start = engine::Clock::seconds();
  meddle();
  const TablePicture after = AtRest(journey);
  const auto elapsed = static_cast<float>(engine::Clock::seconds() - start);
  journey.HoldHallClock(false);
  return DifferenceBetween(before, after, elapsed, allowed);
}

/// What a table announced again may show otherwise; each is listed in hall/README.md.
std::vector<AllowedDifference> AllowedOnAnnouncement(Sign sign) {
  std::vector<AllowedDifference> allowed;
  if (IsAmong(sign, kPotTables) || IsAmong(sign, kNiuNius)) {
    allowed.push_back({.where = "place ",
                       .what = " (ring)",
                       .reason = "a seat announced while it acts starts its ring at the whole "
                                 "turn; nothing tells the time that is left",
                       .secondsOnly = true});
  }
  if (IsAmong(sign, kMaJiangs) || IsAmong(sign, kNiuNius)) {
    allowed.push_back({.where = "",
                       .what = "Image_Time/Label_Time",
                       .reason = "the turn's clock starts again at its whole length likewise",
                       .secondsOnly = true});
  }
  if (IsAmong(sign, kLandLords)) {
    allowed.push_back({.where = "",
                       .what = "Buttons_Call/time",
                       .reason = "the call's clock starts again at its whole length likewise",
                       .secondsOnly = true});
  }
  return allowed;
}

/// Differences that the checks find and that are not mended yet: each is a fault, not a choice,
/// and goes with its mend.
std::vector<AllowedDifference> NotMendedYet(Sign sign, bool comingBack) {
  std::vector<AllowedDifference> faults;
  const auto add = [&faults](const char* what, const char* fault) {
    faults.push_back({.where = "", .what = what, .reason = fault});
  };
  if (comingBack && sign == Sign::FiveCard)
    add("Label_TouchTip", "the tip is shown once, on a deal");
  if (!comingBack && sign == Sign::FiveCard) {
    // The type of a hand stands in the place of its player's name.
    add("Label_Name", "a hand's type is named before its last card has landed");
  }
  if (!comingBack && sign == Sign::NiuNiuHundred) {
    add("Label_Winning_", "the doors' rates of the last rounds are counted otherwise");
  }
  if (!comingBack && IsAmong(sign, kHundredTables)) {
    // Between rounds the hall's room still holds the last round's totals and shoe.
    add("Edgepool_", "a round paid out shows its piles again");
    add("Label_Card_Num", "a round paid out shows a full shoe");
    add("Panel_Items_", "the hands of a round paid out go");
    add("Light_", "a round paid out lights its winners again");
    add("Seal_", "a round paid out shows its seals again");
    add("ListView_Way", "a round paid out is on the road before its result is shown");
  }
  if (comingBack && sign == Sign::Fish)
    add("Image_HeadBg", "the best score's crown comes back late");
  return faults;
}

}  // namespace

std::vector<AllowedDifference> AllowedOnComeBack(Sign sign) {
  std::vector<AllowedDifference> allowed = AllowedOnAnnouncement(sign);
  if (IsAmong(sign, kLandLords)) {
    allowed.push_back({.where = "place ",
                       .what = "user_timer",
                       .reason = "the turn's clock starts again at its whole length",
                       .secondsOnly = true});
    allowed.push_back({.where = "place ",
                       .what = "Panel_LandLord/card_type_",
                       .reason = "the call and pass signs come from casts; a room without its Pos "
                                 "and call sign gives nothing to put them down again"});
  }
  if (IsAmong(sign, kLandLords)) {
    allowed.push_back({.where = "place ",
                       .what = "show_control",
                       .reason = "the room holds only the trick's last play; the plays before it "
                                 "come from casts"});
  }
  if (IsAmong(sign, kHundredTables)) {
    allowed.push_back({.where = "",
                       .what = "Image_Desk/Label_Timer",
                       .reason = "the state's clock starts at the state's whole length on entry; "
                                 "the room tells no time left",
                       .secondsOnly = true});
  }
  if (IsAmong(sign, kNiuNius)) {
    allowed.push_back({.where = "place ",
                       .what = " (ring)",
                       .reason = "while the bank is grabbed, a Host of 0 says both that the player "
                                 "has not answered yet, whose ring runs, and that he said no"});
  }
  if (IsAmong(sign, kMaJiangs)) {
    allowed.push_back({.where = "",
                       .what = "MaJiang_Result",
                       .reason = "the result of a hand comes in a cast, which a returning client "
                                 "has not heard"});
  }
  if (sign == Sign::Fish) {
    allowed.push_back({.where = "",
                       .what = "Scene_Fire/Image_Desk",
                       .reason = "the sea's picture changes with each wave of fish; nothing "
                                 "tells which wave a newcomer meets"});
  }
  if (sign == Sign::Texas || sign == Sign::FiveCard) {
    for (const char* label : {"Label_Total_Chips", "Label_Round_Num", "Label_Base_Chips"}) {
      allowed.push_back({.where = "",
                         .what = label,
                         .reason = "the total, the round and the last raise are sums of the bets "
                                   "that the client watched; no property holds them"});
    }
  }
  return allowed;
}

std::string ChangedByAnnouncement(Journey& journey) {
  const Sign sign = journey.Table().sign();
  // A client that came back keeps what it rebuilt then, which an announcement may rebuild
  // otherwise: the differences allowed on coming back stand for the rest of the visit.
  const bool cameBack = journey.Table().roomId() == cameBackAt;
  return ChangedBy(
      journey, [&journey] { journey.AnnounceTableAgain(); },
      Both(cameBack ? AllowedOnComeBack(sign) : AllowedOnAnnouncement(sign),
           NotMendedYet(sign, false)));
}

std::string ChangedByComingBack(Journey& journey) {
  const Sign sign = journey.Table().sign();
  cameBackAt = journey.Table().roomId();
  return ChangedBy(
      journey,
      [&journey] {
        journey.Reconnect();
        journey.Await("the table again",
                      [] { return uicommon::GetCurrentScene<CSceneGame>() != nullptr; });
      },
      Both(AllowedOnComeBack(sign), NotMendedYet(sign, true)));
}
