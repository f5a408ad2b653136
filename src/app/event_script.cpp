/*
 * Runs layout scripts by giving the evaluator a callback that looks up each keyword in a table and
 * calls its handler with the panel, the widget and the arguments. Handlers come in three shapes
 * and are wrapped into one that returns text. Keywords that open scenes resolve the name through a
 * second table first and then as a layout file. Both tables are globals without a lock.
 */
#include "app/event_script.h"

#include <functional>
#include <map>

#include "app/audio_manage.h"
#include "app/scene_general.h"
#include "app/script/calculation.h"
#include "app/script/widget_keywords.h"
#include "core/config.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "platform/api_inteface.h"

namespace {

// The transparent comparison lets find() take a string_view without building a std::string.
template <class Entry>
using Table = std::map<std::string, Entry, std::less<>>;

/// Any of the three forms of a keyword, as one that gives a value.
class Handler {
 public:
  // The constructors are implicit, so the keyword table can list bare functions; the function's
  // signature selects the overload.
  Handler(std::string (*query)(const ScriptCall&)) : run_(query) {}
  // A calculation receives the arguments alone and so cannot depend on the panel or widget.
  Handler(std::string (*calculation)(const script::Arguments&))
      : run_([calculation](const ScriptCall& call) { return calculation(call.arguments); }) {}
  Handler(CEventScript::Command command)
      : run_([command](const ScriptCall& call) {
          command(call);
          return std::string();
        }) {}

  std::string operator()(const ScriptCall& call) const { return run_(call); }

 private:
  std::function<std::string(const ScriptCall&)> run_;
};

// Constructed during static initialisation, like g_DynamicEvents below, so entries must be added
// by code that runs afterwards, not by another file's static initialiser.
Table<CEventScript::SceneFactory> g_SceneCreates;

/// A name that is not in the table is a layout file's. Null when it is neither.
engine::Scene* MakeScene(const std::string& name) {
  const auto entry = g_SceneCreates.find(name);
  if (entry != g_SceneCreates.end()) return entry->second();
  // An empty full path means that no such file was found.
  return engine::files::fullPath(name).empty() ? nullptr : CSceneGeneral::CreateScene(name);
}

void SetValue(const ScriptCall& call) { CConfig::SetValue(call.arguments[0], call.arguments[1]); }

std::string GetValue(const ScriptCall& call) {
  return CConfig::GetValue(call.arguments[0]).asString();
}

void RunScene(const ScriptCall& call) { ReplaceScene(MakeScene(call.arguments[0])); }

void PushScene(const ScriptCall& call) {
  // A name that leads to no scene leaves the current one showing.
  if (engine::Scene* scene = MakeScene(call.arguments[0])) engine::director().pushScene(scene);
}

void PopScene(const ScriptCall&) { engine::director().popScene(); }

void ShowDialog(const ScriptCall& call) { CSceneGeneralDialog::ShowDialog(call.arguments[0]); }

void CloseDialog(const ScriptCall& call) {
  // Removes the panel that runs the script, so a dialog is closed from its own layout.
  if (call.panel) call.panel->removeFromParent();
}

void OpenUrl(const ScriptCall& call) { ApiInteface::OpenUrl(call.arguments[0]); }

void ClickEffect(const ScriptCall&) { CAudioManage::playClick(); }

Table<Handler> g_DynamicEvents{
    {"Add", script::Add},
    {"Sub", script::Sub},
    {"Mul", script::Mul},
    {"Div", script::Div},
    {"Digit", script::Digit},
    {"If", script::If},
    {"CaseOf", script::CaseOf},
    {"Concat", script::Concat},
    {"Format", script::Format},
    {"GetTimeofday", script::GetTimeofday},
    {"GetDate", script::GetDate},

    {"SetText", script::SetText},
    {"GetText", script::GetText},
    {"SetVisible", script::SetWidgetVisible},
    {"SetTouchEnable", script::SetWidgetTouch},
    {"PageSet", script::PageSet},
    {"GetCheckBoxState", script::GetCheckBoxState},
    {"ResetCheckBoxGroup", script::ResetCheckBoxGroup},
    {"SetPercentChangedEvent", script::SetPercentChangedEvent},
    {"SetPercent", script::SetPercent},
    {"GetPercent", script::GetPercent},
    {"SetTextFieldEnable", script::SetTextFieldEnable},
    {"RightAlignment", script::RightAlignment},
    {"ClearList", script::ClearList},
    {"PlayAction", script::PlayAction},

    {"SetValue", SetValue},
    {"GetValue", GetValue},
    {"RunScene", RunScene},
    {"PushScene", PushScene},
    {"PopScene", PopScene},
    {"ShowDialog", ShowDialog},
    {"CloseDialog", CloseDialog},
    {"OpenUrl", OpenUrl},
    {"ClickEffect", ClickEffect},
};

}  // namespace

void CEventScript::DoScript(engine::Node* panel, engine::Node* widget, std::string_view script) {
  std::string dropped;
  DoScript(panel, widget, script, dropped);
}

size_t CEventScript::DoScript(engine::Node* panel, engine::Node* widget, std::string_view script,
                              std::string& result) {
  const auto call = [panel, widget](std::string_view name, const script::Arguments& arguments) {
    const auto keyword = g_DynamicEvents.find(name);
    // The empty optional marks an unknown keyword, which differs from a known command, whose value
    // is an empty string.
    if (keyword == g_DynamicEvents.end()) return std::optional<std::string>();
    // The ScriptCall is a temporary that only refers to the arguments, so a handler must not keep
    // it after returning.
    return std::optional(keyword->second({panel, widget, arguments}));
  };
  return script::Evaluate(script, call, result);
}

void CEventScript::AddKeyword(std::string_view keyword, Command command) {
  // A later registration replaces an earlier one, built-in keywords included.
  g_DynamicEvents.insert_or_assign(std::string(keyword), Handler(command));
}

void CEventScript::AddScene(std::string_view name, SceneFactory factory) {
  // The last factory added under a name wins, and it also hides a layout file of that name,
  // because MakeScene searches the table first.
  g_SceneCreates.insert_or_assign(std::string(name), factory);
}
