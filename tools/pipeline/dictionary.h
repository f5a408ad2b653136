#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tools/pipeline/step.h"

namespace tools {

/// A dictionary of a property list, which keeps its keys in the order they were set.
class Dictionary {
 public:
  Dictionary();

  void Set(const std::string& key, const std::string& text);
  void Set(const std::string& key, uint64_t number);
  void Set(const std::string& key, Dictionary dictionary);

  /// The XML property list that has this dictionary as its root.
  Bytes ToXml() const;

 private:
  std::unique_ptr<void, void (*)(void*)> node_;
};

}  // namespace tools
