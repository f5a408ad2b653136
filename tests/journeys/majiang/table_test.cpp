/*
 * Plays hands of mahjong against a hall and checks what the screen shows, which voices are heard
 * and what the client sends. Moves are given by seat, as in Discard or Declare, but the screen is
 * read by place, as in HandAt or MeldsAt. At the table for four, with the local player in seat o,
 * seat s is shown at place (s - o + 1) mod 4: from seat 0, seats 0 to 3 are at places 1, 2, 3 and
 * 0. Where a deck is given, the scripted moves need the tiles it has dealt by then, so decks and
 * moves must change together.
 */
#include "app/main_event.h"
#include "core/main_event_post.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "games/cards/majiang/rules/mahjong_algorithm.h"
#include "tests/journeys/majiang/majiang_journey.h"
#include "ui/by_name.h"

namespace {

using namespace majiang;
using hall::Sign;
using hall::Skill;
using testing::ElementsAre;
using testing::IsEmpty;
using Body = hall::Bytes;

// Two hands of 13, then the tiles in the order they are drawn. Seat 0 holds 1111m 2222m 345m 77z
// and draws 6z; its two gangs bring 9m and 6z. Once 9m is discarded and seat 1 has drawn 4z, the
// last 7z completes 345m 777z 66z. Adding or removing a tile shifts the draws after it.
constexpr char kTwoSeats[] = "1111m 2222m 345m 77z  66m 889m 11223345z  6z 9m 6z 4z 7z";

// Seat 0 uses each claim button once while the other seats claim in between. It wins with 456m, a
// gang of 5p, 999s, 678m and the pair 66z, the last 6m being discarded by seat 1.
TEST_F(MaJiangJourney, AHandWithEveryClaimIsWonAndTheNextBegins) {
  Begin(Sign::MaJiang, kFourSeats);
  const int64_t gold = Self().gold();
  EXPECT_EQ(HandAt(kOwnPlace), "34678m99s555p1662z") << "the drawn tile stays last";
  EXPECT_EQ(HandAt(kLeftPlace), std::string(13, '?'));
  EXPECT_EQ(Offered(), "");
  Save("first-turn");
  Discard(0, "1z");
  EXPECT_EQ(TimesHeard("31"), 1);
  Declare(1, {1});
  // A claimed tile leaves the row of whoever discarded it: 1z is now part of seat 1's peng, and
  // the turn has passed to place 2.
  EXPECT_EQ(DiscardsAt(kOwnPlace), "");
  EXPECT_TRUE(IsShown("Image_Direction_2"));
  EXPECT_FALSE(IsShown("Image_Direction_1"));
  Discard(1, "4s");
  Declare(2, {0, kChiMiddle});
  Discard(2, "2m");
  // Seat 3 makes this gang from its own tiles in its own turn, so the body must name 3z. A claim
  // on a discard names no tile.
  Declare(3, {2, ParseOne("3z")});
  Tap("Button_Cardtype");
  Discard(3, "5m");

  // 5m fits 34m, 46m and 67m, so Button_Chi opens a chooser instead of declaring at once. The
  // second row makes 456m.
  EXPECT_EQ(Offered(), "Chi Pass");
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";
  Tap("Button_Chi");
  Save("chooser");
  EXPECT_EQ(Offered(), "");
  TapAt(Get("layer_chi/second_row/[0]").worldBoundingBox().centre());
  EXPECT_FALSE(IsShown("layer_chi"));
  Discard(0, "2z");
  Discard(1, "9m");
  Discard(2, "5p");
  EXPECT_EQ(Offered(), "Peng Gang Pass");
  Save("offer");
  Tap("Button_Gang");
  Discard(0, "3m");
  Discard(1, "1p");
  Declare(3, {1});
  Discard(3, "2s");
  Discard(0, "2z");
  Discard(1, "2z");
  Discard(2, "9s");
  Tap("Button_Peng");
  // A gang shows the face of its third tile only, whether it was claimed from a discard (5p) or
  // made from the hand (3z).
  EXPECT_EQ(MeldsAt(kOwnPlace), "456m??5p?999s");
  EXPECT_EQ(MeldsAt(kRightPlace), "111z");
  EXPECT_EQ(MeldsAt(kTopPlace), "345s");
  EXPECT_EQ(MeldsAt(kLeftPlace), "??3z?111p");
  // Seat 1 has also discarded 4s and 1p, but those went into the chi at the top and the peng on
  // the left.
  EXPECT_EQ(DiscardsAt(kRightPlace), "9m2z");
  Save("melds");
  Discard(0, "4z");
  Discard(1, "6m");
  EXPECT_EQ(Offered(), "Hu Pass");
  Tap("Button_Hu");

  Await("the result", [this] { return IsShown("MaJiang_Result"); });
  Save("result");
  // These are the local player's claims alone, in order: chi, gang, peng, hu. The voices counted
  // next include the other seats: chi by seats 2 and 0, peng by 1, 3 and 0, gang by 3 and 0.
  EXPECT_THAT(Sent(Skill::Declare), ElementsAre(Body{0, 2}, Body{2}, Body{1}, Body{4}));
  EXPECT_EQ(TimesHeard("_chi"), 2);
  EXPECT_EQ(TimesHeard("_peng"), 3);
  EXPECT_EQ(TimesHeard("_gang"), 2);
  EXPECT_EQ(PictureOf("img_result"), "hu.png");
  EXPECT_EQ(TextOf("txt_name"), kNickname);
  EXPECT_EQ(TextOf("txt_name_right"), Table().At(1)->name());
  EXPECT_EQ(TextOf("txt_score"), "+200");
  EXPECT_EQ(TextOf("txt_score_right"), "-200");
  EXPECT_EQ(TextOf("txt_score_up"), "0");
  EXPECT_EQ(Self().gold(), gold + 200);
  // The result turns the other hands face up. Seat 3 has 7 tiles left: 13 less 3 for its gang and
  // 3 for its peng.
  EXPECT_EQ(HandAt(kLeftPlace), "9m6s3477p4z");

  // The deck must be set before the tap, because the next hand is dealt from it.
  Rig().decks = {Parse(kFourSeats)};
  Tap("Button_Again");
  EXPECT_FALSE(IsShown("MaJiang_Result"));
  AwaitTurn(0);
  EXPECT_EQ(HandAt(kOwnPlace), "34678m99s555p1662z");
  for (int place = 0; place < kPlaceCount; ++place) {
    EXPECT_EQ(MeldsAt(place) + DiscardsAt(place), "") << place;
  }
  Wait(3);
  EXPECT_EQ(TextOf("Label_Time"), "7") << "the countdown runs in every hand";
  // Together with the wait before it this makes 10.5 seconds on a clock of 10, which must stop at
  // 0.
  Wait(7.5f);
  EXPECT_EQ(TextOf("Label_Time"), "0");
}

TEST_F(MaJiangJourney, TwoPlayUpToASelfDrawnWin) {
  Begin(Sign::MaJiangForTwo, kTwoSeats);
  EXPECT_FALSE(IsShown("user_info_0") || IsShown("user_info_2"));
  EXPECT_EQ(TextOf("user_info_3/user_name"), Table().At(1)->name());
  EXPECT_EQ(Offered(), "Gang Pass");
  Tap("Button_Gang");
  Save("gang-chooser");
  // Both 1m and 2m can make a gang, so the first tap needs the chooser. Afterwards only 2m is
  // left, and the next tap on Button_Gang declares it directly.
  TapAt(Get("layer_gang/first_row/[0]").worldBoundingBox().centre());
  Tap("Button_Gang");
  Discard(0, "9m");
  Discard(1, "6m");
  EXPECT_EQ(Offered(), "Chi Pass") << "each of two sits next after the other";
  Save("two-person");
  // Declining 6m lets seat 0 draw 7z, which completes the hand.
  Tap("Button_Pass");
  EXPECT_EQ(Offered(), "Hu Pass");
  Tap("Button_Hu");

  Await("the result", [this] { return IsShown("MaJiang_Result"); });
  Save("two-person-result");
  EXPECT_THAT(Sent(Skill::Declare), ElementsAre(Body{2, 0x01}, Body{2, 0x02}, Body{4}));
  EXPECT_TRUE(IsShown("txt_name_up"));
  EXPECT_EQ(TextOf("txt_score_up"), "-200");
  EXPECT_FALSE(IsShown("txt_name_left") || IsShown("txt_name_right"));
  // The button leaves the table as its back button does, so it promises no more than that.
  EXPECT_EQ(TextOf("Button_Return"), "离开牌桌");
  Tap("Button_Return");
  Await("the room page", [this] { return IsShown("Button_back"); });
}

// The button shows quxiao while the player is ready and zhunbei otherwise. It must follow the
// hall's state, not the tap, or it would claim a change that the hall never received.
TEST_F(MaJiangJourney, AReadyTapThatCannotBeSentLeavesTheButtonAsTheHallHoldsIt) {
  Rig().withheldSkills = {Skill::CancelReady};
  Rig().computersWait = true;
  EnterTable(Sign::MaJiang);
  TapWhenReady("Button_ready");
  Wait(0.5f);
  Tap("Button_ready");
  EXPECT_TRUE(IsShown("quxiao") && !IsShown("zhunbei")) << "the player is still ready";
  EXPECT_THAT(Received(Skill::CancelReady), IsEmpty());
}

TEST_F(MaJiangJourney, GettingReadyStartsTheDiceAndTheDeal) {
  SitDown(Sign::MaJiang, kFourSeats);
  TapWhenReady("Button_ready");
  Tap("Button_ready");
  EXPECT_TRUE(IsShown("quxiao") && IsShown("user_info_1/user_ready"))
      << "a double click is one tap";
  EXPECT_THAT(Received(Skill::CancelReady), IsEmpty());
  Wait(0.5f);
  Tap("Button_ready");
  EXPECT_TRUE(IsShown("zhunbei") && !IsShown("user_info_1/user_ready"));
  Wait(4);
  Save("ready");
  int marked = 0;
  for (int place = 0; place < 4; ++place) {
    const std::string seat = "user_info_" + std::to_string(place);
    // The local player has just withdrawn, so only the three computer players carry a mark.
    if (!IsShown(seat + "/user_ready")) continue;
    ++marked;
    EXPECT_FALSE(Get(seat + "/user_ready")
                     .worldBoundingBox()
                     .intersects(Get(seat + "/Image_Head").worldBoundingBox()))
        << "the ready mark hides no face, at place " << place;
  }
  EXPECT_EQ(marked, 3) << "the computer players are ready";
  Tap("Button_Cardtype");
  Save("help");
  Tap("Panel_Help/Button_Close");
  EXPECT_FALSE(Table().playing());

  // Reads the dice by comparing each sprite's frame with sz_1.png to sz_6.png. A die that shows
  // another picture adds no digit.
  const auto dice = [this] {
    std::string shown;
    for (engine::Node* die : FindAll("dice")) {
      for (const char value : std::string("123456")) {
        const auto* face = engine::pictures().frame(std::string("sz_") + value + ".png");
        if (dynamic_cast<engine::Sprite&>(*die).frame() == face) shown += value;
      }
    }
    return shown;
  };
  Tap("Button_ready");
  Await("the hand", [this] { return Table().playing(); });
  // The waits add up from the start of the hand: at 1.5 seconds the first roll is readable and 7
  // of 13 tiles are dealt, at 4 the second roll is, and at 4.6 the dice are gone. Changing one
  // wait moves the checks after it.
  Wait(1.5f);
  EXPECT_EQ(dice(), "35");
  EXPECT_EQ(HandAt(kTopPlace), std::string(7, '?'));
  EXPECT_FALSE(IsShown("Button_ready") || IsShown("user_ready"));
  Save("deal");
  Wait(2.5f);
  EXPECT_EQ(dice(), "26");
  Wait(0.6f);
  EXPECT_THAT(FindAll("dice"), IsEmpty());
}

// The details are opened before the dice are awaited, so dice that arrive later must still be
// drawn beneath them.
TEST_F(MaJiangJourney, ThePlayersDetailsLieOverTheRollingDice) {
  SitDown(Sign::MaJiang, kFourSeats);
  TapWhenReady("Button_ready");
  OpenDetails(Numbered("user_info_", kTopPlace, "/Image_Head"));
  Await("the dice", [this] { return !FindAll("dice").empty(); });
  ExpectUnderTheDetails(FindAll("dice"));
  Save("details-over-the-dice");
}

TEST_F(MaJiangJourney, AHandLongerThanTheRowShowsItsFirstFourteenTiles) {
  Begin(Sign::MaJiang, kFourSeats);
  // Sixteen tiles for a row of fourteen: the last two 4m are left out. The hand is announced
  // directly, since play by the rules does not lead to one this long.
  const Tiles tiles = Parse("1111m 2222m 3333m 4444m");
  hall::Element& hand = Table().Create(hall::ElementKind::Items, 0);
  hand.SetBytes(hall::Property::Items, hall::Bytes(tiles.begin(), tiles.end()));
  Table().Announce(hand);
  Step(5);
  EXPECT_EQ(HandAt(kOwnPlace), "11112222333344m");
  Save("long-hand");
}

TEST_F(MaJiangJourney, MeldsBeyondAHandsFourShowTheFirstFour) {
  Begin(Sign::MaJiang, kFourSeats);
  hall::Bytes melds;
  // Each meld takes five bytes, of which the last three are its tiles, so 12345m gives five melds
  // in 25 bytes.
  for (const Tile tile : Parse("12345m")) melds.insert(melds.end(), {1, 0, tile, tile, tile});
  hall::Element& items = Table().Create(hall::ElementKind::Items, 0);
  items.SetBytes(hall::Property::Melds, melds);
  Table().Announce(items);
  Step(5);
  EXPECT_EQ(MeldsAt(kOwnPlace), "111222333444m");
  Save("five-melds");
}

TEST_F(MaJiangJourney, OnlyASecondTapOnTheSameTileDiscards) {
  Begin(Sign::MaJiang, kFourSeats);
  const auto centre = [this](const char* tile) {
    return OwnTile(tile).worldBoundingBox().centre();
  };
  const float rest = centre("3m").y;
  // OwnTile finds the first of equal tiles. From the first 6z to 2z it is two steps of the row,
  // each as wide as from 3m to 4m, plus the gap of 10 before the drawn tile.
  EXPECT_FLOAT_EQ(centre("2z").x - centre("6z").x, 2 * (centre("4m").x - centre("3m").x) + 10);

  TapAt(centre("3m"));
  EXPECT_EQ(centre("3m").y, rest + 10);
  TapAt(centre("7m"));
  EXPECT_EQ(centre("3m").y, rest);
  // Neither drag discards, though the first starts on the raised tile. Both end on 1z and leave it
  // chosen, so the single tap that follows already counts as the second.
  DragAt(centre("7m"), centre("1z"));
  DragAt(centre("4m"), centre("1z"));
  EXPECT_EQ(centre("7m").y, rest);
  EXPECT_THAT(Sent(Skill::Play), IsEmpty());
  TapAt(centre("1z"));
  EXPECT_THAT(Sent(Skill::Play), ElementsAre(Parse("1z")));
}

// The parameter is the kind of table, because the moves that lead up to the chi differ between
// four seats and two.
class LapsedOffer : public MaJiangJourney, public testing::WithParamInterface<Sign> {};

/// An offer left to lapse takes nothing from the turn that follows it.
TEST_P(LapsedOffer, LeavesTheOwnTurnItsWholeClock) {
  if (GetParam() == Sign::MaJiang) {
    PlayToAChiOfFourSeats();
  } else {
    Begin(Sign::MaJiangForTwo, kTwoSeats);
    Tap("Button_Gang");
    TapAt(Get("layer_gang/first_row/[0]").worldBoundingBox().centre());
    Tap("Button_Gang");
    Discard(0, "9m");
    Discard(1, "6m");
  }
  ASSERT_EQ(Offered(), "Chi Pass");
  EXPECT_EQ(TextOf("Label_Time"), "10");
  // Reaching the offer has already taken discards of the player's own, so the later check counts
  // from here.
  const size_t played = Sent(Skill::Play).size();
  // The offer stands while the clock counts, and lapses as it reaches 0, not seconds later.
  Wait(9.5f);
  EXPECT_EQ(Offered(), "Chi Pass");
  Wait(2);
  // An empty offer cannot be expected here: at the table for two, the 7z drawn next completes the
  // hand and brings up a new offer.
  EXPECT_NE(Offered(), "Chi Pass");
  AwaitTurn(0);
  EXPECT_EQ(TextOf("Label_Time"), "10");
  Wait(3);
  EXPECT_EQ(TextOf("Label_Time"), "7");
  const std::string hand = HandAt(kOwnPlace);
  // The drawn tile stands last and the text ends with its digit and suit: a hand ending in 1662z
  // gives 2z.
  const std::string drawn = hand.substr(hand.size() - 2);
  // Measured once, before the first tap raises the tile. The second tap at the same spot must
  // still hit it.
  const engine::Vec2 spot = OwnTile(drawn).worldBoundingBox().centre();
  TapAt(spot);
  TapAt(spot);
  Step(2);
  ASSERT_EQ(Sent(Skill::Play).size(), played + 1);
  EXPECT_EQ(Sent(Skill::Play).back(), Parse(drawn));
  EXPECT_FALSE(IsShown("user_info_1/user_host") || IsShown("Button_CancelHost"));
  Save(GetParam() == Sign::MaJiang ? "after-lapsed-offer" : "two-person-after-lapsed-offer");
}

INSTANTIATE_TEST_SUITE_P(MaJiang, LapsedOffer, testing::Values(Sign::MaJiang, Sign::MaJiangForTwo));

// Of 1111m 2222m 345m 77z only 45m goes with 6m, so the first tap declares the chi, with 6m as its
// highest tile.
TEST_F(MaJiangJourney, AChiThatCanBeMadeInOneWayNeedsNoChooser) {
  Begin(Sign::MaJiangForTwo, kTwoSeats);
  Discard(0, "6z");
  Discard(1, "6m");
  Tap("Button_Chi");
  EXPECT_THAT(Sent(Skill::Declare), ElementsAre(Body{0, kChiHighest}));
  EXPECT_EQ(MeldsAt(kOwnPlace), "456m");
}

// A tap beside the rows must neither choose a gang nor close the chooser. A discard closes it, and
// no gang may be declared by that.
TEST_F(MaJiangJourney, TheChooserWaitsForARowAndLapsesWithTheTurn) {
  Begin(Sign::MaJiangForTwo, kTwoSeats);
  Tap("Button_Gang");
  // The rows leave no gap of their own.
  Get("second_row").setPositionY(100);
  TapAt(Get("layer_gang").toWorld({330, 40}));
  EXPECT_TRUE(IsShown("layer_gang"));
  Discard(0, "6z");
  EXPECT_FALSE(IsShown("layer_gang"));
  EXPECT_THAT(Sent(Skill::Declare), IsEmpty());
}

TEST_F(MaJiangJourney, ComingBackShowsTheHandAsItStands) {
  Begin(Sign::MaJiang, kFourSeats);
  Discard(0, "1z");
  Declare(1, {1});
  Discard(1, "9m");
  Discard(2, "5p");
  Reconnect();
  Step(5);
  // Thirteen tiles, with 2z now sorted before 66z: outside the player's own turn no tile is kept
  // apart as the drawn one.
  EXPECT_EQ(HandAt(kOwnPlace), "34678m99s555p266z");
  // 13 less the two tiles that joined the claimed 1z and the discarded 9m.
  EXPECT_EQ(HandAt(kRightPlace), std::string(10, '?'));
  EXPECT_EQ(MeldsAt(kRightPlace), "111z");
  EXPECT_EQ(DiscardsAt(kTopPlace), "5p");
  EXPECT_FALSE(IsShown("Button_ready"));
  EXPECT_EQ(Offered(), "Peng Gang Pass");
  Tap("Button_Peng");
  EXPECT_EQ(MeldsAt(kOwnPlace), "555p");
}

TEST_F(MaJiangJourney, WhoeverSleepsIsHostedUntilTheyCancel) {
  Begin(Sign::MaJiang, kFourSeats);
  // The hall hosts the player as the clock reaches 0, not while it stands at 0.
  Wait(9.5f);
  EXPECT_FALSE(IsShown("user_info_1/user_host"));
  Wait(2);
  EXPECT_TRUE(IsShown("user_info_1/user_host"));
  EXPECT_EQ(DiscardsAt(kOwnPlace), "1z");
  EXPECT_FALSE(Get<TileRow>("user_item_1/item_control").isTouchEnabled());
  // The cancel button must be there again after the connection returns, or the player would have
  // no way to end the hosting.
  Reconnect();
  Step(5);
  Save("hosted");
  Tap("Button_CancelHost");
  EXPECT_EQ(Sent(Skill::CancelHost).size(), 1U);
  EXPECT_FALSE(IsShown("Button_CancelHost") || IsShown("user_info_1/user_host"));
  EXPECT_TRUE(Get<TileRow>("user_item_1/item_control").isTouchEnabled());
}

TEST_F(MaJiangJourney, AHostedPlayerCanStillReachEveryClaim) {
  Begin(Sign::MaJiang, kFourSeats);
  Await("hosting", [this] { return IsShown("user_info_1/user_host"); });
  // Nothing is scripted for seat 0 before this: hosting has discarded its 1z, which seat 1 claims
  // here.
  Declare(1, {1});
  Discard(1, "9m");
  Discard(2, "5p");
  EXPECT_EQ(Offered(), "Peng Gang Pass");
  EXPECT_FALSE(IsShown("Button_CancelHost")) << "the offer to cancel gives way to the claims";
  Save("hosted-offer");
  Tap("Button_Pass");
  EXPECT_TRUE(CanTap("Button_CancelHost"));
  EXPECT_TRUE(IsShown("user_info_1/user_host"));
}

TEST_F(MaJiangJourney, TheResultIsOfTheOwnSeatAndSurvivesStraySeats) {
  Rig().seat = 2;
  EnterTable(Sign::MaJiang);
  // Sends out a result in which seats 0 to 3 gain 30, 0, -50 and 20.
  const auto announce = [this](int kind, int seat) {
    Table().room().Emit(
        hall::Cast::Won,
        hall::Writer().Int32(kind).Int32(seat).Int64(30).Int64(0).Int64(-50).Int64(20));
    Step(3);
  };
  // The local player in seat 2 has lost 50. Seats 0, 1 and 3 are at the top, left and right, so
  // their texts "+30", "0" and "+20" join to "+300+20".
  announce(2, 0);
  EXPECT_EQ(PictureOf("img_result"), "lose.png");
  EXPECT_EQ(TextOf("txt_score_up") + TextOf("txt_score_left") + TextOf("txt_score_right"),
            "+300+20");
  Save("lost");

  hall::Player onlooker(9999, hall::Player::Nature::Computer, {.name = "旁观"}, 0);
  onlooker.PushTo(Self());
  // No table has a seat 77, so the result gets no picture of winning or losing, and the winner's
  // voice is not heard again.
  announce(0, 77);
  EXPECT_EQ(PictureOf("img_result"), "null.png");
  EXPECT_FALSE(ShowsText("旁观"));
  EXPECT_EQ(TimesHeard("_hu"), 1);
}

TEST_F(MaJiangJourney, AFetchedHeadGoesToItsPlaceAndLeavesWithItsPlayer) {
  Rig().seat = 2;
  EnterTable(Sign::MaJiang);
  hall::Player& left = *Table().At(1);
  const std::string picture = "theme/portrait_3.png";
  PostMainEvent(MainEvent::HeadReady, PictureKind::SeatHead, left.id(), 1, SizedText{picture});
  Step(2);
  EXPECT_EQ(PictureOf("user_info_0/Image_Head"), picture);
  EXPECT_EQ(Get("user_info_0/Image_Head").userValue(), left.id());

  // One computer player fewer than the three at the table, to match the dismissal; the checks need
  // the seat to stay empty.
  Rig().computers = 2;
  Table().Dismiss(left);
  Step(2);
  EXPECT_FALSE(IsShown("user_info_0"));
  EXPECT_EQ(PictureOf("user_info_0/Image_Head"), "null.png");
}

TEST_F(MaJiangJourney, APlayerTakenAwayInMidHandLeavesAnEmptySeat) {
  Begin(Sign::MaJiang, kFourSeats);
  Discard(0, "2z");
  Discard(1, "9m");
  AwaitTurn(2);
  ASSERT_EQ(DiscardsAt(kRightPlace), "9m");
  RemovePlayer(1);
  EXPECT_FALSE(IsShown("user_info_2"));
  EXPECT_EQ(HandAt(kRightPlace) + DiscardsAt(kRightPlace), "");
  RemovePlayer(3);
  EXPECT_FALSE(IsShown("user_info_0"));
  EXPECT_EQ(HandAt(kLeftPlace), "");
  Save("players-taken-away");
  EXPECT_EQ(TextOf("user_info_3/user_name"), Table().At(2)->name());
}

TEST_F(MaJiangJourney, TheLocalPlayerTakenAwayKeepsNoSeatAndNoButtons) {
  PlayToAChiOfFourSeats();
  ASSERT_EQ(Offered(), "Chi Pass");
  // Kept for the last check: seat 1 must still be at the right, although the local player, from
  // whose seat the places are counted, is gone.
  const std::string right = Table().At(1)->name();
  RemovePlayer(0);
  Save("self-taken-away");
  EXPECT_EQ(Offered(), "");
  EXPECT_FALSE(CanTap("Button_ready"));
  EXPECT_FALSE(IsShown(Numbered("user_info_", kOwnPlace)));
  EXPECT_EQ(HandAt(kOwnPlace), "");
  EXPECT_EQ(TextOf(Numbered("user_info_", kRightPlace, "/user_name")), right) << "the others stay";
}

TEST_F(MaJiangJourney, ATableAnnouncedAgainInMidTurnStaysAsItWas) {
  Begin(Sign::MaJiang, kFourSeats);
  // Joins the rows of all places and the offer into one text, so that a tile moved, doubled or
  // lost anywhere shows up as a difference.
  const auto table = [this] {
    std::string rows;
    for (int place = 0; place < kPlaceCount; ++place) {
      rows += HandAt(place) + " " + DiscardsAt(place) + " " + MeldsAt(place) + " | ";
    }
    return rows + Offered();
  };
  const std::string before = table();
  AnnounceTableAgain();
  EXPECT_EQ(HandAt(kOwnPlace), "34678m99s555p1662z") << "the drawn tile stays apart";
  EXPECT_EQ(table(), before);
  Save("announced-again");

  Discard(0, "2z");
  Discard(1, "9m");
  AwaitTurn(2);
  const std::string later = table();
  AnnounceTableAgain();
  EXPECT_EQ(table(), later);
  EXPECT_THAT(Sent(Skill::Play), testing::SizeIs(1));
}

TEST_F(MaJiangJourney, PlayersWhoMoveBetweenHandsAreDrawnAtTheirNewSeats) {
  SitDown(Sign::MaJiang, kFourSeats);
  const std::string right = Table().At(1)->name();
  Rig().computers = 2;
  RemovePlayer(3);
  // From seat 1 to 3 the player goes from place 2 to place 0. When the local player then takes
  // seat 1, seat 3 is shown at 3 - 1 + 1 = 3 and seat 2 at place 2.
  MoveSeat(1, 3);
  EXPECT_FALSE(IsShown("user_info_2"));
  EXPECT_EQ(TextOf("user_info_0/user_name"), right);
  MoveSeat(0, 1);
  Save("moved");
  EXPECT_EQ(TextOf("user_info_1/user_name"), kNickname);
  EXPECT_EQ(TextOf("user_info_3/user_name"), right) << "the table turns with the local player";
  EXPECT_EQ(TextOf("user_info_2/user_name"), Table().At(2)->name());
  EXPECT_FALSE(IsShown("user_info_0"));
}

TEST_F(MaJiangJourney, WhoStandsUpStillSeesTheOthersAtTheTable) {
  SitDown(Sign::MaJiang, kFourSeats);
  StandUp();
  Save("stood-up");
  // With no seat of one's own, seat s is shown at place s.
  EXPECT_FALSE(IsShown("user_info_0"));
  for (const int seat : {1, 2, 3}) {
    EXPECT_EQ(TextOf(Numbered("user_info_", seat, "/user_name")), Table().At(seat)->name());
  }
}

class FreePlay : public MaJiangJourney, public testing::WithParamInterface<Sign> {};

/// Nothing is rigged: any picture or voice that the computer players call for must exist.
TEST_P(FreePlay, AHostedHandRunsToItsResult) {
  Rig().seat = 1;
  EnterTable(GetParam());
  TapWhenReady("Button_ready");
  Await("the hand", [this] { return Table().playing(); });
  // With the local seat hosted too, the hand plays itself out without scripted moves, hence the
  // long limit of 600.
  Table().SetHosted(Self(), true);
  Await(
      "the end of the hand", [this] { return IsShown("MaJiang_Result"); }, 600);
  EXPECT_FALSE(IsShown("Button_CancelHost"));
  // The result lies over the table, so it is hidden to check the ready button beneath it.
  Get("MaJiang_Result").setVisible(false);
  EXPECT_TRUE(IsShown("zhunbei"));
  Save(GetParam() == Sign::MaJiang ? "played-out" : "two-person-played-out");
}

INSTANTIATE_TEST_SUITE_P(MaJiang, FreePlay, testing::Values(Sign::MaJiang, Sign::MaJiangForTwo));

}  // namespace
