/*
 * Plays journeys through the lobby as a player would: it signs in, taps widgets by name or posts
 * main events, then compares what the screen shows with what the hall has received. Some tests
 * change the hall's configuration, the rooms or the layout first, because the pages are filled
 * from them. Screens outside the lobby are swapped for callbacks in g_accountScreens, which append
 * to one shared list so that their order can be compared. Taps take effect over later frames,
 * which is why steps, waits and awaits stand between an action and its check.
 */
#include "core/config.h"
#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"
#include "lobby/account_screens.h"
#include "lobby/carry_gold.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/catalogue/room_manage.h"
#include "lobby/catalogue/slot_pages.h"
#include "lobby/pages/scene_lobby.h"
#include "net/game_connect.h"
#include "tests/journeys/lobby/lobby_journey.h"
#include "ui/uicommon.h"

namespace {

using testing::ElementsAre;

// Filled by the callbacks that tests put into g_accountScreens; each entry is one opened screen,
// in order.
std::vector<std::string> g_opened;

class Pages : public LobbyJourney {
 protected:
  // ListMatch adds its index to this base, so the match of index 1 has the id 9001.
  static constexpr int32_t kMatchId = 9000;

  /// Gives Texas hold'em a category of matches, and so categories of two modes.
  static void ListMatch(const char* name, int32_t index, int64_t fee) {
    const GameListRecord match{
        .sign = GameSign::Texas,
        .categoryName = name,
        .categoryIcon = index,
        .gameId = kMatchId + index,
        .gameName = name,
        .terms = {.mode = 3, .playerCount = 3, .maxPlayerCount = 6, .signupGold = fee}};
    // The two prize texts follow the record in the body. The page shows the second as "8000金币",
    // without the rank in front of it.
    CGameManage::CreateInstance()->AddGame(
        match, *MakeBody(SizedText{"第一名 20000金币"}, SizedText{"第二名 8000金币"}));
  }

  // Needs a hall with at least one listing, since front() of an empty list is undefined.
  int32_t FirstGameId() { return Hall()->rooms().listings().front().id; }

  // Reads the amount at the start of the newest carry request. Call it only after a confirmation
  // has been sent, since back() needs an element.
  int64_t LastCarried() { return hall::Reader(Received(hall::Skill::Carry).back().body).Int64(); }
};

TEST_F(Pages, TheBarOpensItsScreensAndHidesThoseOfTheWebWithoutIt) {
  StartAndSignIn();
  // The whole struct is assigned, so entries not named here fall back to their defaults.
  g_accountScreens = {.individualCenter = [] { g_opened.emplace_back("centre"); },
                      .shop = [] { g_opened.emplace_back("shop"); },
                      .prizeShop = [] { g_opened.emplace_back("prizes"); },
                      .bank = [] { g_opened.emplace_back("bank"); }};
  // Three of these buttons pay, and all three lead to the shop; hence "shop" three times in a row
  // below.
  for (const char* button : {"Image_Head", "Button_Pay", "Button_Pay1", "Button_Pay2",
                             "Button_Exchange", "Button_Bank"}) {
    Tap(button);
  }
  EXPECT_THAT(g_opened, ElementsAre("centre", "shop", "shop", "shop", "prizes", "bank"));
  EXPECT_FALSE(IsShown("Button_WorldChat"));

  // The switch changes while the lobby is already up, so the test goes into a category and back
  // before it looks at the buttons.
  CConfig::SetValue("openweb", 0);
  Tap(kTexasTile);
  Tap("Button_back");
  for (const char* button :
       {"Button_Activity", "Button_Member", "Button_Other_Web", "Button_Exchange"}) {
    EXPECT_FALSE(IsShown(button)) << button;
  }
  EXPECT_TRUE(CanTap("Button_Bank"));
}

TEST_F(Pages, OnlyTheFirstLobbyOfALoginHasPopUps) {
  Hall()->web().configuration()["pop_quest"] = 1;
  device().wifi = false;
  Start();
  // Has to be set before the sign-in, because the first lobby opens the activities without a tap.
  g_accountScreens.activities = [] { g_opened.emplace_back("activities"); };
  SignIn();
  EXPECT_TRUE(Says("wifi_tip"));
  Tap("Button_OK");
  Tap(kTexasTile);
  Tap("Button_back");
  Wait(1);
  EXPECT_FALSE(Says("wifi_tip"));
  // Still one entry after the second visit, while the games and the gold below were asked for once
  // per visit.
  EXPECT_THAT(g_opened, ElementsAre("activities"));
  EXPECT_EQ(Received(hall::Command::ListGames).size(), 2u);
  EXPECT_EQ(Received(hall::Command::RefreshGold).size(), 2u);
}

TEST_F(Pages, QuickChangesOfGoldAddUpInOneTip) {
  StartAndSignIn();
  const auto tipAfter = [this](int64_t gold) {
    ::Self()->SetGold(gold);
    Step(2);
    EXPECT_EQ(TextOf("Panel_UserInfo/Label_Gold"), std::to_string(gold));
    return TextOf("Panel_Tip_Gold/Label_Gold");
  };
  EXPECT_EQ(tipAfter(100'500), "+500");
  // The balance rose by only 200 this time, but the first tip was still up, so 500 and 200 are
  // shown as one sum.
  EXPECT_EQ(tipAfter(100'700), "+700");
  EXPECT_TRUE(IsShown("Panel_Tip_Gold/Label_Gold"));
  Wait(2);
  EXPECT_FALSE(IsShown("Panel_Tip_Gold/Label_Gold"));
  // The earlier tip has gone, so the sum starts again: from 100700 down to 0.
  EXPECT_EQ(tipAfter(0), "-100700");
  // A rise from 0 to 50 leaves the tip's text empty; it is not added to the loss before it.
  EXPECT_EQ(tipAfter(50), "");
}

TEST_F(Pages, ASignOfTwoModesHasAGamePageAndItsMatchesLeadToATable) {
  StartAndSignIn();
  g_accountScreens.matchEntry = [](int32_t id) { g_opened.push_back(std::to_string(id)); };
  ListMatch("免费体验赛", 0, 0);
  ListMatch("六人快速赛", 1, 5000);
  Tap(kTexasTile);
  Tap("Button_mtt");
  EXPECT_TRUE(Says("mtt_closed")) << "an entrance that is not open says so";
  Wait(0.5f);
  Save("game-page");
  Tap("Button_game");
  EXPECT_EQ(TextOf("Button_1/Label_Name"), "初级场");
  Tap("Button_back");
  Tap("Button_sng");
  // A fee of 0 is shown as a word, any other fee here as its number.
  EXPECT_EQ(TextOf("ListView_Room/[0]/Label_Signup_Gold"), "免费");
  EXPECT_EQ(TextOf("ListView_Room/[1]/Label_Signup_Gold"), "5000");
  EXPECT_EQ(TextOf("ListView_Room/[1]/Label_Second"), "8000金币");
  Save("room-sng");

  Tap("Button_Help");
  Save("sng-help");
  Tap("Button_Close");
  Tap("Button_Cost_Help");
  Save("sng-cost");
  Tap("Panel_Cost_Help");
  Tap("ListView_Room/[1]/Button_Signup");
  // The second row is the match of index 1, and 9000 + 1 is the id handed to the entry.
  EXPECT_THAT(g_opened, ElementsAre("9001"));

  // The callback above only notes the id, so the way to a table goes through a game that the hall
  // really lists.
  CGameConnect::CreateInstance()->EnterGame(FirstGameId());
  TapWhenReady("Button_OK");
  Await("the table", [this] { return IsAtTable(); });
}

TEST_F(Pages, TheRoomListPageLetsThePlayerPickATableAndComeBack) {
  // Written before the start. With this file in the data folder, confirming the gold leads to a
  // page of rooms; in the chat test below the same steps end at a table.
  DataFolder().Write("SceneRoomList.json", "");
  StartAndSignIn();
  ChooseRoom(hall::Sign::Texas);
  TapWhenReady("Button_OK");
  Wait(1);
  Save("room-list");
  // The tag holds the room's id. It is read before the tap, while the page is still there.
  const int room = Get("Image_Room_3").tag();
  Tap("Image_Room_3");
  Await("the table", [this] { return IsAtTable(); });
  EXPECT_EQ(Table().roomId(), room);

  UseSelfSkill(Skill::LeaveRoom);
  TapWhenReady("Button_Quit_Game");
  EXPECT_TRUE(CanTap("Panel_Buttons/Button_0"));
}

TEST_F(Pages, TheLobbyListsGamesAndPagesOfRooms) {
  StartAndSignIn();
  // The panels are switched by hand, since this layout opens on the categories and not on the list
  // of games.
  Get("ListView_Category").setVisible(false);
  Get("Panel_Games").setVisible(true);
  PostMainEvent(MainEvent::LobbyModeChosen, GameSign::Texas, SizedText{"新手场"});
  Wait(1);
  EXPECT_EQ(TextOf("ListView_Game/[0]/Label_LeastGold"), "2000");
  Save("game-list");
  Tap("ListView_Game/[0]");
  TapWhenReady("Button_OK");
  Await("the rooms", [this] { return CanTap("Image_Room_0"); });

  // Each room is given 4, 4 and 1, which the page shows as "4/4" and "游戏中". The event afterwards
  // makes the page read the rooms again.
  for (int32_t id = 1; id <= 3; ++id) CRoomManage::CreateInstance()->AddRoom({id, 4, 4, 1});
  PostMainEvent(MainEvent::RoomListReady);
  Wait(1);
  EXPECT_EQ(TextOf("Image_Room_0/Label_Player_Count"), "4/4");
  EXPECT_EQ(TextOf("Image_Room_0/Label_State"), "游戏中");
  EXPECT_EQ(TextOf("Label_Room_Page"), "1/2");
  Wheel("ListView_Room", 1);
  EXPECT_EQ(TextOf("Label_Room_Page"), "2/2");

  PostMainEvent(MainEvent::EnterLobby);
  Wait(1);
  // Entering the lobby does not bring the tiles back at once; the player first has to quit the
  // game and go back.
  EXPECT_FALSE(CanTap(kTexasTile));
  Tap("Button_Quit_Game");
  Tap("Button_back");
  TapWhenReady(kTexasTile);
  EXPECT_TRUE(CanTap("Panel_Buttons/Button_0"));
}

TEST_F(Pages, OtherLayoutsOfTheLobbyAreFilledToo) {
  StartAndSignIn();
  auto* lobby = uicommon::GetCurrentScene<CSceneLobby>();
  engine::Node* panel = Find("Panel_Lobby");
  // The order matters: the new widget is not in the tree yet, so Get still finds the old one by
  // the shared name, and the old one leaves before the new one joins.
  const auto replace = [&](const char* name, engine::Widget* other) {
    other->setContentSize(Get(name).contentSize());
    other->setName(name);
    Get(name).removeFromParent();
    panel->addChild(other);
  };

  // No slot in this layout fits the pattern, so there is none to take and the page view is left
  // without pages.
  SlotPages withoutSlots(Get<engine::PageView>("ListView_Category"), "publish/Room_Info.json",
                         "Panel_%d");
  EXPECT_EQ(withoutSlots.TakeSlot(), nullptr);
  EXPECT_EQ(Get<engine::PageView>("ListView_Category").pageCount(), 0);

  replace("ListView_Category", engine::create<engine::Panel>());
  lobby->RefreshCategoryList();
  // The second refresh must replace the tiles of the first; otherwise two tiles of the same name
  // would be found.
  lobby->RefreshCategoryList();
  Step();
  EXPECT_EQ(FindAll(kTexasTile).size(), 1u);
  EXPECT_TRUE(CanTap(kTexasTile));

  // From here on the category list is missing altogether, and showing a category has to work
  // without it.
  Get("ListView_Category").removeFromParent();
  replace("ListView_Room", engine::create<engine::ListView>());
  lobby->ShowCategory(GameSign::Baccarat);
  Step();
  Tap("ListView_Room/[1]/Button_Signup");
  EXPECT_EQ(TextOf("Label_Min_Gold"), "10000");
}

TEST_F(Pages, CarryGoldStartsHalfWayAndCanTopUpByItself) {
  using Mode = CarryGoldRequest::Mode;
  StartAndSignIn();
  // The slider runs from the least to the smaller of gold and limit. The first case gives 200 to
  // 1000, so the middle is 600. The second starts at the 800 already carried: 600 of 800 steps, or
  // 75 percent. In the third both ends are 200, which must not divide by zero. The fourth would
  // overflow 64 bits if the amount were multiplied by a percentage.
  const struct {
    CarryGoldRequest request;
    int64_t amount;
    int percent;
  } cases[] = {
      {{.gold = 1000, .current = 0, .least = 200, .limit = 5000}, 600, 50},
      {{.gold = 9000, .current = 800, .least = 200, .limit = 1000, .mode = Mode::TopUp}, 800, 75},
      {{.gold = 200, .current = 0, .least = 200, .limit = 5000}, 200, 0},
      {{.gold = INT64_MAX, .least = 0, .limit = INT64_MAX - 1}, INT64_MAX / 2, 50},
  };
  for (const auto& expected : cases) {
    CSceneCarryGold::Show(expected.request);
    EXPECT_EQ(Get<engine::Slider>("Slider_Gold").percent(), expected.percent);
    TapWhenReady("Button_OK");
    EXPECT_EQ(LastCarried(), expected.amount);
  }

  ChooseRoom(hall::Sign::Texas);
  TapWhenReady("CheckBox_AutoGold");
  Tap("Button_Close");
  EXPECT_EQ(Received(hall::Command::QuitGame).size(), 1u);
  // Closing the window quits the game and carries nothing, so the count is still that of the
  // cases.
  EXPECT_EQ(Received(hall::Skill::Carry).size(), std::size(cases));

  // The box was ticked above, so a top-up asks nothing and takes the middle of 400 and 1000.
  CSceneCarryGold::Show({.gold = 1000, .least = 400, .limit = 5000, .mode = Mode::TopUp});
  Step(2);
  EXPECT_FALSE(Find("Slider_Gold"));
  EXPECT_EQ(LastCarried(), 700);
  Tap("Button_0");
  EXPECT_TRUE(Get<engine::CheckBox>("CheckBox_AutoGold").isSelected());
}

TEST_F(Pages, AFullCategoryAndAGameWithoutATableSaySo) {
  StartAndSignIn();
  CGameManage::CreateInstance()->AddGame(
      {.sign = GameSign::Texas, .categoryName = "满员场", .categoryIcon = -1, .gameId = kMatchId},
      *MakeBody());
  AllowMiss("Button_4");
  ChooseRoom(hall::Sign::Texas);
  EXPECT_TRUE(Says("room_full"));
  // A full category is refused before any request goes to the hall.
  EXPECT_TRUE(Received(hall::Command::EnterGame).empty());
  Tap("Button_OK");

  ChooseSign(GameSign{4670});
  PostMainEvent(MainEvent::EnterRoom);
  Step(2);
  EXPECT_TRUE(Says("no_game_config"));
  EXPECT_TRUE(IsShown("Panel_Buttons"));
}

TEST_F(Pages, ChatWaitsForTheEndOfAHandAndTheSystemDoesNot) {
  StartAndSignIn();
  // The banners below are pushed once, so the client must be connected to the message server
  // first.
  AwaitMessageServer();
  ChooseRoom(hall::Sign::Texas);
  TapWhenReady("Button_OK");
  // There is no room until the table is up, hence the null check before its state is read.
  Await("a hand", [] { return FindRoom() && FindRoom()->GetGameState() != 0; });
  Hall()->messages().Push(hall::Banner::WorldChat, "大家好");
  Hall()->messages().Push(hall::Banner::System, "即将维护");
  Wait(2);
  EXPECT_TRUE(ShowsText("即将维护"));
  EXPECT_FALSE(ShowsText("大家好"));

  UseSelfSkill(Skill::LeaveRoom);
  TapWhenReady("Button_back");
  Await(
      "the held message", [this] { return ShowsText("大家好"); }, 1);
}

TEST_F(Pages, AFriendRequestIsAnsweredOnlyByAYes) {
  StartAndSignIn();
  // Cancel comes first; the single request at the end shows that only one of the two answers
  // reached the hall.
  for (const char* answer : {"Button_Cancel", "Button_OK"}) {
    PostMainEvent(MainEvent::RequestFriend, int32_t{77}, SizedText{"阿花"});
    Step();
    EXPECT_TRUE(ShowsText("阿花 请求"));
    TapWhenReady(answer);
  }
  const auto sent = Received(hall::Command::AddFriend);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(hall::Reader(sent.front().body).Int32(), 77);
}

}  // namespace
