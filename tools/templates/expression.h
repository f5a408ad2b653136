/// The expressions that sources write between braces (see assets/README.md).
/// Every value is a text; one that reads as a number counts as that number.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/templates/source_error.h"

namespace tools {

/// The value of a name, or null when it has none.
using Lookup = std::function<const std::string*(std::string_view name)>;

/// Throws SourceError, at the given place, for a faulty expression or an unknown name.
std::string Evaluate(std::string_view expression, const Lookup& lookup, const Place& place);

/// The text with each {expression} replaced by its value. "{{" stands for one brace.
std::string Substitute(std::string_view text, const Lookup& lookup, const Place& place);

/// All but the empty text, 0 and "false".
bool IsTrue(std::string_view value);

}  // namespace tools
