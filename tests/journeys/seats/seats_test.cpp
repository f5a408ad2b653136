// Every table draws a player at the one seat that its element names now, and a seat with the last
// player announced there, whatever order the hall tells it in.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <span>
#include <sstream>

#include "elements/lookups.h"
#include "tests/support/card_notation.h"
#include "tests/support/journey/journey.h"
#include "tests/support/picture/present.h"
#include "tests/support/picture/table_picture.h"
#include "tests/support/tile_notation.h"
#include "ui/table/item_control.h"

namespace {

using hall::Manners;
using hall::Sign;

class EveryTable : public testing::TestWithParam<Sign> {
 protected:
  /// At seat 0, with one computer player at seat 1 who waits for the test.
  void SitDown(const Manners& manners = {}) {
    j_.Rig() = {.seat = 0, .computers = 1, .computersWait = true, .manners = manners};
    j_.EnterTable(GetParam());
    j_.Wait(1.5f);
    ASSERT_EQ(Times(Other().name()), 1) << "the other player before anything happens";
    // The local player's seat, and the panel of the signed-in player at some tables.
    ownTimes_ = Times(Journey::kNickname);
  }

  hall::Player& Other() { return *j_.Table().At(1); }

  /// Saves the screen under the table's sign, so that every table keeps its own picture.
  void Save(const std::string& moment) {
    j_.Save(moment + "-" + std::to_string(static_cast<int>(GetParam())));
  }

  /// How often the table shows the text.
  int Times(const std::string& text) const {
    return static_cast<int>(std::ranges::count(j_.ShownTexts(), text));
  }

  Journey j_;
  int ownTimes_ = 0;
};

TEST_P(EveryTable, APlayerPushedAgainAtAnotherSeatAsAnotherKindIsDrawnThereAlone) {
  SitDown();
  // A table of two has no free seat, and there the push changes the kind alone.
  const int seat = j_.Table().rules().seats < 3 ? 1 : 2;
  const std::string name = Other().name();
  // As a hall that tells a move by pushing the player again, with the head of a hand.
  Other().Store(hall::Property::Pos, seat);
  Other().PushAgain(hall::ElementKind::Items);
  j_.Step(3);
  Save("pushed-to-another-seat");
  EXPECT_EQ(Times(name), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
  Other().Store(hall::Property::Pos, 1);
  Other().PushAgain();
  j_.Step(3);
  EXPECT_EQ(Times(name), 1) << "and back";
}

TEST_P(EveryTable, ASeatShowsTheLastPlayerAnnouncedThere) {
  SitDown({.seatBeforeRemoval = true});
  const std::string leaver = Other().name();
  j_.RemovePlayer(1);
  ASSERT_NE(j_.Table().At(1), nullptr);
  const std::string newcomer = Other().name();
  Save("newcomer-before-removal");
  EXPECT_EQ(Times(leaver), 0);
  EXPECT_EQ(Times(newcomer), 1) << "announced at the seat before the last holder's removal";
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
}

// A hall that announces a player at a seat that another holds, and says no more of the other,
// has given the seat to the newcomer: the table shows him there alone.
TEST_P(EveryTable, APlayerAnnouncedAtAHeldSeatTakesItWhole) {
  SitDown();
  const std::string holder = Other().name();
  constexpr char kNewcomer[] = "后来居上";
  hall::Element& newcomer = j_.Table().Create(hall::ElementKind::Player, 1);
  newcomer.SetText(hall::Property::Name, kNewcomer);
  newcomer.Set(hall::Property::Gold, int64_t{54321});
  j_.Table().Announce(newcomer);
  j_.Step(3);
  Save("newcomer-at-a-held-seat");
  EXPECT_EQ(Times(holder), 0);
  EXPECT_EQ(Times(kNewcomer), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
}

TEST_P(EveryTable, TheLocalPlayerTakenAwayWithoutASeatLeavesTheOthersSeated) {
  SitDown({.unseat = Manners::Unseat::PosBefore});
  const std::string other = Other().name();
  j_.RemovePlayer(0);
  Save("self-without-seat-taken-away");
  EXPECT_EQ(Times(other), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_ - 1);
  // Who has no seat has nothing to be ready for.
  j_.Wait(1);
  for (const char* ready : {"Button_ready", "Button_Ready"}) EXPECT_FALSE(j_.IsShown(ready));
}

/// The marks of a hand that the table shows at its seats: fold, look, lost.
std::vector<std::string> HandMarks() {
  std::vector<std::string> marks;
  for (const std::string& fact : PictureOfTable().facts) {
    if (fact.find("Image_Fold") != std::string::npos) marks.push_back(fact);
  }
  return marks;
}

TEST(ZhaJinHua, ANewcomerAnnouncedAtTheSeatOfOneWhoHasLookedShowsNoMark) {
  Journey j;
  j.Rig() = {.seat = 0,
             .computers = 1,
             .computersWait = true,
             .manners = Manners{.seatBeforeRemoval = true}};
  j.EnterTable(Sign::ZhaJinHua);
  j.Await("a hand", [&j] { return j.Table().playing(); });
  j.Wait(2);
  ASSERT_TRUE(j.Table().Use(*j.Table().At(1), hall::Skill::Look));
  j.Step(3);
  ASSERT_THAT(HandMarks(), testing::SizeIs(1)) << "the look of the player at seat 1";
  // His seat is given to a newcomer, told before he is taken away; the newcomer has no hand.
  j.RemovePlayer(1);
  j.Step(3);
  j.Save("newcomer-at-the-seat-of-one-who-looked");
  EXPECT_THAT(HandMarks(), testing::IsEmpty());
}

/// A connection that takes in what the hall says and passes none of it on.
struct Unheard : hall::Link {
  void Send(const hall::Packet& /*packet*/) override {}
  void Close() override {}
};

TEST_P(EveryTable, APlayerThatTheHallMovesByPushingHimIntoAnotherRoomIsShownTheNewTable) {
  SitDown();
  const int32_t last = j_.Table().roomId();
  const std::string lastOther = Other().name();
  {
    // As a hall that moves the player to another of the game's rooms by itself: its client hears
    // nothing of the move but the player pushed again with his new room, then the new table.
    const hall::LockedHall hall = j_.Hall();
    hall::Player& self = j_.Self();
    hall::Table& table = j_.Table();
    const hall::Listing& listing = *hall->rooms().ListingOfRoom(last);
    const auto next =
        std::ranges::find_if(listing.roomIds, [last](int32_t room) { return room != last; });
    ASSERT_NE(next, listing.roomIds.end());
    hall::Link* link = self.link();
    Unheard unheard;
    self.SetLink(&unheard);
    table.Dismiss(self);
    hall::Table& nextTable = hall->rooms().Open(listing, *next);
    nextTable.Admit(self);
    self.SetLink(link);
    self.PushTo(self);
    nextTable.AnnounceAgain();
  }
  j_.Wait(2);
  Save("moved-by-a-push-to-another-room");
  ASSERT_NE(j_.Table().roomId(), last);
  if (Other().name() != lastOther) {
    EXPECT_EQ(Times(lastOther), 0);
  }
  EXPECT_EQ(Times(Other().name()), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
  ASSERT_TRUE(FindRoom());
  EXPECT_EQ(FindRoom()->GetRoomID(), j_.Table().roomId());
  EXPECT_THAT(AllElements<CRoomElement>(), testing::SizeIs(1));
  EXPECT_THAT(AllElements<CPlayerElement>(), testing::SizeIs(j_.Table().Players().size()));
}

INSTANTIATE_TEST_SUITE_P(Seats, EveryTable,
                         testing::Values(Sign::LandLord, Sign::WildLandLord, Sign::MaJiang,
                                         Sign::MaJiangForTwo, Sign::Texas, Sign::ZhaJinHua,
                                         Sign::FiveCard, Sign::NiuNiu, Sign::NiuNiuForTwo,
                                         Sign::Baccarat, Sign::NiuNiuHundred, Sign::PaiJiuHundred,
                                         Sign::Fish, Sign::FishForTwo));

}  // namespace

namespace {

/// The names of the players at the local player's table but the local player.
std::vector<std::string> OthersAtTable(Journey& j) {
  std::vector<std::string> others;
  for (const hall::Player* player : j.Table().Players()) {
    if (player != &j.Self()) others.push_back(player->name());
  }
  return others;
}

/// From a Texas hand to the room page, with the hall's word of what the player left behind.
struct LastTable {
  int32_t room = 0;
  std::vector<std::string> others;
  std::vector<hall::Bytes> pushes;
};

LastTable PlayTexasAndLeave(Journey& j) {
  j.EnterTable(Sign::Texas);
  j.Await("the hole cards", [&j] { return j.Table().playing(); });
  j.Wait(3);
  const LastTable last = {j.Table().roomId(), OthersAtTable(j), j.Table().Sight(j.Self())};
  j.Tap("Button_Menu_Back");
  j.TapWhenReady("Button_OK");
  j.Await("the room page", [&j] { return j.IsShown("Button_back"); });
  return last;
}

/// The LandLord table shows its own players and room, and nothing of the Texas table.
void ExpectOnlyTheLandLordTable(Journey& j, const LastTable& last) {
  for (const std::string& name : last.others) EXPECT_FALSE(j.ShowsText(name)) << name;
  for (const std::string& name : OthersAtTable(j)) {
    EXPECT_EQ(std::ranges::count(j.ShownTexts(), name), 1) << name;
  }
  int ownCards = 0;
  for (const engine::Widget* card : j.Get<CItemControl>("user_item_1/item_control").Items()) {
    ownCards += card->isShown();
  }
  EXPECT_EQ(ownCards, 0) << "no hole cards for a hand";
  EXPECT_TRUE(j.CanTap("Button_ready")) << "the table reads its own room";
  ASSERT_TRUE(FindRoom());
  EXPECT_EQ(FindRoom()->GetRoomID(), j.Table().roomId());
  EXPECT_THAT(AllElements<CRoomElement>(), testing::SizeIs(1));
  EXPECT_THAT(AllElements<CPlayerElement>(), testing::SizeIs(j.Table().Players().size()));
  EXPECT_FALSE(FindElement<CPlayerElement>(
      [&last](const CPlayerElement& player) { return player.GetRoomID() == last.room; }));
}

/// From a Texas table to a LandLord one, under the manner that tells the Texas table once more.
void GoOnToTheNextTable(bool lingeringAfterNew) {
  Journey j;
  j.Rig() = {.seat = 0,
             .computers = 2,
             .manners = Manners{.oldTableLingers = true, .oldTableAfterNew = lingeringAfterNew}};
  const LastTable last = PlayTexasAndLeave(j);
  j.EnterTable(Sign::LandLord);
  j.Wait(1.5f);
  j.Save(lingeringAfterNew ? "next-table-told-first" : "next-table");
  ExpectOnlyTheLandLordTable(j, last);
}

TEST(NextTable, ShowsNothingOfTheLastOne) { GoOnToTheNextTable(false); }

TEST(NextTable, ShowsNothingOfTheLastOneToldAfterIt) { GoOnToTheNextTable(true); }

TEST(NextTable, AMatchShowsNothingOfTheLastTableToldAfterIt) {
  Journey j;
  j.Rig() = {.seat = 0,
             .computers = 2,
             .manners = Manners{.oldTableLingers = true, .oldTableAfterNew = true}};
  const LastTable last = PlayTexasAndLeave(j);
  // A match names no room: the player asks for the game, and the hall seats him where it will.
  j.Tap("Button_back");
  j.TapWhenReady("Button_sng");
  j.TapWhenReady("Button_Signup");
  j.Tap("Button_OK");
  j.Await("the sign-up panel", [&j] { return j.IsShown("Text_StartProgress"); });
  j.Wait(1.5f);
  j.Save("match-after-a-table-told-after-it");
  ASSERT_NE(j.Table().roomId(), last.room);
  for (const std::string& name : last.others) EXPECT_FALSE(j.ShowsText(name)) << name;
  ASSERT_TRUE(FindRoom());
  EXPECT_EQ(FindRoom()->GetRoomID(), j.Table().roomId());
  EXPECT_THAT(AllElements<CRoomElement>(), testing::SizeIs(1));
  EXPECT_THAT(AllElements<CPlayerElement>(), testing::SizeIs(j.Table().Players().size()));
  ASSERT_TRUE(Self());
  EXPECT_EQ(Self()->GetRoomID(), j.Table().roomId());
}

TEST(NextTable, PlayersToldBeforeTheirRoomWhileTheLastRoomLingersAreSeated) {
  Journey j;
  j.Rig() = {.seat = 0, .computers = 2};
  const LastTable last = PlayTexasAndLeave(j);
  j.EnterTable(Sign::LandLord);
  j.Wait(1.5f);
  // As a hall that tells the last room once more and then the next table, its players before its
  // room: the LandLord room and players are taken away, and told again in that order.
  hall::Table& table = j.Table();
  std::vector<hall::Player*> others = table.Players();
  std::erase(others, &j.Self());
  table.Broadcast(hall::Command::ClearElement, hall::Writer().Int32(table.room().id()));
  for (const hall::Player* other : others) {
    table.Broadcast(hall::Command::ClearElement, hall::Writer().Int32(other->id()));
  }
  j.Wait(1);
  j.Self().Send(hall::Command::PushElement, last.pushes.front());
  for (const hall::Player* other : others) other->PushTo(j.Self());
  table.room().PushTo(j.Self());
  j.Wait(1.5f);
  j.Save("next-table-players-before-room");
  ExpectOnlyTheLandLordTable(j, last);
}

TEST(NextTable, ATableOpenedAgainInTheSameRoomShowsNothingOfTheLastOne) {
  Journey j;
  j.Rig() = {.seat = 0, .computers = 2, .manners = Manners{.oldTableLingers = true}};
  j.EnterTable(Sign::ZhaJinHua);
  j.Await("a hand", [&j] { return j.Table().playing(); });
  const int32_t lastRoom = j.Table().roomId();
  j.Tap("Button_Menu_Back");
  j.TapWhenReady("Button_OK");
  j.Await("the room page", [&j] { return j.IsShown("Button_back"); });
  // The hall tells the last table once more, and then a new table of the same room.
  j.EnterTable(Sign::ZhaJinHua);
  j.Wait(1.5f);
  ASSERT_EQ(j.Table().roomId(), lastRoom);
  EXPECT_THAT(AllElements<CRoomElement>(), testing::SizeIs(1));
  EXPECT_THAT(AllElements<CPlayerElement>(), testing::SizeIs(j.Table().Players().size()));
}

}  // namespace

namespace {

using hall::Sign;

/// A table that draws hands, and a hand that it shows at its second seat; none where the hall
/// deals its own, as the hundred-player tables do in the open round, of which the first is taken.
/// Baccarat holds its two hands in the room, and has no hand to take away alone.
struct HandTable {
  Sign sign;
  hall::Bytes hand;
};

hall::Bytes Cards(std::string_view text) {
  const std::vector<cards::Card> parsed = cards::Parse(text);
  return {parsed.begin(), parsed.end()};
}

hall::Bytes MaJiangTiles(std::string_view text) {
  const majiang::Tiles parsed = majiang::Parse(text);
  return {parsed.begin(), parsed.end()};
}

void PrintTo(const HandTable& table, std::ostream* out) { *out << static_cast<int>(table.sign); }

class EveryHandTable : public testing::TestWithParam<HandTable> {
 protected:
  Journey j_;
};

// A hall may take a hand away alone while its player stays seated: the seat then shows what a
// client that comes in sees, the player without cards.
TEST_P(EveryHandTable, AHandTakenAwayAloneLeavesTheSeatAsANewcomerSeesIt) {
  j_.Rig() = {.seat = 0, .computers = 1, .computersWait = true};
  j_.EnterTable(GetParam().sign);
  j_.Wait(1.5f);
  const TablePicture before = PictureOfTable();
  hall::Element* hand = nullptr;
  if (GetParam().hand.empty()) {
    constexpr int64_t kOpen = 2;
    j_.Await(
        "the open round",
        [this] { return j_.Table().room().Get(hall::Property::GameState) == kOpen; }, 45);
    j_.Wait(5);
    hand = j_.Table().Find(hall::ElementKind::Items, 0);
    ASSERT_NE(hand, nullptr);
  } else {
    hand = &j_.Table().Create(hall::ElementKind::Items, 1);
    hand->SetBytes(hall::Property::Items, GetParam().hand);
    j_.Table().Announce(*hand);
    j_.Step(3);
  }
  ASSERT_NE(DifferenceBetween(before, PictureOfTable(), 0), "") << "the hand is drawn";
  j_.Table().Remove(*hand);
  j_.Step(3);
  j_.Save("hand-taken-away-" + std::to_string(static_cast<int>(GetParam().sign)));
  EXPECT_EQ(ChangedByAnnouncement(j_), "");
  EXPECT_EQ(ChangedByComingBack(j_), "");
  if (GetParam().hand.empty()) {
    // Nor does it tell a worth: a hand without cards has none.
    for (const std::string& fact : PictureOfTable().facts) {
      EXPECT_EQ(fact.find("Panel_Items_0/"), std::string::npos) << fact;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, EveryHandTable,
                         testing::Values(HandTable{Sign::LandLord, Cards("3s 4s 5s")},
                                         HandTable{Sign::WildLandLord, Cards("3s 4s 5s")},
                                         HandTable{Sign::MaJiang, MaJiangTiles("123m")},
                                         HandTable{Sign::MaJiangForTwo, MaJiangTiles("123m")},
                                         HandTable{Sign::Texas, Cards("Ks Qs")},
                                         HandTable{Sign::ZhaJinHua, Cards("Ks Qs Js")},
                                         HandTable{Sign::FiveCard, Cards("Ks Qs")},
                                         HandTable{Sign::NiuNiu, Cards("Ks Qs Js Ts 9s")},
                                         HandTable{Sign::NiuNiuForTwo, Cards("Ks Qs Js Ts 9s")},

                                         HandTable{Sign::NiuNiuHundred, {}},
                                         HandTable{Sign::PaiJiuHundred, {}}));

/// A card table's row of hands, and a hand longer than it.
struct LongHand {
  Sign sign;
  size_t slots;
};

void PrintTo(const LongHand& table, std::ostream* out) { *out << static_cast<int>(table.sign); }

class EveryHandRow : public testing::TestWithParam<LongHand> {
 protected:
  Journey j_;
};

/// The words of a row of cards, in order.
std::multiset<std::string> WordsOf(std::string_view row) {
  std::multiset<std::string> words;
  std::istringstream in{std::string(row)};
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

// A hall's hand of more cards than its row has slots shows its first cards, and no row more.
TEST_P(EveryHandRow, AHandLongerThanItsRowShowsItsFirstCards) {
  constexpr std::string_view kLong = "Ks Qs Js Ts 9s 8s 7s";
  j_.Rig() = {.seat = 0, .computers = 1, .computersWait = true};
  j_.EnterTable(GetParam().sign);
  j_.Wait(1.5f);
  hall::Element& hand = j_.Table().Create(hall::ElementKind::Items, 1);
  hand.SetBytes(hall::Property::Items, Cards(kLong));
  j_.Table().Announce(hand);
  j_.Step(3);
  j_.Save("long-hand-" + std::to_string(static_cast<int>(GetParam().sign)));
  const std::vector<cards::Card> all = cards::Parse(kLong);
  const std::multiset<std::string> first =
      WordsOf(cards::Names(std::span(all).first(GetParam().slots)));
  int shown = 0;
  for (const std::string& fact : PictureOfTable().facts) {
    const size_t at = fact.find(" (cards) = ");
    if (at == std::string::npos) continue;
    const std::multiset<std::string> row = WordsOf(std::string_view(fact).substr(at + 11));
    EXPECT_LE(row.size(), GetParam().slots) << fact;
    shown += row == first;
  }
  EXPECT_EQ(shown, 1) << "the first cards of the hand, in its row";
}

INSTANTIATE_TEST_SUITE_P(Seats, EveryHandRow,
                         testing::Values(LongHand{Sign::Texas, 2}, LongHand{Sign::ZhaJinHua, 3},
                                         LongHand{Sign::FiveCard, 5}, LongHand{Sign::NiuNiu, 5},
                                         LongHand{Sign::NiuNiuForTwo, 5}));

}  // namespace
