#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An object of a web API answer, read by key. A member that is missing or of another type reads as
/// its default, and so does every member of a text that is no JSON object. Cheap to copy.
class JsonObject {
 public:
  explicit JsonObject(std::string_view text);

  int Int(std::string_view key, int fallback = 0) const;
  int64_t Int64(std::string_view key, int64_t fallback = 0) const;
  std::string String(std::string_view key, std::string_view fallback = {}) const;
  JsonObject Object(std::string_view key) const;
  std::vector<JsonObject> Array(std::string_view key) const;

 private:
  struct Place;

  explicit JsonObject(Place place);

  std::shared_ptr<const Place> place_;
};
