#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hall {

/// A value of a web answer, written as it is made:
///
///     Json::Object({{"Status", 1}, {"Result", rows}}).text()
class Json {
 public:
  using Member = std::pair<std::string_view, Json>;

  Json(int32_t number) : Json(int64_t{number}) {}
  Json(int64_t number) : text_(std::to_string(number)) {}
  Json(const char* text) : Json(std::string(text)) {}
  Json(const std::string& text);
  Json(const std::vector<Json>& elements);
  static Json Object(std::initializer_list<Member> members);

  const std::string& text() const { return text_; }

 private:
  Json() = default;

  std::string text_;
};

}  // namespace hall
