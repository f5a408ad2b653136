/*
 * Plays rounds of niu niu from the call for the bank through the choice of multiples and the
 * opening of the hands to the payout, and checks the screen along the way. The helpers turn a
 * place and a widget name into a path such as Panel_Player_3/Label_Gold, and collect the places
 * where something is shown. Moves are given by seat, counted from 0, while the screen is read by
 * place, counted from 1. The fixed deck decides the hands, so with the same calls and multiples
 * the payouts can be worked out. Other tests break into a round by reconnecting, announcing the
 * table again or removing players, and expect it to go on unchanged for those who stay.
 */
#include "core/language.h"
#include "core/main_event_post.h"
#include "games/banker/niuniu/scene_niuniu.h"
#include "tests/support/card_notation.h"
#include "tests/support/card_table/card_table_journey.h"
#include "ui/by_name.h"
#include "ui/table/progress_timer.h"
#include "ui/uicommon.h"

namespace {

using hall::Property;
using hall::Sign;
using hall::Skill;
using testing::ElementsAre;
using testing::IsEmpty;

// A full hand of five cards, all face down.
constexpr char kBacks[] = "?? ?? ?? ?? ??";

/// Seat by seat: niu 9, niu 8, no niu, four of a kind, five faces.
constexpr char kDeck[] =
    "Td 6c 4h 4s 5d Tc Th Ts 6d 2d 9d 9c 9h 8s 7d 3d 3c 3h 3s 8d Kd Kc Qd Jd Jc";

class NiuNiuJourney : public CardTableJourney {
 protected:
  static std::string At(int place, const std::string& widget) {
    return Numbered("Panel_Player_", place, "/" + widget);
  }

  // The hall takes the multiple as an index from 0, so a multiple of 4 is sent as 3. TapMultiple
  // finds its button by the same index.
  void Double(int seat, int multiple) {
    Move(seat, Skill::Bet, hall::Writer().Int32(0).Int32(multiple - 1));
  }
  void TapMultiple(int multiple) { TapWhenReady(Numbered("ListView_Bet/[", multiple - 1, "]")); }
  void AwaitType(int place) {
    Await("a hand's type", [&] { return IsShown(At(place, "Image_Niu")); });
  }

  /// The two pictures that name a place's hand.
  std::string TypeAt(int place) const {
    if (!IsShown(At(place, "Image_Niu"))) return "";
    return PictureOf(At(place, "Image_Niu")) + " " + PictureOf(At(place, "Image_Point"));
  }
  // Goes through the places in rising order, so the expected lists must be sorted by place and not
  // by seat.
  std::vector<int> PlacesWhere(const std::function<bool(int)>& test) {
    std::vector<int> places;
    for (int place = 1; place <= Table().rules().seats; ++place) {
      if (test(place)) places.push_back(place);
    }
    return places;
  }
  std::vector<int> PlacesShowing(const std::string& widget) {
    return PlacesWhere([&](int place) { return IsShown(At(place, widget)); });
  }
  // The ring is the timer around a player who still has to act. It is found by its tag among the
  // children of the place's panel.
  std::vector<int> PlacesWithARing() {
    return PlacesWhere([this](int place) {
      return Get(Numbered("Panel_Player_", place)).childByTag(CProgressTimer::kTag) != nullptr;
    });
  }
};

// Seats 0 to 4 are at the places 3, 4, 5, 1 and 2.
TEST_F(NiuNiuJourney, ARoundRunsFromGrabbingTheBankToThePayout) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  Wait(2.2f);
  EXPECT_EQ(TextOf("Label_Base_Chips"), "100");
  EXPECT_TRUE(IsShown("Image_Time"));
  EXPECT_TRUE(ShowsText(LanguageText("ready")));
  Save("niuniu-waiting");

  Move(1, Skill::Call);
  Move(2, Skill::Pass);
  Move(4, Skill::Call);
  EXPECT_FALSE(IsShown("Image_Time"));
  // Seats 4 and 1 have called and are shown at places 2 and 4. Seat 2 has passed, so only seats 3
  // and 0, at places 1 and 3, still have a ring.
  EXPECT_THAT(PlacesShowing("Label_Grab"), ElementsAre(2, 4));
  EXPECT_THAT(PlacesWithARing(), ElementsAre(1, 3));
  Save("niuniu-grabbing");
  Tap("Button_Grab");
  EXPECT_FALSE(IsShown("Panel_Banker"));
  EXPECT_EQ(Received(Skill::Call).size(), 1u);
  Move(3, Skill::Pass);

  std::vector<int> marked;
  // The condition also records the banker's mark as it jumps between the three who called, adding
  // a place only when it differs from the last one. The wait ends with the first card dealt to the
  // local player.
  Await("the deal", [&] {
    for (const int place : PlacesShowing("Image_Banker")) {
      if (marked.empty() || marked.back() != place) marked.push_back(place);
    }
    return !HandAt(3).empty();
  });
  EXPECT_THAT(marked, testing::SizeIs(testing::AllOf(testing::Ge(11u), testing::Le(15u))));
  EXPECT_THAT(marked, testing::Each(testing::AnyOf(2, 3, 4)));
  EXPECT_EQ(marked.back(), 3);
  EXPECT_EQ(HandAt(3), "Td") << "the banker gets the first card";
  EXPECT_EQ(HandAt(4), "");

  AwaitTurn(0);
  EXPECT_EQ(HandAt(3), "Td 6c 4h 4s 5d");
  // Td, 6c and 4h make 20, and the remaining 4s and 5d make 9.
  EXPECT_EQ(TypeAt(3), "niu.png point_9.png");
  EXPECT_EQ(HandAt(2), kBacks);
  EXPECT_THAT(PlacesWithARing(), ElementsAre(3));
  Save("niuniu-multiples");
  TapMultiple(2);
  EXPECT_FALSE(IsShown("Panel_Buttons"));
  EXPECT_THAT(PlacesShowing("Label_Multiple"), ElementsAre(3));
  EXPECT_EQ(SeatText(3, "Label_Multiple"), "庄家 2 倍");
  // Seats 1 to 4 choose 4, 3, 2 and 1. For seat 1, the banker's 2 times its own 4 gives the 8
  // shown in the label.
  for (const int seat : {1, 2, 3, 4}) Double(seat, 5 - seat);
  EXPECT_EQ(SeatText(4, "Label_Multiple"), "100 X 8");
  EXPECT_EQ(ChipsIn(At(4, "Panel_Chips")), 100);
  Save("niuniu-betting");

  AwaitType(4);
  EXPECT_EQ(HandAt(4), "Tc Th Ts 6d 2d");
  // The opening goes through places 4, 5, 1 and 2, so place 5 is still face down when the type at
  // place 4 appears.
  EXPECT_EQ(HandAt(5), kBacks) << "the hands are opened one by one";
  AwaitType(2);
  EXPECT_EQ(TypeAt(4), "niu.png point_8.png");
  EXPECT_EQ(TypeAt(5), "meiniu.png null.png");
  EXPECT_EQ(TypeAt(1), "zhadan.png null.png");
  EXPECT_EQ(TypeAt(2), "jinniu.png null.png");
  for (const char* voice :
       {"niu/niu9", "niu/niu8", "niu/niu0", "niu/zhadan", "niu/niu12", "niuniu/qingqiangzhuang",
        "niuniu/zhuangjiaqingjiabei", "niuniu/xianjiaqingjiabei"}) {
    EXPECT_EQ(TimesHeard(std::string("sound/") + voice + ".mp3"), 1) << voice;
  }

  Await("the payout", [this] { return SeatText(3, "Label_Gold") != "9000"; });
  Wait(0.95f);
  // The banker's niu 9 doubles what it wins: seat 1 loses 100 x 8 x 2 = 1600 and seat 2 loses 100
  // x 6 x 2 = 1200. Four of a kind wins seat 3 100 x 4 x 4 = 1600, and five faces win seat 4 100 x
  // 2 x 5 = 1000. The banker is left with 2800 - 2600 = 200.
  EXPECT_THAT(GoldOnScreen(), ElementsAre(9200, 7400, 7800, 10600, 10000));
  EXPECT_EQ(TextOf(At(3, "Label_Change_Gold")), "+200");
  Save("niuniu-result");
  Wait(1);
  EXPECT_EQ(TimesHeard("sound/add_chips.wav"), 4);

  Await("the next round", [this] { return CanTap("Button_Grab"); });
  // What was shown of the finished round must be cleared before the next call for the bank.
  for (const char* widget : {"Image_Niu", "Image_Point", "Image_Banker", "Label_Grab",
                             "Label_Multiple", "Panel_Chips"}) {
    EXPECT_THAT(PlacesShowing(widget), IsEmpty()) << widget;
  }
  EXPECT_THAT(PlacesWhere([this](int place) { return !HandAt(place).empty(); }), IsEmpty());
  LeaveWithTheQuestion();
}

TEST_F(NiuNiuJourney, AGrabThatCannotBeSentKeepsItsButtons) {
  Rig().withheldSkills = {Skill::Call};
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  Wait(2.2f);
  Move(1, Skill::Call);
  Move(2, Skill::Pass);
  Move(4, Skill::Call);
  Tap("Button_Grab");
  EXPECT_TRUE(ShowsText(LanguageText("skill_missing")));
  Wait(0.3f);
  Save("niuniu-grab-withheld");
  // The call never reached the hall, which is still waiting for an answer, so the panel has to
  // stay usable.
  EXPECT_TRUE(CanTap("Button_No_Grab")) << "the player may still decline";
  EXPECT_TRUE(Received(Skill::Call).empty());
}

TEST_F(NiuNiuJourney, APlayerWhoComesBackFindsTheRoundAsItStands) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000}, kDeck);
  Move(1, Skill::Pass);
  Move(2, Skill::Call);
  Tap("Button_No_Grab");
  Double(2, 3);
  Double(1, 2);

  Reconnect();
  EXPECT_THAT(PlacesShowing("Image_Banker"), ElementsAre(5));
  EXPECT_EQ(TypeAt(3), "niu.png point_9.png");
  EXPECT_EQ(HandAt(4), kBacks);
  EXPECT_EQ(TypeAt(4), "");
  // The banker in seat 2 chose 3 and seat 1 chose 2, which makes 6. Both were chosen before the
  // connection was lost and must be shown again.
  EXPECT_EQ(SeatText(4, "Label_Multiple"), "100 X 6");
  EXPECT_EQ(ChipsIn(At(4, "Panel_Chips")), 100);
  EXPECT_THAT(PlacesWithARing(), ElementsAre(3));
  TapMultiple(1);

  Wait(1);
  // This time the player returns after the opening has begun, so the hand at place 4 must come
  // back face up with its type.
  Reconnect();
  EXPECT_EQ(HandAt(4), "Tc Th Ts 6d 2d");
  EXPECT_EQ(TypeAt(4), "niu.png point_8.png");
}

TEST_F(NiuNiuJourney, APlayerWhoAskedForTheBankIsNotAskedAgainWhileOthersAnswer) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000}, kDeck);
  Move(1, Skill::Pass);
  TapWhenReady("Button_Grab");
  // Seat 2 has not answered yet, so the call for the bank is still open while the table is
  // announced and joined again.
  AnnounceTableAgain();
  EXPECT_FALSE(IsShown("Panel_Banker")) << "announced again";
  Reconnect();
  EXPECT_FALSE(IsShown("Panel_Banker")) << "come back";
  EXPECT_EQ(Received(Skill::Call).size(), 1u);
}

TEST_F(NiuNiuJourney, AHandSentAgainAfterTheOpeningHasTurnedItStaysFaceUp) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000}, kDeck);
  for (const int seat : {1, 2}) Move(seat, Skill::Pass);
  TapWhenReady("Button_Grab");
  AwaitTurn(0);
  TapMultiple(1);
  for (const int seat : {1, 2}) Double(seat, 1);
  AwaitType(5);
  hall::Element& hand = *Table().Find(hall::ElementKind::Items, 1);
  // Writing the same bytes back sends the hand once more. The copy must not turn the opened cards
  // face down again.
  hand.SetBytes(Property::Items, hand.GetBytes(Property::Items));
  Wait(0.5f);
  EXPECT_EQ(HandAt(4), "Tc Th Ts 6d 2d") << "as a player who comes in now sees it";
}

TEST_F(NiuNiuJourney, MarksAreShownAndWhatIsOutOfRangeDrawsNothing) {
  SitDown(Sign::NiuNiu, {9000, 9000}, kDeck);
  AwaitTurn(0);
  // The table has seats 0 to 4, so these lie just outside both ends and far beyond.
  for (const int32_t seat : {-1, 5, INT32_MAX}) {
    PostMainEvent(MainEvent::WinChips, seat, int32_t{0}, int64_t{100});
    PostMainEvent(MainEvent::LookCards, seat);
  }
  // Posted without its amount, to check that an incomplete event draws nothing.
  PostMainEvent(MainEvent::WinChips, int32_t{0}, int32_t{1});
  hall::Element& hand = Table().Create(hall::ElementKind::Items, 0);
  // Only the last card can be drawn. The others must be skipped without taking it with them, and a
  // hand like this gets no type.
  hand.SetBytes(Property::Items, {54, 99, 200, 254, cards::ParseCard("Ks")});
  Table().Announce(hand);
  Step(3);
  EXPECT_THAT(PlacesWithARing(), ElementsAre(3, 4));
  EXPECT_THAT(PlacesShowing("Image_Fold"), IsEmpty());
  EXPECT_EQ(HandAt(3), "Ks");
  EXPECT_EQ(TypeAt(3), "");

  Table().At(1)->Emit(hall::Cast::Looked);
  Self().SetState(hall::PlayerState::Folded);
  Step(3);
  EXPECT_EQ(PictureOf(At(4, "Image_Fold")), "mark_watch.png");
  EXPECT_EQ(SeatText(3, "Label_qipao"), LanguageText("fold_string"));
  EXPECT_FALSE(IsShown("Panel_Banker"));
}

TEST_F(NiuNiuJourney, APlayerTakenAwayInMidHandLeavesAnEmptySeat) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  for (const int seat : {1, 2, 3, 4}) Move(seat, Skill::Pass);
  TapWhenReady("Button_Grab");
  AwaitTurn(0);
  TapMultiple(2);
  // Gives seat 1 a multiple on the table as well as its cards, so that its removal has both to
  // clear.
  Double(1, 2);
  ASSERT_EQ(HandAt(4), kBacks);
  ASSERT_TRUE(IsShown(At(4, "Label_Multiple")));
  RemovePlayer(1);
  EXPECT_FALSE(IsShown("Panel_Player_4"));
  EXPECT_EQ(HandAt(4), "");
  RemovePlayer(2);
  EXPECT_FALSE(IsShown("Panel_Player_5"));
  EXPECT_EQ(HandAt(5), "");
  Save("niuniu-players-taken-away");
  EXPECT_EQ(SeatText(1, "Label_Name"), Table().At(3)->name());
}

TEST_F(NiuNiuJourney, TheLocalPlayerTakenAwayKeepsNoSeatAndNoButtons) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  for (const int seat : {1, 2, 3, 4}) Move(seat, Skill::Pass);
  Await("the call for the bank", [this] { return CanTap("Button_Grab"); });
  const int seats = Table().rules().seats;
  RemovePlayer(0);
  Save("niuniu-self-taken-away");
  EXPECT_FALSE(CanTap("Button_Grab"));
  EXPECT_FALSE(CanTap("Button_No_Grab"));
  EXPECT_FALSE(IsShown("Image_Message")) << "nobody is asked to grab the bank";
  // The others are looked for by name at all the places, so the check does not depend on where
  // they are shown once the local player is gone.
  std::vector<std::string> names;
  for (int place = 1; place <= seats; ++place) {
    if (IsShown(At(place, "Label_Name"))) names.push_back(TextOf(At(place, "Label_Name")));
  }
  EXPECT_THAT(names, testing::SizeIs(4)) << "the others stay";
  EXPECT_THAT(names, testing::Not(testing::Contains(kNickname)));
  EXPECT_EQ(HandAt(3), "");
}

TEST_F(NiuNiuJourney, TheLocalPlayerTakenAwayFromTheTableForTwoHasNoReadyButton) {
  // Assigning a new rig puts the fields that are not named here back to their defaults.
  Rig() = {.seat = 1};
  EnterTable(Sign::NiuNiuForTwo);
  ASSERT_TRUE(CanTap("Button_Ready"));
  RemovePlayer(1);
  Save("niuniu2-self-taken-away");
  EXPECT_FALSE(CanTap("Button_Ready"));
  EXPECT_FALSE(IsShown("Panel_Player_1"));
  EXPECT_TRUE(IsShown("Panel_Player_2")) << "the other stays";
}

TEST_F(NiuNiuJourney, ATableAnnouncedAgainKeepsItsClockAndOpensHandByHand) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  Wait(2.2f);
  const int clock = std::stoi(TextOf("Image_Time/Label_Time"));
  AnnounceTableAgain();
  // A second may pass while the table is announced, so the clock may read one less, but it must
  // not start afresh.
  EXPECT_THAT(std::stoi(TextOf("Image_Time/Label_Time")),
              testing::AllOf(testing::Le(clock), testing::Ge(clock - 1)));

  for (const int seat : {1, 2, 3, 4}) Move(seat, Skill::Pass);
  TapWhenReady("Button_Grab");
  AwaitTurn(0);
  TapMultiple(2);
  for (const int seat : {1, 2, 3, 4}) Double(seat, 2);
  AwaitType(4);
  AnnounceTableAgain();
  Save("niuniu-announced-again");
  EXPECT_EQ(HandAt(1) + " | " + HandAt(2), std::string(kBacks) + " | " + kBacks)
      << "the opening has not reached them";
  EXPECT_EQ(TypeAt(1) + TypeAt(2), "");
  AwaitType(2);
  // Counted over the whole opening: announcing the table in the middle of it must not repeat a
  // voice for a hand already opened.
  for (const char* voice : {"niu/niu9", "niu/niu8", "niu/niu0", "niu/zhadan", "niu/niu12"}) {
    EXPECT_EQ(TimesHeard(std::string("sound/") + voice + ".mp3"), 1) << voice;
  }
  EXPECT_EQ(HandAt(2), "Kd Kc Qd Jd Jc");
  EXPECT_EQ(Received(Skill::Bet).size(), 1u);
}

TEST_F(NiuNiuJourney, StakesPaidOutStayPaidWhenTheTableIsAnnouncedAgain) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  for (const int seat : {1, 2, 3, 4}) Move(seat, Skill::Pass);
  TapWhenReady("Button_Grab");
  AwaitTurn(0);
  TapMultiple(2);
  for (const int seat : {1, 2, 3, 4}) Double(seat, 2);
  Await("the payout", [this] { return SeatText(3, "Label_Gold") != "9000"; });
  Wait(3);
  // The stakes have been paid but the round has not ended, which is when an announcement could put
  // the chips back on the table.
  ASSERT_EQ(Table().room().Get(Property::GameState), 6) << "the round is still open";
  const auto piles = [this] {
    std::vector<int64_t> chips;
    for (int place = 1; place <= 5; ++place) chips.push_back(ChipsIn(At(place, "Panel_Chips")));
    return chips;
  };
  const std::vector<int64_t> paid = piles();
  // Index 2 is place 3, the local player, who holds the bank as the only one to call for it.
  EXPECT_EQ(paid[2], 0) << "the banker has paid";
  AnnounceTableAgain();
  EXPECT_EQ(piles(), paid);
}

TEST_F(NiuNiuJourney, PlayersWhoMoveBetweenHandsAreDrawnAtTheirNewSeats) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  const std::string mover = Table().At(1)->name();
  // Four computer players less the one removed next, so that the seat at place 2 is free for the
  // move.
  Rig().computers = 3;
  RemovePlayer(4);
  MoveSeat(1, 4);
  EXPECT_FALSE(IsShown("Panel_Player_4"));
  // From seat 1 to seat 4 the player goes from place 4 to place 2. Once the local player sits in
  // seat 1 and is again drawn at place 3, the same player appears at place 1.
  EXPECT_EQ(TextOf(At(2, "Label_Name")), mover);
  MoveSeat(0, 1);
  Save("niuniu-moved");
  EXPECT_EQ(TextOf(At(3, "Label_Name")), kNickname);
  EXPECT_EQ(TextOf(At(1, "Label_Name")), mover) << "the table turns with the local player";
}

TEST_F(NiuNiuJourney, WhoStandsUpStillSeesTheOthersAtTheTable) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  Wait(2.5f);
  StandUp();
  Save("niuniu-stood-up");
  std::vector<std::string> names;
  for (const int place : PlacesShowing("Label_Name"))
    names.push_back(TextOf(At(place, "Label_Name")));
  EXPECT_THAT(names, testing::SizeIs(4));
  EXPECT_THAT(names, testing::Not(testing::Contains(kNickname)));
}

TEST_F(NiuNiuJourney, ThePlayerOppositeAtTheTableForTwoCanBeTakenAway) {
  Rig() = {.seat = 1};
  EnterTable(Sign::NiuNiuForTwo);
  ASSERT_TRUE(IsShown("Panel_Player_2"));
  // The only computer player is about to go, and its seat must stay empty for the check.
  Rig().computers = 0;
  RemovePlayer(0);
  EXPECT_FALSE(IsShown("Panel_Player_2"));
  Save("niuniu2-player-taken-away");
}

TEST_F(NiuNiuJourney, TheHelpAndTheChatCoverTheCardsThatAreDealtWhileTheyAreOpen) {
  SitDown(Sign::NiuNiu, {9000, 9000, 9000, 9000, 9000}, kDeck);
  for (const int seat : {1, 2, 3, 4}) Move(seat, Skill::Pass);
  TapWhenReady("Button_Grab");
  Tap("Button_Chat");
  AwaitDealtUnderTheDialogs(3);
  Save("niuniu-chat-over-the-deal");
  Tap("Panel_ChatSheet/Button_Close");
  Wait(0.3f);
  Tap("Button_Cardtype");
  AwaitDealtUnderTheDialogs(6);
  Save("niuniu-help-over-the-deal");
  // Five hands of five cards: by now the whole deal has gone on under the open help.
  AwaitDealtUnderTheDialogs(25);
  EXPECT_TRUE(IsShown("Panel_Help"));
  AwaitTurn(0);
  Step(2);
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";
  EXPECT_TRUE(CanTap("ListView_Bet/[0]"));
}

TEST_F(NiuNiuJourney, TheTableForTwoWaitsForTheReadyButton) {
  // Seat 0 gets Ad Ac 2d 2c 3d, five small cards that add up to 9. The player in seat 1 gets Ks Qh
  // Ts, which make 30, and 7c 3h, which make 10. The five small cards win.
  Rig() = {.decks = {cards::Parse("Ad Ac 2d 2c 3d Ks Qh Ts 7c 3h")}, .seat = 1};
  EnterTable(Sign::NiuNiuForTwo);
  EXPECT_EQ(TextOf(At(1, "Label_Name")), kNickname);
  Tap("Button_Ready");
  Tap("Button_Ready");
  EXPECT_EQ(TextOf("Button_Ready"), "取消准备") << "a double click is one tap";
  EXPECT_THAT(Received(Skill::CancelReady), IsEmpty());
  // Two taps in quick succession count as one, so the pause is needed for the next tap to
  // withdraw.
  Wait(0.5f);
  Tap("Button_Ready");
  EXPECT_EQ(Received(Skill::CancelReady).size(), 1u);
  Wait(0.5f);
  Save("niuniu2-waiting");
  Wait(12);
  // The clock has run out, but the player is not ready, so it stays on screen at 0 and no round
  // begins.
  EXPECT_EQ(TextOf("Label_Time"), "0");
  EXPECT_TRUE(IsShown("Image_Time"));

  Tap("Button_Cardtype");
  Save("niuniu-help");
  Tap("Panel_Help/Button_Close");
  auto& scene = *uicommon::GetCurrentScene<CSceneNiuNiu>();
  // The card types are shown while the touch is held and go away when it ends.
  for (const auto touch : {engine::TouchEventType::Began, engine::TouchEventType::Ended}) {
    scene.TouchCardType(touch);
    Step(3);
    EXPECT_EQ(IsShown("Panel_Help"), touch == engine::TouchEventType::Began);
  }

  Tap("Button_Ready");
  Tap("Button_Cardtype");
  TapWhenReady("Button_No_Grab");
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";

  EXPECT_FALSE(IsShown("Button_Ready"));
  Await("the multiples", [this] { return IsShown("Panel_Buttons"); });
  Wait(0.5f);
  Save("niuniu2-betting");
  const int64_t gold = Self().gold();
  TapMultiple(2);
  // The gold changes in the hall first, and the wait after it gives the screen time to catch up.
  Await("the payout", [&] { return Self().gold() != gold; });
  Wait(0.95f);
  EXPECT_EQ(TypeAt(1), "douniu.png null.png");
  EXPECT_EQ(TypeAt(2), "wuxiao.png null.png");
  // The computer player holds the bank and picks its own multiple, so the loss is worked out from
  // it: base 100, the player's 2, the banker's multiple, and 5 for the winning hand. A banker's
  // multiple of 3 would cost 3000.
  const int64_t loss = 100 * 2 * Table().At(0)->Get(Property::ItemState) * 5;
  EXPECT_EQ(Self().gold(), gold - loss);
  EXPECT_EQ(TextOf(At(1, "Label_Change_Gold")), std::to_string(-loss));
  Save("niuniu2-result");

  Await("the ready button", [this] { return CanTap("Button_Ready"); });
  EXPECT_EQ(TextOf("Button_Ready"), "准备");
  EXPECT_EQ(HandAt(2), "");
}

}  // namespace
