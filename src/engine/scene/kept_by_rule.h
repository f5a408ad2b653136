#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/director.h"

namespace engine {

/// What a library keeps by name under the rule by which pictures and sounds go: each value with
/// the director's frame in which it was last asked for, let go by `letGoUnless` (see
/// `Director::keepByTheRule`). UI thread only.
template <class Value>
class KeptByTheRule {
 public:
  /// The value kept under `name`, now asked for; null when there is none.
  Value* find(std::string_view name) {
    const auto found = kept_.find(name);
    if (found == kept_.end()) return nullptr;
    found->second.asked = director().frameNumber();
    return &found->second.value;
  }
  /// Keeps `value` under `name`, asked for now.
  void keep(std::string name, Value value) {
    kept_.insert_or_assign(std::move(name), Entry{std::move(value), director().frameNumber()});
  }
  /// Lets go of each value that `isHeld` finds held by nothing else and that nobody has asked for
  /// since that frame.
  template <class IsHeld>
  void letGoUnless(IsHeld isHeld, unsigned long askedSince) {
    std::erase_if(kept_, [&](const auto& entry) {
      return entry.second.asked < askedSince && !isHeld(entry.second.value);
    });
  }
  template <class Visit>
  void forEach(Visit visit) const {
    for (const auto& [name, entry] : kept_) visit(entry.value);
  }

 private:
  struct Entry {
    Value value;
    unsigned long asked = 0;
  };
  std::map<std::string, Entry, std::less<>> kept_;
};

}  // namespace engine
