#include "tools/templates/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tools {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(Trim(text.substr(0, end)));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kSpace)));
  }
  return words;
}

std::vector<std::string> ListItems(std::string_view list) {
  if (list.find('|') != std::string_view::npos) return Split(list, '|');
  const size_t dots = list.find("..");
  if (dots == std::string_view::npos) return Words(list);
  const std::optional<double> first = ParseNumber(list.substr(0, dots));
  const std::optional<double> last = ParseNumber(list.substr(dots + 2));
  if (!first || !last) return Words(list);

  std::vector<std::string> items;
  const int step = *last < *first ? -1 : 1;
  for (int i = 0; i <= std::abs(*last - *first); ++i) {
    items.push_back(FormatNumber(*first + i * step));
  }
  return items;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  double number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string FormatNumber(double number) {
  std::array<char, 400> digits;
  const double rounded = std::round(number * 1e4) / 1e4 + 0.0;  // The sum turns -0 into 0.
  char* end = digits.data() + digits.size();
  return {digits.data(), std::to_chars(digits.data(), end, rounded, std::chars_format::fixed).ptr};
}

}  // namespace tools
