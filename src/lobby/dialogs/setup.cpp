#include "lobby/dialogs/setup.h"

#include "engine/io/user_defaults.h"
#include "engine/widgets/check_box.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/pages/lobby_control.h"
#include "platform/api_inteface.h"
#include "platform/sign_in.h"
#include "platform/web/http_manage.h"
#include "platform/web/web_sites.h"
#include "ui/screen_kit.h"
#include "ui/version_box.h"

namespace {

void OnSound(bool on) {
  CAudioManage::isPlayEff = on;
  if (on) return CAudioManage::resumeAllEffect();
  CAudioManage::pauseAllEffect();
}

void OnMusic(bool on) {
  CAudioManage::isPlayBak = on;
  if (!on) return CAudioManage::pauseAllMusic();
  CAudioManage::resumeAllMusic();
  // There is nothing to resume when the lobby was entered in silence.
  PlayLobbyMusic();
}

struct Switch {
  const char* box;
  const char* key;
  void (*apply)(bool on) = nullptr;
};

constexpr Switch kSwitches[] = {
    {"CheckBox_Sound", CAudioManage::kEffectSwitchKey, OnSound},
    {"CheckBox_Music", CAudioManage::kMusicSwitchKey, OnMusic},
    {"CheckBox_Shake", "isShock"},
    {"CheckBox_Effect", "isEffect"},
};

void Bind(engine::CheckBox& box, const Switch& setting) {
  box.setSelected(engine::user_defaults::getBool(setting.key, true));
  // Not bound to the tap rule: a slow press turns the box too.
  box.setTouchHandler([&box, &setting](engine::Widget*, engine::TouchEventType phase) {
    if (phase != engine::TouchEventType::Ended) return;
    CAudioManage::playClick();
    if (setting.apply) setting.apply(box.isSelected());
    engine::user_defaults::set(setting.key, box.isSelected());
  });
}

}  // namespace

bool CSceneSetup::init() {
  if (!CSceneScript::init()) return false;
  BuildDialog(*this, "SceneSetup.csb");
  OnTap(this, "Button_Change", Click::Sound, SignOut);
  for (const Switch& setting : kSwitches) {
    if (auto* box = Find<engine::CheckBox>(this, setting.box)) Bind(*box, setting);
  }
  BindLinks();
  SetText(this, "Text_Version",
          LanguageText("version_info", CUIVersionBox::VersionText(CHttpManage::GetNowVersion())));
  return true;
}

void CSceneSetup::BindLinks() {
  const auto opensPage = [this](const char* name, const std::string& site, const char* path) {
    OnTap(this, name, Click::Sound, [address = site + path] { ApiInteface::OpenUrl(address); });
  };
  opensPage("Button_Service", Sites().webSite, "/contact.html");
  opensPage("Button_Privacy", Sites().webSite, "/privacy.html");
  opensPage("Text_Web", Sites().mobileSite, "/index.html");

  const auto opensItsText = [this](const char* name, void (*open)(const std::string&)) {
    OnTap(this, name, Click::Sound, [this, name, open] { open(GetText(this, name)); });
  };
  opensItsText("Text_Phone", ApiInteface::OpenPhone);
  opensItsText("Text_Email", ApiInteface::OpenEmail);
  opensItsText("Text_TieBa", ApiInteface::OpenUrl);
}

bool CSceneAppHelp::init() {
  BuildDialog(*this, "publish/AppHelp.json");
  return true;
}
