/*
 * Reads an animation from its element: each <track> names a node and gives keys for one or more
 * channels, and each channel becomes a track of its own. ReadAnimation goes through the tracks
 * first, which also find the duration, and then reads the attributes of the animation itself.
 * Attributes that nobody took are refused at the end.
 */
#include "tools/layouts/animations.h"

#include <algorithm>

#include "tools/layouts/attributes.h"
#include "tools/templates/text.h"

namespace layouts {
namespace {

using format::Channel;
using Keys = std::vector<std::unique_ptr<format::KeyT>>;

struct ChannelName {
  const char* attribute;
  Channel channel;
};

constexpr ChannelName kChannels[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"dx", Channel::OffsetX},
    {"dy", Channel::OffsetY},
    {"scale", Channel::Scale},
    {"scale-x", Channel::ScaleX},
    {"scale-y", Channel::ScaleY},
    {"rotate", Channel::Rotation},
    {"opacity", Channel::Opacity},
    {"tint", Channel::Tint},
    {"visible", Channel::Visible},
    {"src", Channel::Picture},
};

// A key is time:value or time:value:easing. The channel decides how the value is read and which
// field of the key it fills; without a third part the easing keeps its default.
std::unique_ptr<format::KeyT> ParseKey(std::string_view text, Channel channel) {
  const std::vector<std::string> fields = tools::Split(text, ':');
  if (fields.size() != 2 && fields.size() != 3) throw BadValue("keys such as 0:1 or 0.5:0:out");
  auto key = std::make_unique<format::KeyT>();
  key->time = ParseNumber(fields[0]);
  switch (channel) {
    case Channel::Tint:
      key->color = ParseColor(fields[1]);
      break;
    case Channel::Picture:
      key->picture = fields[1];
      break;
    case Channel::Visible:
      key->value = ParseFlag(fields[1]) ? 1 : 0;
      break;
    case Channel::Opacity:
      key->value = ParseFraction(fields[1]);
      break;
    default:
      key->value = ParseNumber(fields[1]);
  }
  if (fields.size() == 3) {
    // The result is cast straight to Easing, so the words must stand in the order of that enum.
    key->easing = static_cast<format::Easing>(
        ParseWord(fields[2], {"linear", "in", "out", "in-out", "back", "bounce", "step"}));
  }
  return key;
}

Keys ParseKeys(std::string_view text, Channel channel) {
  Keys keys;
  for (const std::string& word : tools::Words(text)) {
    // Taken before the new key is added. The first key is measured against 0, so a negative time
    // is refused.
    const float earliest = keys.empty() ? 0 : keys.back()->time;
    keys.push_back(ParseKey(word, channel));
    // Equal times pass, which allows a sudden jump: "1:0 1:5" is accepted, "1:0 0.5:5" is not.
    if (keys.back()->time < earliest) throw BadValue("times that rise from 0");
  }
  if (keys.empty()) throw BadValue("a key");
  return keys;
}

// Searches depth first, beginning with the node itself, and returns the first match or null.
const format::NodeT* Find(const format::NodeT& node, const std::string& name) {
  if (node.options->name == name) return &node;
  for (const auto& child : node.children) {
    if (const format::NodeT* found = Find(*child, name)) return found;
  }
  return nullptr;
}

void ReadTracks(const tools::Element& element, const format::NodeT& owner,
                format::AnimationT& animation) {
  Attributes attributes(element);
  if (element.name != "track") attributes.Fail("stands where only <track> may");
  const std::string target = attributes.Take("target").value_or("");
  const format::NodeT* node = &owner;
  // Each piece is looked up below the one before, at any depth, so nodes in between may be left
  // out. The search starts at the owner and cannot leave it.
  for (const std::string& name : Pieces(target, '/')) {
    node = Find(*node, name);
    if (!node) attributes.Fail("has the unknown target \"" + target + '"');
  }

  for (const ChannelName& each : kChannels) {
    std::optional<Keys> keys = attributes.Take(
        each.attribute, [&](std::string_view text) { return ParseKeys(text, each.channel); });
    if (!keys) continue;
    if (each.channel == Channel::Picture && node->kind != format::Kind::Image) {
      attributes.Fail("can change the \"src\" of an image only");
    }
    // Times never fall, so the last key is the latest. With x="0:0 1:50" and opacity="0:0 2:1" the
    // duration becomes at least 2.
    animation.duration = std::max(animation.duration, keys->back()->time);
    format::TrackT& track = *animation.tracks.emplace_back(std::make_unique<format::TrackT>());
    track.target = target;
    track.channel = each.channel;
    track.keys = std::move(*keys);
  }
  // Has to follow the loop, which takes the channels out; what is left is an unknown name.
  attributes.Finish();
}

}  // namespace

std::unique_ptr<format::AnimationT> ReadAnimation(const tools::Element& element,
                                                  const format::NodeT& owner) {
  auto animation = std::make_unique<format::AnimationT>();
  // Comes before the attributes, so that a written duration replaces the one found from the keys.
  for (const tools::Element& track : element.children) ReadTracks(track, owner, *animation);

  Attributes attributes(element);
  animation->name = attributes.Require("name");
  attributes.Read("loop", animation->loop, ParseFlag);
  attributes.Read("duration", animation->duration, ParseNumber);
  // Elsewhere "auto" is left untaken, and Finish refuses it.
  if (element.name == "action") attributes.Read("auto", animation->automatic, ParseFlag);
  attributes.Finish();
  return animation;
}

}  // namespace layouts
