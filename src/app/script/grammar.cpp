#include "app/script/grammar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace script {
namespace {

/// Reads the arguments that follow the "(" at `position` and leaves `position` at their ")".
/// Gives nothing, with `position` at the end, when the list is never closed.
std::optional<Arguments> ReadArguments(std::string_view text, const Caller& call,
                                       size_t& position) {
  Arguments arguments;
  do {
    ++position;
    std::string value;
    position += Evaluate(text.substr(position), call, value);
    if (position == text.size()) return std::nullopt;
    arguments.Append(std::move(value));
  } while (text[position] == ',');
  return arguments;
}

}  // namespace

const std::string& Arguments::operator[](size_t index) const {
  static const std::string kMissing;
  return index < values_.size() ? values_[index] : kMissing;
}

int Arguments::Integer(size_t index) const {
  const long long value = std::strtoll((*this)[index].c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double Arguments::Number(size_t index) const {
  return std::strtod((*this)[index].c_str(), nullptr);
}

size_t Evaluate(std::string_view text, const Caller& call, std::string& result) {
  std::string lastValue;
  size_t literalStart = 0;
  size_t statementStart = 0;
  size_t position = 0;
  for (; position < text.size() && text[position] != ',' && text[position] != ')'; ++position) {
    if (text[position] == ';') statementStart = position + 1;
    if (text[position] != '(') continue;

    const std::string_view name = text.substr(statementStart, position - statementStart);
    const std::optional<Arguments> arguments = ReadArguments(text, call, position);
    if (!arguments) break;
    if (std::optional<std::string> value = call(name, *arguments)) {
      lastValue = std::move(*value);
      literalStart = position + 1;
    }
  }
  result += lastValue;
  result += text.substr(literalStart, position - literalStart);
  return position;
}

}  // namespace script
