// What the hub does by itself about the main events that take the player between pages, and about
// the boxes that the connection asks for.

#include "app/main_event.h"
#include "core/main_event_post.h"
#include "core/message_kind.h"
#include "engine/scene/director.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/pages/room_pages.h"
#include "lobby/pages/scene_lobby.h"
#include "tests/journeys/lobby/lobby_journey.h"
#include "ui/message_wait.h"
#include "ui/uicommon.h"

namespace {

class HubPages : public LobbyJourney {
 protected:
  /// A category of one game of this mode, which decides the sign's page.
  static void List(GameSign sign, const char* category, int32_t mode) {
    // Counts on across calls, so that each listed game gets an id of its own, from 7001 upwards,
    // even under the same sign.
    static int32_t gameId = 7000;
    CGameManage::CreateInstance()->AddGame(
        {.sign = sign,
         .categoryName = category,
         .gameId = ++gameId,
         .gameName = category,
         .terms = {.mode = mode, .maxPlayerCount = 4, .signupGold = -1}},
        *MakeBody());
  }

  engine::Scene* Running() const { return engine::director().runningScene(); }

  template <typename... Payload>
  void Post(MainEvent id, const Payload&... payload) {
    // A posted event is not handled within the call; the two steps let the hub take it and change
    // the scene before the test looks.
    PostMainEvent(id, payload...);
    Step(2);
  }
};

TEST_F(HubPages, AfterAGameTheModeOfTheGameLeftChoosesThePage) {
  // Nobody signs in here, so the catalogue holds just the games that the test lists itself.
  Start();
  List(GameSign::Texas, "新手场", 0);
  Post(MainEvent::EnterRoomMode, int32_t{3});
  EXPECT_TRUE(uicommon::GetCurrentScene<CSceneLobby>()) << "one sign always leads to the lobby";

  List(GameSign::NiuNiu, "新手场", 0);
  ChooseSign(GameSign::NiuNiu);
  // The order of the rows matters, as each starts from the page that the one before left. Mode 2
  // keeps the page of mode 1, and 3 changes it. Then 7 and -1, which have no page of their own
  // here, keep the page of 3, until 0 changes it back.
  const struct {
    int32_t mode;
    bool general;
    bool sitAndGo;
    bool sameScene;
  } cases[] = {
      {1, true, false, false}, {2, true, false, true}, {3, false, true, false},
      {3, false, true, true},  {7, false, true, true}, {-1, false, true, true},
      {0, true, false, false},
  };
  for (const auto& expected : cases) {
    engine::Scene* before = Running();
    Post(MainEvent::EnterRoomMode, expected.mode);
    EXPECT_EQ(uicommon::GetCurrentScene<CSceneRoomGeneral>() != nullptr, expected.general)
        << expected.mode;
    EXPECT_EQ(uicommon::GetCurrentScene<CSceneRoomSNG>() != nullptr, expected.sitAndGo)
        << expected.mode;
    EXPECT_EQ(Running() == before, expected.sameScene) << expected.mode;
  }
}

// The page follows from all the modes listed under a sign: Texas has 1 and 3 and gets the page
// that offers both, FiveCard has 3 alone and gets the sit-and-go page. NiuNiu comes last, so that
// there is an open page that must stay.
TEST_F(HubPages, ASignOpensThePageThatItsModesAskFor) {
  Start();
  List(GameSign::Texas, "新手场", 1);
  List(GameSign::Texas, "坐满即玩", 3);
  List(GameSign::NiuNiu, "锦标赛", 4);
  List(GameSign::FiveCard, "快速赛", 3);

  CMainEvent::EnterCategory(GameSign::Texas);
  Step(2);
  EXPECT_TRUE(uicommon::GetCurrentScene<CSceneGamePage>()) << "modes 1 and 3";
  CMainEvent::EnterCategory(GameSign::FiveCard);
  Step(2);
  EXPECT_TRUE(uicommon::GetCurrentScene<CSceneRoomSNG>());
  engine::Scene* before = Running();
  CMainEvent::EnterCategory(GameSign::NiuNiu);
  Step(2);
  EXPECT_EQ(Running(), before) << "a sign of mode 4 opens nothing";
}

TEST_F(HubPages, OnlyALeftRoomEndsTheGameAndOnlyBoxesOfAKnownKindAndFittingTextShow) {
  StartAndSignIn();
  ChooseSign(GameSign::Texas);
  // Both results take the overlay down, but just one of them may end the game, hence the single
  // QuitGame after two events.
  for (const int32_t result : {1, 0}) {
    CUIMessageWait::Show("请稍候", "wait_for_exit", CUIMessageWait::kNoTimeOut);
    Post(MainEvent::ExitRoom, result, int32_t{0});
    EXPECT_FALSE(ShowsText("请稍候")) << result;
  }
  Step(4);
  EXPECT_EQ(Received(hall::Command::QuitGame).size(), 1u);

  // One byte and 42 characters of three bytes make 127 exactly, the longest text that fits; the b
  // added below makes it 128.
  std::string fits = "a";
  while (fits.size() < 127) fits += "满";
  // The payload is posted by its type, and a bare nullptr would not have the type of a callback.
  const MessageCallback none = nullptr;
  const struct {
    MessageKind kind;
    std::string text;
    bool shown;
  } cases[] = {
      {MessageKind::Tip, fits + "b", false},
      {static_cast<MessageKind>(3), "未知的框", false},
      {MessageKind::Tip, fits, true},
  };
  // The two boxes that must not show come first, so that no box is open yet when they are checked.
  for (const auto& expected : cases) {
    PostMainEvent(MainEvent::MessageBox, expected.kind, none, SizedText{expected.text});
    Wait(1);
    EXPECT_EQ(ShowsText(expected.text), expected.shown) << expected.text;
  }
}

}  // namespace
