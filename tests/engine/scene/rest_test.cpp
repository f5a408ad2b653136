// Frames that draw only what changes, and a loop that rests while nothing does.

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/actions/actions.h"
#include "engine/io/ui_thread.h"
#include "engine/render/color_rect.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/window.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

class RestTest : public Stage {
 protected:
  static bool drawn() { return director().runFrame(1.0f / 60, Raster::Draw); }
  static float rest() { return director().secondsUntilNextFrame(); }
};

TEST_F(RestTest, AFrameEndsInPixelsOnlyWhenWhatItShowsChanges) {
  auto* patch = add<ColorRect>(scene(), Color4B{255, 0, 0, 255}, Size{40, 40});
  auto* label = add<ColorRect>(scene(), Color4B{0, 0, 255, 255}, Size{8, 8});
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());

  // Every kind of change that shows, each drawn once.
  const std::function<void()> changes[] = {
      [&] { patch->setPosition(10, 0); },
      [&] { patch->setOpacity(128); },
      [&] {
        patch->setFill({0, 255, 0, 255});
      },
      [&] { label->setVisible(false); },
      [&] { label->setVisible(true); },
      [&] { patch->setZOrder(1); },
      [&] { patch->setClipsToBounds(true); },
      [&] {
        add<ColorRect>(*patch, Color4B{0, 0, 0, 255}, Size{4, 4});
      },
      [&] { patch->removeAllChildren(); },
      [&] {
        director().setFrameSize({568, 320});
      },
      [] { director().requestRedraw(); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    EXPECT_TRUE(drawn()) << "change " << i;
    EXPECT_FALSE(drawn()) << "change " << i;
  }

  // A change that shows nothing, and one that comes back to what was drawn.
  patch->setName("moved");
  patch->setPosition(20, 0);
  patch->setPosition(10, 0);
  EXPECT_FALSE(drawn());
  director().setFrameSize({});
}

TEST_F(RestTest, NewPixelsInATextureAreDrawnThoughNoQuadMoved) {
  const RefPtr<Texture> glyphs = new Texture(Image(8, 8));
  struct Glyphs : Node {
    Texture* texture = nullptr;
    void draw(Renderer& renderer, const Mat4&, bool) override {
      const Quad quad = Quad::textured(*texture, {0, 0, 8, 8}, {0, 0}, {1, 1});
      renderer.addQuads({&quad, 1}, {0, 0, 8, 8});
    }
  };
  add<Glyphs>(scene())->texture = glyphs.get();
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());
  glyphs->paste(Image(2, 2, kWhite), 0, 0);
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());
}

TEST_F(RestTest, FramesRestUntilTheNextTimerAndNotWhileAnythingMoves) {
  EXPECT_TRUE(std::isinf(rest()));
  Node* node = add(scene());
  node->scheduleOnce("sooner", 2, [] {});
  director().scheduler().scheduleOnce("later", 5, [] {});
  play(0.5f);
  EXPECT_NEAR(rest(), 1.5f, 0.01f);
  play(1.6f);
  EXPECT_NEAR(rest(), 2.9f, 0.01f);

  // Whatever changes keeps the frames going; a paused node does not.
  node->runAction(act::fadeOut(1));
  EXPECT_EQ(rest(), 0);
  node->pause();
  EXPECT_GT(rest(), 0);
  node->resume();
  play(1.1f);
  EXPECT_NEAR(rest(), 1.8f, 0.02f);
  node->schedule("every frame", 0, [](float) {});
  EXPECT_EQ(rest(), 0);
  node->unscheduleAll();

  // Work that waits for the next frame.
  runOnUiThread([] {});
  EXPECT_EQ(rest(), 0);
  frame();
  EXPECT_GT(rest(), 0);
  director().replaceScene(create<Scene>());
  EXPECT_EQ(rest(), 0);
  frame();
  EXPECT_NEAR(rest(), 1.8f, 0.02f);
}

TEST_F(RestTest, APauseWaitsForItsEndAndASlowSweepOfARingForEachDegree) {
  bool called = false;
  add(scene())->runAction(act::sequence({act::delay(2), act::call([&] { called = true; })}));
  play(0.5f);
  EXPECT_NEAR(rest(), 1.5f, 0.02f);
  director().runFrame(rest());
  EXPECT_TRUE(called);

  Node* ring = add(scene());
  ring->runAction(act::sequence({act::progress(36, 100, 0), act::removeSelf()}));
  ring->runAction(act::forever(act::sequence({act::progress(72, 0, 100)})));
  play(0.1f);
  EXPECT_NEAR(rest(), 0.1f, 1e-4f);
  add(scene())->runAction(act::fadeOut(1));
  EXPECT_EQ(rest(), 0);
}

TEST_F(RestTest, AMoveWaitsForEachUnitThatItGoesAlongItsEasedWay) {
  // A move, and after how long of it the rest is looked at: whether it waits that long, or at
  // most that long where it is eased.
  struct Case {
    const char* what;
    std::function<TimedAction*()> move;
    float after;
    float rest;
  };
  const Case cases[] = {
      {"by ten units a second",
       [] {
         return act::moveBy(2, {20, 0});
       },
       0.5f, 0.1f},
      {"to a place five units away",
       [] {
         return act::moveTo(1, {3, 4});
       },
       0, 0.2f},
      // The first frame only starts its clock.
      {"to its end",
       [] {
         return act::moveBy(1, {0, 2});
       },
       0.9f, 7.0f / 60},
      {"before a call",
       [] {
         return act::sequence({act::moveBy(1, {0, 4}), act::call([] {})});
       },
       0.5f, 0.25f},
      {"fast at the start of an easing",
       [] {
         return act::ease(Ease::ExponentialOut, act::moveTo(2, {300, 0}));
       },
       0.01f, 0},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Node* node = add(scene());
    node->runAction(one.move());
    play(one.after);
    EXPECT_NEAR(rest(), one.rest, 1e-3f);
    node->removeFromParent();
  }

  // Slow at its end, an eased move waits, and goes less than a unit meanwhile.
  Node* node = add(scene());
  node->runAction(act::ease(Ease::ExponentialOut, act::moveTo(2, {300, 0})));
  play(1.2f);
  const float wait = rest();
  EXPECT_GT(wait, 1.0f / 30);
  const float before = node->position().x;
  frame(wait);
  EXPECT_LT(node->position().x - before, 1);
  EXPECT_GT(node->position().x - before, 0.5f);
}

class RestingWindowTest : public Stage, protected Application {
 protected:
  bool onLaunch() override { return true; }
  bool onCloseRequest() override { return false; }
  void onEnterBackground() override {}
  void onEnterForeground() override {}
};

TEST_F(RestingWindowTest, ACallQueuedByAnotherThreadWakesTheRestingLoop) {
  using Pace = std::chrono::steady_clock;
  std::string error;
  const auto window = Window::open({.offscreen = true}, error);
  ASSERT_TRUE(window) << error;
  setenv("SDL_AUDIODRIVER", "none", 1);
  // Without a wake the loop would rest in pieces of a second, until this timer.
  scene().scheduleOnce("", 1000, [] {});
  // Counted from the first frame, however long the window takes to start on a busy machine.
  Pace::time_point firstFrame;
  std::atomic<bool> started = false;
  scene().scheduleOnce("first", 0, [&] {
    firstFrame = Pace::now();
    started = true;
  });
  std::thread other([&] {
    const auto limit = Pace::now() + std::chrono::seconds(30);
    while (!started && Pace::now() < limit) std::this_thread::yield();
    // Long enough for the first frame to end and the loop to rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    runOnUiThread([] { director().end(); });
  });
  EXPECT_TRUE(window->run(*this));
  other.join();
  ASSERT_TRUE(started);
  EXPECT_LT(Pace::now() - firstFrame, std::chrono::seconds(1)) << "sooner than a piece of rest";
}

}  // namespace
}  // namespace engine
