/*
 * Lets three guests act at random at high-card tables and, after each action, compares what the
 * guest's client has been told with what the hall holds. One round plays with the ready button and
 * one with carried gold. The choices come from a fixed seed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"

namespace hall {
namespace {

/// One thing that a player might do, sensible or not.
void ActAtRandom(Guest& guest, const std::string& account, Random& random) {
  // Ready stands here three times to be picked three times in eight, as hands in the first round
  // need it. Bet goes out without its amount, which the hall has to bear.
  constexpr Skill kBare[] = {Skill::Ready, Skill::Ready,      Skill::Ready,      Skill::CancelReady,
                             Skill::Host,  Skill::CancelHost, Skill::AskToCarry, Skill::Bet};
  // The bounds below add up: 0 disconnects, 1 quits, 2 and 3 leave the room, 4 to 9 enter the
  // game. A guest who is away returns in ten cases of a hundred.
  const int choice = random.Below(100);
  if (!guest.connected()) {
    if (choice < 10) guest.SignIn(account);
  } else if (choice < 1) {
    guest.Disconnect();
  } else if (choice < 2) {
    guest.Request(Command::QuitGame);
  } else if (choice < 4) {
    guest.Use(Skill::LeaveRoom);
  } else if (choice < 10) {
    guest.Request(Command::EnterGame, Writer().Int32(GameId(kHighCardSign, 0)));
  } else if (choice < 25) {
    guest.Use(Skill::Carry, Writer().Int64(random.Below(25'000)));
  } else if (choice < 40) {
    guest.Use(Skill::EnterRoom, Writer().Int32(101));
  } else if (choice < 60) {
    guest.Use(Skill::Bet, Writer().Int64(random.Between(-100, 20'000)));
  } else {
    guest.Use(random.Pick(kBare));
  }
}

TEST(Soak, WhateverPlayersDoTheirPictureOfTheTableStaysTrue) {
  for (const bool ready : {false, true}) {
    const TableRules rules{
        .seats = 4, .computers = 2, .ready = ready, .carry = !ready, .hosting = true};
    Hall hall(TestOptions({HighCardGame(rules)}));
    std::map<std::string, Guest> guests;
    for (const char* account : {"player1", "player2", "player3"}) {
      guests.try_emplace(account, hall).first->second.SignIn(account);
    }
    Random random(5);
    int handsSeen = 0;
    for (int step = 0; step < 5'000; ++step) {
      hall.Advance(random.Between(0ms, 3s));
      for (auto& [account, guest] : guests) {
        ActAtRandom(guest, account, random);
        if (!guest.connected()) continue;
        const Player& player = guest.player();
        ASSERT_GE(player.gold(), 0);
        ASSERT_EQ(guest.self().Get(Property::Gold), player.gold());
        ASSERT_EQ(guest.self().Get(Property::Pos), player.seat());
        const Table* table = hall.rooms().TableOf(player);
        if (!table) {
          ASSERT_EQ(player.gold(), player.wealth());
          // Away from a table the whole wealth is in hand, so it can be set back to the starting
          // gold, up or down. Otherwise the guests would in time be too poor to play.
          guest.player().AddGold(kStartingGold - player.gold());
          continue;
        }
        // Counts a hand once for each guest and step that sees it, so this is a number of
        // sightings and not of hands.
        handsSeen += table->playing();
        for (const Player* other : table->Players()) {
          const Mirror& seen = guest.elements.at(other->id());
          ASSERT_EQ(seen.Get(Property::Pos), other->seat());
          ASSERT_EQ(seen.Get(Property::Gold), other->gold());
          ASSERT_EQ(seen.Get(Property::GameState), other->Get(Property::GameState));
        }
      }
    }
    EXPECT_GT(handsSeen, 1'000);
  }
}

}  // namespace
}  // namespace hall
