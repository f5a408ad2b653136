// A walk at random through the lobby and the tables, among cut, stalled and restored connections,
// whatever else a hall may do to the connection, spells in the background, a hall that announces,
// moves and removes at moments of its own, and what else any hall may do: a character without one
// of its skills, carry gold asked for late, texts at their limits and past them, and configuration
// lists that cannot be read. TIVRA_SOAK_SEED and TIVRA_SOAK_STEPS choose another or a longer walk;
// the failure names the seed and the step, so that a walk can be repeated.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/director.h"
#include "net/tcp_client.h"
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

/// What a hall may do to the game connection within the protocol; then the screen must agree.
void SpoilConnection(Wanderer& w, std::mt19937& random, std::string& done) {
  const int next = std::uniform_int_distribution(1, 6)(random);
  const int kind = std::uniform_int_distribution(0, 7)(random);
  switch (kind) {
    case 0:
      done = "a kick";
      if (w.Kick(hall::BoxKind::Logout, "您的账号已在别处登录", next % 2 == 0)) {
        w.ReadTheWordAndSignOut();
      }
      break;
    case 1:
      done = "a message and a close";
      w.Kick(static_cast<hall::BoxKind>(next % 2), "服务器维护中", true);
      break;
    case 2:
      done = "a goodbye";
      if (w.SayGoodbye()) w.ReadTheWordAndSignOut();
      break;
    case 3:
    case 4: {
      const bool close = kind == 3;
      done = std::string(close ? "a close" : "a stall") + " after " + std::to_string(next) +
             " packets";
      w.EndAfter({.count = next}, close ? hall::Network::Down : hall::Network::Stalled);
      w.Wait(Seconds(random, close ? 10 : 20));
      // Lifts the mark, if so many packets did not come, and the stall.
      w.RestoreConnection();
      break;
    }
    case 5:
      done = "a half-sent packet";
      w.SendHalfPacket();
      // Until the client gives up on the body, the screen only seems to agree.
      w.Wait(kPacketBodySeconds + 5);
      break;
    case 6:
      // A hall that has gone quiet and then away, and is back.
      done = "a silent hall";
      w.SilenceHall();
      w.Wait(Seconds(random, 20));
      w.CutConnection();
      w.RestoreConnection();
      break;
    default:
      done = "a replaced connection";
      w.ReplaceConnection();
      w.Wait(Seconds(random, 5));
      w.RestoreConnection();
      break;
  }
  w.AwaitAgreement(done);
}

/// One thing that a player, or the world around him, might do.
void Act(Wanderer& w, std::mt19937& random, std::string& done) {
  const int choice = std::uniform_int_distribution(0, 109)(random);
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
  } else if (choice < 80) {
    Interrupt(w, random, done, "a cut connection", &Wanderer::CutConnection,
              &Wanderer::RestoreConnection, 20);
  } else if (choice < 84) {
    SpoilConnection(w, random, done);
  } else if (choice < 90) {
    Interrupt(w, random, done, "a stalled connection", &Wanderer::StallConnection,
              &Wanderer::RestoreConnection, 20);
  } else if (choice < 100) {
    Interrupt(w, random, done, "a spell in the background", &Wanderer::EnterBackground,
              &Wanderer::EnterForeground, 30);
  } else if (choice < 105) {
    done = "a text at its limit or past it";
    w.SendLongText(random);
    w.AwaitAgreement(done);
  } else if (choice < 108) {
    bool& late = w.Rig().askToCarryOnEnteringRoom;
    late = !late;
    done = late ? "carry gold asked for on entering a room" : "carry gold asked for in time";
  } else {
    done = "a configuration list that cannot be read";
    w.SpoilConfiguration(random);
    w.AwaitAgreement(done);
  }
}

/// A skill that a character may lack without being kept from the tables.
hall::Skill AnySkillToWithhold(std::mt19937& random) {
  constexpr hall::Skill kSkills[] = {hall::Skill::Chat, hall::Skill::Host, hall::Skill::CancelReady,
                                     hall::Skill::Look, hall::Skill::ChangeName};
  return kSkills[std::uniform_int_distribution<size_t>(0, std::size(kSkills) - 1)(random)];
}

TEST(Soak, NoWalkCrashesHangsOrLeavesTheScreenAtOddsWithTheHall) {
  const auto seed = static_cast<unsigned>(FromEnvironment("TIVRA_SOAK_SEED", kSeed));
  const int steps = FromEnvironment("TIVRA_SOAK_STEPS", kSteps);
  std::mt19937 random(seed);
  Wanderer w;
  w.Rig().withheldSkills = {AnySkillToWithhold(random)};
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
