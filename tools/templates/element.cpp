/*
 * Translates between tinyxml2's document tree and plain Elements. ReadXml parses a file and
 * Convert copies the tree into values that outlive the document; Print walks such values back into
 * a printer for WriteXml. Elements and runs of text share one type, told apart by an empty name,
 * and keep their order as children.
 */
#include "tools/templates/element.h"

#include <tinyxml2.h>

#include <algorithm>

namespace tools {
namespace {

Element Convert(const tinyxml2::XMLElement& xml, const std::string& file) {
  Element element{.name = xml.Name(), .place = {file, xml.GetLineNum()}};
  for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
    element.attributes.push_back({attribute->Name(), attribute->Value()});
  }
  // Comments and other kinds of nodes match neither branch and are dropped.
  for (const auto* child = xml.FirstChild(); child; child = child->NextSibling()) {
    if (child->ToElement()) {
      element.children.push_back(Convert(*child->ToElement(), file));
    } else if (child->ToText()) {
      element.children.push_back({.text = child->Value(), .place = {file, child->GetLineNum()}});
    }
  }
  return element;
}

void Print(const Element& element, tinyxml2::XMLPrinter& printer) {
  if (element.name.empty()) return printer.PushText(element.text.c_str());
  printer.OpenElement(element.name.c_str(), true);
  for (const Attribute& attribute : element.attributes) {
    printer.PushAttribute(attribute.name.c_str(), attribute.value.c_str());
  }
  for (const Element& child : element.children) Print(child, printer);
  printer.CloseElement(true);
}

}  // namespace

// The pointer leads into the attributes, so it holds only until they change.
const std::string* Element::Find(std::string_view attribute) const {
  const auto found = std::find_if(attributes.begin(), attributes.end(),
                                  [&](const Attribute& each) { return each.name == attribute; });
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::Get(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) throw SourceError(place, "<" + name + "> needs \"" + std::string(attribute) + "\"");
  return *value;
}

Element ReadXml(const std::string& file) {
  tinyxml2::XMLDocument document;
  if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) {
    throw SourceError({file, std::max(1, document.ErrorLineNum())}, document.ErrorStr());
  }
  if (!document.RootElement()) throw SourceError({file}, "there is no root element");
  return Convert(*document.RootElement(), file);
}

std::string WriteXml(const Element& element) {
  tinyxml2::XMLPrinter printer(nullptr, true);
  Print(element, printer);
  // The text belongs to the printer, so it is copied before the printer goes.
  return printer.CStr();
}

}  // namespace tools
