#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// One argument of `Format`. It borrows a text, so it lives no longer than the call.
struct FormatArgument {
  enum class Kind { Integer, Real, Text };

  template <std::integral T>
  FormatArgument(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  FormatArgument(double value) : kind(Kind::Real), real(value) {}
  FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}

  Kind kind;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills a printf-style format, which may come from a file or a server.
///
/// Each conversion takes the next argument and shows it as what it really is: "%d" shows all of a
/// 64-bit number and "%s" shows a number too. Flags, width and precision apply. A conversion
/// without an argument shows nothing, and a "%" that starts no conversion stays as it is.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return FormatArguments(format, arguments);
}

/// Formats at most `size` - 2 characters into `buffer`, always terminated. Gives the length of the
/// whole text, or a negative number for an error or a size of 0.
[[gnu::format(printf, 3, 4)]] int snprintf_safe(char* buffer, size_t size, const char* format, ...);
