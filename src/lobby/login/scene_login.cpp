#include "lobby/login/scene_login.h"

#include "app/audio_manage.h"
#include "app/main_event.h"
#include "core/config.h"
#include "core/language.h"
#include "engine/io/user_defaults.h"
#include "engine/widgets/button.h"
#include "lobby/login/input_rules.h"
#include "lobby/pages/lobby_control.h"
#include "lobby/pages/room_entry.h"
#include "lobby/pages/scene_lobby.h"
#include "platform/sign_in.h"
#include "platform/web/http_manage.h"
#include "ui/message_tip.h"
#include "ui/screen_kit.h"

namespace {

constexpr char kOwnPlatform[] = "my";
constexpr char kSmsPlatform[] = "sms";
constexpr char kCountryCode[] = "86";
constexpr char kCountdown[] = "code countdown";
constexpr int kSecondsBetweenCodes = 60;

/// A player who is still in a game is sent back into it before the lobby has been shown.
class CEventLogin : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& /*data*/) override {
    if (id == MainEvent::RoomListReady) ChooseRoom();
    if (id == MainEvent::CarryGold) PostMainEvent(MainEvent::EnterLobby);
  }
};

/// Plays the click, and shows the objection to the input if there is one.
bool Accept(const char* objection) {
  CAudioManage::playClick();
  if (objection) CUIMessageTip::Show(LanguageText(objection));
  return objection == nullptr;
}

/// One that an earlier version left in the clear is moved into protected storage.
std::string RememberedPassword() {
  namespace defaults = engine::user_defaults;
  if (const std::string plain = defaults::getString("password"); !plain.empty()) {
    defaults::setSecret("password", plain);
    defaults::set("password", {});
  }
  return defaults::getSecret("password");
}

}  // namespace

bool CSceneLogin::init() {
  if (!CSceneScript::init()) return false;
  AddLayout(this, "SceneLogin.csb");
  return true;
}

void CSceneLogin::onEnter() {
  sink_.Open<CEventLogin>(*this);
  CSceneScript::onEnter();
  CConfig::SetValue("save_password", true);
  PlayLobbyMusic();
  uicommon::PlayAction(Find<engine::Widget>(this, "Panel_Login"), "SceneLogin");
  FillRememberedLogin();
  g_isShowMission = true;
  PostMainEvent(MainEvent::DownConfig);
}

void CSceneLogin::onExit() {
  sink_.Close();
  CSceneScript::onExit();
  unscheduleAll();
}

void CSceneLogin::FillRememberedLogin() {
  SetText(this, "TextField_Login_Username", engine::user_defaults::getString("account"));
  SetText(this, "TextField_Login_Password", RememberedPassword());
  SetChecked(this, "CheckBox_Save_Password", engine::user_defaults::getBool("save_password", true));
}

void CSceneLogin::Login(const std::string& account, const std::string& password,
                        const std::string& save) {
  if (!Accept(ObjectionToLogin(account, password))) return;
  CConfig::SetValue("save_password", engine::Value(save).asInt() != 0);
  SignIn({kOwnPlatform, account, password});
}

void CSceneLogin::Register(const std::string& phone, const std::string& password,
                           const std::string& code) {
  if (!Accept(ObjectionToSmsForm(phone, password, code))) return;
  CMainEvent::RegisterByMessage({kSmsPlatform, phone, password, kCountryCode, code});
}

void CSceneLogin::Reset(const std::string& phone, const std::string& password,
                        const std::string& code) {
  if (!Accept(ObjectionToSmsForm(phone, password, code))) return;
  CMainEvent::ResetByMessage({kSmsPlatform, phone, password, kCountryCode, code});
}

void CSceneLogin::GetCode(const std::string& phone) {
  if (!Accept(ObjectionToPhone(phone))) return;
  secondsLeft_ = kSecondsBetweenCodes;
  schedule(kCountdown, 1, [this](float) { GetCodeCountDown(); });
  ShowCodeButtons();
  CHttpManage::sendSMS(phone);
}

void CSceneLogin::GetCodeCountDown() {
  if (--secondsLeft_ == 0) unschedule(kCountdown);
  ShowCodeButtons();
}

void CSceneLogin::ShowCodeButtons() {
  const bool ready = secondsLeft_ == 0;
  for (const char* name : {"Button_GetCode", "Button_Reset_GetCode"}) {
    auto* button = Find<engine::Button>(this, name);
    if (!button) continue;
    button->setTouchEnabled(ready);
    button->setTitle(ready ? LanguageText("get_code") : std::to_string(secondsLeft_));
  }
}
