/*
 * Plays an animation by writing key values onto nodes. Starting binds each track to a node and
 * notes the value and colour it sets out from; each step moves the shared clock `time_` and shows
 * every binding not yet finished, with `placeOf` finding the keys around that time.
 * `secondsBetweenFrames` runs the same `placeOf` ahead of the clock to see how long the picture
 * stays as it is. The tracks and keys are plain pointers into the document, which the playback
 * therefore holds.
 */
#include "engine/layout/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/easing.h"
#include "engine/scene/component.h"
#include "engine/widgets/image_view.h"

namespace engine {
namespace {

using format::Channel;

/// Where a node stood when an offset track first moved it.
struct Home : Component {
  Vec2 position;
};

// Kept on the node and not in the playback, so that a later animation measures from the same
// point. With a home at x 100, an offset of 20 gives 120, and a later offset of 0 leads back to
// 100.
Vec2 homeOf(Node& node) {
  constexpr char kName[] = "layout home";
  auto* home = static_cast<Home*>(node.component(kName));
  if (!home) {
    home = create<Home>();
    home->position = node.position();
    node.setComponent(kName, home);
  }
  return home->position;
}

// An empty path means the root. A name that the current node bears itself is used up without a
// search, so a path may begin with the root's own name or leave it out.
Node* findTarget(Node& root, std::string_view path) {
  Node* node = &root;
  while (node && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (node->name() != name) node = node->findDescendant(name);
    // The last name has no slash after it: "arm/hand" loses 4 characters, then the 4 that are left
    // and not 5.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  return node;
}

// The reverse of `setValue`. Reading an offset channel also records the node's home, before the
// track has moved it. Channels that do not use a number give 0.
float valueOf(Node& node, Channel channel) {
  switch (channel) {
    case Channel::X:
      return node.position().x;
    case Channel::Y:
      return node.position().y;
    case Channel::OffsetX:
      return node.position().x - homeOf(node).x;
    case Channel::OffsetY:
      return node.position().y - homeOf(node).y;
    case Channel::Scale:
    case Channel::ScaleX:
      return node.scaleX();
    case Channel::ScaleY:
      return node.scaleY();
    case Channel::Rotation:
      return node.rotation();
    case Channel::Opacity:
      return static_cast<float>(node.opacity()) / 255;
    default:
      return 0;
  }
}

void setValue(Node& node, Channel channel, float value) {
  switch (channel) {
    case Channel::X:
      return node.setPositionX(value);
    case Channel::Y:
      return node.setPositionY(value);
    case Channel::OffsetX:
      // Counted from the home and not from the current position, or the offsets would add up from
      // frame to frame.
      return node.setPositionX(homeOf(node).x + value);
    case Channel::OffsetY:
      return node.setPositionY(homeOf(node).y + value);
    case Channel::Scale:
      return node.setScale(value);
    case Channel::ScaleX:
      return node.setScaleX(value);
    case Channel::ScaleY:
      return node.setScaleY(value);
    case Channel::Rotation:
      return node.setRotation(value);
    case Channel::Opacity:
      return node.setOpacity(opacityOf(value));
    default:
      return;
  }
}

void showPicture(Node& node, std::string_view picture) {
  auto* image = dynamic_cast<ImageView*>(&node);
  // Asked on every frame between two keys, so a picture that is already there is not set again.
  if (image && image->pictureName() != picture) image->setPicture(picture);
}

float progress(format::Easing easing, float fraction) {
  switch (easing) {
    case format::Easing::In:
      return eased(Ease::QuadIn, fraction);
    case format::Easing::Out:
      return eased(Ease::QuadOut, fraction);
    case format::Easing::InOut:
      return eased(Ease::SineInOut, fraction);
    case format::Easing::Back:
      return eased(Ease::BackOut, fraction);
    case format::Easing::Bounce:
      return eased(Ease::BounceOut, fraction);
    case format::Easing::Step:
      // Stays 0 until the next key is reached, so the value jumps there instead of gliding.
      return std::floor(fraction);
    default:
      return fraction;
  }
}

}  // namespace

// An animation without a duration cannot loop, since `step` takes the remainder of a division by
// it.
Playback::Playback(std::shared_ptr<const LayoutDocument> document,
                   const format::Animation& animation, bool loop, std::function<void()> onEnd)
    : document_(std::move(document)),
      animation_(animation),
      onEnd_(std::move(onEnd)),
      loop_(loop && animation.duration() > 0) {}

// The old action is stopped first; once this one runs, it answers to the same tag.
void Playback::replace(Node& node, int tag) {
  node.stopActionByTag(tag);
  setTag(tag);
  node.runAction(this);
}

void Playback::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (!animation_.tracks()) return;
  for (const format::Track* track : *animation_.tracks()) {
    Node* node = findTarget(*target, textOf(track->target()));
    // Leaves out tracks without a node or a key, so `placeOf` finds a next key for each binding.
    if (!node || track->keys()->size() == 0) continue;
    bindings_.push_back({.track = track,
                         .node = node == target ? nullptr : node,
                         .startValue = valueOf(*node, track->channel()),
                         .startColor = node->color()});
  }
  // Only after all bindings are made, so that no start value is read from a node that another
  // track has already changed.
  show();
}

void Playback::step(float seconds) {
  // The first call only starts the clock, so the animation is seen from time 0 however long that
  // frame took.
  if (std::exchange(clockStarted_, true)) time_ += seconds;
  const float duration = animation_.duration();
  const float overshoot = time_ - duration;
  // Shows the very end before a loop starts over. With a duration of 2, a step of 0.3 from 1.9
  // shows 2 and then goes on at 0.2.
  time_ = std::min(time_, duration);
  show();
  if (overshoot < 0) return;

  done_ = !loop_;
  if (loop_) {
    // A frame may outlast several rounds: an overshoot of 4.5 with a duration of 2 goes on at 0.5,
    // and `onEnd_` still runs once.
    time_ = std::fmod(overshoot, duration);
    // Without this, tracks that passed their last key would stand still in the next round.
    for (Binding& binding : bindings_) binding.finished = false;
    show();
  }
  if (onEnd_) onEnd_();
}

void Playback::show() {
  for (Binding& binding : bindings_) {
    if (!binding.finished) show(binding, binding.node ? *binding.node : *target());
  }
}

// Needs the keys in order of time. With linear keys of 10 at 1 s and 30 at 3 s, time 2 gives a
// fraction of 0.5 and a value of 20. Before the first key the value sets out from `startValue` at
// time 0; past the last, `passed` and `next` are the same key.
Playback::Place Playback::placeOf(const Binding& binding, float time) {
  Place place;
  for (const format::Key* key : *binding.track->keys()) {
    place.next = key;
    if (key->time() > time) break;
    place.passed = key;
  }
  if (!place.next) return place;
  const bool finished = place.passed == place.next;
  const float since = place.passed ? place.passed->time() : 0;
  // The divisor is above 0 here, because an unfinished track's next key is later than `time` and
  // its passed one is not.
  place.fraction =
      finished ? 1 : progress(place.next->easing(), (time - since) / (place.next->time() - since));
  place.value = mix(place.passed ? place.passed->value() : binding.startValue, place.next->value(),
                    place.fraction);
  return place;
}

void Playback::show(Binding& binding, Node& node) const {
  const Place place = placeOf(binding, time_);
  if (!place.next) return;
  // Set before the writing below, so the last key's value is still written once.
  binding.finished = place.passed == place.next;
  switch (const Channel channel = binding.track->channel()) {
    case Channel::Visible:
      // Switches hold the passed key's state, and before the first key the node keeps its own.
      if (place.passed) node.setVisible(place.passed->value() != 0);
      break;
    case Channel::Picture:
      if (place.passed) showPicture(node, textOf(place.passed->picture()));
      break;
    case Channel::Tint: {
      const Color4B from =
          place.passed ? colorOf(place.passed->color()) : Color4B(binding.startColor);
      node.setColor(mix(from, colorOf(place.next->color()), place.fraction).rgb());
      break;
    }
    default:
      setValue(node, channel, place.value);
  }
}

float Playback::secondsBetweenFrames() const {
  if (loop_) return 1.0f / 15;
  if (!target()) return 0;
  // Until its end, the next key of a track, or a step of a unit of what a track moves, whichever
  // comes first, looked at in small steps.
  float soonest = std::max(0.0f, animation_.duration() - time_);
  std::vector<std::pair<const Binding*, float>> moving;
  for (const Binding& binding : bindings_) {
    if (binding.finished) continue;
    for (const format::Key* key : *binding.track->keys()) {
      if (key->time() > time_) {
        soonest = std::min(soonest, key->time() - time_);
        // Later keys are further off, as they are in order.
        break;
      }
    }
    const Node& node = binding.node ? *binding.node : *target();
    // How far a node's edge moves for a whole unit of its scale or a radian of its turn. An empty
    // one that holds others cannot tell, and is drawn every frame.
    const Size size = node.contentSize();
    const float reach = std::max(size.width, size.height);
    const bool sized = reach >= 1 || node.children().empty();
    constexpr float kLevels = 255;
    switch (binding.track->channel()) {
      case Channel::Visible:
      case Channel::Picture:
        // Changes only at a key, which `soonest` already covers.
        break;
      case Channel::Tint:
        return 0;
      case Channel::X:
      case Channel::Y:
      case Channel::OffsetX:
      case Channel::OffsetY:
        moving.emplace_back(&binding, 1.0f);
        break;
      case Channel::Scale:
      case Channel::ScaleX:
      case Channel::ScaleY:
        if (!sized) return 0;
        moving.emplace_back(&binding, reach);
        break;
      case Channel::Rotation:
        if (!sized) return 0;
        // A turn is in degrees: with a reach of 100, one degree moves the edge by about 1.75
        // units.
        moving.emplace_back(&binding, toRadians(reach));
        break;
      case Channel::Opacity:
        moving.emplace_back(&binding, kLevels);
        break;
      default:
        return 0;
    }
  }
  constexpr int kLooks = 256;
  std::vector<float> now;
  for (const auto& [binding, unit] : moving) now.push_back(placeOf(*binding, time_).value);
  float still = 0;
  for (int look = 1; look <= kLooks; ++look) {
    const float ahead = soonest * look / kLooks;
    for (size_t i = 0; i < moving.size(); ++i) {
      const auto& [binding, unit] = moving[i];
      // Gives the last look at which nothing had moved by a unit. A track going 50 units a second,
      // with `soonest` at 1, has moved 0.98 at look 5 and 1.17 at look 6, so the answer is 5/256
      // s. When the first look is already too far, it is 0.
      if (std::abs(placeOf(*binding, time_ + ahead).value - now[i]) * unit >= 1) return still;
    }
    still = ahead;
  }
  return soonest;
}

}  // namespace engine
