/// Unfolds the includes, templates, repetitions, choices and expressions of an XML source
/// (see "Templates" in assets/README.md) into plain elements.
#pragma once

#include <string>
#include <vector>

#include "tools/templates/element.h"

namespace tools {

/// The root of the file with everything within it unfolded. <include> names a file under `folder`,
/// or else one beside its own. The `preludes` are included before the root's first child, and no
/// file is included twice. A template sees its parameters and the names that are set directly under
/// a file's root. Throws SourceError at the first fault. May run on several threads at once.
Element ExpandFile(const std::string& file, const std::string& folder,
                   const std::vector<std::string>& preludes = {});

}  // namespace tools
