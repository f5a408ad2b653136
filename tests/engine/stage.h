/*
 * Gives engine tests an empty running scene whose time moves only when a test runs frames.
 * Callbacks made by note() collect words in a log that takeLog() hands over and empties, so a test
 * can check calls and their order in one comparison.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/scene/director.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << ", " << point.y; }

MATCHER_P2(IsAt, x, y, "") { return arg.distanceTo(Vec2(x, y)) < 0.05f; }

/// A running scene without a window. A test fails when it leaves a node alive.
class Stage : public testing::Test {
 protected:
  Stage() {
    files::setSearchPaths({files::programFolder() + "../res"});
    setMissObserver([this](Miss, std::string_view name) { misses_.emplace_back(name); });
    director().replaceScene(create<Scene>());
    // The replacement takes effect in a frame; scene() relies on it.
    frame();
  }

  ~Stage() override {
    // The scene has to go before the nodes are counted.
    director().reset();
    setMissObserver(nullptr);
    EXPECT_EQ(Node::liveCount(), 0);
  }

  static Scene& scene() { return *director().runningScene(); }
  static void frame(float seconds = 0) { director().runFrame(seconds); }

  /// Frames of 1/60 s.
  static void play(float seconds) {
    // Rounding keeps a product just below a whole number from losing a frame.
    for (long left = std::lround(seconds * 60); left > 0; --left) frame(1.0f / 60);
  }

  template <class T = Node, class... Args>
  static T* add(Node& parent, Args&&... args) {
    T* node = create<T>(std::forward<Args>(args)...);
    parent.addChild(node);
    return node;
  }

  /// A callback that adds `word` to the log.
  auto note(const std::string& word) {
    // Takes any arguments, so it fits callbacks of different signatures.
    return [this, word](auto&&...) { log_ += (log_.empty() ? "" : " ") + word; };
  }
  std::string takeLog() { return std::exchange(log_, {}); }

  std::vector<std::string> misses_;

 private:
  std::string log_;
};

}  // namespace engine
