/// Cutting up and reading the text of sources.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

std::string_view Trim(std::string_view text);

/// The pieces between the separators, each trimmed; empty pieces count.
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces between white space.
std::vector<std::string> Words(std::string_view text);

/// The items of "3..6" (both ends count; it may fall), of "one item|another" or of "a b c".
std::vector<std::string> ListItems(std::string_view list);

/// The finite number that the whole text is.
std::optional<double> ParseNumber(std::string_view text);

/// At most four decimals, and none that are not needed.
std::string FormatNumber(double number);

}  // namespace tools
