/*
 * Pushes messages of three kinds and drives the matching banners through simulated time, checking
 * which texts stand on the screen. Messages wait in a queue per kind, and a banner takes its next
 * one when Show runs or the one before has had its time. The queues belong to no scene, so each
 * test pushes first, then shows, then waits.
 */
#include <cmath>

#include "tests/framework/framework_fixture.h"
#include "ui/push_banner.h"
#include "ui/push_info.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Banners = FrameworkFixture;

void Push(PushKind kind, std::string_view text) {
  CPushInfo::getInstance()->AddPushMessage(kind, text);
}

TEST_F(Banners, ShowTheirOwnKindsSideBySide) {
  Push(PushKind::System, "系统将于今晚 24:00 进行例行维护");
  Push(PushKind::Notice, "恭喜 小龙女 在德州扑克赢得 88,000 金币");
  Push(PushKind::WorldChat, "令狐冲：三缺一，快来一起打麻将！");
  // A kind outside the three banners must neither crash nor show, so the counts below stay at 3.
  Push(static_cast<PushKind>(3), "no such kind");
  CUIPushSystem::Show();
  CUIPushNotice::Show();
  CUIPushWorldChat::Show();
  screen_.Wait(2);
  EXPECT_EQ(screen_.ShownTexts().size(), 3u);
  EXPECT_EQ(screen_.Get("Panel_System").position().y, 640 - 58);
  screen_.Save("banners");

  screen_.Wait(2.8f);
  EXPECT_EQ(screen_.ShownTexts().size(), 3u);
  screen_.Wait(1.5f);
  EXPECT_EQ(RunningScene()->childCount(), 1) << "only the ground is left";
}

TEST_F(Banners, ShowMessagesInTurnAndRunALongOneThrough) {
  Push(PushKind::WorldChat, "short");
  CUIPushWorldChat::Show();
  Push(PushKind::WorldChat, std::string(60, 'x'));
  CUIPushWorldChat::Show();
  // The second Show must not cut the first message short: "short" still stands alone after 4.9 s.
  screen_.Wait(4.9f);
  EXPECT_THAT(screen_.ShownTexts(), ElementsAre("short"));

  ASSERT_TRUE(screen_.WaitUntil([this] { return !screen_.ShowsText("short"); }, 0.2f));
  const engine::Node& text = screen_.Get("WorldChatText");
  const float width = text.contentSize().width;
  EXPECT_NEAR(text.position().x, 200, 3);
  // The run takes whole seconds in proportion to the width. A text 1060 wide would give 10 + 2.8 s
  // and come to rest at 530 - 1060 = -530.
  screen_.Wait(std::floor(width / 530 * 5) + 2.8f);
  EXPECT_FLOAT_EQ(text.position().x, 530 - width);
  screen_.Wait(0.4f);
  EXPECT_FALSE(screen_.Find("Panel_WorldChat"));
}

TEST_F(Banners, GoOnWithTheNextMessageAfterBeingHiddenOrLosingTheirScene) {
  for (const char* text : {"one", "two", "three"}) Push(PushKind::System, text);
  CUIPushSystem::Show();
  screen_.Wait(0.5f);
  // Hiding uses up "one", so the next Show goes on with "two" instead of repeating it.
  CUIPushSystem::Hide();
  screen_.Wait(10);
  EXPECT_THAT(screen_.ShownTexts(), IsEmpty());

  CUIPushSystem::Show();
  screen_.Wait(0.5f);
  EXPECT_EQ(screen_.TextOf("SystemText"), "two");

  // The old scene takes the banner with it while "two" is up. Show must build a new one here and
  // go on with "three".
  screen_.Show(engine::create<engine::Scene>());
  CUIPushSystem::Show();
  screen_.Wait(4.5f);
  EXPECT_THAT(screen_.ShownTexts(), ElementsAre("three"));
}

}  // namespace
