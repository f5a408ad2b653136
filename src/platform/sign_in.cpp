/*
 * Starts a login by storing the credentials, raising the overlay and then connecting, and ends one
 * by closing the connection and returning to the login scene.
 */
#include "platform/sign_in.h"

#include "core/config.h"
#include "core/language.h"
#include "core/main_event_post.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "ui/message_wait.h"

void SignIn(const Credentials& credentials) {
  CConfig::SetValue("platform", credentials.platform);
  CConfig::SetValue("account", credentials.account);
  CConfig::SetValue("password", credentials.password);
  CUIMessageWait::Show(LanguageText("connecting_server"), "connecting_server", kRequestWaitSeconds);
  _SET_MAIN_EVENT(MainEvent::Connect, nullptr, false);
}

void SignOut() {
  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  // Switched off before the close, so that the ended connection is not taken up again.
  connection->SetReconnect(false);
  connection->Close();
  g_upcalls.runLoginScene();
}
