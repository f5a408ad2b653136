#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/script/grammar.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// One call of a keyword.
struct ScriptCall {
  /// The script panel that runs the script. Widgets are searched in it.
  engine::Node* panel;
  /// The widget that the script belongs to: the one that was entered, tapped or slid.
  engine::Node* widget;
  const script::Arguments& arguments;
};

/// The interpreter of layout scripts (see script/grammar.h), with its tables of keywords and
/// scenes. It keeps nothing between calls, and skips missing widgets and unknown keywords.
/// UI thread only.
class CEventScript {
 public:
  /// A keyword that acts; its value is the empty text.
  using Command = void (*)(const ScriptCall& call);
  using SceneFactory = engine::Scene* (*)();

  static void DoScript(engine::Node* panel, engine::Node* widget, std::string_view script);
  /// Also appends the script's value to `result` and returns how many characters it has read.
  static size_t DoScript(engine::Node* panel, engine::Node* widget, std::string_view script,
                         std::string& result);

  /// How wiring/ adds the keywords and the scene names that lead to later folders' screens.
  static void AddKeyword(std::string_view keyword, Command command);
  static void AddScene(std::string_view name, SceneFactory factory);
};
