/*
 * Checks when timers fire by running frames of chosen length, so the result does not depend on the
 * clock. Callbacks leave a frame number or a word in the stage's log, and the order of the words
 * is the order of the calls.
 */
#include "tests/engine/stage.h"

namespace engine {
namespace {

using SchedulerTest = Stage;

TEST_F(SchedulerTest, CallsComeAtTheirFrames) {
  const struct {
    float interval;
    int repeat;
    float delay;
    std::vector<int> frames;
    const char* rule;
  } kCases[] = {
      {0.5f, 2, 0, {30, 60, 90}, "repeat count r runs r + 1 times"},
      {1, Scheduler::kForever, 0, {60, 120, 180}, "no drift"},
      {0.5f, 1, 0.1f, {6, 36}, "the delay stands for the first interval"},
      {0, 2, 0, {1, 2, 3}, "interval 0 is every frame"},
      {0.005f, 3, 0, {1, 1, 1, 2}, "calls that are overdue are made up"},
  };
  for (const auto& c : kCases) {
    std::vector<int> frames;
    int now = 1;
    const auto record = [&](float) { frames.push_back(now); };
    // The shared key lets a pass replace the endless timer of the pass before, whose callback
    // refers to locals that are gone. At 1/60 s a frame, interval 0.005 fits three times into
    // frame 1 (0.0167 s), and the fourth call, due at 0.02 s, comes in frame 2.
    scene().schedule("timer", c.interval, record, c.repeat, c.delay);
    for (; now <= 180; ++now) frame(1.0f / 60);
    EXPECT_EQ(frames, c.frames) << c.rule;
  }
}

TEST_F(SchedulerTest, AKeyReplacesItsTimerAndNodesKeepTheirOwn) {
  Node* row = add(scene());
  row->scheduleOnce("deal", 1, note("row"));
  scene().scheduleOnce("deal", 1, note("replaced"));
  scene().scheduleOnce("deal", 2, note("scene"));
  scene().scheduleOnce("", 3, note("one"));
  scene().scheduleOnce("", 3, note("two"));
  play(3);
  EXPECT_EQ(takeLog(), "row scene one two");

  row->scheduleOnce("deal", 1, note("row"));
  scene().scheduleOnce("deal", 1, note("scene"));
  scene().unscheduleAll();
  play(1);
  EXPECT_EQ(takeLog(), "row");
}

TEST_F(SchedulerTest, ACallbackMayCancelRenewOrRemoveAnything) {
  Node* node = add(scene());
  Node* other = add(scene());
  node->scheduleOnce("step", 1, [&] {
    EXPECT_FALSE(node->isScheduled("step"));
    node->unschedule("doomed");
    node->schedule("step", 0.25f, [&](float) {
      note("renewed")();
      scene().removeAllChildren();
    });
  });
  node->schedule("doomed", 1, note("doomed"));
  other->scheduleOnce("", 2, note("other"));
  frame(1);
  // The renewed timer is due four times in this second, but its first call removes the node, and
  // with it "other", which falls due in the same frame.
  frame(1);
  EXPECT_EQ(takeLog(), "renewed");
  EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(SchedulerTest, TimersWaitWhilePausedOrOffTheScene) {
  const RefPtr<Node> node = add(scene());
  node->scheduleOnce("", 1, note("due"));
  frame(0.5f);
  node->pause();
  frame(5);
  node->removeFromParent(false);
  frame(5);
  // No resume() is needed: joining the scene sets the timer going again, with 0.5 s of its second
  // already spent.
  scene().addChild(node);
  frame(0.4f);
  EXPECT_EQ(takeLog(), "");
  frame(0.1f);
  EXPECT_EQ(takeLog(), "due");
}

}  // namespace
}  // namespace engine
