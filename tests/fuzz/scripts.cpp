// Layout scripts, run by the login scene as if a widget of its layout had been tapped. Each input
// is one script, on a fresh login scene.

#include <string_view>

#include "app/event_script.h"
#include "lobby/login/scene_login.h"
#include "tests/fuzz/launched_client.h"

namespace {

constexpr float kRunSeconds = 1;

fuzz::LaunchedClient* g_client = nullptr;

CSceneLogin* LoginPanel(engine::Scene& scene) {
  for (engine::Node* child : scene.children()) {
    if (auto* login = dynamic_cast<CSceneLogin*>(child)) return login;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_client = new fuzz::LaunchedClient;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = CSceneLogin::CreateScene();
  g_client->Show(scene);
  CSceneLogin* panel = LoginPanel(*scene);
  if (!panel) return 0;
  CEventScript::DoScript(panel, panel, {reinterpret_cast<const char*>(data), size});
  g_client->RunFor(kRunSeconds);
  return 0;
}
