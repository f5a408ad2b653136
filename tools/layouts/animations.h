/// Reads actions, timelines and movements, which are all written alike.
#pragma once

#include <memory>

#include "tools/layouts/values.h"
#include "tools/templates/element.h"

namespace layouts {

/// Every track's target must be `owner` or lie under it. Throws `tools::SourceError`.
std::unique_ptr<format::AnimationT> ReadAnimation(const tools::Element& element,
                                                  const format::NodeT& owner);

}  // namespace layouts
