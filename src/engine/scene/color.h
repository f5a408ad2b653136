#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}

  constexpr bool operator==(const Color3B&) const = default;
};

/// A colour with its opacity, not premultiplied.
struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  constexpr Color4B(Color3B color, uint8_t a = 255) : r(color.r), g(color.g), b(color.b), a(a) {}

  constexpr Color3B rgb() const { return {r, g, b}; }
  constexpr bool operator==(const Color4B&) const = default;
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kYellow{255, 255, 0};

/// The product of two channels, 255 standing for one.
constexpr uint8_t modulate(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

constexpr Color3B modulate(Color3B a, Color3B b) {
  return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

/// `from` at fraction 0 and `to` at fraction 1; a fraction beyond them stops at the channel's ends.
uint8_t mix(uint8_t from, uint8_t to, float fraction);
Color4B mix(Color4B from, Color4B to, float fraction);

}  // namespace engine
