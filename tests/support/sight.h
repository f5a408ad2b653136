/// What a player can see of the scene graph, and reach.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

/// Visible with all its ancestors, not faded out, and not wholly clipped or off the screen.
bool IsInSight(const engine::Node& node);

/// The middle of the part of the node that is in view.
engine::Vec2 TouchPointOf(const engine::Node& node);

/// Why a player cannot touch the node, such as "is hidden"; nothing when he can.
std::optional<std::string> ObstacleTo(engine::Node& node);

/// The text or title of a node that has one.
std::optional<std::string> TextOfNode(const engine::Node& node);
