/// Turns a <picture> of a source into an SVG document that stands on its own.
#pragma once

#include <map>
#include <string>

#include "tools/templates/element.h"

namespace tools {

struct Drawing {
  std::string name;
  Place place;
  int width = 0;
  int height = 0;
  std::string svg;
};

/// What a source's <defs> hold, by id.
using Definitions = std::map<std::string, const Element*>;

/// Spells out the gradient and clipping shorthands, and takes along only the definitions that the
/// picture uses, so that it stays the same while others change. Throws SourceError for a bad size,
/// an element that SVG does not have, or a reference to nothing.
Drawing ReadDrawing(const Element& picture, const Definitions& definitions);

}  // namespace tools
