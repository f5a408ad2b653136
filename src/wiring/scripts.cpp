/*
 * Registers the scene names and keywords that layout scripts may use. Two constant tables pair
 * each word with a plain function, and WireScripts hands every row to CEventScript. A keyword's
 * function receives a ScriptCall: the form commands use its panel and arguments, while Run ignores
 * it.
 */
#include "app/event_script.h"
#include "app/upper_screens.h"
#include "lobby/account/gold_offers.h"
#include "lobby/account/modify_nick.h"
#include "lobby/account/package.h"
#include "lobby/account/scene_iap.h"
#include "lobby/dialogs/activities.h"
#include "lobby/dialogs/setup.h"
#include "lobby/dialogs/web_pages.h"
#include "lobby/login/scene_login.h"
#include "lobby/pages/scene_lobby.h"
#include "platform/share.h"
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
  // The action is a template argument, so each Run<...> is a separate function without captures
  // and fits the function column of a constexpr table.
  Action();
}

/// The command of a keyword that hands its first three arguments to the login scene.
template <auto Submit>
void SubmitForm(const ScriptCall& call) {
  // The cast gives null when the script's panel is missing or is not the login scene; the keyword
  // then does nothing.
  if (auto* login = dynamic_cast<CSceneLogin*>(call.panel)) {
    (login->*Submit)(call.arguments[0], call.arguments[1], call.arguments[2]);
  }
}

void GetCode(const ScriptCall& call) {
  if (auto* login = dynamic_cast<CSceneLogin*>(call.panel)) login->GetCode(call.arguments[0]);
}

// Looks the entry up when the keyword runs, so the table below can be built before WireScreens has
// set it.
void ShowHelp() { g_upperScreens.showHelp(); }

constexpr SceneRow kScenes[] = {
    {"SceneLogin", CSceneLogin::CreateScene},
    {"SceneLobby", CSceneLobby::CreateScene},
};

constexpr KeywordRow kKeywords[] = {
    {"Login", SubmitForm<&CSceneLogin::Login>},
    {"Regist", SubmitForm<&CSceneLogin::Register>},
    {"Reset", SubmitForm<&CSceneLogin::Reset>},
    {"GetCode", GetCode},
    {"ShowIAP", Run<OpenPanel<CSceneIAP>>},
    {"ShowPackage", Run<OpenPanel<CScenePackage>>},
    {"ShowUserInfo", Run<OpenPanel<CSceneModifyNick>>},
    {"ShowWebCharge", Run<OpenPanel<CSceneWebCharge>>},
    {"ShowHelp", Run<ShowHelp>},
    {"ShowSetup", Run<OpenPanel<CSceneSetup>>},
    {"ShowActivities", Run<OpenPanel<CSceneActivities>>},
    {"ShowShop", Run<OpenPanel<CSceneShop>>},
    {"Share", Run<CShare::ShareUrl>},
};

}  // namespace

void wiring::WireScripts() {
  for (const SceneRow& row : kScenes) CEventScript::AddScene(row.name, row.create);
  for (const KeywordRow& row : kKeywords) CEventScript::AddKeyword(row.keyword, row.run);
}
