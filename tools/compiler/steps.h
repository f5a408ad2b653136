#pragma once

#include <vector>

#include "tools/pipeline/step.h"

namespace tools {

/// Every kind of source that the assets hold.
std::vector<Step> AllSteps();

}  // namespace tools
