// Every choice of the soak is made here, from the seed. A walk at random through the lobby and the
// tables, among cut, stalled and restored connections, whatever else a hall may do to the
// connection, spells in the background, a hall that announces, moves and removes at moments of its
// own, and what else any hall may do: a character without one of its skills, carry gold asked for
// late, texts at their limits and past them, and configuration lists that cannot be read. The
// hall's manners follow from the seed. After each step at a table the table announced again must
// show what it showed, and at each table newly met, the table met again after a reconnection too.
// TIVRA_SOAK_SEED and TIVRA_SOAK_STEPS choose another or a longer walk; the failure names the seed
// and the step, so that a walk can be repeated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "core/config.h"
#include "elements/property_value.h"
#include "engine/scene/director.h"
#include "hall/services/accounts.h"
#include "net/tcp_client.h"
#include "tests/support/picture/present.h"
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

template <class List>
auto Pick(std::mt19937& random, const List& among) {
  return among[std::uniform_int_distribution<size_t>(0, std::size(among) - 1)(random)];
}

engine::Vec2 AnyPoint(std::mt19937& random) {
  const engine::Size design = engine::director().designSize();
  return {std::uniform_real_distribution<float>(0, design.width)(random),
          std::uniform_real_distribution<float>(0, design.height)(random)};
}

/// Taps a widget that a player could reach, or a point when there is none; types into a field
/// that takes the keyboard.
void TapSomething(Wanderer& w, std::mt19937& random) {
  const std::vector<engine::Widget*> widgets = w.Reachable();
  if (widgets.empty()) return w.TapAt(AnyPoint(random));
  engine::Widget& chosen = *Pick(random, widgets);
  constexpr const char* kTexts[] = {"", "1", "tester", "13800138000", "一二三四五六七八九十", "-5"};
  w.TapAndType(chosen, Pick(random, kTexts));
}

/// At a table, makes the hall do one of the things that the protocol allows it at any moment:
/// announce the table again, move a player (the local one too) to a free seat, take a computer
/// player away, or send a property of the room again with another tag. Says what it did; empty
/// when there was nothing to do.
std::string Meddle(Wanderer& w, std::mt19937& random) {
  hall::Table* table = w.OpenTable();
  if (!table) return "";
  std::vector<int> taken;
  std::vector<int> free;
  for (int seat = 0; seat < table->rules().seats; ++seat) {
    (table->At(seat) ? taken : free).push_back(seat);
  }
  switch (std::uniform_int_distribution(0, 3)(random)) {
    case 0:
      w.AnnounceTableAgain();
      return "the table announced again";
    case 1: {
      if (taken.empty() || free.empty()) return "";
      const int from = Pick(random, taken);
      const int to = Pick(random, free);
      if (!w.TryMoveSeat(from, to)) return "";
      return "a move from seat " + std::to_string(from) + " to " + std::to_string(to);
    }
    case 2: {
      // The pot tables fold a player taken away in mid-hand; the other dealers count on every
      // seat of a hand to its end, so there the walk takes players away between hands.
      constexpr hall::Sign kFoldingTables[] = {hall::Sign::Texas, hall::Sign::FiveCard,
                                               hall::Sign::ZhaJinHua};
      if (table->playing() &&
          std::ranges::find(kFoldingTables, table->sign()) == std::end(kFoldingTables)) {
        return "";
      }
      std::erase_if(taken, [table](int seat) { return !table->At(seat)->computer(); });
      if (taken.empty()) return "";
      const int seat = Pick(random, taken);
      if (!w.TryTakeAway(seat)) return "";
      return "the computer player at seat " + std::to_string(seat) + " taken away";
    }
    default: {
      // Each property again with its own value, in a tag wide enough to hold it.
      constexpr hall::Property kRead[] = {hall::Property::Blind, hall::Property::BaseScore,
                                          hall::Property::SpecialScore, hall::Property::Banker,
                                          hall::Property::Edgepool0};
      const hall::Property property = Pick(random, kRead);
      const int64_t value = table->room().Get(property);
      std::vector<hall::ValueType> tags = {hall::ValueType::Int64};
      if (value >= 0 && value <= INT32_MAX) tags.push_back(hall::ValueType::Int32);
      if (value >= 0 && value <= UINT16_MAX) tags.push_back(hall::ValueType::Short);
      if (value >= 0 && value <= UINT8_MAX) tags.push_back(hall::ValueType::Char);
      const hall::ValueType tag = Pick(random, tags);
      w.SetRoomProperty(property, tag, value);
      return "property " + std::to_string(static_cast<int>(property)) + " sent with tag " +
             std::to_string(static_cast<int>(tag));
    }
  }
}

/// A box, a banner or the player's name, at the limit of its length or one byte over.
void SendLongText(Wanderer& w, std::mt19937& random) {
  // The limit of what the client reads, and one byte more.
  const auto length =
      static_cast<size_t>(kMaxPropertyText + std::uniform_int_distribution(0, 1)(random));
  // Whole characters of three bytes, the last of which ends at the limit or crosses it.
  std::string text(length % 3, '!');
  while (text.size() < length) text += "长";
  // A box and a name need a character; a banner reaches the login screen too.
  const bool signedIn = w.FindSelf() != nullptr;
  const int kind = std::uniform_int_distribution(0, 2)(random);
  switch (signedIn ? kind : 1) {
    case 0:
      return w.SendMessageBox(hall::BoxKind::Tip, text);
    case 1:
      return w.PushBanner(hall::Banner::System, text);
    default:
      return w.Rename(text);
  }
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
      done = w.SendHalfPacket() ? "a half-sent packet" : "no half-sent packet, with no connection";
      // Until the client gives up on the body, the screen only seems to agree.
      w.Wait(kPacketBodySeconds + 5);
      break;
    case 6:
      // A hall that has gone quiet and then away, and is back.
      done = w.SilenceHall() ? "a silent hall" : "no silence, with no connection";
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
    TapSomething(w, random);
  } else if (choice < 48) {
    done = "a drag";
    const engine::Vec2 from = AnyPoint(random);
    w.DragAt(from, AnyPoint(random));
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
    done = Meddle(w, random);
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
    SendLongText(w, random);
    w.AwaitAgreement(done);
  } else if (choice < 108) {
    bool& late = w.Rig().askToCarryOnEnteringRoom;
    late = !late;
    done = late ? "carry gold asked for on entering a room" : "carry gold asked for in time";
  } else {
    done = "a configuration list that cannot be read";
    constexpr hall::ConfigurationAnswer kSpoilt[] = {hall::ConfigurationAnswer::Empty,
                                                     hall::ConfigurationAnswer::NotAList,
                                                     hall::ConfigurationAnswer::CutShort};
    w.SpoilConfiguration(Pick(random, kSpoilt));
    w.AwaitAgreement(done);
  }
}

/// A skill that a character may lack without being kept from the tables.
hall::Skill AnySkillToWithhold(std::mt19937& random) {
  constexpr hall::Skill kSkills[] = {hall::Skill::Chat, hall::Skill::Host, hall::Skill::CancelReady,
                                     hall::Skill::Look, hall::Skill::ChangeName};
  return Pick(random, kSkills);
}

/// At a table where the client has come to agree with the hall: what announcing the table again,
/// and at a table not checked yet coming back to it, change of the picture; empty when nothing.
std::string ChangeOfThePresent(Wanderer& w, int32_t& checkedRoom) {
  if (!w.IsAtTable() || !w.Agrees()) return "";
  const int32_t room = w.Table().roomId();
  PlayOutATurnThatWouldRunOut(w);
  if (!w.IsAtTable()) return "";
  std::string changed = ChangedByAnnouncement(w);
  if (!changed.empty()) return "announced again:\n" + changed;
  if (room == std::exchange(checkedRoom, room)) return "";
  changed = ChangedByComingBack(w);
  return changed.empty() ? "" : "come back:\n" + changed;
}

/// A walk: its seed and its length.
struct Walk {
  unsigned seed;
  int steps;
};

class Soak : public testing::TestWithParam<Walk> {};

TEST_P(Soak, NoWalkCrashesHangsOrLeavesTheScreenAtOddsWithTheHall) {
  const auto seed = static_cast<unsigned>(FromEnvironment("TIVRA_SOAK_SEED", GetParam().seed));
  const int steps = FromEnvironment("TIVRA_SOAK_STEPS", GetParam().steps);
  std::mt19937 random(seed);
  Wanderer w;
  w.Rig().withheldSkills = {AnySkillToWithhold(random)};
  w.Rig().manners = hall::Manners::Draw(seed);
  w.SignIn();
  int32_t checkedRoom = -1;
  for (int step = 0; step < steps; ++step) {
    std::string done = "nothing";
    std::string changed;
    try {
      Act(w, random, done);
      changed = ChangeOfThePresent(w, checkedRoom);
    } catch (const std::exception& error) {
      FAIL() << "seed " << seed << ", step " << step << ", " << done << ": " << error.what();
    }
    ASSERT_EQ(changed, "") << "seed " << seed << ", step " << step << ", after " << done;
    ASSERT_FALSE(engine::director().hasEnded()) << "seed " << seed << ", step " << step;
  }
  w.AwaitAgreement("the walk");
}

INSTANTIATE_TEST_SUITE_P(Walks, Soak, testing::Values(Walk{kSeed, kSteps}));
// Walks that once met a table in mid-sequence, or drawn from elements ahead of their notices.
INSTANTIATE_TEST_SUITE_P(Met, Soak, testing::Values(Walk{3, 150}, Walk{20, 150}, Walk{42, 60}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
