/*
 * Gathers the attributes of an element from its styles and itself, then hands them out one by one.
 * Later layers win: the style named like the element, the styles it lists, its own attributes.
 * Callers take what they know and call Finish last, which refuses the rest.
 */
#include "tools/layouts/attributes.h"

#include "tools/templates/text.h"

namespace layouts {
namespace {

constexpr int kDeepestStyle = 16;
constexpr const char* kPartsOfALook[] = {"pressed", "disabled", "mark", "knob", "slice", "size"};

}  // namespace

Attributes::Attributes(const tools::Element& element, const Styles& styles) : element_(element) {
  if (const auto fallback = styles.find(element.name); fallback != styles.end()) {
    Overlay(*fallback->second, styles, 0);
  }
  Overlay(element, styles, 0);
}

void Attributes::Overlay(const tools::Element& layer, const Styles& styles, int depth) {
  // Ends the recursion when styles refer to each other in a circle.
  if (depth > kDeepestStyle) Fail("has a style that uses itself");
  if (const std::string* names = layer.Find("style")) {
    for (const std::string& name : tools::Words(*names)) {
      const auto style = styles.find(name);
      if (style == styles.end()) Fail("has the unknown style \"" + name + '"');
      Overlay(*style->second, styles, depth + 1);
    }
  }

  // A new picture drops the details that came with an earlier one: a "slice" set beside the old
  // "src" goes, while one from a style without a picture stays.
  const bool hasPicture = layer.Find("src") != nullptr;
  if (hasPicture) {
    for (const char* name : kPartsOfALook) {
      const auto entry = entries_.find(name);
      if (entry != entries_.end() && entry->second.besidePicture) entries_.erase(entry);
    }
  }
  for (const tools::Attribute& each : layer.attributes) {
    // A style's name is not the name of the element that uses it.
    const bool namesAStyle = each.name == "style" || (each.name == "name" && &layer != &element_);
    if (!namesAStyle) entries_[each.name] = {each.value, hasPicture};
  }
}

std::optional<std::string> Attributes::Take(const std::string& name) {
  auto entry = entries_.extract(name);
  // Taking removes the entry, so a second call for the same name finds nothing.
  if (!entry) return std::nullopt;
  return std::move(entry.mapped().value);
}

std::string Attributes::Require(const std::string& name) {
  std::string value = Take(name).value_or("");
  // An empty value counts as missing.
  if (value.empty()) Fail("needs \"" + name + '"');
  return value;
}

void Attributes::Read(const std::string& name, std::string& field) {
  // The field keeps its value when the attribute is absent.
  field = Take(name).value_or(field);
}

void Attributes::Finish() const {
  if (entries_.empty()) return;
  const std::string& name = entries_.begin()->first;
  Fail("takes no \"" + name + (element_.Find(name) ? "\"" : "\", which its style sets"));
}

void Attributes::Fail(const std::string& message) const {
  throw tools::SourceError(element_.place, "<" + element_.name + "> " + message);
}

}  // namespace layouts
