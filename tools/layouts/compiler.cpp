/*
 * Expands one XML source, with the theme as its prelude when there is one, and compiles each
 * <layout> or <skeleton> in it into an encoded file of its own. The free Compile picks the outputs
 * and gives each a fresh OutputCompiler, so that nothing declared in one reaches another. That
 * class gathers styles and sheets first, then reads the node tree, and adds the timelines once the
 * root is complete. Readers take attributes one by one until Finish refuses the rest, so whatever
 * an element understands must be taken before that call.
 */
#include "tools/layouts/compiler.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/layout/format/encoding.h"
#include "tools/layouts/animations.h"
#include "tools/layouts/options.h"
#include "tools/templates/expander.h"

namespace layouts {
namespace {

using tools::Element;
using tools::SourceError;
using Animations = std::vector<std::unique_ptr<format::AnimationT>>;

constexpr char kTheme[] = "theme.xml";

// Pairs a script attribute with the name of the hidden text child that carries the script.
struct Script {
  const char* attribute;
  const char* label;
};

constexpr Script kScripts[] = {
    {"on-init", "InitEvent"}, {"on-tap", "Event"}, {"on-slide", "SliderEvent"}};

bool IsOutput(const Element& element) {
  return element.name == "layout" || element.name == "skeleton";
}

// Declarations make no node: Declare gathers them beforehand and ReadNode passes over them.
bool IsDeclaration(const Element& element) {
  return element.name == "style" || element.name == "sheet";
}

bool IsAnimation(const Element& element) {
  return element.name == "action" || element.name == "timeline" || element.name == "movement";
}

/// Compiles one <layout> or <skeleton> with the styles and sheets of its file.
class OutputCompiler {
 public:
  // Meant for one call per object, since the styles, timelines and layout pile up in the members.
  Output Compile(const Element& output, const Element& file) {
    // When the output is itself the root, the call below reaches its declarations; walking them
    // here too would only list them twice.
    if (&output != &file) {
      for (const Element& child : file.children) {
        if (IsDeclaration(child)) Declare(child);
      }
    }
    // The output's own styles come after the file's, so one of the same name replaces the file's
    // within this output.
    Declare(output);

    // Built after all declarations, so a style also serves elements that stand before it in the
    // source.
    Attributes attributes(output, styles_);
    const std::string name = attributes.Require("out");
    const bool isSkeleton = output.name == "skeleton";
    if (isSkeleton && !name.ends_with(".ExportJson")) attributes.Fail("makes an .ExportJson file");
    if (!isSkeleton && !name.ends_with(".csb") && !name.ends_with(".json")) {
      attributes.Fail("makes a .csb or a .json file");
    }
    layout_.root = ReadNode(output, attributes);
    if (isSkeleton && layout_.root->options->name.empty()) attributes.Fail("needs \"name\"");
    // Timelines share one list and are read against the root, so they wait until the whole tree
    // exists.
    for (const Element* timeline : timelines_) Add(*timeline, *layout_.root, layout_.timelines);

    // The set drops sheets named twice and sorts the rest, so their order does not depend on which
    // element asked first.
    const std::set<std::string> sheets(layout_.sheets.begin(), layout_.sheets.end());
    layout_.sheets.assign(sheets.begin(), sheets.end());
    return {name, format::encode(layout_, name)};
  }

 private:
  // Walks the element and everything beneath it, so a style nested deep in an output holds for all
  // of it. Only pointers are kept, hence the expanded tree must outlive this object.
  void Declare(const Element& element) {
    if (element.name == "style") styles_[element.Get("name")] = &element;
    if (element.name == "sheet") {
      Attributes attributes(element);
      layout_.sheets.push_back(attributes.Require("file"));
      attributes.Finish();
    }
    for (const Element& child : element.children) Declare(child);
  }

  // The caller builds `attributes`, because Compile has to take "out" from the root's before the
  // node is read.
  std::unique_ptr<format::NodeT> ReadNode(const Element& element, Attributes& attributes) {
    auto node = std::make_unique<format::NodeT>();
    ReadOptions(element.name, attributes, *node, layout_.sheets);
    for (const Element& child : element.children) {
      if (IsDeclaration(child) || IsAnimation(child)) continue;
      if (child.name.empty()) throw SourceError(child.place, "a text belongs in text=\"...\"");
      Attributes childAttributes(child, styles_);
      if (IsOutput(child)) childAttributes.Fail("cannot lie within another element");
      node->children.push_back(ReadNode(child, childAttributes));
    }
    // Runs after the children, which puts script labels last, and before Finish, which would
    // refuse the script attributes as not taken.
    ReadScripts(attributes, *node);
    attributes.Finish();

    // A second pass, so that an action is read against a node whose options and children are
    // complete, even if it stands first in the source.
    for (const Element& child : element.children) {
      if (!IsAnimation(child)) continue;
      if (child.name != "action") {
        timelines_.push_back(&child);
      } else {
        Add(child, *node, node->actions);
      }
    }
    return node;
  }

  static void ReadScripts(Attributes& attributes, format::NodeT& node) {
    for (const Script& each : kScripts) {
      const std::string script = attributes.Take(each.attribute, ParseScript).value_or("");
      // An empty script, or one of separators alone such as ";", makes no label.
      if (script.empty()) continue;
      // The label would become a child, and here children are items.
      if (node.kind == format::Kind::ListView || node.kind == format::Kind::PageView) {
        attributes.Fail("holds only its items, so it cannot have a script");
      }
      node.children.push_back(MakeScriptLabel(each.label, script));
    }
  }

  // Names must differ only within one list: two nodes may each have an action "open", but two
  // timelines of a layout may not share a name.
  static void Add(const Element& element, const format::NodeT& owner, Animations& animations) {
    std::unique_ptr<format::AnimationT> animation = ReadAnimation(element, owner);
    const auto isNamesake = [&](const auto& other) { return other->name == animation->name; };
    if (std::any_of(animations.begin(), animations.end(), isNamesake)) {
      throw SourceError(element.place, "there is an animation \"" + animation->name + "\" already");
    }
    animations.push_back(std::move(animation));
  }

  Styles styles_;
  std::vector<const Element*> timelines_;
  format::LayoutT layout_;
};

}  // namespace

Compilation Compile(const std::string& source, const std::string& root) {
  std::vector<std::string> preludes;
  // The theme is optional; without it the source is expanded with no prelude.
  if (std::filesystem::exists(root + "/" + kTheme)) preludes.emplace_back(kTheme);
  Compilation compilation;
  const Element file = tools::ExpandFile(source, root, preludes);

  if (IsOutput(file)) {
    compilation.outputs.push_back(OutputCompiler().Compile(file, file));
    return compilation;
  }
  if (file.name != "layouts") {
    throw SourceError(file.place, "the root must be <layout>, <skeleton> or <layouts>");
  }
  for (const Element& child : file.children) {
    if (IsOutput(child)) {
      compilation.outputs.push_back(OutputCompiler().Compile(child, file));
    } else if (!IsDeclaration(child)) {
      throw SourceError(child.place, "<" + child.name + "> stands outside a <layout>");
    }
  }
  return compilation;
}

}  // namespace layouts
