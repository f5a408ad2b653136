// The actions that change one node.

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/render/pictures.h"
#include "engine/render/radial_progress.h"
#include "engine/render/sprite.h"

namespace engine::act {
namespace {

using Apply = std::function<void(Node&, float fraction)>;
/// Looks at the node as an action starts, and gives what the action then does to it.
using Plan = std::function<Apply(Node&)>;

// An action given by a Plan. Each start runs the plan again, so a repeated or restarted action
// measures from where the node stands then, and state kept inside the Apply begins afresh.
class Change : public TimedAction {
 public:
  Change(float seconds, Plan plan) : TimedAction(seconds), plan_(std::move(plan)) {}

  void startWithTarget(Node* target) override {
    TimedAction::startWithTarget(target);
    apply_ = std::make_shared<Apply>(plan_(*target));
  }

  void update(float fraction) override {
    // Held, because a callback may start this very action again.
    const std::shared_ptr<Apply> apply = apply_;
    // The target is gone once the action has been stopped, and then nothing is changed.
    if (target()) (*apply)(*target(), fraction);
  }

 private:
  Plan plan_;
  std::shared_ptr<Apply> apply_;
};

/// Changes nothing, and so needs no frame until its end.
class Pause : public TimedAction {
 public:
  using TimedAction::TimedAction;

  void update(float fraction) override { fraction_ = fraction; }
  // The whole rest of the wait: a delay of 2 seconds that is at fraction 0.25 asks for its next
  // frame in 1.5 seconds.
  float secondsBetweenFrames() const override { return duration() * (1 - fraction_); }

 private:
  float fraction_ = 0;
};

/// Sweeps a ring, which needs a frame only for each degree that it turns.
class Sweep : public Change {
 public:
  using Change::Change;

  // Reckoned as if the ring went full circle, whatever the percentages: a sweep of 36 seconds asks
  // for a frame every 0.1 seconds.
  float secondsBetweenFrames() const override {
    constexpr float kDegrees = 360;
    return duration() / kDegrees;
  }
};

/// Moves the node to a place, or by an offset, which needs a frame only for each unit that it goes.
class Move : public Change {
 public:
  Move(float seconds, Vec2 goal) : Change(seconds, planTo(goal)), goal_(goal) {}
  // For a plan that moves by an offset. The offset given here serves only to measure the way; the
  // plan does the moving.
  Move(float seconds, Vec2 offset, Plan plan)
      : Change(seconds, std::move(plan)), goal_(offset), byOffset_(true) {}

  void startWithTarget(Node* target) override {
    // Measured at each start, because the way to a fixed goal depends on where the node is: from x
    // 100 to x 400 at the same height it is 300. An Eased action around this one spaces its frames
    // by it.
    reach_ = byOffset_ ? goal_.length() : target->position().distanceTo(goal_);
    Change::startWithTarget(target);
  }
  float reach() const override { return reach_; }

 private:
  static Plan planTo(Vec2 goal) {
    return [goal](Node& start) -> Apply {
      // Sets the place outright from start and goal, so whatever else moves the node meanwhile is
      // overwritten, unlike with `displacement`.
      return [goal, from = start.position()](Node& node, float fraction) {
        node.setPosition(mix(from, goal, fraction));
      };
    };
  }

  // A position, or an offset when `byOffset_` is set.
  Vec2 goal_;
  bool byOffset_ = false;
  float reach_ = 0;
};

// Hides and shows the node in turn. The visibility found at the start is put back by `stop`, which
// therefore has to run at the natural end too.
class Blink : public TimedAction {
 public:
  Blink(float seconds, int blinks) : TimedAction(seconds), blinks_(blinks) {}

  void startWithTarget(Node* target) override {
    TimedAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
  }

  void update(float fraction) override {
    // Each blink is hidden in its first half and visible in its second. With 2 blinks the node is
    // hidden up to 0.25, visible up to 0.5, and so on; at exactly 1 the remainder is 0, which
    // hides it until `stop` follows.
    if (target()) target()->setVisible(std::fmod(fraction * blinks_, 1.0f) >= 0.5f);
  }

  void stop() override {
    // Comes before the base class's `stop`, after which there is no target left to restore.
    if (target()) target()->setVisible(wasVisible_);
    TimedAction::stop();
  }

 private:
  int blinks_;
  bool wasVisible_ = true;
};

TimedAction* planned(float seconds, Plan plan) { return create<Change>(seconds, std::move(plan)); }

// A tween of zero length. A sequence finishes such a step in the same pass that starts it, since
// any time reaches a duration of 0.
TimedAction* instant(std::function<void(Node&)> effect) {
  return tween(0, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

/// Takes one property of the node from where it stands to `goal`.
template <class T>
TimedAction* towards(float seconds, T (Node::*get)() const, void (Node::*set)(T), T goal) {
  return planned(seconds, [=](Node& start) -> Apply {
    // `from` is read once at the start and every frame is mixed from it, so rounding does not
    // build up from frame to frame.
    return [=, from = (start.*get)()](Node& node, float fraction) {
      (node.*set)(mix(from, goal, fraction));
    };
  });
}

/// Adds `offsetAt(fraction)` to the node's position, whatever else moves it meanwhile.
Plan displacement(const std::function<Vec2(float)>& offsetAt) {
  return [offsetAt](Node& start) -> Apply {
    // `base` is the start plus all foreign movement so far, `left` the place where the last update
    // put the node. Both change from call to call, so the Apply has to be called in place: a copy
    // made for each frame would lose them.
    return [offsetAt, base = start.position(), left = start.position()](Node& node,
                                                                        float fraction) mutable {
      // Any difference from `left` was made by something else and is kept. Moving by 50 from x
      // 100, the node is left at 125 halfway; if another action takes it to 135, the base becomes
      // 110 and the move ends at 160.
      base += node.position() - left;
      left = base + offsetAt(fraction);
      node.setPosition(left);
    };
  };
}

/// Turns the node by as many degrees as `sweep` gives for the rotation that it starts from.
TimedAction* rotate(float seconds, const std::function<float(float)>& sweep) {
  return planned(seconds, [sweep](Node& start) -> Apply {
    // `sweep` is asked at the start only, so the turn stays fixed even when the rotation is
    // changed meanwhile.
    return [from = start.rotation(), by = sweep(start.rotation())](Node& node, float fraction) {
      node.setRotation(from + by * fraction);
    };
  });
}

// Needs at least one point. The result passes through every point and ends exactly on the last
// one.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float fraction) {
  const int last = static_cast<int>(points.size()) - 1;
  // With 4 points, fraction 0.5 gives 1.5: segment 1, halfway from the second point to the third.
  // Fraction 1 gives segment 3 with `t` 0, which is the last point itself.
  const int segment = std::clamp(static_cast<int>(fraction * last), 0, last);
  // Steps beyond either end repeat the end point, so the outer segments need no extra points.
  const auto point = [&](int step) { return points[std::clamp(segment + step, 0, last)]; };
  const float t = fraction * last - segment;
  // The directions at the two ends of the segment, each taken from the neighbours on both sides.
  // Tension 1 makes them zero, which leaves straight lines between the points; lower values round
  // the corners more.
  const Vec2 leaving = (point(1) - point(-1)) * ((1 - tension) / 2);
  const Vec2 arriving = (point(2) - point(0)) * ((1 - tension) / 2);
  return mix(point(0), point(1), t * t * (3 - 2 * t)) + leaving * (t * (t - 1) * (t - 1)) +
         arriving * (t * t * (t - 1));
}

}  // namespace

TimedAction* tween(float seconds, std::function<void(Node&, float)> apply) {
  // Hands out a copy of `apply` at each start, so a callable that keeps state by value begins anew
  // every time.
  return planned(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

TimedAction* delay(float seconds) { return create<Pause>(seconds); }

TimedAction* call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    // An empty callback makes a step that does nothing; calling an empty std::function would
    // throw.
    if (callback) callback();
  });
}

TimedAction* show() {
  return instant([](Node& node) { node.setVisible(true); });
}

TimedAction* hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

TimedAction* place(Vec2 position) { return moveTo(0, position); }

TimedAction* removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

TimedAction* moveTo(float seconds, Vec2 position) { return create<Move>(seconds, position); }

TimedAction* moveBy(float seconds, Vec2 offset) {
  // The offset goes in twice: once for the length of the way, once for the movement itself.
  return create<Move>(seconds, offset,
                      displacement([offset](float fraction) { return offset * fraction; }));
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return planned(seconds, displacement([=](float fraction) {
                   // Runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 in its
                   // middle. With 2 jumps the node is at full height at fraction 0.25 and back on
                   // the line at 0.5. At the end the remainder is 0, so it lands on the offset.
                   const float arc = std::fmod(fraction * jumps, 1.0f);
                   return offset * fraction + Vec2{0, 4 * height * arc * (1 - arc)};
                 }));
}

TimedAction* splineTo(float seconds, std::vector<Vec2> points, float tension) {
  return tween(seconds, [points = std::move(points), tension](Node& node, float fraction) {
    // The node's own place is not part of the path: at fraction 0 it is put on the first point.
    if (!points.empty()) node.setPosition(splinePoint(points, tension, fraction));
  });
}

TimedAction* scaleTo(float seconds, float scale) {
  return towards<Vec3>(seconds, &Node::scale3D, &Node::setScale3D, {scale, scale, scale});
}

TimedAction* scaleTo(float seconds, float scaleX, float scaleY) {
  // The depth scale goes to 1, whatever it was before.
  return towards<Vec3>(seconds, &Node::scale3D, &Node::setScale3D, {scaleX, scaleY, 1});
}

TimedAction* rotateTo(float seconds, float degrees) {
  // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node turns on
  // to 370 rather than back by 340.
  return rotate(seconds, [degrees](float from) { return std::remainder(degrees - from, 360.0f); });
}

TimedAction* rotateBy(float seconds, float degrees) {
  return rotate(seconds, [degrees](float) { return degrees; });
}

TimedAction* orbit(float seconds, float fromDegrees, float byDegrees) {
  return tween(seconds, [=](Node& node, float fraction) {
    Vec3 rotation = node.rotation3D();
    // Replaces only the turn about the upright axis and keeps the other two. The angles are
    // absolute, not added to the node's own; 270 + 90 ends at 0 and not at 360.
    rotation.y = -std::fmod(fromDegrees + byDegrees * fraction, 360.0f);
    node.setRotation3D(rotation);
  });
}

TimedAction* fadeTo(float seconds, uint8_t opacity) {
  return towards<uint8_t>(seconds, &Node::opacity, &Node::setOpacity, opacity);
}

TimedAction* fadeIn(float seconds) { return fadeTo(seconds, 255); }

TimedAction* fadeOut(float seconds) { return fadeTo(seconds, 0); }

TimedAction* tintTo(float seconds, Color3B color) {
  return planned(seconds, [color](Node& start) -> Apply {
    // Mixed as four channels, of which only the colour is set; the opacity is left to the fades.
    return [from = Color4B(start.color()), to = Color4B(color)](Node& node, float fraction) {
      node.setColor(mix(from, to, fraction).rgb());
    };
  });
}

TimedAction* blink(float seconds, int blinks) { return create<Blink>(seconds, blinks); }

TimedAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
  // Keeps the frames alive for as long as the action exists.
  std::vector<RefPtr<SpriteFrame>> held(frames.begin(), frames.end());
  // Has to come before the count, so that a null frame takes no time either.
  std::erase(held, nullptr);
  const int count = static_cast<int>(held.size());
  return tween(count * secondsPerFrame, [held, count](Node& node, float fraction) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || count == 0) return;
    // With 4 frames, fraction 0.5 shows index 2. Fraction 1 would give 4, which the clamp turns
    // into the last index, 3.
    sprite->setFrame(held[std::clamp(static_cast<int>(fraction * count), 0, count - 1)]);
  });
}

TimedAction* progress(float seconds, float fromPercent, float toPercent) {
  const Apply apply = [=](Node& node, float fraction) {
    if (auto* ring = dynamic_cast<RadialProgress*>(&node)) {
      ring->setPercent(mix(fromPercent, toPercent, fraction));
    }
  };
  // Made directly rather than by `tween`, to get the frame spacing of Sweep.
  return create<Sweep>(seconds, [apply](Node&) { return apply; });
}

}  // namespace engine::act
