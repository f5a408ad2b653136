#pragma once

#include <cstdint>
#include <string_view>

/// Identifies a class or an interface within the process.
struct GUID {
  uint64_t high;
  uint64_t low;
};

constexpr bool InlineIsEqualGUID(const GUID& a, const GUID& b) {
  return a.high == b.high && a.low == b.low;
}

/// The type's name as the source writes it.
template <typename T>
constexpr std::string_view TypeName() {
  constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
  constexpr std::string_view kMarker = "T = ";
  constexpr size_t kStart = kSignature.find(kMarker) + kMarker.size();
  return kSignature.substr(kStart, kSignature.find_first_of(";]", kStart) - kStart);
}

/// Two FNV-1a hashes of the name, from different starting values.
constexpr GUID GuidFromName(std::string_view name) {
  constexpr uint64_t kPrime = 0x100000001b3;
  GUID id{0xcbf29ce484222325, 0x6c62272e07bb0142};
  for (const char letter : name) {
    id.high = (id.high ^ static_cast<uint8_t>(letter)) * kPrime;
    id.low = (id.low ^ static_cast<uint8_t>(letter)) * kPrime;
  }
  return id;
}

template <typename T>
inline constexpr GUID kGuidOf = GuidFromName(TypeName<T>());
