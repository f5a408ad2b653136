// The hall's world on disk: what a new start finds, a world that cannot be read, and a kill.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "hall/dealers/all_games.h"
#include "hall/signing.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"
#include "tests/support/temporary_folder.h"

namespace hall {
namespace {

using testing::HasSubstr;

// Time of the hall that passes after a change before a test counts on finding it on disk.
constexpr Duration kStep = 500ms;

/// All that the world holds, in words, so that two worlds compare at a glance.
std::string Describe(Hall& hall) {
  std::ostringstream out;
  for (Player* member : hall.members().Everybody()) {
    out << member->id() << ' ' << member->name() << " sex " << member->Get(Property::Sex)
        << " icon " << member->Get(Property::Icon) << " head " << member->GetText(Property::Head)
        << " wealth " << member->wealth() << " bank " << member->Get(Property::Bank) << " exp "
        << member->Get(Property::Exp) << " hands " << member->Get(Property::PlayCount) << '/'
        << member->Get(Property::WinCount) << '/' << member->Get(Property::LostCount) << " admin "
        << member->administrator() << '\n';
    for (const HandResult& result : member->results()) {
      out << "  hand " << result.time.count() << ' ' << static_cast<int>(result.sign) << ' '
          << result.change << '\n';
    }
    // A member without a dossier adds nothing beyond the lines above.
    const Dossier* dossier = hall.members().FindDossier(member->id());
    if (!dossier) continue;
    for (const auto& [item, count] : dossier->items) out << "  item " << item << 'x' << count;
    for (const ItemRecord& record : dossier->itemLog) {
      out << "\n  item log " << record.time.count() << ' ' << record.itemId << ' ' << record.state;
    }
    for (const Transaction& entry : dossier->transactions) {
      out << "\n  paid " << entry.time.count() << ' ' << entry.content << ' ' << entry.change;
    }
    for (const int32_t id : dossier->friends) out << "\n  friend " << id;
    for (const int32_t id : dossier->suitors) out << "\n  suitor " << id;
    out << "\n  courted " << dossier->courted << " reliefs " << dossier->reliefsGranted
        << " uploaded " << dossier->uploadedHead << '\n';
  }
  // Accounts are looked up by the names that the tests use, and one without a character is shown
  // with the id 0.
  for (const char* name : {"tester", "another", "stranger"}) {
    if (const Account* account = hall.accounts().Find(name)) {
      out << "\naccount " << name << ' ' << account->passwordSalt << ' '
          << account->passwordVerifier << " of "
          << (account->character ? account->character->id() : 0);
    }
  }
  // Names only; whether the picture itself survived has to be asked over the web.
  for (const auto& [name, photo] : hall.members().headPhotos()) out << "\nphoto " << name;
  return out.str();
}

// Gives a test a world on disk. Halls opened with InFolder one after the other find the same
// world, and each must be gone before the next one opens it.
class StoredWorld : public testing::Test {
 protected:
  // Built afresh from `options` and `world` at each call, so a test can change either of them
  // before it starts a hall.
  Options InFolder() const {
    Options folder = options;
    folder.administrators = {"tester"};
    folder.state = world;
    return folder;
  }

  std::string File() const { return world + "/world.sqlite3"; }

  // The key signs id, item and number written together without separators: 10001, 104 and 2 give
  // "100011042". Another order would be refused.
  WebAnswer Sell(Hall& hall, const Player& character, int32_t item, int32_t number) {
    const std::string id = std::to_string(character.id());
    const std::string itemId = std::to_string(item);
    const std::string count = std::to_string(number);
    return hall.Answer({"/api/game/saleitem.aspx",
                        {{"id", id},
                         {"item_id", itemId},
                         {"number", count},
                         {"key", RequestKey(id + itemId + count)}}});
  }

  /// Signs the guest in and plays at a table until it has played that many hands.
  static void PlayHands(Hall& hall, Guest& guest, int hands) {
    guest.SignIn();
    guest.EnterTable(kHighCardSign);
    // Counts the results that the character holds, so hands from before this call count as well.
    ASSERT_TRUE(
        AdvanceUntil(hall, [&] { return guest.player().results().size() >= size_t(hands); }));
  }

  Options options = TestOptions({HighCardGame()});
  TemporaryFolder folder;
  // Uses the path of `folder`, which therefore has to be declared first.
  std::string world = folder.Path() + "/world";
};

TEST_F(StoredWorld, AHallStartedAgainFindsItsWholeWorldAsItWas) {
  std::string before;
  std::string photo;
  {
    // This hall lives in a block of its own, because the second one cannot open the world while
    // the first still has it.
    Hall hall(InFolder());
    Guest guest(hall);
    Guest other(hall);
    other.SignIn("another");
    PlayHands(hall, guest, 3);
    ASSERT_TRUE(guest.Use(Skill::LeaveRoom));
    // The description is taken with no stake on a table. A stake goes back to its player at the
    // next start, and the two descriptions would then differ.
    ASSERT_TRUE(AdvanceUntil(hall, [&] { return !hall.rooms().TableOf(guest.player()); }));

    ASSERT_TRUE(guest.Use(Skill::Bank, Writer().Int64(1'234)));
    EXPECT_THAT(Sell(hall, guest.player(), 104, 2).body, HasSubstr(R"("result":1)"));
    const int32_t regular = hall.members().regulars().back().id();
    // The two requests fill both sides of a dossier: the guest's own makes a friend, and the one
    // from the other guest leaves a suitor.
    ASSERT_TRUE(guest.Request(Command::AddFriend, Writer().Int32(regular)));
    ASSERT_TRUE(other.Request(Command::AddFriend, Writer().Int32(guest.player().id())));
    photo = std::string("\x89PNG") + "a photo";
    const std::string uid = std::to_string(guest.player().id());
    ASSERT_THAT(hall.Answer({"/api/user/UpLoadHead.aspx", {{"uid", uid}, {"head", photo}}}).body,
                HasSubstr(R"("result":1)"));
    ASSERT_TRUE(guest.Use(Skill::HeadChanged));
    hall.Advance(kStep);
    before = Describe(hall);
    // These words appear only if a suitor and a photo are really there, so the comparison below
    // cannot pass by leaving them out.
    ASSERT_THAT(before, HasSubstr("suitor"));
    ASSERT_THAT(before, HasSubstr("photo"));
  }

  std::ifstream file(File(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // The file is searched as plain bytes, so the digest would be found in whatever table it stood.
  // That "tester" turns up shows that such a search does find texts.
  EXPECT_THAT(bytes, HasSubstr("tester"));
  EXPECT_THAT(bytes, testing::Not(HasSubstr(PasswordDigest("secret"))))
      << "the digest would sign in as it stands";

  Hall hall(InFolder());
  EXPECT_EQ(Describe(hall), before);
  Guest guest(hall);
  EXPECT_FALSE(guest.Login("tester", "another secret")) << "the password is the one it had";
  guest.SignIn();
  EXPECT_EQ(guest.Bodies(Command::CharactersPushed).size(), 1u) << "no new character was asked for";
  const std::string head = guest.player().GetText(Property::Head);
  EXPECT_EQ(hall.Answer({"/head/" + head, {}}).body, photo);

  Guest stranger(hall);
  stranger.SignIn("stranger");
  EXPECT_GT(stranger.player().id(), guest.player().id()) << "a new character gets a new id";
}

TEST_F(StoredWorld, AWorldThatCannotBeReadIsNamedAndTheHallDoesNotStart) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> spoil;
    const char* said;
  };
  const auto amend = [](const char* sql) {
    return [sql](const std::string& file) {
      Database database(file);
      // With foreign keys enforced, SQLite could refuse the very rows that are meant to spoil the
      // world.
      database.Execute("PRAGMA foreign_keys = OFF");
      database.Execute(sql);
    };
  };
  const Case cases[] = {
      {"a file that is no database",
       [](const std::string& file) { std::ofstream(file) << "a letter, not a world"; },
       "is damaged"},
      {"a database cut in half",
       [](const std::string& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       },
       "is damaged"},
      {"a friend whom nobody knows", amend("INSERT INTO friends VALUES (10001, 424242)"),
       "is damaged"},
      {"an item that the hall does not have", amend("UPDATE items SET item = 999 WHERE item = 104"),
       "is damaged"},
      {"a world of a later hall", amend("PRAGMA user_version = 2"), "is not a world"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case needs an unspoilt world, and the hall that makes it must be closed before its file
    // is changed.
    std::filesystem::remove_all(world);
    {
      Hall hall(InFolder());
      Guest guest(hall);
      // The statements above rely on this guest: the first character of a new world has the id
      // 10001, and item 104 is in its bag. Without that row the UPDATE would change nothing and
      // the hall would start.
      guest.SignIn();
      // Opens the dossier, with the bag's welcome gifts and the first friends.
      guest.Request(Command::RefreshGold);
      hall.Advance(kStep);
    }
    test.spoil(File());
    try {
      Hall hall(InFolder());
      ADD_FAILURE() << "the hall started";
    } catch (const StoreError& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(File() + " " + test.said));
    }
  }
}

TEST_F(StoredWorld, AWorldInUseOrWithoutAFolderIsNamed) {
  {
    Hall first(InFolder());
    try {
      Hall second(InFolder());
      ADD_FAILURE() << "two halls opened one world";
    } catch (const StoreError& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(File() + " is in use by another hall"));
    }
  }
  // The world now lies below a plain file, where no folder can be made.
  world = folder.Write("a file", "") + "/world";
  try {
    Hall hall(InFolder());
    ADD_FAILURE() << "the hall started";
  } catch (const StoreError& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("cannot make the folder " + world));
  }
}

/// A hall in a process of its own, which plays and then reports, and is killed with SIGKILL.
class KilledHall : public StoredWorld {
 protected:
  /// Runs `play` in a child, which writes its line to the parent and then waits or, with a time
  /// to the kill, plays on. Gives the line.
  std::string PlayAndKill(const std::function<std::string(Hall&, Guest&)>& play,
                          std::optional<Duration> killAfter = {}) {
    // The pipe tells the parent when the child has played far enough: the child writes to ends[1],
    // and the parent reads from ends[0].
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // The child gets a copy of the fixture and with it the same path to the world. The parent must
    // have no hall open on that world at this point.
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      try {
        Hall hall(InFolder());
        Guest guest(hall);
        std::string line = play(hall, guest) + "\n";
        if (write(ends[1], line.data(), line.size()) < 0) _exit(1);
        // Hall and guest stay alive in this loop, so no destructor gets a chance to save anything
        // before the kill.
        for (;;) {
          if (killAfter) {
            hall.Advance(kStep);
          } else {
            pause();
          }
        }
      } catch (...) {
      }
      // The child may not return from here, or it would carry on as a second run of the tests and
      // tear down its copy of the fixture. An error ends here too, and the parent sees an exit
      // where it expects a signal.
      _exit(1);
    }
    // While the parent held this end open, a child that died early would give no end of file, and
    // the loop below would sit out its whole time limit.
    close(ends[1]);
    std::string line;
    pollfd readable{ends[0], POLLIN, 0};
    char byte = 0;
    // Reads up to the newline, the end of the pipe, or a minute of silence. In the last two cases
    // the line is empty or cut short, so the tests check what it says.
    while (poll(&readable, 1, 60'000) == 1 && read(ends[0], &byte, 1) == 1 && byte != '\n') {
      line += byte;
    }
    close(ends[0]);
    // This is real time, during which the child moves its hall on as fast as it can; a few
    // milliseconds may hold many steps.
    if (killAfter) std::this_thread::sleep_for(*killAfter);
    kill(child, SIGKILL);
    int status = 0;
    // Also makes sure that the child is gone, and with it its hold on the world, before the test
    // opens a hall of its own.
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
    return line;
  }
};

TEST_F(KilledHall, LosesOnlyTheHandInPlayWhoseStakesGoBack) {
  const std::string line = PlayAndKill([](Hall& hall, Guest& guest) {
    PlayHands(hall, guest, 2);
    Table& table = *hall.rooms().TableOf(guest.player());
    // An empty line cannot be read as two numbers, so the parent reports that the hand was never
    // reached.
    if (!AdvanceUntil(hall, [&] { return table.HasTurn(guest.player()); })) return std::string();
    const int64_t before = guest.player().wealth();
    guest.Use(Skill::Bet, Writer().Int64(5'000));
    hall.Advance(kStep);
    const int64_t inPlay = guest.player().wealth();
    // Gold from the shop, which comes whatever the hand.
    hall.members().Pay(guest.player(), 1'000, "购买");
    hall.Advance(kStep);
    return std::to_string(before) + " " + std::to_string(inPlay);
  });
  std::istringstream words(line);
  int64_t before = 0;
  int64_t inPlay = 0;
  ASSERT_TRUE(words >> before >> inPlay) << "the child did not get to the hand";
  EXPECT_EQ(inPlay, before - 5'000) << "the stake was in play";

  Hall hall(InFolder());
  Guest guest(hall);
  guest.SignIn();
  // The wealth went down by the stake of 5,000 and up by the 1,000 paid in mid-hand. The new start
  // gives back the stake alone, which leaves 1,000 more than before.
  EXPECT_EQ(guest.player().wealth(), before + 1'000);
  EXPECT_EQ(guest.self().Get(Property::Gold), before + 1'000) << "as the client is told";
  // Neither the payment nor the hand that the kill cut off has left a result.
  EXPECT_EQ(guest.player().results().size(), 2u) << "the purchase is no hand";
}

TEST_F(KilledHall, KeepsTheFeeAndThePrizeOfAMatchThatHasEnded) {
  // Set before PlayAndKill, because the child and the hall below both take their options from
  // here.
  options = TestOptions(AllGames());
  const std::string line = PlayAndKill([](Hall& hall, Guest& guest) {
    guest.SignIn();
    constexpr int kMatchLevel = 4;
    if (!guest.Request(Command::EnterGame, Writer().Int32(GameId(Sign::Texas, kMatchLevel)))) {
      return std::string("no sign-up");
    }
    if (!AdvanceUntil(
            hall, [&] { return !guest.Bodies(Command::MatchEnd).empty(); }, 2h)) {
      return std::string("no end");
    }
    // The hall is not moved on any more after the end of the match, so fee and prize must be on
    // disk by the time AdvanceUntil returns.
    return std::to_string(guest.player().wealth());
  });
  ASSERT_THAT(line, testing::MatchesRegex("[0-9]+")) << "the match did not end";

  Hall hall(InFolder());
  EXPECT_EQ(std::to_string(hall.accounts().Find("tester")->character->wealth()), line);
}

TEST_F(KilledHall, ComesBackWholeWhateverTheMomentOfTheKill) {
  // Takes GoogleTest's seed, so the same seed gives the same delays, though the machine's speed
  // still decides what the child is doing when the kill comes.
  std::mt19937 chance(testing::UnitTest::GetInstance()->random_seed());
  size_t hands = 0;
  // The six kills hit one and the same world, and each child plays on from what the one before it
  // left behind.
  for (int kill = 0; kill < 6; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // The first kill waits for a hand to be kept, which a busy machine may take longer to play
    // than all the moments together; the moment of each kill is left to chance all the same.
    const std::string line = PlayAndKill(
        [first = kill == 0](Hall& hall, Guest& guest) {
          guest.SignIn();
          guest.EnterTable(kHighCardSign);
          if (first && !AdvanceUntil(hall, [&] { return !guest.player().results().empty(); })) {
            return std::string("no hand");
          }
          return std::string("playing");
        },
        Duration(std::uniform_int_distribution(5, 150)(chance)));
    ASSERT_EQ(line, "playing");

    Hall hall(InFolder());
    const Player& character = *hall.accounts().Find("tester")->character;
    const std::vector<HandResult>& results = character.results();
    // The int64_t{0} gives the sum its type; a plain 0 would add the changes up in an int.
    const int64_t won =
        std::accumulate(results.begin(), results.end(), int64_t{0},
                        [](int64_t sum, const HandResult& hand) { return sum + hand.change; });
    // Hands are the only source of gold here, so the wealth must equal the start plus the changes
    // kept. A kill that could fall between writing a result and writing its gold would break this,
    // and likewise the counts below.
    EXPECT_EQ(character.wealth(), kStartingGold + won);
    EXPECT_EQ(character.Get(Property::PlayCount), std::ssize(results));
    EXPECT_EQ(character.Get(Property::WinCount) + character.Get(Property::LostCount),
              std::ssize(results));
    // The number may stay the same when the kill came before another hand ended, but it may not
    // fall.
    EXPECT_GE(results.size(), hands) << "a hand once kept is kept";
    hands = results.size();
  }
  EXPECT_GT(hands, 0u) << "no hand was played between the kills";
}

}  // namespace
}  // namespace hall
