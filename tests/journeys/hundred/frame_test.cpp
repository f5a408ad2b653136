// What holds at all three tables.

#include <map>

#include "engine/widgets/list_view.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/banker/hundred_table/scene_hundred_table.h"
#include "tests/journeys/hundred/hundred_journey.h"
#include "tests/support/picture/present.h"
#include "ui/uicommon.h"

namespace {

using hall::Property;
using hall::Skill;
using testing::ElementsAre;
using testing::IsEmpty;

// What differs between the tables for the tests below. The name both ends the test's name and
// begins the names of its saved pictures.
struct Game {
  hall::Sign sign;
  std::string name;
  // The betting checks start at this index of the style's areas: 0 for baccarat and 1 for the
  // other two tables, whose area 0 they pass over.
  int firstArea;
  /// The label of the first area's limit, and a list that has a mark for every round.
  std::string limit;
  std::string road;
};

class HundredTable : public HundredJourney, public testing::WithParamInterface<Game> {
 protected:
  // Asks for the current scene on every call, so that no test relies on one taken before a
  // reconnection.
  static CSceneHundredTable& Scene() { return *uicommon::GetCurrentScene<CSceneHundredTable>(); }
  // The part of a widget's name that belongs to one area: "Light_", "Image_" and "Edgepool_" go
  // before it.
  static std::string Stem(int area) { return std::string(Scene().style().areas[area].stem); }
  static std::string FirstStem() { return Stem(GetParam().firstArea); }

  // Some tables have a second button that must be tapped before the application is made; where it
  // isn't found, the first tap is enough.
  void Apply() {
    Tap("Button_Apply_Banker");
    if (Find("Button_banker")) TapWhenReady("Button_banker");
  }

  // One text for each hand panel, in the style's order. A panel without cards gives an empty text,
  // so the size stays the same throughout a round.
  Names Hands() const {
    Names hands;
    for (const auto panel : Scene().style().handPanels)
      hands.push_back(CardsIn(std::string(panel)));
    return hands;
  }

  // Announces only the room and the local player, then leaves the screen half a second to settle.
  void AnnounceAgain() {
    Table().Announce(Table().room());
    Table().Announce(Self());
    Wait(0.5f);
  }
};

TEST_P(HundredTable, ATapAnywhereOnADrawnAreaBetsOnThatArea) {
  SitDown(GetParam().sign);
  // Refused, but it leaves chip 0 selected for the taps below.
  Bet(0, FirstStem());
  EXPECT_FALSE(Received(Skill::Bet).at(0).accepted) << "betting has not begun";
  AwaitState(State::Betting);

  for (int area = GetParam().firstArea; area < std::ssize(Scene().style().areas); ++area) {
    const engine::Rect box = Get("Light_" + Stem(area)).worldBoundingBox();
    // Four taps, each 3 units inside a corner of the lit shape, with a chip worth 100 make 400. A
    // corner that missed the area or fell to its neighbour would change the sum.
    for (const float x : {3.0f, box.size.width - 3}) {
      for (const float y : {3.0f, box.size.height - 3}) TapAt(box.origin + engine::Vec2(x, y));
    }
    EXPECT_EQ(Self().Get(hall::Chips(area)), 400) << Stem(area);
    EXPECT_EQ(TextOf("Image_" + Stem(area) + "/Label_My_Chips"), "400");
    EXPECT_EQ(TextOf("Image_" + Stem(area) + "/Label_TotalChips"), "400");
  }
  // The sound is heard once for each area, not once for each of its four taps, and the refused bet
  // makes none.
  EXPECT_EQ(TimesHeard("sound/bairenchang_bet.mp3"),
            std::ssize(Scene().style().areas) - GetParam().firstArea);
}

TEST_P(HundredTable, AWordOfTheLastPhaseGivesWayToTheBetting) {
  constexpr char kRefusal[] = "请等待下一局开始下注";
  SitDown(GetParam().sign);
  AwaitState(State::Free);
  // The refusal must come in the last second, so that its words would still be on the screen when
  // the betting begins.
  Await("the free time's last second", [this] { return TextOf("Image_Desk/Label_Timer") == "1"; });
  Bet(0, FirstStem());
  EXPECT_TRUE(ShowsText(kRefusal));
  AwaitState(State::Betting);
  EXPECT_FALSE(ShowsText(kRefusal)) << "beside the call to bet";
  Save(GetParam().name + "-betting-begins");
}

TEST_P(HundredTable, EnteringDuringBettingOrBeingToldAgainShowsEverythingOnce) {
  SitDown(GetParam().sign);
  // Waiting for Open first lets a whole round pass, which puts the one mark on the road that is
  // expected below.
  AwaitState(State::Open);
  AwaitState(State::Betting);
  Bet(2, FirstStem());
  Apply();

  // The same picture must hold after the bet itself, after a second announcement and after a
  // reconnection. Chip 2 is worth 1000, so a bet counted twice would show 2000 on the pile and
  // 98000 as the limit.
  const auto expectTable = [this] {
    EXPECT_EQ(PileOn(FirstStem()), 1000);
    EXPECT_EQ(TextOf("Image_" + FirstStem() + "/Label_My_Chips"), "1000");
    EXPECT_EQ(TextOf(GetParam().limit), "99000");
    EXPECT_THAT(Queue(), ElementsAre(kNickname));
    EXPECT_EQ(PicturesIn(GetParam().road).size(), 1);
    EXPECT_EQ(Get<engine::ListView>("Panel_Platform_0").itemCount(), 1);
    EXPECT_EQ(TextOf("Label_State_Tip"), "请下注");
  };
  expectTable();
  AnnounceAgain();
  expectTable();
  Reconnect();
  expectTable();
}

TEST_P(HundredTable, EnteringWhileTheHandsAreOpenShowsTheResultAfterTheHistory) {
  SitDown(GetParam().sign);
  AwaitState(State::Open);
  // Passing through Betting is what leads to the second round, because a wait for Open alone would
  // be met by the state that already holds.
  AwaitState(State::Betting);
  AwaitState(State::Open);
  Wait(1);
  Reconnect();
  Wait(0.5f);
  const Names hands = Hands();
  const Names lit = LitAreas();
  const Names road = PicturesIn(GetParam().road);
  // One mark from the history and one for the round whose hands are open.
  EXPECT_EQ(road.size(), 2);
  for (const std::string& hand : hands) {
    EXPECT_TRUE(!hand.empty() && hand.find('?') == std::string::npos) << hand;
  }

  AnnounceAgain();
  EXPECT_EQ(Hands(), hands) << "the round drawn on entry stays";
  EXPECT_EQ(LitAreas(), lit);
  AwaitState(State::Free);
  // The end of the round must not add its mark a second time.
  EXPECT_EQ(PicturesIn(GetParam().road), road);
  AnnounceAgain();
  EXPECT_EQ(PicturesIn(GetParam().road), road) << "the hall's own history";
}

TEST_P(HundredTable, TheClockWaitsAtZeroAndWarnsEachSecondForAStateThatComesLate) {
  SitDown(GetParam().sign);
  AwaitState(State::Betting);
  // With the connection stalled, no new state arrives, and the wait outlasts the betting time.
  StallConnection();
  Wait(20);
  EXPECT_EQ(TextOf("Image_Desk/Label_Timer"), "0");
  // Counted only after the clock has reached zero, so the warnings of the ordinary countdown stay
  // out of the sum.
  const int warnings = TimesHeard("sound/turn_play.wav");
  Wait(3);
  EXPECT_EQ(TextOf("Image_Desk/Label_Timer"), "0");
  EXPECT_EQ(TimesHeard("sound/turn_play.wav"), warnings + 3) << "a warning each second";
  Save(GetParam().name + "-clock-late");
  RestoreConnection();
  AwaitState(State::Free);
  EXPECT_GT(std::stoi(TextOf("Image_Desk/Label_Timer")), 0);
}

TEST_P(HundredTable, APlayerTakenAwayLeavesTheListInMidRound) {
  SitDown(GetParam().sign, {}, 2);
  AwaitState(State::Betting);
  const auto& rows = Get<engine::ListView>("Panel_Platform_0");
  // The local player and two computer players.
  ASSERT_EQ(rows.itemCount(), 3);
  RemovePlayer(1);
  RemovePlayer(2);
  ASSERT_EQ(rows.itemCount(), 1);
  // A row carries the id of its player as its user value.
  EXPECT_EQ(rows.items().front()->userValue(), Self().id());
  Save(GetParam().name + "-players-taken-away");
}

TEST_P(HundredTable, TheLocalPlayerTakenAwayLeavesTheListAndTheStakes) {
  SitDown(GetParam().sign, {}, 2);
  AwaitState(State::Betting);
  const auto& rows = Get<engine::ListView>("Panel_Platform_0");
  ASSERT_EQ(rows.itemCount(), 3);
  // The id is read before the removal, since the rows are compared with it afterwards.
  const int32_t self = Self().id();
  RemovePlayer(Self().seat());
  Save(GetParam().name + "-self-taken-away");
  EXPECT_EQ(rows.itemCount(), 2) << "the others stay";
  for (const engine::Node* row : rows.items()) EXPECT_NE(row->userValue(), self);
  EXPECT_FALSE(CanTap("ListView_Chips"));
  EXPECT_FALSE(CanTap("Button_Apply_Banker"));
}

TEST_P(HundredTable, ATableAnnouncedAgainKeepsItsClockAndItsPiles) {
  SitDown(GetParam().sign);
  AwaitState(State::Betting);
  Bet(2, FirstStem());
  Wait(3);
  const int clock = std::stoi(TextOf("Image_Desk/Label_Timer"));
  AnnounceTableAgain();
  Save(GetParam().name + "-announced-again");
  // One second may pass during the announcement: a clock at 9 may then show 9 or 8, but not start
  // again from the full time.
  EXPECT_THAT(std::stoi(TextOf("Image_Desk/Label_Timer")),
              testing::AllOf(testing::Le(clock), testing::Ge(clock - 1)));
  // The sound that opens the betting must not be played again for a phase already under way.
  EXPECT_EQ(TimesHeard("sound/game_start.mp3"), 1);
  EXPECT_EQ(PileOn(FirstStem()), 1000);
  EXPECT_EQ(TextOf("Image_" + FirstStem() + "/Label_My_Chips"), "1000");
  EXPECT_EQ(TextOf(GetParam().limit), "99000");
  EXPECT_EQ(Received(Skill::Bet).size(), 1u);
}

TEST_P(HundredTable, ARoundPaidOutStaysAsItIsWhenTheTableIsAnnouncedAgain) {
  // Past the payout at every table, and before the round ends: the room still holds the round's
  // totals, the shoe of its start and the road without it.
  constexpr float kSecondsIntoTheRound = 14;
  SitDown(GetParam().sign);
  AwaitState(State::Betting);
  Bet(2, FirstStem());
  AwaitState(State::Open);
  Wait(kSecondsIntoTheRound);
  // An empty text means that the announcement changed nothing on the screen.
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
  Save(GetParam().name + "-paid-out-announced-again");
}

TEST_P(HundredTable, ARoadThatThePlayerHidStaysHiddenWhenTheTableIsAnnouncedAgain) {
  SitDown(GetParam().sign);
  AwaitState(State::Betting);
  // Where the road is already open it can be tapped at once; elsewhere the button has to open it
  // first. The next tap then hides it at every table.
  if (!CanTap("Panel_Way")) Tap("Button_Way");
  Tap("Panel_Way");
  Wait(1);
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
  Save(GetParam().name + "-road-hidden-announced-again");
}

TEST_P(HundredTable, AnApplicantWaitsInTheQueueAndThenHoldsTheBank) {
  SitDown(GetParam().sign);
  // The name shown while no player holds the bank.
  EXPECT_EQ(TextOf("Image_Score/Label_Name"), "系统");
  Apply();
  EXPECT_THAT(Queue(), ElementsAre(kNickname));

  AwaitState(State::Betting);
  // The start of the betting takes the applicant out of the queue and gives him the bank.
  EXPECT_THAT(Queue(), IsEmpty());
  EXPECT_EQ(TextOf("Image_Score/Label_Name"), kNickname);
  Self().AddGold(5);
  Bet(0, FirstStem());
  // The 5 added to the 100000 shows at once, and the banker's own bet takes nothing from it,
  // because it is refused.
  EXPECT_EQ(TextOf("Image_Score/Label_Score"), "100005");
  EXPECT_TRUE(ShowsText("您正在坐庄"));
}

TEST_P(HundredTable, ABetAndAnApplicantHeardJustAfterTheTableIsAnnouncedAgainCountOnce) {
  SitDown(GetParam().sign);
  AwaitState(State::Betting);
  // The elements run ahead of the notices: the room drawn again already holds the bet and the
  // applicant that the notices after it tell of.
  Table().Announce(Table().room());
  Table().Announce(Self());
  // Used directly on the table, with no tap between the announcement and the bet. The area is
  // written first and the chip second, and chip 2 is worth 1000.
  Table().Use(Self(), Skill::Bet, hall::Writer().Int32(GetParam().firstArea).Int32(2));
  Table().Use(Self(), Skill::ApplyForBank);
  Wait(1);
  // Counted from both the room and the notice, the bet would show 2000 here and a limit of 98000.
  EXPECT_EQ(PileOn(FirstStem()), 1000);
  EXPECT_EQ(TextOf("Image_" + FirstStem() + "/Label_My_Chips"), "1000");
  EXPECT_EQ(TextOf(GetParam().limit), "99000");
  EXPECT_THAT(Queue(), ElementsAre(kNickname));
}

TEST_P(HundredTable, AnApplicantRenamedInTheQueueIsQueuedByHisNewName) {
  constexpr char kNewName[] = "改名换姓";
  SitDown(GetParam().sign);
  Apply();
  Rename(kNewName);
  EXPECT_THAT(Queue(), ElementsAre(kNewName));
}

TEST_P(HundredTable, TheBankGoesBackToTheSystemAtAMinusOneOfEitherWidth) {
  SitDown(GetParam().sign);
  Apply();
  AwaitState(State::Betting);
  ASSERT_EQ(TextOf("Image_Score/Label_Name"), kNickname);
  // A char or a short is read by its bytes, so only an int or a long long of -1 is -1.
  for (const hall::ValueType type : {hall::ValueType::Int32, hall::ValueType::Int64}) {
    // Seat 0 gets the bank back before each -1. Without this the second type would find the
    // system's name left by the first and prove nothing.
    SetRoomProperty(Property::Banker, type, 0);
    EXPECT_EQ(TextOf("Image_Score/Label_Name"), kNickname);
    SetRoomProperty(Property::Banker, type, -1);
    EXPECT_EQ(TextOf("Image_Score/Label_Name"), "系统") << static_cast<int>(type);
  }
  Save(GetParam().name + "-system-bank");
}

TEST_P(HundredTable, NoticesOutOfRangeDrawNothing) {
  SitDown(GetParam().sign);
  // Values below the areas, just past them and far past them, with an extreme amount, so that an
  // index used unchecked would show.
  for (const int area : {-1, 9, 10, 1 << 30}) {
    Self().Emit(hall::Cast::Staked, hall::Writer().Int32(area).Int64(INT64_MIN));
    Self().Emit(hall::Cast::Won, hall::Writer().Int32(area).Int64(0).Int64(5));
  }
  Table().room().Emit(hall::Cast::JoinedBankQueue, hall::Writer().Int32(-1));
  Table().room().Emit(hall::Cast::LeftBankQueue, hall::Writer().Int32(500));
  // No player sits at 77, so the bank must go on showing the system.
  Table().room().Set(Property::Banker, 77);
  hall::Element& stray = Table().Create(hall::ElementKind::Items, 7);
  Table().Announce(stray);
  // The cards are set after the element is announced, so the change also reaches the screen for a
  // hand that has no panel.
  stray.SetBytes(Property::Items, {1, 2});
  Step(3);
  EXPECT_EQ(TextOf(GetParam().limit), "100000");
  EXPECT_EQ(TextOf("Image_Score/Label_Name"), "系统");
  EXPECT_EQ(TimesHeard("sound/bairenchang_bet.mp3"), 0);
  EXPECT_THAT(Queue(), IsEmpty());

  CHandControl& hand = *Scene().GetUserItems(0);
  // Codes that stand for no card still give a node, but one without a picture in it. CardsIn
  // passes over such nodes.
  for (const unsigned card : {0x3E, 0x63, 0xFE}) EXPECT_EQ(hand.CreateCard(card)->childCount(), 0);
}

/// Nothing is rigged: any picture, voice or widget that a round calls for must exist.
TEST_P(HundredTable, RoundFollowsRoundAmongTheCrowd) {
  // Enters without SitDown, which would replace the rig with a chosen shoe and number of computer
  // players.
  EnterTable(GetParam().sign);
  for (int round = 1; round <= 3; ++round) {
    AwaitState(State::Betting);
    EXPECT_THAT(LitAreas(), IsEmpty());
    EXPECT_THAT(Hands(), testing::Each(""));
    // The round's number is also the chip's index, so each round stakes a different chip.
    Bet(round, FirstStem());
    Wait(11);
    if (round == 3) Save(GetParam().name + "-betting");
    AwaitPayout();
    if (round == 3) Save(GetParam().name + "-result");
    // Called for the check inside it, that the gold on the screen is the gold the hall holds.
    GoldOnScreen();
    AwaitState(State::Free);
    EXPECT_EQ(PileOn(FirstStem()), 0);
    EXPECT_EQ(TextOf("Image_" + FirstStem() + "/Label_My_Chips"), "");
  }

  const auto& rows = Get<engine::ListView>("Panel_Platform_0");
  const int players = rows.itemCount();
  EXPECT_EQ(players, std::ssize(Table().Players()));
  // Kept before the dismissal, to tell the old player's row from that of the newcomer who takes
  // the seat.
  const int leaver = Table().At(1)->id();
  Table().Dismiss(*Table().At(1));
  Step(3);
  EXPECT_EQ(rows.itemCount(), players) << "another computer player has taken the seat";
  for (const engine::Node* row : rows.items()) EXPECT_NE(row->userValue(), leaver);

  Tap("Button_Cardtype");
  Save(GetParam().name + "-help");
  Tap("Panel_Help/Button_Close");
  Tap("Button_Menu_Back");
  Await("the room page", [this] { return IsShown("Button_back"); });
}

TEST_P(HundredTable, ARoadLongerThanItsRowShowsItsNewestRounds) {
  struct Road {
    std::string list;
    size_t rounds;
  };
  // Each road with the rounds that its row holds; NiuNiu's rates count the same rounds.
  const std::map<hall::Sign, std::vector<Road>> kRoads = {
      {hall::Sign::Baccarat, {{"ListView_Way", 13}, {"Panel_Big_Way", 78}}},
      {hall::Sign::NiuNiuHundred,
       {{"ListView_Way_0", 6}, {"ListView_Way_3", 6}, {"Label_Winning_", 6}}},
      {hall::Sign::PaiJiuHundred, {{"ListView_Way_1", 3}, {"ListView_Way_6", 3}}}};
  SitDown(GetParam().sign);
  // Reads a road as a list of texts. A name that starts with "Label_" is the beginning of several
  // numbered labels, read from 0 until a number is missing; other names are panels of pictures.
  const auto shown = [this](const std::string& list) {
    if (!list.starts_with("Label_")) return PicturesIn(list);
    Names rates;
    for (int door = 0; Find(list + std::to_string(door)); ++door) {
      rates.push_back(TextOf(list + std::to_string(door)));
    }
    return rates;
  };
  const auto draw = [this](const hall::Bytes& history) {
    Table().room().SetBytes(Property::WayList, history);
    Table().Announce(Table().room());
    Step(2);
  };
  for (const Road& road : kRoads.at(GetParam().sign)) {
    // Rounds of every kind that the game's byte tells, more than the row holds.
    hall::Bytes history(road.rounds + 5);
    for (size_t round = 0; round < history.size(); ++round) {
      // Gives 11, 48, 21 and so on. Because 37 is odd, no value below 64 comes twice within 64
      // rounds, so a row that starts at the wrong round is likely to look different.
      history[round] = static_cast<uint8_t>((round * 37 + 11) % 64);
    }
    draw(history);
    const Names longer = shown(road.list);
    // Only the tail that fits the row: for 13 rounds the history has 18 bytes, and entries 5 to 17
    // are drawn.
    draw(hall::Bytes(history.end() - static_cast<std::ptrdiff_t>(road.rounds), history.end()));
    EXPECT_EQ(longer, shown(road.list)) << road.list << ": the newest rounds alone";
    // The labels count doors, not rounds, so their number says nothing about the length of the
    // row.
    if (!road.list.starts_with("Label_")) {
      EXPECT_LE(longer.size(), road.rounds) << road.list;
    }
  }
}

// The last argument names each test after its game. Google Test needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Banker, HundredTable,
                         testing::Values(Game{hall::Sign::Baccarat, "baccarat", 0,
                                              "Label_Banker_Score", "ListView_Way"},
                                         Game{hall::Sign::NiuNiuHundred, "niuniu_hundred", 1,
                                              "Label_One_Score", "ListView_Way_1"},
                                         Game{hall::Sign::PaiJiuHundred, "paijiu", 1,
                                              "Label_One_Score", "ListView_Way_0"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
