#include "lobby/dialogs/world_chat.h"

#include "core/wire.h"
#include "lobby/account/dialog_parts.h"
#include "net/message_service.h"
#include "ui/push_info.h"
#include "ui/screen_kit.h"

void SendWorldChat(std::string_view text) {
  const std::string line = CutText(std::string(text), kTextLimit);
  if (line.empty()) return;
  if (const auto body = MakeBody(static_cast<uint8_t>(PushKind::WorldChat),
                                 static_cast<uint16_t>(line.size()), line)) {
    CMessageService::CreateInstance()->SendMessageToChannel(kWorldChatChannel, *body);
  }
}

bool CSceneWorldChat::init() {
  BuildDialog(*this, "publish/WorldChat.json");
  OnTap(this, "Button_Send", Click::Sound, [this] { OnSend(); });
  return true;
}

void CSceneWorldChat::OnSend() {
  SendWorldChat(GetText(this, "TextField_Text"));
  SetText(this, "TextField_Text", "");
}
