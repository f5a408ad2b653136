/*
 * Turns an element's name and attributes into a filled node. ReadOptions finds the name in a
 * table, SetDefaults creates the option tables and their starting values, ReadCommon reads what
 * all elements share, and a reader chosen by kind takes the rest. The order matters: the readers
 * dereference tables that SetDefaults made, and an absent attribute leaves the default standing.
 * An attribute that does not suit the kind is simply not taken, which leaves it for
 * Attributes::Finish to refuse.
 */
#include "tools/layouts/options.h"

#include <tinyxml2.h>

#include <algorithm>

#include "ui/clipping/option/clipping_option.h"

namespace layouts {
namespace {

using format::Alignment;
using format::Kind;

// Runs without a gap through ASCII from '+' to ':', as ReadDigits demands of any strip.
constexpr char kDigitStrip[] = "+,-./0123456789:";

/// How large an element is, and where its anchor lies, when it does not say.
enum class Extent { Screen, Parent, Content, Point };

// The extent is kept apart from the kind because several elements share Kind::Panel and differ in
// their default size: <layout> fills the screen, <panel> its parent, and <bone> has none.
struct ElementKind {
  std::string_view name;
  Kind kind;
  Extent extent;
};

// The lookup takes the first match, so each name may stand here only once.
constexpr ElementKind kElements[] = {
    {"layout", Kind::Panel, Extent::Screen},      {"panel", Kind::Panel, Extent::Parent},
    {"skeleton", Kind::Panel, Extent::Point},     {"bone", Kind::Panel, Extent::Point},
    {"scroll", Kind::ScrollView, Extent::Parent}, {"list", Kind::ListView, Extent::Parent},
    {"pages", Kind::PageView, Extent::Parent},    {"image", Kind::Image, Extent::Content},
    {"text", Kind::Text, Extent::Content},        {"digits", Kind::TextAtlas, Extent::Content},
    {"button", Kind::Button, Extent::Content},    {"check", Kind::CheckBox, Extent::Content},
    {"slider", Kind::Slider, Extent::Content},    {"bar", Kind::LoadingBar, Extent::Content},
    {"field", Kind::TextField, Extent::Content},  {"clip", Kind::Custom, Extent::Content},
};

// Creates the table only if it is missing, so calling it again keeps what was set.
template <typename Table>
Table& Ensure(std::unique_ptr<Table>& table) {
  if (!table) table = std::make_unique<Table>();
  return *table;
}

// For fields held by pointer. An absent attribute leaves the pointer as it was, so a null "slice"
// or "size" still means that none was given.
template <typename Struct, typename Parse>
void ReadStruct(Attributes& attributes, const std::string& name, std::unique_ptr<Struct>& field,
                Parse parse) {
  if (const auto value = attributes.Take(name, parse)) Ensure(field) = *value;
}

// The place of the word becomes the enumerator's value, so `words` must stand in the order of
// Alignment's values: "right" is the third word and gives 2.
void ReadAlignment(Attributes& attributes, const std::string& name, Alignment& field,
                   std::initializer_list<std::string_view> words) {
  attributes.Read(name, field, [&](std::string_view text) {
    return static_cast<Alignment>(ParseWord(text, words));
  });
}

// Creates every table that the readers later use without a check. Content elements get no size at
// all, and ReadClippingNode relies on that null.
void SetDefaults(format::NodeT& node, Extent extent) {
  Ensure(node.pictures);
  Ensure(node.lettering);
  Ensure(node.panel);
  Ensure(node.control);
  format::NodeOptionsT& options = Ensure(node.options);
  Ensure(options.position);
  Ensure(options.scale) = {1, 1};
  // Elements sized by their content are anchored at their centre, all others at their bottom left
  // corner.
  Ensure(options.anchor) = extent == Extent::Content ? format::Pair(0.5F, 0.5F) : format::Pair();
  // A length is a share of the parent and then units, so this is 1136 by 640 units with no share,
  // while the next case is 100% of the parent both ways.
  if (extent == Extent::Screen) Ensure(options.size) = {{0, 1136}, {0, 640}};
  if (extent == Extent::Parent) Ensure(options.size) = {{1, 0}, {1, 0}};
  if (extent == Extent::Point) Ensure(options.size);
}

void ReadCommon(Attributes& attributes, format::NodeOptionsT& options) {
  attributes.Read("name", options.name);
  attributes.Read("tag", options.tag, ParseInteger);
  // The anchor must be read before the position, whose default follows from it: the anchor point
  // goes to the same share of the parent. A "center" anchor of 0.5,0.5 gives 50%,50% and so
  // centres the element, and "top-right" puts it in that corner. An "at" then replaces this
  // default.
  ReadStruct(attributes, "anchor", options.anchor, ParseAnchor);
  *options.position = {{options.anchor->x(), 0}, {options.anchor->y(), 0}};
  ReadStruct(attributes, "at", options.position, ParseLengths);
  ReadStruct(attributes, "size", options.size, ParseLengths);
  ReadStruct(attributes, "scale", options.scale, ParsePair);
  attributes.Read("rotate", options.rotation, ParseNumber);
  attributes.Read("z", options.z, ParseInteger);
  attributes.Read("opacity", options.opacity, ParseFraction);
  attributes.Read("tint", options.tint, ParseColor);
  attributes.Read("visible", options.visible, ParseFlag);
  attributes.Read("enabled", options.enabled, ParseFlag);
  // The flag becomes an enumerator, so Read cannot store it directly; without the attribute the
  // field keeps its own default.
  if (const std::optional<bool> touch = attributes.Take("touch", ParseFlag)) {
    options.touch = *touch ? format::Touch::On : format::Touch::Off;
  }
}

// Reads what the elements with a picture share, and returns the table so that the caller can add
// the pictures peculiar to its kind.
format::PicturesT& ReadPicture(Attributes& attributes, format::NodeT& node) {
  format::PicturesT& pictures = *node.pictures;
  attributes.Read("src", pictures.normal);
  ReadStruct(attributes, "slice", pictures.slice, ParseEdges);
  attributes.Read("additive", pictures.additive, ParseFlag);
  return pictures;
}

// Like ReadPicture, it returns its table for the caller to go on with. Only "text" goes through
// ParseText here, which turns a written \n into a line break.
format::LetteringT& ReadLettering(Attributes& attributes, format::NodeT& node) {
  format::LetteringT& lettering = *node.lettering;
  attributes.Read("text", lettering.text, ParseText);
  attributes.Read("font", lettering.font);
  attributes.Read("font-size", lettering.size, ParseNumber);
  attributes.Read("color", lettering.color, ParseColor);
  attributes.Read("shadow", lettering.shadow_color, ParseColor);
  // One attribute sets two fields, so they change together or not at all.
  if (const std::optional<Outline> outline = attributes.Take("outline", ParseOutline)) {
    lettering.outline_color = outline->color;
    lettering.outline_width = outline->width;
  }
  return lettering;
}

void ReadText(Attributes& attributes, format::NodeT& node) {
  format::LetteringT& lettering = ReadLettering(attributes, node);
  ReadAlignment(attributes, "align", lettering.horizontal, {"left", "center", "right"});
  ReadAlignment(attributes, "valign", lettering.vertical, {"top", "center", "bottom"});
  attributes.Read("max-width", lettering.max_width, ParseNumber);
}

// Does not use ReadPicture: the strip is required here, and "slice" or "additive" stay untaken and
// are refused later. The text is stored as written, without line breaks being made.
void ReadDigits(Attributes& attributes, format::NodeT& node) {
  node.pictures->normal = attributes.Require("src");
  const std::string characters = attributes.Take("chars").value_or(kDigitStrip);
  // adjacent_find stops at the first pair of neighbours for which this holds: "0123" passes, while
  // "0124" fails at 2 and 4.
  const auto leavesAGap = [](char one, char next) { return next != one + 1; };
  if (std::adjacent_find(characters.begin(), characters.end(), leavesAGap) != characters.end()) {
    attributes.Fail("needs \"chars\" that follow each other in ASCII");
  }
  node.control->characters = characters;
  attributes.Read("text", node.lettering->text);
}

void ReadButton(Attributes& attributes, format::NodeT& node) {
  format::PicturesT& pictures = ReadPicture(attributes, node);
  attributes.Read("pressed", pictures.pressed);
  attributes.Read("disabled", pictures.disabled);
  // The offset stays null without the attribute.
  ReadStruct(attributes, "text-offset", ReadLettering(attributes, node).offset, ParsePair);
}

void ReadCheckBox(Attributes& attributes, format::NodeT& node) {
  attributes.Read("mark", ReadPicture(attributes, node).mark);
  attributes.Read("selected", node.control->selected, ParseFlag);
  format::LetteringT& lettering = ReadLettering(attributes, node);
  ReadStruct(attributes, "text-offset", lettering.offset, ParsePair);
  // Falls back on the ordinary colour, so it has to come after ReadLettering has read "color".
  lettering.selected_color =
      attributes.Take("selected-color", ParseColor).value_or(lettering.color);
}

void ReadBar(Attributes& attributes, format::NodeT& node) {
  format::PicturesT& pictures = ReadPicture(attributes, node);
  attributes.Read("mark", pictures.mark);
  // Sliders and bars share this reader. On a bar "knob" is left untaken, so Finish refuses it.
  if (node.kind == Kind::Slider) attributes.Read("knob", pictures.knob);
  attributes.Read("percent", node.control->percent, ParseNumber);
}

void ReadField(Attributes& attributes, format::NodeT& node) {
  ReadPicture(attributes, node);
  // Only the horizontal alignment is taken, so "valign" is refused on a field.
  ReadAlignment(attributes, "align", ReadLettering(attributes, node).horizontal,
                {"left", "center", "right"});
  format::ControlOptionsT& control = *node.control;
  attributes.Read("placeholder", control.placeholder);
  attributes.Read("password", control.password, ParseFlag);
  attributes.Read("max-length", control.max_length, ParseInteger);
}

// Serves four kinds, from what all share to what one alone has; each return leaves the later
// attributes untaken and thereby refused.
void ReadPanel(Attributes& attributes, format::NodeT& node) {
  ReadPicture(attributes, node);
  format::PanelOptionsT& panel = *node.panel;
  // One colour fills both ends. Without "fill" both colours keep their defaults.
  if (const std::optional<Gradient> fill = attributes.Take("fill", ParseGradient)) {
    panel.color = fill->top;
    panel.bottom_color = fill->bottom;
  }
  // Scroll views, lists and pages clip unless told otherwise; plain panels do not.
  panel.clip = attributes.Take("clip", ParseFlag).value_or(node.kind != Kind::Panel);
  if (node.kind == Kind::Panel || node.kind == Kind::PageView) return;

  attributes.Read("horizontal", panel.horizontal, ParseFlag);
  panel.scroll_bar = attributes.Take("scroll-bar", ParseFlag).value_or(true);
  // A scroll view states the size of its inner area, whereas a list states the gap and the
  // alignment of its items.
  if (node.kind == Kind::ScrollView) {
    ReadStruct(attributes, "inner", panel.inner_size, ParseLengths);
  } else {
    attributes.Read("gap", panel.gap, ParseNumber);
    ReadAlignment(attributes, "item-align", panel.item_alignment, {"start", "center", "end"});
  }
}

/// Hands the element to the clipping-node reader, in the form that it reads.
void ReadClippingNode(Attributes& attributes, format::NodeT& node,
                      std::vector<std::string>& sheets) {
  // SetDefaults leaves this null for content elements, so a size here can only come from a "size"
  // attribute, be it the element's own or a style's.
  if (node.options->size) attributes.Fail("takes its size from its stencil; it can be scaled");
  const std::string sheet = attributes.Take("sheet").value_or("");
  // The document owns the elements made from it, so it must live until the option is written.
  tinyxml2::XMLDocument document;
  tinyxml2::XMLElement& element = *document.NewElement("ClippingNode");
  element.SetAttribute("AlphaThreshold", attributes.Take("threshold", ParseFraction).value_or(0));
  tinyxml2::XMLElement& stencil = *element.InsertNewChildElement("FileData");
  stencil.SetAttribute("Path", attributes.Require("src").c_str());
  // With a sheet, "src" names a picture inside it; without one, it names a picture that stands
  // alone.
  stencil.SetAttribute("Type", sheet.empty() ? "Normal" : "PlistSubImage");
  stencil.SetAttribute("Plist", sheet.c_str());

  format::Serializer serializer;
  // The common options must be complete by now, which holds because ReadCommon runs before every
  // kind's reader.
  serializer.nodeOptions = *node.options;
  flatbuffers::FlatBufferBuilder& builder = serializer.builder;
  // FlatBuffers gives out its buffer only after Finish. The bytes are then copied into the node,
  // because the builder ends with this function.
  builder.Finish(WriteClippingNodeOption(element, serializer));
  node.reader = kClippingNodeReader;
  node.reader_options.assign(builder.GetBufferPointer(),
                             builder.GetBufferPointer() + builder.GetSize());
  // Sheets may come up more than once here; OutputCompiler drops the duplicates at the end.
  sheets.insert(sheets.end(), serializer.textures.begin(), serializer.textures.end());
}

}  // namespace

void ReadOptions(const std::string& element, Attributes& attributes, format::NodeT& node,
                 std::vector<std::string>& sheets) {
  const auto* const found = std::find_if(std::begin(kElements), std::end(kElements),
                                         [&](const auto& each) { return each.name == element; });
  // Fail does not return, so `found` points at an entry from here on.
  if (found == std::end(kElements)) attributes.Fail("is neither an element nor a template");
  node.kind = found->kind;
  SetDefaults(node, found->extent);
  ReadCommon(attributes, *node.options);

  switch (node.kind) {
    case Kind::Image:
      ReadPicture(attributes, node);
      return;
    case Kind::Text:
      return ReadText(attributes, node);
    case Kind::TextAtlas:
      return ReadDigits(attributes, node);
    case Kind::Button:
      return ReadButton(attributes, node);
    case Kind::CheckBox:
      return ReadCheckBox(attributes, node);
    case Kind::Slider:
    case Kind::LoadingBar:
      return ReadBar(attributes, node);
    case Kind::TextField:
      return ReadField(attributes, node);
    case Kind::Panel:
    case Kind::ScrollView:
    case Kind::ListView:
    case Kind::PageView:
      return ReadPanel(attributes, node);
    case Kind::Custom:
      return ReadClippingNode(attributes, node, sheets);
  }
}

// The script goes in as it is, without ParseText, so a written \n in it stays two characters.
std::unique_ptr<format::NodeT> MakeScriptLabel(const std::string& name, const std::string& script) {
  auto label = std::make_unique<format::NodeT>();
  label->kind = Kind::Text;
  // Must come first, as it creates the options and the lettering that are filled below. Point
  // gives the label a size of zero.
  SetDefaults(*label, Extent::Point);
  label->options->name = name;
  label->options->visible = false;
  label->lettering->text = script;
  return label;
}

}  // namespace layouts
