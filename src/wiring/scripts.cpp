#include "app/event_script.h"
#include "app/upper_screens.h"
#include "ui/running_scene.h"
#include "wiring/tables.h"

namespace {

struct SceneRow {
  const char* name;
  CEventScript::SceneFactory create;
};

struct KeywordRow {
  const char* keyword;
  CEventScript::Command run;
};

/// The command of a keyword that takes no arguments, such as `Run<OpenPanel<CSceneSetup>>`.
template <auto& Action>
void Run(const ScriptCall&) {
  Action();
}

void ShowHelp() { g_upperScreens.showHelp(); }

constexpr SceneRow kScenes[] = {
    {"SceneLogin", [] { return g_upperScreens.createLoginScene(); }},
};

constexpr KeywordRow kKeywords[] = {
    {"ShowHelp", Run<ShowHelp>},
};

}  // namespace

void wiring::WireScripts() {
  for (const SceneRow& row : kScenes) CEventScript::AddScene(row.name, row.create);
  for (const KeywordRow& row : kKeywords) CEventScript::AddKeyword(row.keyword, row.run);
}
