#pragma once

#include <array>
#include <cstdint>

/// The special shapes that a winning hand was found to have. The top four bits of a right select
/// one of three words, and the other 28 are flags in it; a right with another selector is ignored.
class CChiHuRight {
 public:
  static constexpr uint32_t kShiSanYao = 0x20020000;
  static constexpr uint32_t kLongQiDui = 0x04000000;
  static constexpr uint32_t kQiXiaoDui = 0x20000020;
  static constexpr uint32_t kLuYiSe = 0x20200000;

  static constexpr bool IsValidRight(uint32_t right) { return WordOf(right) < kWords; }

  void SetEmpty() { words_ = {}; }
  bool IsEmpty() const { return words_ == Words{}; }
  bool Has(uint32_t right) const {
    return IsValidRight(right) && (words_[WordOf(right)] & right & kFlags) != 0;
  }
  CChiHuRight& operator|=(uint32_t right) {
    if (IsValidRight(right)) words_[WordOf(right)] |= right & kFlags;
    return *this;
  }

 private:
  static constexpr uint32_t kWords = 3;
  static constexpr uint32_t kFlags = 0x0FFFFFFF;
  using Words = std::array<uint32_t, kWords>;

  static constexpr uint32_t WordOf(uint32_t right) { return right >> 28; }

  Words words_{};
};
