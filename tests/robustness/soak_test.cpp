// A walk at random through the lobby and the tables, among cut, stalled and restored connections,
// spells in the background and a hall that announces, moves and removes at moments of its own.
// TIVRA_SOAK_SEED and TIVRA_SOAK_STEPS choose another or a longer walk; the failure names the seed
// and the step, so that a walk can be repeated.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/director.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

constexpr unsigned kSeed = 20261229;
constexpr int kSteps = 60;

int FromEnvironment(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? std::atoi(value) : fallback;
}

float Seconds(std::mt19937& random, float most) {
  return std::uniform_real_distribution<float>(0.1f, most)(random);
}

/// Something that befalls the client for a while, after which the screen must agree with the hall.
void Interrupt(Wanderer& w, std::mt19937& random, std::string& done, const char* what,
               void (Wanderer::*begin)(), void (Wanderer::*end)(), float mostSeconds) {
  done = what;
  (w.*begin)();
  w.Wait(Seconds(random, mostSeconds));
  (w.*end)();
  w.AwaitAgreement(done);
}

/// One thing that a player, or the world around him, might do.
void Act(Wanderer& w, std::mt19937& random, std::string& done) {
  const int choice = std::uniform_int_distribution(0, 99)(random);
  if (w.Find("Button_Login") && !w.IsBusy() && w.CanTap("Button_Login") && choice < 50) {
    done = "signing in";
    w.SignIn();
  } else if (choice < 40) {
    done = "a tap";
    w.TapSomething(random);
  } else if (choice < 48) {
    done = "a drag";
    w.DragSomewhere(random);
  } else if (choice < 56) {
    done = "a pause";
    w.Wait(Seconds(random, 4));
  } else if (choice < 68) {
    const hall::Sign sign = w.Signs()[random() % w.Signs().size()];
    if (w.IsAtTable() && w.CanLeaveTable()) {
      done = "leaving the table";
      w.LeaveTable();
    } else if (w.CanTap("Category_" + std::to_string(static_cast<int>(sign)))) {
      done = "entering the table of sign " + std::to_string(static_cast<int>(sign));
      w.TopUp();
      w.EnterTable(sign);
    }
  } else if (choice < 74) {
    done = w.Meddle(random);
    if (!done.empty()) w.AwaitAgreement(done);
  } else if (choice < 82) {
    Interrupt(w, random, done, "a cut connection", &Wanderer::CutConnection,
              &Wanderer::RestoreConnection, 20);
  } else if (choice < 90) {
    Interrupt(w, random, done, "a stalled connection", &Wanderer::StallConnection,
              &Wanderer::RestoreConnection, 20);
  } else {
    Interrupt(w, random, done, "a spell in the background", &Wanderer::EnterBackground,
              &Wanderer::EnterForeground, 30);
  }
}

TEST(Soak, NoWalkCrashesHangsOrLeavesTheScreenAtOddsWithTheHall) {
  const auto seed = static_cast<unsigned>(FromEnvironment("TIVRA_SOAK_SEED", kSeed));
  const int steps = FromEnvironment("TIVRA_SOAK_STEPS", kSteps);
  std::mt19937 random(seed);
  Wanderer w;
  w.SignIn();
  for (int step = 0; step < steps; ++step) {
    std::string done = "nothing";
    try {
      Act(w, random, done);
    } catch (const std::exception& error) {
      FAIL() << "seed " << seed << ", step " << step << ", " << done << ": " << error.what();
    }
    ASSERT_FALSE(engine::director().hasEnded()) << "seed " << seed << ", step " << step;
  }
  w.AwaitAgreement("the walk");
}

}  // namespace
