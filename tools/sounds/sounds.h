/// The step that synthesises effects and music.
#pragma once

#include "tools/pipeline/step.h"

namespace tools {

Jobs PlanSounds(const std::string& file, const std::string& folder);

}  // namespace tools
