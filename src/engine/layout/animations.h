/// Plays the animations that layouts carry. Each runs as an action of the node that plays it, so
/// it waits while that node is off the scene and ends with `stopAllActions`. It shows its first
/// moment at once. An animation that is not there is reported as a miss. UI thread only.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

class Node;

/// Whether the layout gave this node an action of that name. A question, so never a miss.
bool hasLayoutAction(const Node& node, std::string_view name);
/// Plays it from its start, looping if the layout says so. False when there is none.
bool playLayoutAction(Node& node, std::string_view name);
/// Leaves everything as the action has brought it.
void stopLayoutAction(Node& node, std::string_view name);

/// Plays a timeline of a node file on `node`, in place of any timeline that it is playing.
/// `onLastFrame` runs each time the end is reached, and may remove the node.
bool playTimeline(Node& node, std::string_view file, std::string_view name, bool loop,
                  std::function<void()> onLastFrame = {});

}  // namespace engine
