// The local player has seat 0 and place 1; seat 1 is on the right and seat 2 on the left.

#include <gmock/gmock.h>

#include <algorithm>

#include "app/audio_manage.h"
#include "app/main_event.h"
#include "core/language.h"
#include "core/main_event_post.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/scene/event_dispatcher.h"
#include "engine/widgets/image_view.h"
#include "games/cards/landlord/notices.h"
#include "hall/dealers/landlord/referee.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "tests/support/card_notation.h"
#include "tests/support/journey/journey.h"
#include "ui/by_name.h"
#include "ui/table/item_control.h"
#include "ui/uicommon.h"

namespace {

using hall::Sign;
using hall::Skill;
using testing::ElementsAre;

// Seats 0, 1 and 2 get 17 cards each, one line of the string per seat, and the last three are the
// bottom cards. The hands hold no bomb as dealt; the bottom cards give seat 0 four kings and both
// jokers.
constexpr char kDeck[] =
    "JK 2s Ks Kh Jd Td 9s 9h 9c 8s 8h 8c 7d 6d 5d 4d 3d "
    "2h 2c As Ah Qs Qh Qc Jc Th Tc 8d 7c 6c 5c 4c 3h 3c "
    "2d Ac Ad Qd Js Jh Ts 9d 7s 7h 6s 6h 5s 5h 4s 4h 3s "
    "Kc Kd jk";
constexpr char kOwnHand[] = "user_item_1/item_control";
constexpr char kBottomCards[] = "landlord_card/landlord_card";
// The roll counts the points from 0, while the card points start at 1.
constexpr int kKingIsWild = cards::kKing - 1;

// Plays the landlord table with a fixed deck. The local player acts through the screen, by taps
// and drags, while the other two seats act directly on the hall through Move, so a test decides
// the whole course of a hand. Places on the screen are not seats: with the local player on seat 0,
// seat s is drawn at place (s + 1) % 3, so seat 1 is at place 2 and seat 2 at place 0.
class LandLord : public testing::Test, public Journey {
 protected:
  LandLord() {
    // The observer holds a pointer to this fixture, and heard_ dies before the base classes do.
    // The destructor therefore takes the observer away first, or a late sound would write into a
    // dead list.
    engine::audio().setObserver(
        [this](auto /*kind*/, std::string_view file, bool /*loop*/) { heard_.emplace_back(file); });
  }
  ~LandLord() override { engine::audio().setObserver(nullptr); }

  /// The computer players move only as the test tells them.
  void SitDown(Sign sign, int firstCaller, const hall::Manners& manners = {}) {
    // The rig must be filled before the table is entered. The first roll picks the seat that calls
    // first, and the second the wild point at a table that has one.
    Rig() = {.decks = {cards::Parse(kDeck)},
             .rolls = {firstCaller, kKingIsWild},
             .seat = 0,
             .computersWait = true,
             .manners = manners};
    EnterTable(sign);
  }

  void BecomeLandlord(Sign sign, const hall::Manners& manners = {}) {
    SitDown(sign, 0, manners);
    TapWhenReady("Button_ready");
    // Three points is the highest call and ends the calling at once, so seats 1 and 2 are not
    // asked. The hand then has 20 cards, and the local player leads.
    TapWhenReady("Button_Three");
    AwaitOwnTurn();
  }

  void AwaitOwnTurn() {
    // The hint button can be tapped only on the local player's turn to play, so it shows that the
    // client, and not just the hall, has reached that turn.
    Await("the own turn", [this] { return CanTap("Button_Tip"); });
  }

  void AwaitTurn(int seat) {
    // This asks the hall, which is ahead of the screen; the short wait after it gives the client
    // time to draw the turn.
    Await(Numbered("the turn of seat ", seat), [&] { return Table().HasTurn(*Table().At(seat)); });
    Wait(0.3f);
  }

  void Move(int seat, Skill skill, const hall::Bytes& body = {}) {
    AwaitTurn(seat);
    // The move goes straight to the hall's table and must be accepted there, so a play that breaks
    // the rules fails the test at this point.
    EXPECT_TRUE(Table().Use(*Table().At(seat), skill, body)) << "seat " << seat;
    Wait(0.3f);
  }
  void Call(int seat, int points) { Move(seat, Skill::Call, hall::Writer().Int32(points)); }
  void Play(int seat, std::string_view play) {
    // The first list names the cards and the second what they are read as. Both are the same here,
    // so the computers' cards stand for themselves.
    Move(seat, Skill::Play, hall::WriteCardPlay({cards::Parse(play), cards::Parse(play)}));
  }
  // Passes for both neighbours in their order of play, after which the lead is back with the local
  // player. Call it only when seat 1 is next.
  void BothPass() {
    Move(1, Skill::Pass);
    Move(2, Skill::Pass);
    AwaitOwnTurn();
  }

  /// A point on the strip of a card that its neighbour leaves uncovered.
  engine::Vec2 EdgeOf(cards::Card card) const {
    for (const engine::Widget* item : Get<CItemControl>(kOwnHand).Items()) {
      // The cards of a hand overlap, so the middle of a card may be covered by the next one. The
      // point is in the card's own coordinates.
      if (CItemControl::CodeOf(*item) == card) return item->toWorld({30, 80});
    }
    throw std::runtime_error(cards::Name(card) + " is not in the hand");
  }
  void TapCards(std::string_view names) {
    // The position is looked up anew for each card, so a card that has moved after an earlier tap
    // is still hit.
    for (const cards::Card card : cards::Parse(names)) TapAt(EdgeOf(card));
  }
  void DragOver(std::string_view from, std::string_view to) {
    DragAt(EdgeOf(cards::ParseCard(from)), EdgeOf(cards::ParseCard(to)));
  }
  void PlayByTaps(std::string_view names) {
    TapCards(names);
    Tap("Button_Play");
  }

  /// The cards that a row shows; a wild face is its point and a star.
  std::string CardsIn(const std::string& row) const {
    std::string names;
    for (const engine::Widget* card : Get<CItemControl>(row).Items()) {
      if (!card->isShown()) continue;
      std::string name = cards::Name(CItemControl::CodeOf(*card));
      const auto faces = uicommon::ChildrenOf<engine::ImageView>(card);
      // A wild face is known by its picture alone. The star replaces the last letter, the suit, so
      // a king read as the eight of hearts gives "8*".
      if (faces.at(0)->pictureName().starts_with("laizi")) name.back() = '*';
      names += (names.empty() ? "" : " ") + name;
    }
    return names;
  }
  // Takes a place and not a seat: what seat 1 has played is read with Played(2).
  std::string Played(int place) const {
    return CardsIn(Numbered("show_item_", place, "/show_control"));
  }
  std::string Selected() const { return cards::Names(Get<CItemControl>(kOwnHand).getPlayCards()); }
  std::string SignAt(int place) const {
    const std::string image = Numbered("card_type_", place);
    // A hidden sign and the blank picture both count as no sign, so callers can compare with an
    // empty string.
    return IsShown(image) && PictureOf(image) != "null.png" ? PictureOf(image) : "";
  }

  /// How often a seat has said this, in the voice of its player's sex.
  int64_t TimesSaid(int seat, const std::string& saying) {
    const int64_t sex = Table().At(seat)->Get(hall::Property::Sex);
    return TimesHeard(Numbered("sound/doudizhu/", sex, "/" + saying + ".mp3"));
  }
  int64_t TimesHeard(const std::string& sound) const { return std::ranges::count(heard_, sound); }

 private:
  std::vector<std::string> heard_;
};

TEST_F(LandLord, APlainHandIsPlayedByTapsToTheResultAndTheNextOneStartsClean) {
  // Seat 1 calls first, so the local player calls last and sees what both neighbours have said.
  SitDown(Sign::LandLord, 1);
  const int64_t gold = Self().gold();
  Tap("Button_Cardtype");
  Save("help");
  Tap("Panel_Help/Button_Close");
  Wait(2.5f);
  EXPECT_TRUE(IsShown("gerenxinxi_0/user_ready"));
  Save("ready");
  Tap("Button_ready");
  Tap("Button_ready");
  EXPECT_TRUE(IsShown("quxiao")) << "a double click is one tap";
  EXPECT_TRUE(Received(Skill::CancelReady).empty());
  Await("the deal", [this] { return CanTap("Button_Show"); });
  Wait(0.7f);
  // The cards come in one by one: after 0.7 seconds three of the 17 are there.
  EXPECT_EQ(CardsIn(kOwnHand), "JK 2s Ks");

  // The help is opened on purpose before the own turn, so that the turn has something to close.
  Tap("Button_Cardtype");
  Call(1, 1);
  Call(2, 0);
  Await("the own call", [this] { return CanTap("Button_Two"); });
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";

  // One point has already been called, so the local player can no longer call one.
  EXPECT_FALSE(IsShown("Button_One") || IsShown("Button_Show"));
  EXPECT_EQ(SignAt(2), "1score.png");
  EXPECT_EQ(SignAt(0), "no_call.png");
  EXPECT_EQ(TimesSaid(1, "score1"), 1);
  EXPECT_EQ(CardsIn(kBottomCards), "?? ?? ??");
  Save("calling");
  Tap("Button_Two");

  AwaitOwnTurn();
  EXPECT_EQ(CardsIn(kBottomCards), "Kc Kd jk");
  EXPECT_EQ(CardsIn(kOwnHand), "JK jk 2s Ks Kh Kc Kd Jd Td 9s 9h 9c 8s 8h 8c 7d 6d 5d 4d 3d");
  EXPECT_THAT(PictureOf("gerenxinxi_1/user_char"), testing::MatchesRegex("ddz-dizhu(po)?-zuo.png"));
  PlayByTaps("4d 3d");
  EXPECT_TRUE(ShowsText("不符合出牌规则"));
  // The leader may not pass; the button just drops the selection, and the turn stays.
  Tap("Button_Pass");
  EXPECT_EQ(Selected(), "");
  Wait(3);
  DragOver("7d", "3d");
  Tap("Button_Play");
  EXPECT_EQ(Played(1), "7d 6d 5d 4d 3d");
  EXPECT_EQ(TimesSaid(0, "shunzi"), 1);

  Play(1, "8d 7c 6c 5c 4c");
  AwaitTurn(2);
  // Seat 1 has played five of its 17 cards.
  EXPECT_EQ(TextOf("gerenxinxi_2/user_card"), "12");
  EXPECT_TRUE(IsShown("gerenxinxi_0/user_deal") && IsShown("gerenxinxi_0/user_timer"));
  Save("neighbours-turn");
  Move(2, Skill::Pass);
  AwaitOwnTurn();
  EXPECT_EQ(SignAt(0), "pass.png");
  // No straight in the hand beats one up to the eight: there is no queen for 8 to Q, and the 7, 6
  // and 5 are gone. That leaves the four kings and the rocket, and the third tap starts over with
  // the kings.
  for (const char* hint : {"Ks Kh Kc Kd", "JK jk", "Ks Kh Kc Kd"}) {
    Tap("Button_Tip");
    EXPECT_EQ(Selected(), hint);
  }
  Save("play");
  Tap("Button_Play");
  Wait(0.7f);
  EXPECT_EQ(SignAt(1), "ddz-zhadan.png");
  Save("bomb");

  BothPass();
  TapCards("Jd Td 9s 9h 9c 8s 8h 8c");
  // A right click plays the selected cards, just as the play button does. The play is two triples
  // in sequence, nines and eights, with two single cards.
  engine::director().events().mouse({.button = engine::MouseButton::Right});
  Wait(0.7f);
  EXPECT_EQ(SignAt(1), "ddz-feiji.png");
  BothPass();
  PlayByTaps("JK jk");
  BothPass();
  // The last card. The bomb took 4 of the 15 cards left after the straight, the next play 8 and
  // the rocket 2.
  PlayByTaps("2s");
  Wait(1);
  EXPECT_EQ(TimesSaid(0, "2"), 1);
  EXPECT_EQ(TimesSaid(0, "endCard"), 1);
  EXPECT_EQ(CardsIn("open_item_2/open_control"), "2h 2c As Ah Qs Qh Qc Jc Th Tc 3h 3c");
  Save("showdown");

  Await("the result", [this] { return CanTap("Button_Again"); });
  // 2 points, doubled by the bomb and again by the rocket, make 8. At 100 gold a point each farmer
  // loses 800, and the landlord gets 2 * 800 = 1600.
  EXPECT_EQ(TextOf("Text_Score"), "8") << "two points, a bomb and a rocket";
  EXPECT_EQ(TextOf("Text_Win"), "恭喜，您赢得 1600 金币！");
  EXPECT_EQ(TextOf("Text_My_Money"), std::to_string(gold + 1600));
  EXPECT_EQ(TextOf("Text_Up_Name"), Table().At(1)->name());
  EXPECT_EQ(TextOf("Text_Down_Money"), "- 800");
  EXPECT_EQ(PictureOf("Image_Myself"), "ddz-dizhu-zuo.png");
  EXPECT_EQ(TimesHeard("sound/doudizhu/win.mp3"), 1);
  EXPECT_EQ(TextOf("Text_My_Exp"), "5");
  EXPECT_EQ(Self().Get(hall::Property::PlayCount), 1) << "one hand, as the day's log has it";
  EXPECT_EQ(Self().Get(hall::Property::WinCount), 1);
  Save("result");

  // The next hand needs a roll of its own, and with 0 the local player is the first to call.
  Rig().rolls = {0};
  Tap("Button_Again");
  Await("the next call", [this] { return CanTap("Button_One"); });
  // The three texts are joined, so one comparison proves that the old play, the open hand and the
  // sign are all gone.
  EXPECT_EQ(Played(1) + CardsIn("open_item_2/open_control") + SignAt(0), "");
  EXPECT_EQ(PictureOf("gerenxinxi_1/user_char"), "null.png");
  EXPECT_EQ(TextOf("gerenxinxi_2/user_card"), "17");
}

TEST_F(LandLord, ThePlayersDetailsLieOverTheCallButtons) {
  SitDown(Sign::LandLord, 0);
  TapWhenReady("Button_ready");
  // The details are opened before the call begins, so the call buttons appear while the panel is
  // already there and must still end up beneath it.
  OpenDetails("gerenxinxi_0/Image_Head");
  Await("the own call", [this] { return IsShown("Button_Three"); });
  ExpectUnderTheDetails({&Get("Button_Three")});
  Save("details-over-the-call");
}

TEST_F(LandLord, WildCardsAreDrawnAndAPlayWithSeveralReadingsIsChosen) {
  BecomeLandlord(Sign::WildLandLord);
  EXPECT_THAT(CardsIn(kOwnHand), testing::StartsWith("K* K* K* K* JK jk 2s"));
  // Two wild kings with 7 6 5 can make three straights: 3 to 7, 4 to 8 and 5 to 9. The client
  // cannot know which is meant and offers a row for each.
  PlayByTaps("Ks Kh 7d 6d 5d");
  EXPECT_EQ(CardsIn("first_row"), "7d 6d 5d 4* 3*");
  EXPECT_EQ(CardsIn("second_row"), "8* 7d 6d 5d 4*");
  EXPECT_EQ(CardsIn("third_row"), "9* 8* 7d 6d 5d");
  Save("choice");
  TapAt(Get("first_row").toWorld({130, 82}));
  EXPECT_TRUE(Received(Skill::Play).empty()) << "between two rows";

  TapAt(Get("second_row").toWorld({130, 40}));
  // The first byte says that readings follow, the next four are the count 5 with its low byte
  // first. Then come the cards as held, 51 and 38 being the two kings, and then what they are read
  // as, in rising order: 3 and 7 are the four and the eight that the kings replace.
  EXPECT_THAT(Received(Skill::Play).at(0).body,
              ElementsAre(1, 5, 0, 0, 0, 51, 38, 6, 5, 4, 3, 4, 5, 6, 7));
  EXPECT_EQ(Played(1), "8* 7d 6d 5d 4*");
  EXPECT_FALSE(Get<engine::Widget>("Panel_Choice").isTouchEnabled());

  BothPass();
  PlayByTaps("Kc 3d");
  EXPECT_EQ(Played(1), "3* 3d") << "one reading is played at once";
  Play(1, "As Ah");
  Move(2, Skill::Pass);
  AwaitOwnTurn();
  Tap("Button_Tip");
  // The last wild king joins the only two, and a pair of twos beats the aces.
  EXPECT_EQ(Selected(), "Kd 2s");
}

TEST_F(LandLord, ComingBackInMidHandShowsTheTableAsItStood) {
  BecomeLandlord(Sign::WildLandLord);
  PlayByTaps("3d");
  Move(1, Skill::Pass);
  Play(2, "Qd");
  AwaitOwnTurn();
  const std::string hand = CardsIn(kOwnHand);

  Reconnect();
  AwaitOwnTurn();
  EXPECT_EQ(CardsIn(kOwnHand), hand);
  EXPECT_EQ(Played(0), "Qd");
  EXPECT_EQ(CardsIn(kBottomCards), "Kc Kd jk");
  EXPECT_EQ(TextOf("gerenxinxi_0/user_card"), "16");
  EXPECT_FALSE(IsShown("Button_ready"));
  Save("back");
  // The drag runs over 2s, Jd, Td and 9s. The last play is a queen, so only the two is picked.
  DragOver("2s", "9s");
  EXPECT_EQ(Selected(), "2s") << "a drag picks what beats the last play";
  Tap("Button_Play");
  AwaitTurn(1);

  Tap("Button_Menu_Back");
  TapWhenReady("Button_OK");
  Await("the room page", [this] { return IsShown("Button_back"); });
  BecomeLandlord(Sign::LandLord);
  PlayByTaps("Ks 3d");
  // With a wild king these two cards were a pair. Here the leading byte is 0 and no readings
  // follow the two cards, so the wild point of the table before has not been kept.
  EXPECT_THAT(Received(Skill::Play).back().body, ElementsAre(0, 2, 0, 0, 0, 51, 2))
      << "the next table has no wild cards";
}

TEST_F(LandLord, HostingPlaysOnceATurnUntilItIsCancelled) {
  BecomeLandlord(Sign::LandLord);
  Tap("Button_Hide");
  Wait(0.5f);
  Tap("Button_Hosting");
  // Hosting begins on the local player's own turn, so it plays at once and leads the lowest card.
  EXPECT_EQ(Played(1), "3d");
  EXPECT_TRUE(IsShown("gerenxinxi_1/user_host"));
  Play(1, "Tc");
  Save("hosted");
  Move(2, Skill::Pass);
  AwaitTurn(1);
  EXPECT_EQ(Played(1), "Jd");
  // One play to lead and one over the ten: a second answer within the same turn would make it
  // three.
  EXPECT_EQ(Received(Skill::Play).size(), 2U);
  // While the player is hosted, taps on the cards select nothing.
  TapCards("JK");
  EXPECT_EQ(Selected(), "");

  Tap("Button_CancelHost");
  Tap("Button_sound");
  EXPECT_FALSE(CAudioManage::isPlayEff || CAudioManage::isPlayBak);
  // The sound is switched on again before the ticks of the clock are counted below.
  Tap("Button_sound");
  BothPass();
  // Of the 30 seconds about 1.5 are left, which the clock shows as 2. The warning has sounded at 3
  // and at 2.
  Wait(28.5f);
  EXPECT_EQ(TextOf("Buttons_Play/time"), "2");
  EXPECT_EQ(TimesHeard("sound/time_second.wav"), 7);
  EXPECT_EQ(TimesHeard("sound/time_warning.wav"), 2);
  AwaitTurn(1);
  EXPECT_TRUE(IsShown("Button_CancelHost")) << "a turn that runs out starts hosting";
}

TEST_F(LandLord, EveryClockWaitsAtZeroForAMoveThatComesLate) {
  BecomeLandlord(Sign::LandLord);
  // The hall ends each turn at 30 seconds; what it says then is held back.
  StallConnection();
  // Three seconds more than the turn lasts, so a clock that ran on below zero would show it.
  Wait(33);
  EXPECT_EQ(TextOf("Buttons_Play/time"), "0");
  EXPECT_EQ(TimesHeard("sound/time_warning.wav"), 4) << "at 3, 2, 1 and 0";
  Save("own-clock-late");
  RestoreConnection();

  AwaitTurn(1);
  StallConnection();
  Wait(33);
  // The same for a neighbour: seat 1 is drawn at place 2, and its clock has to stop at 0 as well.
  EXPECT_EQ(TextOf("gerenxinxi_2/user_timer"), "0");
  Save("neighbours-clock-late");
  RestoreConnection();
}

TEST_F(LandLord, BottomCardsBeyondThreeShowTheFirstThree) {
  BecomeLandlord(Sign::LandLord);
  Table().room().SetBytes(hall::Property::BackItems, cards::Parse("Kc Kd jk 3s 4s"));
  Step(5);
  EXPECT_EQ(CardsIn(kBottomCards), "Kc Kd jk");
  Save("long-bottom");
}

TEST_F(LandLord, APlayLongerThanTheRowShowsItsFirstTwentyCards) {
  BecomeLandlord(Sign::LandLord);
  // A card takes two letters and a space, so 22 cards are 22 * 3 - 1 = 65 characters. Twenty is
  // the most that a landlord can hold, 17 and the 3 bottom cards, so 22 are two too many for the
  // row.
  const hall::Bytes cards = cards::Parse(std::string(kDeck).substr(0, 22 * 3 - 1));
  ASSERT_EQ(cards.size(), 22u);
  Table().room().Store(hall::Property::LastOutCardPos, 1);
  Table().room().SetBytes(hall::Property::OutItems, cards);
  AnnounceTableAgain();
  Step(5);
  size_t longest = 0;
  for (int place = 0; place < 3; ++place) {
    // The longest of the three rows is taken, so the check does not depend on the place at which
    // the play is drawn.
    longest = std::max(
        longest, Get<CItemControl>(Numbered("show_item_", place, "/show_control")).Items().size());
  }
  EXPECT_EQ(longest, 20u);
  Save("long-play");
}

TEST_F(LandLord, AHandLongerThanTheRowShowsItsFirstTwentyCards) {
  BecomeLandlord(Sign::LandLord);
  const hall::Bytes cards = cards::Parse(std::string(kDeck).substr(0, 22 * 3 - 1));
  ASSERT_EQ(cards.size(), 22u);
  // The hall announces a long hand for seat 0 as an element of its own, without any play that
  // would lead to it.
  hall::Element& hand = Table().Create(hall::ElementKind::Items, 0);
  hand.SetBytes(hall::Property::Items, cards);
  Table().Announce(hand);
  Step(5);
  EXPECT_EQ(Get<CItemControl>(kOwnHand).Items().size(), 20u);
  Save("long-hand");
}

// Out of a hand the table is quiet, but the player who asks to leave waits on the hall: the wait
// says that no answer came and leaves the table to try again, and the stalled hall is then taken
// for lost.
TEST_F(LandLord, ALeaveThatAStalledHallLeavesUnansweredIsSaidAndEndsInAReconnection) {
  const std::string leaving = LanguageText("wait_for_exit");
  const std::string reconnecting = LanguageText("reconnect");
  EnterTable(Sign::LandLord);
  StallConnection();
  TapWhenReady("Button_Menu_Back");
  EXPECT_TRUE(ShowsText(leaving));
  // One second past the limit for an answer: the waiting text must have given way to the error by
  // then.
  Wait(kRequestWaitSeconds + 1);
  EXPECT_FALSE(ShowsText(leaving));
  EXPECT_TRUE(ShowsText(LanguageText("error_connect")));
  EXPECT_TRUE(CanTap("Button_Menu_Back")) << "the player may try again";
  Save("leave-unanswered");
  Await(
      "the reconnection", [&] { return ShowsText(reconnecting); }, kSilenceSeconds);
  RestoreConnection();
  Await("the end of the reconnection", [&] { return !ShowsText(reconnecting); });
  // The first login and the one of the reconnection. A third would mean that the client connected
  // more often than needed.
  EXPECT_EQ(Received(hall::Command::Login).size(), 2u);
}

// A call in a hand in play, which nothing follows: the table waits on the hall no longer than the
// bound and a heartbeat.
TEST_F(LandLord, ACallThatAStalledHallLeavesUnansweredEndsInAReconnection) {
  constexpr float kHeartbeatSeconds = 5;
  const std::string reconnecting = LanguageText("reconnect");
  SitDown(Sign::LandLord, 0);
  TapWhenReady("Button_ready");
  Await("the own call", [this] { return CanTap("Button_Three"); });
  StallConnection();
  Tap("Button_Three");
  // Stops one heartbeat short of the limit for silence, so the first check falls before the limit
  // and the following wait, two heartbeats long, reaches past it.
  Wait(kSilenceSeconds - kHeartbeatSeconds);
  EXPECT_FALSE(ShowsText(reconnecting)) << "a turn may take its time";
  Await(
      "the reconnection", [&] { return ShowsText(reconnecting); }, 2 * kHeartbeatSeconds);
  RestoreConnection();
  Await("the end of the reconnection", [&] { return !ShowsText(reconnecting); });
  EXPECT_EQ(Received(hall::Command::Login).size(), 2u);
}

TEST_F(LandLord, APlayerTakenAwayInMidHandLeavesAnEmptySeat) {
  BecomeLandlord(Sign::LandLord);
  PlayByTaps("3d");
  Play(1, "Tc");
  AwaitTurn(2);
  RemovePlayer(1);
  EXPECT_FALSE(IsShown("gerenxinxi_2"));
  // Seat 1 had a ten on the table at place 2; the play must go together with its player.
  EXPECT_EQ(Played(2), "");
  EXPECT_EQ(CardsIn("open_item_2/open_control"), "");
  RemovePlayer(2);
  EXPECT_FALSE(IsShown("gerenxinxi_0"));
  Save("players-taken-away");
  EXPECT_TRUE(IsShown("gerenxinxi_1"));
}

TEST_F(LandLord, TheLocalPlayerTakenAwayKeepsNoSeatAndNoButtons) {
  BecomeLandlord(Sign::LandLord);
  RemovePlayer(0);
  Save("self-taken-away");
  EXPECT_FALSE(IsShown("gerenxinxi_1"));
  EXPECT_EQ(CardsIn(kOwnHand), "");
  // The player is taken away on the own turn, when the play buttons were in use, so they have to
  // be withdrawn and not merely stay hidden.
  for (const char* button : {"Button_Tip", "Button_Play", "Button_ready", "Button_Show"}) {
    EXPECT_FALSE(CanTap(button)) << button;
  }
  EXPECT_TRUE(IsShown("gerenxinxi_0") && IsShown("gerenxinxi_2")) << "the others stay";
}

TEST_F(LandLord, ATableAnnouncedAgainInMidTurnStaysAsItWas) {
  BecomeLandlord(Sign::LandLord);
  PlayByTaps("3d");
  Play(1, "Tc");
  AwaitTurn(2);
  // Lets the clock run down a little first. Without this a clock that was wrongly set back to its
  // start could not be told from one that was kept.
  Wait(2);
  // Puts what the table shows into one text: the own hand, the three plays, the bottom cards, the
  // landlord's picture and the signs. The clocks are left out, since they may change between two
  // readings.
  const auto table = [this] {
    return CardsIn(kOwnHand) + " | " + Played(0) + " | " + Played(1) + " | " + Played(2) + " | " +
           CardsIn(kBottomCards) + " | " + PictureOf("gerenxinxi_1/user_char") + " | " + SignAt(0) +
           SignAt(1) + SignAt(2);
  };
  // Announcing takes a few frames, in which a clock may tick once.
  const auto expectClockKept = [this](const char* digits) {
    const int before = std::stoi(TextOf(digits));
    AnnounceTableAgain();
    // A clock that showed 28 may show 28 or 27 afterwards; 30 would mean that the turn had been
    // started again.
    EXPECT_THAT(std::stoi(TextOf(digits)),
                testing::AllOf(testing::Le(before), testing::Ge(before - 1)))
        << digits;
  };
  const std::string before = table();
  EXPECT_EQ(Played(1), "3d");
  expectClockKept("gerenxinxi_0/user_timer");
  Save("announced-again");
  EXPECT_EQ(table(), before);
  // The second announcement must not make the client repeat its play.
  EXPECT_EQ(Received(Skill::Play).size(), 1U);

  Move(2, Skill::Pass);
  AwaitOwnTurn();
  Wait(2);
  const std::string ownTurn = table();
  EXPECT_EQ(SignAt(0), "pass.png");
  expectClockKept("Buttons_Play/time");
  EXPECT_EQ(table(), ownTurn);
  EXPECT_EQ(Received(Skill::Play).size(), 1U);
}

TEST_F(LandLord, ARoomThatNamesTheLastCallerAndIsAnnouncedAgainInMidPlayShowsNoCall) {
  BecomeLandlord(Sign::LandLord, {.roomCarriesPos = true});
  PlayByTaps("3d");
  Play(1, "Tc");
  AwaitTurn(2);
  Wait(2);
  const auto signs = [this] { return SignAt(0) + "|" + SignAt(1) + "|" + SignAt(2); };
  const std::string before = signs();
  AnnounceTableAgain();
  EXPECT_EQ(signs(), before);
  // Place 1 is the local player, whose call of three points made them landlord. A room that still
  // names the last caller must not bring that sign back.
  EXPECT_NE(SignAt(1), "3score.png") << "the call is long over";
}

TEST_F(LandLord, ARoomAnnouncedInPlaceOfTheTurnIsDrawnAsItSays) {
  BecomeLandlord(Sign::LandLord, {.announceEveryTurn = true});
  PlayByTaps("3d");
  Play(1, "Tc");
  Move(2, Skill::Pass);
  AwaitOwnTurn();
  Wait(1);
  Save("room-announced-at-the-turn");
  // The room's last play and nothing else: the pass before it and the own play are gone.
  EXPECT_EQ(Played(2), "Tc");
  EXPECT_EQ(Played(1), "");
  EXPECT_EQ(SignAt(0), "");
  EXPECT_FALSE(IsShown("gerenxinxi_0/user_deal") || IsShown("gerenxinxi_2/user_deal"))
      << "the turn is the local player's";
}

TEST_F(LandLord, ATurnBegunByPushingThePlayerAgainStartsItsClock) {
  BecomeLandlord(Sign::LandLord, {.pushInsteadOfChange = true});
  // Uses up a third of the first turn, so a clock that merely ran on could not show 28 or more at
  // the next one.
  Wait(10);
  PlayByTaps("3d");
  Play(1, "Tc");
  Move(2, Skill::Pass);
  AwaitOwnTurn();
  EXPECT_GE(std::stoi(TextOf("Buttons_Play/time")), 28);
}

TEST_F(LandLord, PlayersWhoMoveBetweenHandsAreDrawnAtTheirNewSeats) {
  SitDown(Sign::LandLord, 1);
  Wait(2.5f);
  const std::string neighbour = Table().At(1)->name();
  Rig().computers = 1;
  RemovePlayer(2);
  // Places are counted from the local player's seat: at seat 2, seat 1 comes to place (1 - 2 + 1)
  // = 0 on the left, and the empty seat 0 to place 2.
  MoveSeat(0, 2);
  EXPECT_EQ(TextOf("gerenxinxi_1/user_name"), kNickname);
  EXPECT_EQ(TextOf("gerenxinxi_0/user_name"), neighbour) << "seat 1 is now on the left";
  EXPECT_FALSE(IsShown("gerenxinxi_2"));

  // From seat 0 the neighbour is drawn at place (0 - 2 + 1 + 3) % 3 = 2, so the two sides change
  // over.
  MoveSeat(1, 0);
  EXPECT_FALSE(IsShown("gerenxinxi_0"));
  EXPECT_TRUE(IsShown("gerenxinxi_2"));
  EXPECT_EQ(TextOf("gerenxinxi_2/user_name"), neighbour);

  Rig().computers = 2;
  TapWhenReady("Button_ready");
  // Either button proves the deal; which of them comes up depends on whose call is first.
  Await("the deal", [this] { return CanTap("Button_Show") || CanTap("Button_One"); });
  Wait(1);
  Save("moved-and-dealt");
  EXPECT_EQ(TextOf("gerenxinxi_2/user_name") + " " + TextOf("gerenxinxi_2/user_card"),
            neighbour + " 17");
  EXPECT_TRUE(IsShown("gerenxinxi_0") && IsShown("gerenxinxi_2"));
  // One tap, one request, however often the seats have changed before.
  EXPECT_EQ(Received(Skill::Ready).size(), 1u);
}

TEST_F(LandLord, WhoStandsUpStillSeesTheOthersAtTheTable) {
  SitDown(Sign::LandLord, 1);
  Wait(2.5f);
  StandUp();
  Save("stood-up");
  // With no seat of one's own, seat s is shown at place s.
  EXPECT_EQ(TextOf("gerenxinxi_1/user_name"), Table().At(1)->name());
  EXPECT_EQ(TextOf("gerenxinxi_2/user_name"), Table().At(2)->name());
  EXPECT_FALSE(IsShown("gerenxinxi_0"));
}

TEST_F(LandLord, AHostedPlayerWhoComesBackOnTurnAnswersItOnce) {
  BecomeLandlord(Sign::LandLord);
  PlayByTaps("3d");
  AwaitTurn(1);
  Tap("Button_Hide");
  Wait(0.5f);
  Tap("Button_Hosting");
  // Hosting was switched on during seat 1's turn, so the client has nothing to answer yet.
  Move(1, Skill::Pass);
  AwaitTurn(2);
  // The turn comes back to the local player while the client is away.
  EXPECT_TRUE(Table().Use(*Table().At(2), Skill::Pass));
  Reconnect();
  AwaitTurn(1);
  // The 3d and one answer after the return.
  EXPECT_EQ(Received(Skill::Play).size(), 2U) << "the table is announced more than once";
}

TEST_F(LandLord, AFarmerIsToldWhenNothingBeatsThePlayAndPassesARocketAtOnce) {
  SitDown(Sign::LandLord, 1);
  // The left neighbour gets the strong hand.
  std::rotate(Rig().decks[0].begin(), Rig().decks[0].begin() + 17, Rig().decks[0].end() - 3);
  TapWhenReady("Button_ready");
  TapWhenReady("Button_Show");
  EXPECT_FALSE(IsShown("Button_Show"));
  EXPECT_EQ(TimesSaid(0, "mingpai"), 1);
  Call(1, 0);
  // Three points make seat 2 the landlord, so Kc Kd jk complete its four kings and its rocket.
  Call(2, 3);
  Play(2, "Ks Kh Kc Kd");
  AwaitOwnTurn();
  Wait(2);
  EXPECT_TRUE(IsShown("no_card"));
  Save("no-card");
  // With nothing to offer, the hint button passes. This is the first of the two passes counted
  // below.
  Tap("Button_Tip");
  Move(1, Skill::Pass);
  Play(2, "JK jk");
  // Seat 1 can move without a tap by the local player in between: nothing beats a rocket, so the
  // client has passed by itself.
  Move(1, Skill::Pass);
  EXPECT_EQ(Received(Skill::Pass).size(), 2U);
}

TEST_F(LandLord, NoticesAreReadWithCare) {
  BecomeLandlord(Sign::LandLord);
  // Posts a notice to the client directly, past the hall and its rules, and steps on so that it is
  // handled before the checks.
  const auto post = [this](auto... fields) {
    PostMainEvent(fields...);
    Step(2);
  };
  // With readings, a count of 3 needs six bytes, three cards and three readings, but four are
  // given. The next notice is whole, but its count of 129 is too long. Neither may be drawn.
  post(MainEvent::Play, uint8_t{1}, 1, 3, cards::Parse("3c 4c 5c 6c"));
  post(MainEvent::Play, uint8_t{0}, 1, 129, ByteList(129, 7));
  EXPECT_EQ(Played(2), "") << "cut short, and too long";
  // The longest count that is read, with card codes that no card has: it must yield no sign for a
  // type.
  post(MainEvent::Play, uint8_t{1}, 1, 128, ByteList(128, 200), ByteList(128, 7));
  EXPECT_EQ(SignAt(2), "");

  const int32_t left = Table().At(2)->id();
  post(MainEvent::GameResult,
       _LAND_LORD_RESULT{2, {{{left, 50, 2}, {Self().id(), 0, 1}, {-1, -50, 0}}}, 10, 5});
  // A gain of 0 is worded as a defeat.
  EXPECT_EQ(TextOf("Text_Win"), "惜败，您输掉 0 金币");
  EXPECT_EQ(TextOf("Text_Up_Money"), "+ 50");
  EXPECT_EQ(TextOf("Text_Down_Money"), "") << "a player who is not there";
  // The local player is the landlord of the hand in play, but the notice names seat 2, and the
  // result follows the notice.
  EXPECT_EQ(PictureOf("Image_Up"), "ddz-dizhu-zuo.png");

  const std::string picture = engine::files::fullPath("theme/portrait_3.png");
  post(MainEvent::HeadReady, PictureKind::ResultHead, left, 1, SizedText{picture});
  post(MainEvent::HeadReady, PictureKind::ResultHead, left, 3, SizedText{picture});
  // The seat's picture goes to the place where seat 2 is drawn, which is place 0.
  post(MainEvent::HeadReady, PictureKind::SeatHead, left, 2, SizedText{picture});
  EXPECT_EQ(PictureOf("Image_head2"), picture);
  EXPECT_EQ(PictureOf("gerenxinxi_0/Image_Head"), picture);
  Save("defeat");
}

}  // namespace
