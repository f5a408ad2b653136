// Layout scripts, run by a script panel as if a widget of its layout had been tapped. An input's
// first byte picks the panel, on a fresh login scene: the login scene itself, or one of the dialogs
// that it opens, with their check boxes, lists, pages and fields. The rest is the script.

#include <array>
#include <string_view>

#include "app/event_script.h"
#include "lobby/account/gold_offers.h"
#include "lobby/account/modify_nick.h"
#include "lobby/account/package.h"
#include "lobby/account/scene_iap.h"
#include "lobby/dialogs/activities.h"
#include "lobby/dialogs/setup.h"
#include "lobby/login/scene_login.h"
#include "tests/fuzz/launched_client.h"
#include "ui/running_scene.h"

namespace {

constexpr float kRunSeconds = 1;

fuzz::LaunchedClient* g_client = nullptr;

/// The first node of that class below the running scene; null when there is none.
template <class Panel>
engine::Node* Find(engine::Node& node) {
  for (engine::Node* child : node.children()) {
    if (dynamic_cast<Panel*>(child)) return child;
    if (engine::Node* found = Find<Panel>(*child)) return found;
  }
  return nullptr;
}

template <class Panel>
engine::Node* Open(engine::Scene& login) {
  if constexpr (!std::is_same_v<Panel, CSceneLogin>) OpenPanel<Panel>();
  return Find<Panel>(login);
}

using Opener = engine::Node* (*)(engine::Scene& login);

constexpr std::array<Opener, 8> kPanels{
    Open<CSceneLogin>,      Open<CSceneSetup>,      Open<CScenePackage>,   Open<CSceneIAP>,
    Open<CSceneModifyNick>, Open<CSceneGoldLittle>, Open<CSceneWebCharge>, Open<CSceneActivities>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_client = new fuzz::LaunchedClient;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  engine::Scene* login = g_client->Show(CSceneLogin::CreateScene);
  engine::Node* panel = kPanels[data[0] % kPanels.size()](*login);
  if (!panel) return 0;
  g_client->screen().Step();
  CEventScript::DoScript(panel, panel, {reinterpret_cast<const char*>(data) + 1, size - 1});
  g_client->RunFor(kRunSeconds);
  return 0;
}
