/*
 * Builds JSON as text straight away: a value is its finished text, and lists and objects only join
 * the texts of their parts.
 */
#include "hall/web/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace hall {

Json::Json(const std::string& text) {
  rapidjson::StringBuffer quoted;
  rapidjson::Writer(quoted).String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  text_ = quoted.GetString();
}

Json::Json(const std::vector<Json>& elements) {
  for (const Json& element : elements) text_ += (text_.empty() ? "" : ",") + element.text_;
  text_ = '[' + text_ + ']';
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  for (const auto& [key, value] : members) {
    // No value has an empty text, so an empty text_ means that this is the first member.
    if (!object.text_.empty()) object.text_ += ',';
    object.text_ += Json(std::string(key)).text_ + ':' + value.text_;
  }
  object.text_ = '{' + object.text_ + '}';
  return object;
}

}  // namespace hall
