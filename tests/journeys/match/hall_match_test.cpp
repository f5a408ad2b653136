// The hall's side of a match, left to itself.

#include <gtest/gtest.h>

#include "hall/dealers/all_games.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

constexpr int kMatchLevel = 4;

// Tells whether the hall let the guest in, so the tests can expect a refusal as well as a success.
bool SignUp(Guest& guest, Sign sign) {
  return guest.Request(Command::EnterGame, Writer().Int32(GameId(sign, kMatchLevel)));
}

TEST(HallMatch, TwoHumansShareAMatchAndArePaidOnceForDifferentRanks) {
  for (const Sign sign : {Sign::Texas, Sign::Fish}) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      Hall hall(TestOptions(AllGames(), seed));
      Guest first(hall);
      Guest second(hall);
      first.SignIn("first-one");
      second.SignIn("second-one");
      ASSERT_TRUE(SignUp(first, sign) && SignUp(second, sign));
      ASSERT_EQ(hall.rooms().OpenTables().size(), 1u);
      const MatchTerms& terms = *hall.rooms().OpenTables()[0]->level().match;
      hall.Advance(1s);
      // The condition is never met, so the hall runs for the whole length of the match and three
      // minutes more. A second MatchEnd or prize would have arrived by then.
      AdvanceUntil(
          hall, [] { return false; }, terms.length + 3min);

      std::vector<int32_t> ranks;
      for (const Guest* guest : {&first, &second}) {
        const std::vector<Bytes> ends = guest->Bodies(Command::MatchEnd);
        ASSERT_EQ(ends.size(), 1u);
        const int32_t rank = ranks.emplace_back(Reader(ends[0]).Int32());
        // Ranks count from 1, so rank 1 is paid prizes[0]. A rank beyond the list gets nothing,
        // and that guest is simply down by the fee.
        const int64_t prize = rank <= std::ssize(terms.prizes) ? terms.prizes[rank - 1] : 0;
        EXPECT_EQ(guest->player().wealth(), kStartingGold - terms.fee + prize);
      }
      EXPECT_NE(ranks[0], ranks[1]);
    }
  }
}

TEST(HallMatch, WhoLeavesAfterTheStartLosesTheFeeAndWhoCannotPayItStaysOut) {
  Hall hall(TestOptions(AllGames()));
  Guest guest(hall);
  guest.SignIn();
  ASSERT_TRUE(SignUp(guest, Sign::Texas));
  ASSERT_TRUE(AdvanceUntil(hall, [&] { return guest.player().inHand(); }));
  // Chips cannot be carried in during a match. The fee of 2,000 is then lost by leaving, as the
  // hand has begun.
  EXPECT_FALSE(guest.Use(Skill::Carry, Writer().Int64(2'000)));
  guest.Request(Command::QuitGame);
  EXPECT_EQ(guest.player().gold(), kStartingGold - 2'000);

  // Brings the gold to exactly 1,999, one short of the fee.
  guest.player().AddGold(1'999 - guest.player().gold());
  EXPECT_FALSE(SignUp(guest, Sign::Texas));
}

}  // namespace
}  // namespace hall
