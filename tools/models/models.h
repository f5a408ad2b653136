#pragma once

#include <string>

#include "tools/pipeline/step.h"

namespace tools {

/// The models of one source (see assets/models/README.md), as binary glTF with their textures.
Jobs PlanModels(const std::string& file, const std::string& folder);

}  // namespace tools
