/*
 * Sends touches and named events through the director's dispatcher and reads from a log who
 * received them. Pads claim a touch that begins on them and log its later course, so a tap yields
 * the names of its takers from the top down. The later tests remove nodes, listeners and
 * subscriptions while a touch or an event is under way.
 */
#include "tests/engine/stage.h"

namespace engine {
namespace {

class InputTest : public Stage {
 protected:
  /// A square of 100 that logs the touches on it.
  Node* pad(Node& parent, const std::string& name, bool swallows = true) {
    Node* node = add(parent);
    node->setContentSize({100, 100});
    // Beginning logs nothing. The claim also needs a current camera, which the dispatcher has to
    // set for the call.
    const auto began = [node](const Touch& touch) {
      return Camera::current() && node->containsPoint(touch.location);
    };
    node->addTouchListener(
        {began, note(name + ":moved"), note(name), note(name + ":cancelled"), swallows});
    return node;
  }

  std::string tap(Vec2 at = {50, 50}) {
    events_.touchBegan(at);
    events_.touchEnded(at);
    return takeLog();
  }

  EventDispatcher& events_ = director().events();
};

TEST_F(InputTest, TheTopmostShownNodeTakesTheTouch) {
  Node* parent = pad(scene(), "parent");
  Node* child = pad(*parent, "child");
  Node* cover = pad(scene(), "cover");
  EXPECT_EQ(tap(), "cover");
  EXPECT_EQ(tap({150, 50}), "");
  cover->setZOrder(-1);
  EXPECT_EQ(tap(), "child");
  // A negative order puts a child behind its own parent.
  child->setZOrder(-1);
  EXPECT_EQ(tap(), "parent");
  parent->pause();
  EXPECT_EQ(tap(), "child");
  // Hiding the parent takes the child out too, whereas pausing it left the child touchable.
  parent->setVisible(false);
  EXPECT_EQ(tap(), "cover");
  parent->setVisible(true);
  cover->setGlobalZOrder(1);
  EXPECT_EQ(tap(), "cover");
  // Glass does not swallow, so the touch goes on to the cover beneath.
  pad(*cover, "glass", false);
  EXPECT_EQ(tap(), "glass cover");
  EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(InputTest, WhatIsClippedAwayCannotBeTouched) {
  Node* view = add(scene());
  view->setContentSize({100, 40});
  view->setClipsToBounds(true);
  pad(*view, "row");
  EXPECT_EQ(tap({50, 30}), "row");
  // Inside the row, which is 100 tall, but above the 40 that its view lets through.
  EXPECT_EQ(tap({50, 50}), "");
}

TEST_F(InputTest, AClaimFollowsTheFingerUntilItsNodeLeaves) {
  Node* node = pad(scene(), "pad");
  events_.touchBegan({50, 50});
  events_.touchMoved({500, 500});
  // A second beginning without an end cancels the first claim.
  events_.touchBegan({50, 50});
  EXPECT_EQ(takeLog(), "pad:moved pad:cancelled");
  node->removeFromParent();
  frame();
  events_.touchEnded({50, 50});
  EXPECT_EQ(takeLog(), "");
}

TEST_F(InputTest, AHandlerMayRemoveItselfItsNodeAndTheScene) {
  Node* below = pad(scene(), "below");
  Node* node = add(scene());
  ListenerId id = 0;
  // The long word lives on the heap, as a rule, so reading it after the listener is removed shows
  // that the running handler is kept alive.
  id = node->addTouchListener({.onBegan = [&, word = std::string(40, 'x')](const Touch&) {
    node->removeListener(id);
    node->removeFromParent();
    below->removeFromParent();
    director().replaceScene(create<Scene>());
    EXPECT_EQ(word, std::string(40, 'x'));
    return false;
  }});
  EXPECT_EQ(tap(), "");
  frame();
  EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(InputTest, ANamedEventReachesThoseWhoStillSubscribe) {
  Subscription second;
  // This handler unsubscribes the next one in the middle of the round, and `second` must then be
  // skipped.
  const Subscription first = events_.subscribe("lost", [&] { second = nullptr; });
  second = events_.subscribe("lost", note("second"));
  const Subscription third = events_.subscribe("lost", note("third"));
  const Subscription other = events_.subscribe("found", note("other"));
  events_.emit("lost");
  EXPECT_EQ(takeLog(), "third");
}

}  // namespace
}  // namespace engine
