#include "lobby/dialogs/share_reward.h"

#include "app/main_event.h"
#include "lobby/account/list_answer.h"
#include "net/game_connect.h"
#include "platform/share.h"
#include "platform/web/busy_request.h"
#include "ui/screen_kit.h"

void CShareReward::onShareInfo(const engine::HttpResponse& response) {
  if (!AnsweredOrSay(response, "error_share")) return;
  Node* panel = Find(AskingDialog<CShareReward>(), "PanelShareReward");
  const JsonObject counts(response.body);
  SetText(panel, "txt_left", counts.Int("remaining"));
  SetText(panel, "txt_total", counts.Int("total"));
  if (counts.Int("receive") > 0) SetText(panel, "text", LanguageText("reshare"));
}

bool CShareReward::init() {
  AddLayout(this, "publish/ShareReward.json");
  OnTap(this, "btn_close", Click::Sound, [this] { removeFromParent(); });
  OnTap(this, "btn_share", Click::Sound, [this] { OnShare(); });
  return true;
}

void CShareReward::onEnter() {
  Layer::onEnter();
  CMainEvent::OnShareInfo();
}

void CShareReward::OnShare() {
  removeFromParent();
  // The share menu may send the game to the background.
  CGameConnect::CreateInstance()->SetTempConnect(true);
  CShare::ShareUrl();
}
