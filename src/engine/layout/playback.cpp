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

Node* findTarget(Node& root, std::string_view path) {
  Node* node = &root;
  while (node && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (node->name() != name) node = node->findDescendant(name);
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  return node;
}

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
      return std::floor(fraction);
    default:
      return fraction;
  }
}

}  // namespace

Playback::Playback(std::shared_ptr<const LayoutDocument> document,
                   const format::Animation& animation, bool loop, std::function<void()> onEnd)
    : document_(std::move(document)),
      animation_(animation),
      onEnd_(std::move(onEnd)),
      loop_(loop && animation.duration() > 0) {}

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
    if (!node || track->keys()->size() == 0) continue;
    bindings_.push_back({.track = track,
                         .node = node == target ? nullptr : node,
                         .startValue = valueOf(*node, track->channel()),
                         .startColor = node->color()});
  }
  show();
}

void Playback::step(float seconds) {
  if (std::exchange(clockStarted_, true)) time_ += seconds;
  const float duration = animation_.duration();
  const float overshoot = time_ - duration;
  time_ = std::min(time_, duration);
  show();
  if (overshoot < 0) return;

  done_ = !loop_;
  if (loop_) {
    time_ = std::fmod(overshoot, duration);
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

void Playback::show(Binding& binding, Node& node) const {
  const format::Key* passed = nullptr;
  const format::Key* next = nullptr;
  for (const format::Key* key : *binding.track->keys()) {
    next = key;
    if (key->time() > time_) break;
    passed = key;
  }
  if (!next) return;
  binding.finished = passed == next;

  const float since = passed ? passed->time() : 0;
  const float fraction =
      binding.finished ? 1 : progress(next->easing(), (time_ - since) / (next->time() - since));
  switch (const Channel channel = binding.track->channel()) {
    case Channel::Visible:
      if (passed) node.setVisible(passed->value() != 0);
      break;
    case Channel::Picture:
      if (passed) showPicture(node, textOf(passed->picture()));
      break;
    case Channel::Tint: {
      const Color4B from = passed ? colorOf(passed->color()) : Color4B(binding.startColor);
      node.setColor(mix(from, colorOf(next->color()), fraction).rgb());
      break;
    }
    default:
      setValue(node, channel,
               mix(passed ? passed->value() : binding.startValue, next->value(), fraction));
  }
}

}  // namespace engine
