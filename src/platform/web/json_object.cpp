/*
 * Parses an answer once and then hands out views into it. Each JsonObject holds a Place, which
 * pairs a value with shared ownership of the document around it, so an object taken from Object or
 * Array outlives the one it came from. Lookups go through Place::Member, which gives a null value
 * instead of failing, so reads can be chained without checks.
 */
#include "platform/web/json_object.h"

#include <rapidjson/document.h>

#include <utility>

/// A value, and the document that owns it.
struct JsonObject::Place {
  std::shared_ptr<const rapidjson::Document> document;
  const rapidjson::Value* value;

  const rapidjson::Value& Member(std::string_view key) const {
    // Static, because Object stores the address of what is returned here.
    static const rapidjson::Value kAbsent;
    // FindMember may be called on an object only. Text that does not parse leaves the document
    // null, so it ends here too.
    if (!value->IsObject()) return kAbsent;
    const auto found =
        value->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return found == value->MemberEnd() ? kAbsent : found->value;
  }
};

JsonObject::JsonObject(std::string_view text) {
  auto document = std::make_shared<rapidjson::Document>();
  // Parsed without recursion, so that no depth of nesting exhausts the stack.
  document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  place_ = std::make_shared<const Place>(Place{document, document.get()});
}

JsonObject::JsonObject(Place place) : place_(std::make_shared<const Place>(std::move(place))) {}

int JsonObject::Int(std::string_view key, int fallback) const {
  const rapidjson::Value& member = place_->Member(key);
  // The type must fit exactly: 3000000000, 1.5 and the string "7" all give the fallback.
  return member.IsInt() ? member.GetInt() : fallback;
}

int64_t JsonObject::Int64(std::string_view key, int64_t fallback) const {
  const rapidjson::Value& member = place_->Member(key);
  return member.IsInt64() ? member.GetInt64() : fallback;
}

std::string JsonObject::String(std::string_view key, std::string_view fallback) const {
  const rapidjson::Value& member = place_->Member(key);
  if (!member.IsString()) return std::string(fallback);
  return {member.GetString(), member.GetStringLength()};
}

JsonObject JsonObject::Object(std::string_view key) const {
  return JsonObject(Place{place_->document, &place_->Member(key)});
}

std::vector<JsonObject> JsonObject::Array(std::string_view key) const {
  std::vector<JsonObject> elements;
  const rapidjson::Value& member = place_->Member(key);
  if (!member.IsArray()) return elements;
  for (const rapidjson::Value& element : member.GetArray()) {
    elements.push_back(JsonObject(Place{place_->document, &element}));
  }
  return elements;
}
