/*
 * Checks the scene tree by changing it at awkward moments: transforms and inherited colour first,
 * then scene changes, entries and exits, components, and the order of work within a frame. Hooks
 * and notes write to the stage's log, which is compared as one string, so both the order of calls
 * and their number count. Scene changes are queued and take effect in a frame, hence the frame()
 * between a change and its check.
 */
#include "engine/actions/actions.h"
#include "engine/io/ui_thread.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

/// Runs the test's code at the turning points of its life, before its base does.
template <class Base>
struct Hooked : Base {
  void onEnter() override {
    if (entering) entering();
    Base::onEnter();
  }
  void onExit() override {
    if (exiting) exiting();
    Base::onExit();
  }

  std::function<void()> entering;
  std::function<void()> exiting;
};

// Its command fails the test if it is ever executed, while its callback must run even in a frame
// without pixels, placed by `order`.
struct Ticker : Node {
  void draw(Renderer& renderer, const Mat4&, bool) override {
    renderer.addCommand([] { ADD_FAILURE() << "nothing is being rasterised"; });
    renderer.addFrameCallback(tick, order);
  }

  std::function<void()> tick;
  float order = 0;
};

using NodeTest = Stage;

TEST_F(NodeTest, TurnsAndScalesAboutItsAnchor) {
  Node* parent = add(scene());
  parent->setPosition(100, 50);
  parent->setScale(2);
  Node* node = add(*parent);
  node->setContentSize({40, 20});
  node->setAnchor(kAnchorCentre);
  node->setPosition(30, 30);
  node->setRotation(90);

  // (20, 10) is the anchor itself, so turning leaves it in place: 100 + 2 * 30 = 160 and 50 + 2 *
  // 30 = 110.
  EXPECT_THAT(node->toWorld({20, 10}), IsAt(160, 110));
  EXPECT_THAT(node->toWorld({40, 10}), IsAt(160, 70)) << "clockwise, the right edge points down";
  EXPECT_THAT(node->toLocal({160, 70}), IsAt(40, 10));
  // Turned and doubled, the box is 40 wide and 80 tall about (160, 110). Unturned it would hold
  // (195, 110) and not (160, 145).
  EXPECT_THAT(node->worldBoundingBox().origin, IsAt(140, 70));
  EXPECT_TRUE(node->containsPoint({160, 145}));
  EXPECT_FALSE(node->containsPoint({195, 110}));
  node->setScale(0);
  // A scale of 0 cannot be inverted, and such a node contains no point.
  EXPECT_FALSE(node->containsPoint({160, 110}));
}

TEST_F(NodeTest, ColourAndOpacityReachChildrenUnlessHeldBackAndDecorationsAlways) {
  Node* parent = add(scene());
  parent->setOpacity(128);
  parent->setColor({255, 128, 0});
  Node* child = add(*parent);
  child->setOpacity(128);
  Node* decoration = create<Node>();
  parent->addDecoration(decoration);
  // 128 * 128 / 255 is 64, rounded down.
  EXPECT_EQ(child->displayedOpacity(), 64);
  EXPECT_EQ(child->displayedColor(), Color3B(255, 128, 0));

  parent->setCascadeColor(false);
  parent->setCascadeOpacity(false);
  parent->setOpacity(10);
  EXPECT_EQ(child->displayedOpacity(), 128);
  EXPECT_EQ(child->displayedColor(), kWhite);
  EXPECT_EQ(decoration->displayedOpacity(), 10);

  parent->removeAllChildren();
  // A decoration is not among the children, so removing them all leaves it running.
  EXPECT_TRUE(decoration->isRunning());
}

TEST_F(NodeTest, ScenesChangeBetweenFramesAndAKeptNodeMovesOn) {
  // The reference keeps the banner alive when the old scene goes.
  const RefPtr<Node> banner = add(scene());
  banner->runAction(act::delay(9));
  Scene* old = &scene();
  add<Hooked<Node>>(*old)->exiting = [old] { EXPECT_EQ(director().runningScene(), old); };
  Scene* next = create<Scene>();
  add<Hooked<Node>>(*next)->entering = [&] {
    EXPECT_EQ(director().runningScene(), next);
    // The old scene has already been taken apart when the next one enters, so the banner is free
    // to be added.
    EXPECT_EQ(banner->parent(), nullptr);
    scene().addChild(banner);
  };

  director().replaceScene(next);
  EXPECT_EQ(director().runningScene(), old);
  frame();
  EXPECT_EQ(banner->scene(), next);
  EXPECT_TRUE(banner->isRunning());
  EXPECT_EQ(banner->runningActionCount(), 0);
  // The next scene, its hooked child and the banner; the old scene is gone.
  EXPECT_EQ(Node::liveCount(), 3);
}

TEST_F(NodeTest, APushedSceneHoldsTheOneBelowUntilItIsPopped) {
  scene().scheduleOnce("", 1, note("below"));
  director().pushScene(create<Scene>());
  frame();
  // Twice the timer's delay passes, but the scene below does not count it: after the pop it still
  // needs its second.
  play(2);
  EXPECT_EQ(takeLog(), "");
  director().popScene();
  frame();
  play(1);
  EXPECT_EQ(takeLog(), "below");
  EXPECT_FALSE(director().hasEnded());
  director().popScene();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(NodeTest, EntriesAndExitsMayRearrangeTheTreeAndComeOnceEach) {
  Node* panel = create<Node>();
  auto* first = add<Hooked<Node>>(*panel);
  auto* dropped = add<Hooked<Node>>(*panel);
  auto* late = create<Hooked<Node>>();
  dropped->entering = note("dropped");
  late->entering = note("enter");
  late->exiting = [&] {
    note("exit")();
    late->removeFromParent();
  };
  // Both changes come while the panel is entering its children: `dropped` must not be entered any
  // more, and `late` only once.
  first->entering = [&] {
    dropped->removeFromParent();
    panel->addChild(late);
  };
  scene().addChild(panel);
  panel->removeFromParent();
  EXPECT_EQ(takeLog(), "enter exit");
  EXPECT_THAT(panel->children(), testing::ElementsAre(first));
}

TEST_F(NodeTest, AComponentFollowsItsNodeOnAndOffTheScene) {
  const RefPtr<Hooked<Component>> body = create<Hooked<Component>>();
  body->entering = note("enter");
  body->exiting = note("exit");
  Node* node = create<Node>();
  node->setComponent("body", body);
  scene().addChild(node);
  node->removeFromParent();
  EXPECT_EQ(takeLog(), "enter exit");
  frame();
  // The body outlives its node through the reference, and must not keep a pointer to the freed
  // owner.
  EXPECT_EQ(body->owner(), nullptr);
}

TEST_F(NodeTest, FramesWithoutPixelsStillRunAllLogicUnlessTheAnimationIsStopped) {
  Ticker* late = add<Ticker>(scene());
  late->tick = note("late");
  late->order = 9999;
  auto* notification = create<Ticker>();
  notification->tick = note("notification");
  director().setNotificationNode(notification);
  runOnUiThread(note("queued"));

  director().stopAnimation();
  frame();
  // Stopped animation holds back the queued call as well; it runs in the first frame after the
  // start.
  EXPECT_EQ(takeLog(), "");
  director().startAnimation();
  frame();
  // Queued calls come before the frame callbacks, and those run by rising order, 0 before 9999.
  EXPECT_EQ(takeLog(), "queued notification late");
}

}  // namespace
}  // namespace engine
