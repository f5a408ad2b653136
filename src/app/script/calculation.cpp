#include "app/script/calculation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/wire.h"
#include "engine/io/clock.h"

namespace script {
namespace {

constexpr int kMaxNumberLength = 18;
constexpr int kDefaultDecimals = 6;
constexpr double kSmallestDivisor = 1e-6;
constexpr std::string_view kOperatorSigns = "<=>";

std::string NumberText(double value, int decimals = kDefaultDecimals) {
  char text[kMaxNumberLength + 1];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return {text, static_cast<size_t>(std::clamp(length, 0, kMaxNumberLength))};
}

std::string Operand(std::string_view text) { return std::string(text.substr(0, kTextLimit)); }

bool Holds(std::string_view condition) {
  const size_t start = condition.find_first_of(kOperatorSigns);
  if (start == std::string_view::npos) return true;
  const bool twoSigns = condition.find_first_of(kOperatorSigns, start + 1) == start + 1;
  const std::string_view signs = condition.substr(start, twoSigns ? 2 : 1);
  const std::string leftText = Operand(condition.substr(0, start));
  const std::string rightText = Operand(condition.substr(start + signs.size()));
  if (signs.front() == '=') return leftText == rightText;

  const double left = std::strtod(leftText.c_str(), nullptr);
  const double right = std::strtod(rightText.c_str(), nullptr);
  if (std::isunordered(left, right)) return true;
  if (left == right) return signs.back() == '=';
  return signs.front() == '>' ? left > right : left < right;
}

}  // namespace

std::string Add(const Arguments& arguments) {
  return NumberText(arguments.Number(0) + arguments.Number(1));
}

std::string Sub(const Arguments& arguments) {
  return NumberText(arguments.Number(0) - arguments.Number(1));
}

std::string Mul(const Arguments& arguments) {
  return NumberText(arguments.Number(0) * arguments.Number(1));
}

std::string Div(const Arguments& arguments) {
  const double divisor = static_cast<float>(arguments.Number(1));
  return std::abs(divisor) > kSmallestDivisor ? NumberText(arguments.Number(0) / divisor) : "0";
}

std::string Digit(const Arguments& arguments) {
  return NumberText(arguments.Number(0), std::clamp(arguments.Integer(1), 0, kMaxNumberLength));
}

std::string If(const Arguments& arguments) { return arguments[Holds(arguments[0]) ? 1 : 2]; }

std::string CaseOf(const Arguments& arguments) {
  for (size_t index = 1; index < arguments.size(); ++index) {
    const std::string_view pair = arguments[index];
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    if (Operand(pair.substr(0, equals)) != arguments[0]) continue;
    const std::string_view text = pair.substr(equals + 1);
    return Operand(text.substr(0, text.find_first_of(" \t\n\v\f\r")));
  }
  return {};
}

std::string Concat(const Arguments& arguments) {
  std::string joined;
  for (size_t index = 0; index < arguments.size(); ++index) joined += arguments[index];
  return joined;
}

std::string Format(const Arguments& arguments) {
  constexpr std::string_view kPlaceholder = "%s";
  std::string text = arguments[0];
  for (size_t index = 1; index < arguments.size(); ++index) {
    const size_t place = text.find(kPlaceholder);
    if (place == std::string::npos) break;
    text.replace(place, kPlaceholder.size(), arguments[index]);
  }
  return text;
}

std::string GetTimeofday(const Arguments&) {
  const auto microseconds = static_cast<double>(engine::Clock::wallMicroseconds());
  return NumberText(microseconds / engine::Clock::kMicrosecondsPerSecond, 2);
}

std::string GetDate(const Arguments&) {
  const time_t now = engine::Clock::wallSeconds();
  tm local{};
  localtime_r(&now, &local);
  char text[sizeof "2000-01-01"];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d", &local)};
}

}  // namespace script
