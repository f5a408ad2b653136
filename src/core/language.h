#pragma once

#include <string>
#include <string_view>

#include "core/format.h"
#include "core/lock.h"
#include "engine/io/value.h"

/// The table of every text that the player sees. Any thread may call it.
class CLanguage {
 public:
  /// The table, loaded on the first call: the search paths must be set by then.
  static CLanguage& Create();

  void Load(std::string_view path);
  /// A missing key is reported as a miss and gives the empty text.
  std::string Get(std::string_view key) const;

 private:
  CLanguage();

  mutable CLock lock_;
  engine::ValueMap texts_;
};

/// The text of a key; with arguments, that text filled in as by `Format`.
template <typename... Args>
std::string LanguageText(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return CLanguage::Create().Get(key);
  } else {
    return Format(CLanguage::Create().Get(key), args...);
  }
}
