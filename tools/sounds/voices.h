/// The step that has espeak-ng speak a table of lines (see "Sounds" in assets/README.md).
#pragma once

#include "tools/pipeline/step.h"

namespace tools {

Jobs PlanVoices(const std::string& file, const std::string& folder);

}  // namespace tools
