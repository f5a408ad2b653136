/// An element of an XML source, which remembers where it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/templates/source_error.h"

namespace tools {

struct Attribute {
  std::string name;
  std::string value;
};

struct Element {
  /// Empty for a run of text.
  std::string name;
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Place place;

  /// The attribute's value, or null.
  const std::string* Find(std::string_view attribute) const;
  /// The attribute's value; throws SourceError when it is absent.
  const std::string& Get(std::string_view attribute) const;
};

/// The root of the file, as it is written. Throws SourceError when the file is not well-formed XML.
Element ReadXml(const std::string& file);

/// The element and all within it as XML.
std::string WriteXml(const Element& element);

}  // namespace tools
