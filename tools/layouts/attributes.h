/// The attributes of an element, with those of its styles beneath them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "tools/layouts/values.h"
#include "tools/templates/element.h"

namespace layouts {

/// The <style> elements of a source, by name.
using Styles = std::map<std::string, const tools::Element*>;

/// Each attribute is taken once by the code that understands it; what nobody takes is a fault.
/// Faults throw `tools::SourceError` with the element's place.
class Attributes {
 public:
  explicit Attributes(const tools::Element& element, const Styles& styles = {});

  std::optional<std::string> Take(const std::string& name);
  std::string Require(const std::string& name);

  template <typename Parse, typename Value = std::invoke_result_t<Parse, std::string>>
  std::optional<Value> Take(const std::string& name, Parse parse) {
    const std::optional<std::string> text = Take(name);
    if (!text) return std::nullopt;
    try {
      return parse(*text);
    } catch (const BadValue& expected) {
      Fail(name + "=\"" + *text + "\" needs " + expected.what());
    }
  }

  /// Leaves `field` as it is when the attribute is absent.
  template <typename Field, typename Parse>
  void Read(const std::string& name, Field& field, Parse parse) {
    if (auto value = Take(name, parse)) field = std::move(*value);
  }
  void Read(const std::string& name, std::string& field);

  /// Refuses the first attribute that has not been taken.
  void Finish() const;

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  struct Entry {
    std::string value;
    bool besidePicture = false;  ///< Set together with a "src", whose look it is part of.
  };

  void Overlay(const tools::Element& layer, const Styles& styles, int depth);

  const tools::Element& element_;
  std::map<std::string, Entry> entries_;
};

}  // namespace layouts
