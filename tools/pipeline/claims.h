#pragma once

#include <map>
#include <string>

#include "tools/templates/source_error.h"

namespace tools {

/// Names that only one source may use: outputs, frames, language keys.
class Claims {
 public:
  /// Throws SourceError, naming both places, when the name is taken.
  void Claim(const std::string& name, const Place& place) {
    const auto [holder, isNew] = places_.emplace(name, place);
    if (!isNew) {
      throw SourceError(place, '"' + name + "\" is already given at " + holder->second.ToString());
    }
  }

  bool Has(const std::string& name) const { return places_.contains(name); }

 private:
  std::map<std::string, Place> places_;
};

}  // namespace tools
