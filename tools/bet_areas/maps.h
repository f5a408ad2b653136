/// Compiles the maps that tell which bet area lies at a point of a plate (see "Bet areas" in
/// assets/README.md).
#pragma once

#include "tools/pipeline/step.h"

namespace tools {

/// A job for each <map> of the file; none for a <library>. Refuses an area that is off the maps'
/// grid, leaves its plate or overlaps another, since a tap there could not agree with the drawing.
Jobs PlanBetAreaMaps(const std::string& file, const std::string& folder);

}  // namespace tools
