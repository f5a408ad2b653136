/*
 * Builds the SVG text of one picture from its element and the shared definitions. ReadDrawing
 * checks the size and hands a copy of the picture to a Composer, which walks the tree, replaces
 * shorthands by plain SVG and collects in one <defs> both the shared definitions that are referred
 * to and those it makes itself. A Composer holds the state of a single picture: the ids known so
 * far, the gradients already made and the definitions gathered.
 */
#include "tools/pictures/drawing.h"

#include <algorithm>
#include <array>
#include <set>

#include "tools/templates/text.h"

namespace tools {
namespace {

constexpr int kLongestSide = 4096;

/// Besides the filter primitives, which all begin with "fe".
constexpr auto kSvgElements = std::to_array<std::string_view>(
    {"circle",  "clipPath",       "defs",           "ellipse", "filter", "g",
     "line",    "linearGradient", "marker",         "mask",    "path",   "pattern",
     "polygon", "polyline",       "radialGradient", "rect",    "stop",   "style",
     "svg",     "symbol",         "text",           "tspan",   "use"});

struct GradientForm {
  std::string opening;
  std::string element;
  std::vector<Attribute> geometry;
};

// Only what differs from SVG's defaults, which run from left to right: "linear(" turns that to top
// to bottom, and "diagonal(" goes from corner to corner.
const std::array<GradientForm, 4> kGradientForms = {{
    {"linear(", "linearGradient", {{"x2", "0"}, {"y2", "1"}}},
    {"across(", "linearGradient", {}},
    {"diagonal(", "linearGradient", {{"y2", "1"}}},
    {"radial(", "radialGradient", {}},
}};

/// The id that a value such as "url(#id)" or a link "#id" refers to, or nothing.
std::string ReferenceIn(const Attribute& attribute) {
  const std::string& value = attribute.value;
  if (attribute.name == "href" && value.starts_with('#')) return value.substr(1);
  if (value.starts_with("url(#")) return value.substr(5, value.find(')') - 5);
  return {};
}

class Composer {
 public:
  explicit Composer(const Definitions& shared) : shared_(shared) {}

  /// The children of the picture as plain SVG, followed by the definitions they need.
  std::vector<Element> Compose(Element picture) {
    // All ids are noted before any reference is checked, so an element may refer to one that comes
    // later.
    NoteIds(picture);
    // Only the children are rewritten, since <picture> itself is no SVG element and would be
    // refused.
    for (Element& child : picture.children) Rewrite(child);
    // Comes last because the rewriting fills the definitions.
    picture.children.push_back(std::move(defs_));
    return std::move(picture.children);
  }

 private:
  void NoteIds(const Element& element) {
    if (const std::string* id = element.Find("id")) ids_.insert(*id);
    for (const Element& child : element.children) NoteIds(child);
  }

  void Rewrite(Element& element) {
    if (element.name.empty()) return;
    for (Attribute& attribute : element.attributes) {
      // References are checked before gradients are spelled out, because the ids that Define makes
      // are not in the set and would be refused here.
      Require(ReferenceIn(attribute), element.place);
      if (attribute.name == "fill" || attribute.name == "stroke") SpellOutGradient(attribute.value);
    }
    for (Element& child : element.children) Rewrite(child);

    // The children are already rewritten here, so the clip path that is now added does not pass
    // through the check of references.
    if (element.name == "inside") {
      SpellOutClip(element);
    } else if (!element.name.starts_with("fe") &&
               std::count(kSvgElements.begin(), kSvgElements.end(), element.name) == 0) {
      throw SourceError(element.place, "<" + element.name + "> is neither SVG nor a template");
    }
  }

  // Copies a shared definition into the picture, once, along with whatever it refers to in turn.
  // An id within the picture wins over a shared one.
  void Require(const std::string& id, const Place& place) {
    if (id.empty() || ids_.contains(id)) return;
    const auto found = shared_.find(id);
    if (found == shared_.end()) throw SourceError(place, "nothing has the id \"" + id + '"');
    Element definition = *found->second;
    // Noted before the rewriting, so that definitions that refer to each other in a circle find
    // the id present and the recursion ends.
    NoteIds(definition);
    Rewrite(definition);
    defs_.children.push_back(std::move(definition));
  }

  void SpellOutGradient(std::string& paint) {
    for (const GradientForm& form : kGradientForms) {
      if (!paint.starts_with(form.opening) || !paint.ends_with(')')) continue;
      // Equal paints in one picture share one gradient; an empty entry means that it is not made
      // yet.
      std::string& reference = gradients_[paint];
      if (reference.empty()) reference = Define(Gradient(form, paint));
      paint = reference;
    }
  }

  // Turns "linear(#000,#888 30%,#fff)" into stops at 0, 30% and 1: a stop without an offset gets
  // its index divided by the last index, here 2 / 2. A single stop lands on 0.
  static Element Gradient(const GradientForm& form, std::string_view paint) {
    paint.remove_prefix(form.opening.size());
    paint.remove_suffix(1);
    Element gradient{.name = form.element, .attributes = form.geometry};
    const std::vector<std::string> stops = Split(paint, ',');
    for (size_t i = 0; i < stops.size(); ++i) {
      const size_t space = stops[i].find(' ');
      const double evenly = static_cast<double>(i) / std::max<size_t>(1, stops.size() - 1);
      const std::string offset =
          space == std::string::npos ? FormatNumber(evenly) : stops[i].substr(space + 1);
      gradient.children.push_back(
          {.name = "stop",
           .attributes = {{"stop-color", stops[i].substr(0, space)}, {"offset", offset}}});
    }
    return gradient;
  }

  /// <inside> draws its first child, and the others only within that one's outline.
  void SpellOutClip(Element& inside) {
    if (inside.children.empty()) throw SourceError(inside.place, "<inside> needs a shape");
    // A copy, since it is used twice and the list that it comes from is replaced below.
    const Element shape = inside.children.front();
    const std::string clip = Define({.name = "clipPath", .children = {shape}});
    Element clipped{.name = "g",
                    .attributes = {{"clip-path", clip}},
                    .children = {inside.children.begin() + 1, inside.children.end()}};
    inside.name = "g";
    inside.children = {shape, std::move(clipped)};
  }

  /// Adds a definition under an id of its own, and gives the value that refers to it.
  std::string Define(Element definition) {
    // Every call lengthens the list that the number is taken from, so no two made ids are equal.
    const std::string id = "made-" + std::to_string(defs_.children.size());
    definition.attributes.push_back({"id", id});
    defs_.children.push_back(std::move(definition));
    return "url(#" + id + ")";
  }

  const Definitions& shared_;
  std::set<std::string> ids_;
  std::map<std::string, std::string> gradients_;
  Element defs_{.name = "defs"};
};

// Gives one side of a size such as "640,480": index 0 is 640 and index 1 is 480. A wrong count of
// words or an unreadable number becomes 0 and so fails the range check; a fraction is cut off.
int Side(const Element& picture, size_t index) {
  std::string size = picture.Get("size");
  std::replace(size.begin(), size.end(), ',', ' ');
  const std::vector<std::string> sides = Words(size);
  const double side = sides.size() == 2 ? ParseNumber(sides[index]).value_or(0) : 0;
  if (side < 1 || side > kLongestSide) {
    throw SourceError(picture.place, "the size is a width and a height, each from 1 to " +
                                         std::to_string(kLongestSide));
  }
  return static_cast<int>(side);
}

}  // namespace

Drawing ReadDrawing(const Element& picture, const Definitions& definitions) {
  Drawing drawing{picture.Get("name"), picture.place, Side(picture, 0), Side(picture, 1)};
  drawing.svg = WriteXml({.name = "svg",
                          .attributes = {{"xmlns", "http://www.w3.org/2000/svg"},
                                         {"width", std::to_string(drawing.width)},
                                         {"height", std::to_string(drawing.height)},
                                         {"font-family", "WenQuanYi Micro Hei"},
                                         {"color-interpolation-filters", "sRGB"}},
                          .children = Composer(definitions).Compose(picture)});
  return drawing;
}

}  // namespace tools
