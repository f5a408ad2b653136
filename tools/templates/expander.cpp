/*
 * Expands an XML tree in one walk from top to bottom, evaluating attributes and text on the way.
 * Unfold goes through a list of siblings and appends what each becomes to the output, and the
 * handlers for calls, loops, slots and choices come back to it with a new Scope. Scopes live on
 * the stack and point to each other, ending at the globals, which the included files share.
 * Templates are known from the moment the walk meets them, so a definition must come before its
 * first call.
 */
#include "tools/templates/expander.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "tools/templates/expression.h"
#include "tools/templates/text.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// With this many calls open inside one another, the next is refused, which ends the recursion of a
// template that keeps calling itself.
constexpr int kDeepestCall = 64;

using Elements = std::vector<Element>;

/// The names in force among the children of one element.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, std::string, std::less<>> values;
  /// In a template's own scope: the element that called it, and the scope of that element.
  const Element* call = nullptr;
  const Scope* caller = nullptr;
  /// Among the children of a call: the scope of the <slot>, which lends the names they lack.
  const Scope* lender = nullptr;

  // The nearest name wins: the scope's own, then the chain of outer ones up to the globals, and
  // the lender only when those lack it. The pointer leads into a map that a later <let> may
  // change.
  const std::string* Find(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) return &found->second;
    const std::string* value = outer ? outer->Find(name) : nullptr;
    return value || !lender ? value : lender->Find(name);
  }

  Lookup Names() const {
    return [this](std::string_view name) { return Find(name); };
  }

  std::string Fill(std::string_view text, const Element& where) const {
    return Substitute(text, Names(), where.place);
  }
};

/// One attribute of a <for>: a list of items, or a count without an end.
struct Column {
  std::string name;
  std::vector<std::string> items;
  std::optional<double> countsFrom;
};

class Expander {
 public:
  explicit Expander(std::string folder) : folder_(std::move(folder)) {}

  Element Expand(const std::string& file, const std::vector<std::string>& preludes) {
    const Element source = ReadXml(file);
    Element root{.name = source.name, .attributes = source.attributes, .place = source.place};
    for (const std::string& prelude : preludes) Include(prelude, source.place, root.children);
    Unfold(source.children, globals_, root.children);
    return root;
  }

 private:
  void Unfold(const Elements& sources, Scope& scope, Elements& out) {
    std::optional<bool> chosen;  // What the <if> just before decided.
    for (const Element& source : sources) {
      // Cleared for each sibling, so an <else> must come right after its <if>, and a second <else>
      // is refused.
      const std::optional<bool> before = std::exchange(chosen, std::nullopt);
      if (source.name == "if") {
        chosen = Holds(source, scope);
        if (*chosen) UnfoldWithin(source, scope, out);
      } else if (source.name == "else") {
        if (!before) throw SourceError(source.place, "<else> follows no <if>");
        if (!*before) UnfoldWithin(source, scope, out);
      } else {
        UnfoldOne(source, scope, out);
      }
    }
  }

  void UnfoldOne(const Element& source, Scope& scope, Elements& out) {
    if (source.name == "template") {
      Define(source);
    } else if (source.name == "include") {
      Include(source.Get("file"), source.place, out);
    } else if (source.name == "let") {
      if (!source.children.empty()) throw SourceError(source.place, "<let> holds no elements");
      for (const Attribute& each : source.attributes) {
        // The value is computed before the name is set, so x="{x + 1}" in an inner scope reads the
        // outer x and leaves it as it was. Later attributes see earlier ones.
        scope.values[each.name] = scope.Fill(each.value, source);
      }
    } else if (source.name == "for") {
      Repeat(source, scope, out);
    } else if (source.name == "slot") {
      FillSlot(source, scope, out);
    } else if (const auto found = templates_.find(source.name); found != templates_.end()) {
      Call(*found->second, source, scope, out);
    } else {
      out.push_back(Copy(source, scope));
    }
  }

  void UnfoldWithin(const Element& parent, const Scope& outer, Elements& out) {
    // A scope of its own ends a <let> with its parent: one inside an <if> is unknown after it.
    Scope scope{.outer = &outer};
    Unfold(parent.children, scope, out);
  }

  Element Copy(const Element& source, const Scope& scope) {
    Element copy{
        .name = source.name, .text = scope.Fill(source.text, source), .place = source.place};
    for (const Attribute& each : source.attributes) {
      copy.attributes.push_back({each.name, scope.Fill(each.value, source)});
    }
    UnfoldWithin(source, scope, copy.children);
    return copy;
  }

  static bool Holds(const Element& choice, const Scope& scope) {
    const std::string& test = choice.Get("test");
    return IsTrue(test.starts_with('{') ? scope.Fill(test, choice)
                                        : Evaluate(test, scope.Names(), choice.place));
  }

  /// A later definition hides an earlier one, so a library can grow without breaking its users.
  void Define(const Element& definition) { templates_[definition.Get("name")] = &definition; }

  void Include(const std::string& name, const Place& place, Elements& out) {
    fs::path file = fs::path(folder_) / name;
    if (!fs::exists(file)) file = fs::path(place.file).parent_path() / name;
    if (!fs::exists(file)) throw SourceError(place, "there is no file \"" + name + '"');
    // The entry is made before the file is read and unfolded, so files that include each other
    // stop here. Normalising makes "a/../b.xml" and "b.xml" one entry.
    const auto [entry, isNew] = included_.try_emplace(file.lexically_normal());
    if (!isNew) return;
    entry->second = ReadXml(entry->first);
    // Unfolding in the globals makes a file's top-level <let> visible everywhere, even when a
    // template includes it.
    Unfold(entry->second.children, globals_, out);
  }

  void Repeat(const Element& loop, const Scope& outer, Elements& out) {
    std::vector<Column> columns;
    std::optional<size_t> rounds;
    for (const Attribute& each : loop.attributes) {
      const std::string list = outer.Fill(each.value, loop);
      Column& column = columns.emplace_back(Column{.name = each.name});
      // With "3.." beside a list of two items, the rounds see 3 and 4. If no number precedes the
      // dots, the value is read as a list.
      if (list.ends_with("..")) column.countsFrom = ParseNumber(list.substr(0, list.size() - 2));
      if (column.countsFrom) continue;
      column.items = ListItems(list);
      if (rounds && *rounds != column.items.size()) {
        throw SourceError(loop.place,
                          "the lists of <for> differ in length at \"" + each.name + '"');
      }
      rounds = column.items.size();
    }
    if (!rounds) throw SourceError(loop.place, "<for> needs a list that ends");

    for (size_t i = 0; i < *rounds; ++i) {
      Scope scope{.outer = &outer};
      for (const Column& column : columns) {
        scope.values[column.name] =
            column.countsFrom ? FormatNumber(*column.countsFrom + i) : column.items[i];
      }
      Unfold(loop.children, scope, out);
    }
  }

  /// Any call may give a "name", the one parameter that a definition cannot declare.
  void Call(const Element& definition, const Element& call, const Scope& caller, Elements& out) {
    Scope scope{.outer = &globals_, .values = {{"name", ""}}, .call = &call, .caller = &caller};
    for (const Attribute& given : call.attributes) {
      // The definition's own "name" attribute lets a call's "name" pass this check, and the empty
      // preset keeps the template's name from being taken as its default.
      if (!definition.Find(given.name)) {
        throw SourceError(call.place, "<" + call.name + "> takes no \"" + given.name + '"');
      }
      scope.values[given.name] = caller.Fill(given.value, call);
    }
    for (const Attribute& parameter : definition.attributes) {
      if (scope.values.contains(parameter.name)) continue;
      // A default can use the given values and the defaults declared before it.
      std::string fallback = scope.Fill(parameter.value, definition);
      scope.values[parameter.name] = std::move(fallback);
    }

    if (depth_ == kDeepestCall) throw SourceError(call.place, "<" + call.name + "> never ends");
    ++depth_;
    const size_t first = out.size();
    try {
      Unfold(definition.children, scope, out);
    } catch (const SourceError& error) {
      // Inner calls pass the error on; the outermost, at depth 1, wraps it once with its own
      // place.
      if (depth_-- > 1) throw;
      throw SourceError(call.place, "in <" + call.name + ">: " + error.what());
    }
    --depth_;
    // What is wrong with the result is most likely wrong with the call.
    for (size_t i = first; i < out.size(); ++i) out[i].place = call.place;
  }

  void FillSlot(const Element& slot, const Scope& scope, Elements& out) {
    const Scope* owner = &scope;
    while (owner && !owner->call) owner = owner->outer;
    if (!owner) throw SourceError(slot.place, "<slot> stands outside a template");
    // The content was written at the call, so the caller's names come first and the template's,
    // such as a loop variable around the slot, fill the gaps. A <slot> within that content belongs
    // to the template around the call, as this scope has no call of its own.
    Scope inner{.outer = owner->caller, .lender = &scope};
    Unfold(owner->call->children, inner, out);
  }

  std::string folder_;
  Scope globals_;
  std::map<std::string, Element> included_;
  // Points into the source or into included_, whose map nodes stay put as more files are added.
  std::map<std::string, const Element*> templates_;
  int depth_ = 0;
};

}  // namespace

Element ExpandFile(const std::string& file, const std::string& folder,
                   const std::vector<std::string>& preludes) {
  return Expander(folder).Expand(file, preludes);
}

}  // namespace tools
