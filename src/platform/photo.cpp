/*
 * Marks the game connection as one to keep before it opens the host's picker.
 */
#include "platform/photo.h"

#include "net/game_connect.h"
#include "platform/host.h"
#include "platform/web_view.h"

void CPhoto::SelectPhoto(std::string_view /*text*/) {
  CGameConnect::CreateInstance()->SetTempConnect(true);
  CWebView::Open("", {1, 1, 1, 1});
  CWebView::Close();
  if (g_host) g_host->GotoActivity();
}
