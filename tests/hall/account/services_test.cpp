// What takes two clients, a table, or a request that the real client would not send.

#include <gmock/gmock.h>

#include "hall/signing.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"

namespace hall {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The guest is built on the hall and so must be declared after it. The constructor signs the guest
// in, so tests start with an account at hand.
class AccountServices : public testing::Test {
 protected:
  AccountServices() { guest.SignIn(); }

  bool Befriends(const Guest& who, const Guest& whom) {
    return hall.members().DossierOf(who.player()).friends.contains(whom.player().id());
  }

  Hall hall{TestOptions({HighCardGame()})};
  Guest guest{hall};
};

TEST_F(AccountServices, FriendshipNeedsConsentAndEndsForBoth) {
  Guest other(hall);
  other.SignIn("another");
  const std::string name = guest.player().name();
  const Bytes ownId = Writer().Int32(guest.player().id());
  const Bytes otherId = Writer().Int32(other.player().id());

  // Asking to befriend oneself is refused. Consent is the same command sent the other way, so two
  // requests from one side do not add up to a friendship.
  EXPECT_FALSE(guest.Request(Command::AddFriend, ownId));
  guest.Request(Command::AddFriend, otherId);
  guest.Request(Command::AddFriend, otherId);
  EXPECT_EQ(other.Bodies(Command::AddFriend).at(0),
            Bytes(Writer().Append(ownId).LengthOf(name).Text(name)));
  EXPECT_FALSE(Befriends(guest, other)) << "asking twice is no consent";

  other.Request(Command::AddFriend, ownId);
  EXPECT_TRUE(Befriends(guest, other) && Befriends(other, guest));
  other.Request(Command::DeleteFriend, ownId);
  EXPECT_FALSE(Befriends(guest, other) || Befriends(other, guest));
}

TEST_F(AccountServices, HandsAndForfeitsAreCounted) {
  Table& table = guest.EnterTable(kHighCardSign);
  // Five hands are played out first; the guest then bets in the sixth and leaves, which forfeits
  // the bet of 777.
  ASSERT_TRUE(AdvanceUntil(hall, [this] { return guest.self().Get(Property::PlayCount) == 5; }));
  ASSERT_TRUE(AdvanceUntil(hall, [&] { return table.HasTurn(guest.player()); }));
  EXPECT_FALSE(guest.Use(Skill::Bank, Writer().Int64(1))) << "the gold is in play";
  guest.Use(Skill::Bet, Writer().Int64(777));
  guest.Use(Skill::LeaveRoom);

  int64_t total = 0;
  int wins = 0;
  for (const HandResult& result : guest.player().results()) {
    total += result.change;
    wins += result.change > 0 ? 1 : 0;
  }
  EXPECT_EQ(guest.player().results().back().change, -777);
  EXPECT_EQ(kStartingGold + total, guest.player().gold());
  EXPECT_EQ(guest.self().Get(Property::WinCount), wins);
  // A hand with no gain counts as lost, and so does the forfeit: with 2 wins in the 6 hands, 4 are
  // lost.
  EXPECT_EQ(guest.self().Get(Property::LostCount), 6 - wins);
}

TEST_F(AccountServices, ReliefIsForThePoorAndRunsOut) {
  guest.Use(Skill::Bank, Writer().Int64(kStartingGold));
  // The purse is empty, but the whole starting gold lies in the bank, so no relief is due.
  guest.Request(Command::RefreshGold);
  EXPECT_THAT(guest.Bodies(Command::ReliefGold), IsEmpty()) << "savings count";

  guest.player().Set(Property::Bank, 0);
  // The gold is set to 0 before each request, because relief already paid would end the need for
  // more. Of five requests, three are granted.
  for (int ruin = 0; ruin < 5; ++ruin) {
    guest.player().Set(Property::Gold, 0);
    guest.Request(Command::RefreshGold);
  }
  EXPECT_THAT(guest.Bodies(Command::ReliefGold), SizeIs(3));
}

TEST_F(AccountServices, APasswordChangeNeedsTheOldOne) {
  // The three lengths cut the single text into name, old password and new one: 6 + 5 + 6 = 17
  // characters. The old one is wrong, so the account keeps its password.
  EXPECT_FALSE(guest.Use(Skill::ChangePassword,
                         Writer().Int32(6).Int32(5).Int32(6).Text("testerguess123456")));
  EXPECT_TRUE(hall.accounts().Find("tester")->HasPassword(PasswordDigest("secret")));
}

}  // namespace
}  // namespace hall
