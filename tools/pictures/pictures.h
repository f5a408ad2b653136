/// The step that draws pictures and sprite sheets (see "Pictures" in assets/README.md).
#pragma once

#include "tools/pipeline/step.h"

namespace tools {

Jobs PlanPictures(const Sources& sources);

}  // namespace tools
