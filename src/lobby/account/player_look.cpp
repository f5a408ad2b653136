/*
 * Shows one player's details: it requests them on entering and sets the head once that is
 * downloaded. The id must be set before the dialog joins the scene, because onEnter sends it with
 * the request.
 */
#include "lobby/account/player_look.h"

#include "lobby/account/dialog_parts.h"
#include "net/game_connect.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

namespace {

class CEventPlayerLook : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::HeadReady) OnSetHead(data);
  }

 private:
  void OnSetHead(IMemoryStream& data) {
    if (const auto head = ReadHeadNotice(data, PictureKind::PlayerLookHead)) {
      SetPicture(GetScreen(), "Image_Head", head->path);
    }
  }
};

}  // namespace

void CScenePlayerLook::Show(int playerId) {
  // Tested before create(), so that no dialog is made without a scene to hold it.
  if (!RunningScene()) return;
  CScenePlayerLook* dialog = create();
  dialog->SetID(playerId);
  ShowOnScene(dialog, ZOrder::Panel);
}

void CScenePlayerLook::OnAddFriend() const { CGameConnect::CreateInstance()->AddFriend(GetID()); }

bool CScenePlayerLook::init() {
  BuildDialog(*this, "publish/Player_look.json");
  // Needs nothing from the answer, since the id is already known.
  OnTap(this, "Button_Red", Click::Silent, [this] { OnAddFriend(); });
  return true;
}

void CScenePlayerLook::onEnter() {
  Layer::onEnter();
  // Open before the request goes out, so the head's notice finds a listener.
  sink_.Open<CEventPlayerLook>(*this);
  PostMainEvent(MainEvent::DownPlayerLook, GetID());
}

void CScenePlayerLook::onExit() {
  sink_.Close();
  Layer::onExit();
}
