#include "core/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace {

/// Widths and precisions above this are cut, so a format cannot ask for a huge text.
constexpr int kMaxField = 128;

struct Conversion {
  std::string flags;
  int width = 0;
  int precision = -1;
  char letter = 0;
};

bool IsOneOf(char letter, std::string_view letters) {
  return letters.find(letter) != std::string_view::npos;
}

/// Takes the leading characters of `text` that are among `letters`.
std::string_view TakeAll(std::string_view& text, std::string_view letters) {
  const std::string_view taken = text.substr(0, text.find_first_not_of(letters));
  text.remove_prefix(taken.size());
  return taken;
}

int TakeNumber(std::string_view& text) {
  int number = 0;
  for (const char digit : TakeAll(text, "0123456789")) {
    number = std::min(number * 10 + (digit - '0'), kMaxField);
  }
  return number;
}

/// Takes the conversion that follows a "%"; `text` stays as it is when there is none.
std::optional<Conversion> TakeConversion(std::string_view& text) {
  std::string_view rest = text;
  Conversion conversion;
  conversion.flags = TakeAll(rest, "-+0#");
  conversion.width = TakeNumber(rest);
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    conversion.precision = TakeNumber(rest);
  }
  TakeAll(rest, "hlLqjzt");
  if (rest.empty() || !IsOneOf(rest.front(), "diuxXocsfFeEgG")) return std::nullopt;
  conversion.letter = rest.front();
  text = rest.substr(1);
  return conversion;
}

template <typename Number>
std::string ShowNumber(const Conversion& conversion, const std::string& type, Number number) {
  const std::string format = "%" + conversion.flags + "*.*" + type;
  std::array<char, 512> text{};  // The largest double at the largest precision fits.
  std::snprintf(text.data(), text.size(), format.c_str(), conversion.width, conversion.precision,
                number);
  return text.data();
}

std::string ShowText(const Conversion& conversion, std::string_view text) {
  if (conversion.precision >= 0) text = text.substr(0, conversion.precision);
  const size_t width = conversion.width;
  const std::string padding(width - std::min(width, text.size()), ' ');
  return IsOneOf('-', conversion.flags) ? std::string(text) + padding : padding + std::string(text);
}

std::string Show(const Conversion& conversion, const FormatArgument& argument) {
  if (argument.kind == FormatArgument::Kind::Text) return ShowText(conversion, argument.text);

  const std::string letter(1, conversion.letter);
  const bool wantsReal = IsOneOf(conversion.letter, "fFeEgG");
  if (argument.kind == FormatArgument::Kind::Real) {
    return ShowNumber(conversion, wantsReal ? letter : "g", argument.real);
  }
  if (wantsReal) return ShowNumber(conversion, letter, static_cast<double>(argument.integer));
  if (conversion.letter == 'c') {
    return ShowText(conversion, std::string(1, static_cast<char>(argument.integer)));
  }
  const std::string type = IsOneOf(conversion.letter, "xXo") ? "ll" + letter : "lld";
  return ShowNumber(conversion, type, static_cast<long long>(argument.integer));
}

}  // namespace

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  size_t next = 0;
  while (!format.empty()) {
    const char letter = format.front();
    format.remove_prefix(1);
    const std::optional<Conversion> conversion =
        letter == '%' ? TakeConversion(format) : std::nullopt;
    if (!conversion) {
      result += letter;
      if (letter == '%' && format.starts_with('%')) format.remove_prefix(1);
    } else if (next < arguments.size()) {
      result += Show(*conversion, arguments[next++]);
    }
  }
  return result;
}

int snprintf_safe(char* buffer, size_t size, const char* format, ...) {
  if (size == 0) return -1;
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, size - 1, format, arguments);
  va_end(arguments);
  if (length < 0 || size == 1) buffer[0] = '\0';
  return length;
}
