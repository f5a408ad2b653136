#include "core/language.h"

#include "engine/io/misses.h"
#include "engine/io/property_list.h"

CLanguage::CLanguage() { Load("language/zh/language.plist"); }

CLanguage& CLanguage::Create() {
  static auto* const table = new CLanguage;
  return *table;
}

void CLanguage::Load(std::string_view path) {
  engine::ValueMap loaded = engine::loadPropertyList(path);
  const ScopedLock lock(lock_);
  texts_ = std::move(loaded);
}

std::string CLanguage::Get(std::string_view key) const {
  {
    const ScopedLock lock(lock_);
    if (const auto text = texts_.find(key); text != texts_.end()) return text->second.asString();
  }
  engine::reportMiss(engine::Miss::LanguageKey, key);
  return {};
}
