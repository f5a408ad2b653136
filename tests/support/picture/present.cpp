#include "tests/support/picture/present.h"

#include <algorithm>
#include <chrono>

#include "engine/io/clock.h"
#include "hall/services/rooms.h"
#include "hall/table.h"
#include "ui/table/scene_game.h"
#include "ui/uicommon.h"

namespace {

using hall::Sign;

/// The room where the journey last came back; one journey runs in a process.
int32_t cameBackAt = -1;

/// Whether the table still plays a sequence of its own: a round's sequences (the choice of a
/// banker, a deal, the opening of the hands one by one, the payment of the wins) run as actions of
/// the table's scene, or wait on one-shot timers of the scene under the empty key; its clocks are
/// timers of their own keys and run on.
bool PlaysSequence() {
  const auto* table = uicommon::GetCurrentScene<CSceneGame>();
  return table && (table->runningActionCount() > 0 || table->isScheduled(""));
}

/// The picture once the table has come to rest: its own sequences played out, and one that two
/// seconds more leave as it is, but for its clocks. With the hall's clock held, only the client's
/// own flights, deals and openings still move it, and an opening pauses between the hands it
/// turns.
TablePicture AtRest(Journey& journey) {
  constexpr float kStepSeconds = 1;
  constexpr int kQuietSteps = 2;
  constexpr int kMostSteps = 30;
  TablePicture last = PictureOfTable();
  int quiet = 0;
  for (int step = 0; step < kMostSteps && (quiet < kQuietSteps || PlaysSequence()); ++step) {
    journey.Wait(kStepSeconds);
    TablePicture now = PictureOfTable();
    quiet = DifferenceBetween(last, now, kStepSeconds).empty() ? quiet + 1 : 0;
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

/// When a difference may show.
enum class On { Both, ComingBack, Announcement };

/// A difference that some tables may show, on announcement, after coming back or after both, and
/// where `only` is given, only while the hall's table is as it says.
struct Allowance {
  std::vector<Sign> tables;
  On on;
  AllowedDifference difference;
  bool (*only)(hall::Table&) = nullptr;
};

/// A hundred-player round whose hands are open, from the deal to the end of the round.
bool HandsOpen(hall::Table& table) {
  constexpr int64_t kOpen = 2;
  return table.room().Get(hall::Property::GameState) == kOpen;
}

/// A ZhaJinHua hand whose pot is paid out, until the next hand begins.
bool PotPaidOut(hall::Table& table) { return table.room().Get(hall::Property::Edgepool0) == 0; }

/// NiuNiu's players say whether they grab the bank.
bool BankGrabbed(hall::Table& table) {
  constexpr int64_t kGrabBanker = 1;
  return table.room().Get(hall::Property::GameState) == kGrabBanker;
}

const std::vector<Sign> kPotTables = {Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard};
const std::vector<Sign> kPokers = {Sign::Texas, Sign::FiveCard};
const std::vector<Sign> kLandLords = {Sign::LandLord, Sign::WildLandLord};
const std::vector<Sign> kMaJiangs = {Sign::MaJiang, Sign::MaJiangForTwo};
const std::vector<Sign> kNiuNius = {Sign::NiuNiu, Sign::NiuNiuForTwo};
const std::vector<Sign> kHundredTables = {Sign::NiuNiuHundred, Sign::PaiJiuHundred, Sign::Baccarat};

std::vector<Sign> And(std::vector<Sign> first, const std::vector<Sign>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// What the hall gives a client nothing to rebuild from; each is listed in hall/README.md.
const std::vector<Allowance>& Allowances() {
  static const std::vector<Allowance> kAllowed = {
      {And(kPotTables, kNiuNius),
       On::Both,
       {"place ", " (ring)",
        "a seat announced while it acts starts its ring at the whole turn; nothing tells the time "
        "that is left",
        true}},
      {And(kMaJiangs, kNiuNius),
       On::Both,
       {"", "Image_Time/Label_Time", "the turn's clock starts again at its whole length", true}},
      {kLandLords,
       On::Both,
       {"", "Buttons_Call/time", "the call's clock starts again at its whole length", true}},
      {kLandLords,
       On::ComingBack,
       {"place ", "user_timer", "the turn's clock starts again at its whole length", true}},
      {kLandLords,
       On::ComingBack,
       {"place ", "Panel_LandLord/card_type_",
        "the pass signs come from casts, and so do the call signs where the room does not carry "
        "the seat of its last call"}},
      {kLandLords,
       On::ComingBack,
       {"place ", "show_control",
        "the room holds only the trick's last play; the plays before it come from casts"}},
      {kPokers,
       On::ComingBack,
       {"", "Label_Total_Chips", "the total sums the bets that the client watched"}},
      {kPotTables,
       On::ComingBack,
       {"", "Label_Round_Num", "the round counts the bets that the client watched"}},
      {{Sign::ZhaJinHua},
       On::ComingBack,
       {"", "Label_Total_Chips",
        "once the pot is paid out, the total of the hand sums the bets that the client watched"},
       PotPaidOut},
      {{Sign::ZhaJinHua},
       On::ComingBack,
       {"", "Label_Base_Chips",
        "once the pot is paid out, the last bet is the last that the client watched"},
       PotPaidOut},
      {kPokers,
       On::ComingBack,
       {"", "Label_Base_Chips", "the last raise is the last bet that the client watched"}},
      {kNiuNius,
       On::ComingBack,
       {"place ", " (ring)",
        "while the bank is grabbed, a Host of 0 says both that the player has not answered yet, "
        "whose ring runs, and that he said no"},
       BankGrabbed},
      {kNiuNius,
       On::Both,
       {"", "Panel_NiuNiu/Panel_Banker/",
        "while the bank is grabbed, a Host of 0 says both that the player has not answered yet, "
        "who is offered the grab, and that he said no"},
       BankGrabbed},
      {{Sign::ZhaJinHua},
       On::ComingBack,
       {"place ", "/item_control (cards)",
        "the comparison's cast names its loser, whose hand it greys; the loser's state may follow "
        "later, and a client that comes back in between has only the state",
        false, true}},
      {{Sign::Texas},
       On::ComingBack,
       {"", "item_control (cards)",
        "the winner's best five are lit by the win, which comes in a cast", false, true}},
      {kMaJiangs, On::ComingBack, {"", "MaJiang_Result", "the result of a hand comes in a cast"}},
      {kLandLords,
       On::ComingBack,
       {"", "Panel_LandLord/Panel_Result", "the result of a hand comes in a cast"}},
      {kHundredTables,
       On::ComingBack,
       {"", "Image_Desk/Label_Timer",
        "the state's clock starts at the state's whole length on entry; the room tells no time "
        "left",
        true}},
      {kHundredTables,
       On::ComingBack,
       {"", "Edgepool_",
        "the room holds the round's totals until the round ends; nothing tells whether it is "
        "paid out"},
       HandsOpen},
      {kHundredTables,
       On::ComingBack,
       {"", "Label_Card_Num",
        "the room holds the shoe of the round's start until the round ends; the clients count the "
        "dealt cards themselves"},
       HandsOpen},
      {{Sign::Fish},
       On::ComingBack,
       {"", "Scene_Fire/Image_Desk",
        "the sea's picture changes with each wave of fish; nothing tells which wave a newcomer "
        "meets"}},
  };
  return kAllowed;
}

/// Differences that the checks find and that are not mended yet: each is a fault, not a choice,
/// and goes with its mend.
const std::vector<Allowance>& NotMendedYet() {
  static const std::vector<Allowance> kFaults = {};
  return kFaults;
}

/// What the table where the journey stands may show otherwise on announcement or on coming back.
std::vector<AllowedDifference> AllowedAt(Journey& journey, bool comingBack) {
  hall::Table& table = journey.Table();
  // A client that came back keeps what it rebuilt then, which an announcement may rebuild
  // otherwise: the differences allowed on coming back stand for the rest of the visit.
  const bool cameBack = comingBack || table.roomId() == cameBackAt;
  std::vector<AllowedDifference> allowed;
  for (const auto* list : {&Allowances(), &NotMendedYet()}) {
    for (const Allowance& allowance : *list) {
      const bool when =
          allowance.on == On::Both || (allowance.on == On::ComingBack ? cameBack : !comingBack);
      if (!when || std::ranges::find(allowance.tables, table.sign()) == allowance.tables.end() ||
          (allowance.only && !allowance.only(table))) {
        continue;
      }
      allowed.push_back(allowance.difference);
    }
  }
  return allowed;
}

}  // namespace

std::string ChangedByAnnouncement(Journey& journey) {
  return ChangedBy(
      journey, [&journey] { journey.AnnounceTableAgain(); }, AllowedAt(journey, false));
}

std::string ChangedByComingBack(Journey& journey) {
  cameBackAt = journey.Table().roomId();
  return ChangedBy(
      journey,
      [&journey] {
        journey.Reconnect();
        journey.Await("the table again",
                      [] { return uicommon::GetCurrentScene<CSceneGame>() != nullptr; });
      },
      AllowedAt(journey, true));
}

void PlayOutATurnThatWouldRunOut(Journey& journey) {
  static constexpr std::chrono::seconds kLongestCheck{18};
  static constexpr float kLongestTurn = 25;
  static constexpr Sign kRingsThatGo[] = {Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard};
  const auto runsOut = [&journey] {
    const hall::LockedHall hall = journey.Hall();
    hall::Player* self = journey.FindSelf(*hall);
    hall::Table* table = self ? hall->rooms().TableOf(*self) : nullptr;
    if (!table || std::ranges::find(kRingsThatGo, table->sign()) == std::end(kRingsThatGo) ||
        !table->HasTurn(*self)) {
      return false;
    }
    return table->TurnLeft(*self) < kLongestCheck;
  };
  if (runsOut())
    journey.Await(
        "the end of the turn", [&runsOut] { return !runsOut(); }, kLongestTurn);
}
