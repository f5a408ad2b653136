#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace engine {
class SpriteFrame;
}

/// The ready-made actions. Each function returns a new action, held by the release pool:
///
///     chip->runAction(act::sequence({act::ease(Ease::ExponentialOut, act::moveTo(0.5f, pot)),
///                                    act::call([this] { Refresh(); }), act::removeSelf()}));
///
/// An action reads the state that it starts from when its turn comes.
namespace engine::act {

// Composition. Null entries are skipped.

/// One after another. When a step stops the sequence or removes the node, only the steps without
/// duration that directly follow it still run.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
/// All at once, lasting as long as the longest.
TimedAction* spawn(const std::vector<TimedAction*>& actions);
TimedAction* repeat(TimedAction* action, int times);
Action* forever(TimedAction* action);
TimedAction* ease(Ease ease, TimedAction* action);
TimedAction* delay(float seconds);

// Without duration.

TimedAction* call(std::function<void()> callback);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Vec2 position);
TimedAction* removeSelf();

// Movement. `moveBy` and `jumpBy` add to whatever else moves the node.

TimedAction* moveTo(float seconds, Vec2 position);
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// Along the cardinal spline through the points, the same time between each two.
TimedAction* splineTo(float seconds, std::vector<Vec2> points, float tension);
TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float scaleX, float scaleY);
/// The shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
/// Turns the node about the upright line through its anchor, as a camera orbiting it would see it.
/// A card is flipped by 0 + 90 degrees, a change of face, and 270 + 90 degrees.
TimedAction* orbit(float seconds, float fromDegrees, float byDegrees);

// Look.

TimedAction* fadeTo(float seconds, uint8_t opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* tintTo(float seconds, Color3B color);
/// Leaves the node as visible as it was, also when stopped early.
TimedAction* blink(float seconds, int blinks);
/// Shows the frames in turn on a `Sprite`, which keeps the last. Null frames are skipped.
TimedAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);
/// Runs a `RadialProgress` from one percentage to another.
TimedAction* progress(float seconds, float fromPercent, float toPercent);

/// Any other change: `apply` gets the node and the fraction of the time.
TimedAction* tween(float seconds, std::function<void(Node&, float)> apply);

}  // namespace engine::act
