#pragma once

#include <string>
#include <vector>

#include "tools/pictures/drawing.h"
#include "tools/pipeline/step.h"

namespace tools {

/// The job that packs the frames, of which there is at least one, into NAME.png and lists them in
/// NAME.plist. Throws SourceError for a name with another ending, or frames that do not fit.
Job SheetJob(const std::string& name, std::vector<Drawing> frames);

}  // namespace tools
