/// Turns an element's attributes into the options of its node. Throws `tools::SourceError`.
#pragma once

#include <string>
#include <vector>

#include "tools/layouts/attributes.h"

namespace layouts {

/// Sets the kind and the options of the node that the element `element` stands for, and adds the
/// sprite sheets that it needs to `sheets`.
void ReadOptions(const std::string& element, Attributes& attributes, format::NodeT& node,
                 std::vector<std::string>& sheets);

/// The hidden text in which a panel looks for a script.
std::unique_ptr<format::NodeT> MakeScriptLabel(const std::string& name, const std::string& script);

}  // namespace layouts
