#pragma once

#include <string>
#include <string_view>

#include "engine/io/value.h"

/// Property lists with a dictionary at their root. Anything else reads as the empty dictionary.
/// Raw data reads as a text of its bytes; dates read as null.
namespace engine {

ValueMap parsePropertyList(std::string_view document);

/// Reads a file found through the search paths; a missing one is reported as a miss.
ValueMap loadPropertyList(std::string_view name);

/// The XML form. Null values are left out.
std::string formatPropertyList(const ValueMap& dictionary);

}  // namespace engine
