#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/lock.h"
#include "core/unknown.h"
#include "engine/io/value.h"

class CMyPlayerElement;
class CSceneElement;

/// The process's store of named values: the downloaded configuration, and what the running login
/// adds to it. Any thread may call it. A missing key reads as the null value.
class CConfig final : public CUnknownEx {
 public:
  static Ref<CConfig> CreateInstance() { return Singleton<CConfig>(); }

  static engine::Value GetValue(std::string_view key);
  static void SetValue(std::string_view key, engine::Value value);
  /// A port of the configuration; nothing when it lies outside 1 to 65535, since any other value
  /// would name another port.
  static std::optional<uint16_t> GetPort(std::string_view key);

  /// The local player and the hall or match; null while there is none. See elements/lookups.h.
  static Ref<CMyPlayerElement> GetSelf();
  static Ref<CSceneElement> GetSceneElement();

  /// Replaces the whole store with a property list; an unreadable one leaves it empty.
  void Load(std::string_view path);
  engine::Value Get(std::string_view key) const;
  void Set(std::string_view key, engine::Value value);

 private:
  mutable CLock lock_;
  engine::ValueMap values_;
};
