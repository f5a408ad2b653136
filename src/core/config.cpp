#include "core/config.h"

#include "engine/io/property_list.h"

engine::Value CConfig::GetValue(std::string_view key) { return CreateInstance()->Get(key); }

std::optional<uint16_t> CConfig::GetPort(std::string_view key) {
  const int64_t port = GetValue(key).asInt64();
  if (port < 1 || port > UINT16_MAX) return std::nullopt;
  return static_cast<uint16_t>(port);
}

void CConfig::SetValue(std::string_view key, engine::Value value) {
  CreateInstance()->Set(key, std::move(value));
}

void CConfig::Load(std::string_view path) {
  engine::ValueMap loaded = engine::loadPropertyList(path);
  const ScopedLock lock(lock_);
  values_ = std::move(loaded);
}

engine::Value CConfig::Get(std::string_view key) const {
  const ScopedLock lock(lock_);
  const auto entry = values_.find(key);
  return entry == values_.end() ? engine::Value() : entry->second;
}

void CConfig::Set(std::string_view key, engine::Value value) {
  const ScopedLock lock(lock_);
  values_.insert_or_assign(std::string(key), std::move(value));
}
