// What the game connection does with each of the server's packets.

#include "core/config.h"
#include "core/main_event_post.h"
#include "elements/element_kinds.h"
#include "elements/element_manage.h"
#include "net/game_connect.h"
#include "net/upcalls.h"

namespace {

constexpr size_t kMaxMessageLength = 127;
/// The server's kind for a message that ends the login.
constexpr int32_t kForcedLogout = 2;
/// A rank and the lengths of two texts.
constexpr size_t kMatchEndHeadSize = 12;

struct EnteredGame {
  int32_t id;
  int32_t sign;
};

struct PropertyChange {
  PropertyAddress address;
  _VALUE value;
  int32_t elementId;
};

struct Cast {
  int32_t elementId;
  Skill skill;
  int32_t unused;
};

void logout(IMemoryStream* /*parameter*/) { g_upcalls.runLoginScene(); }

void OnPushElement(IMemoryStream& body) {
  const Ref<CElement> element = CElementManage::CreateInstance()->PushElement(body, CreateElement);
  if (element) element->Create();
}

// The element stays in the registry until a screen has seen it go.
void OnClearElement(IMemoryStream& body) {
  if (const auto id = Read<int32_t>(body)) PostMainEvent(MainEvent::ElementRemoved, *id);
}

void OnActiveBuffer(IMemoryStream& body) {
  const std::optional<PropertyChange> change = Read<PropertyChange>(body);
  if (!change) return;
  const Ref<CElement> element = CElementManage::GetElement(change->elementId);
  std::optional<CValue> value = ReadValueText(body, change->value);
  if (element && value) element->AddBuffer({change->address, std::move(*value)});
}

void OnCastSkill(IMemoryStream& body) {
  const std::optional<Cast> cast = Read<Cast>(body);
  if (!cast) return;
  const Ref<CElement> element = CElementManage::GetElement(cast->elementId);
  if (element) element->OnCastSkill(cast->skill, body);
}

void OnAddGame(IMemoryStream& body) {
  if (const auto game = ReadGameListRecord(body)) g_upcalls.addGame(*game, body);
}

void OnGoldLittle() {
  g_upcalls.hideWait();
  PostMainEvent(MainEvent::GoldLittle);
}

void OnEnterGame(IMemoryStream& body) {
  const std::optional<EnteredGame> game = Read<EnteredGame>(body);
  if (!game) return;
  CConfig::SetValue("game_id", game->id);
  CConfig::SetValue("game_sign", game->sign);
  g_upcalls.hideWaitTagged("enter_game");
}

void OnQuitGame() {
  g_upcalls.clearRooms();
  const int32_t mode = g_upcalls.gameMode(CConfig::GetValue("game_id").asInt());
  CConfig::SetValue("game_id", -1);
  PostMainEvent(MainEvent::EnterRoomMode, mode);
}

void OnRoomList(IMemoryStream& body) {
  const std::optional<uint32_t> count = Read<uint32_t>(body);
  if (!count) return;
  g_upcalls.clearRooms();
  for (uint32_t i = 0; i < *count; ++i) {
    const std::optional<RoomListRecord> room = Read<RoomListRecord>(body);
    if (!room) break;
    g_upcalls.addRoom(*room);
  }
  PostMainEvent(MainEvent::RoomListReady);
}

// The hub's handler checks the two texts against their lengths.
void OnMatchEnd(IMemoryStream& body) {
  if (body.GetCount() >= kMatchEndHeadSize) PostMainEvent(MainEvent::EndMatch, Unread(body));
}

}  // namespace

void CGameConnect::OnMessageBox(IMemoryStream& body) {
  const std::optional<int32_t> kind = Read<int32_t>(body);
  const std::optional<std::string> text = ReadSizedText(body, kMaxMessageLength);
  if (!kind || !text || text->empty()) return;
  if (*kind == kForcedLogout) {
    SetReconnect(false);
    g_upcalls.showMessage(*text, MessageKind::Ok, logout);
  } else {
    g_upcalls.showMessage(*text, static_cast<MessageKind>(*kind), nullptr);
  }
}

void CGameConnect::OnRecvPacket(IMemoryStream& packet) {
  const std::optional<Command> command = Read<Command>(packet);
  if (!command) return;
  switch (*command) {
    case Command::CloseClient:
      return SetReconnect(false);
    case Command::MessageBox:
      return OnMessageBox(packet);
    case Command::PushCharacterFinish:
      return OnPushCharacterFinish();
    case Command::LoadCharacterFinish:
      return OnLoadCharacterFinish(packet);

    case Command::PushElement:
      return OnPushElement(packet);
    case Command::ClearElement:
      return OnClearElement(packet);
    case Command::ActiveBuffer:
      return OnActiveBuffer(packet);
    case Command::CastSkill:
      return OnCastSkill(packet);

    case Command::AddGame:
      return OnAddGame(packet);
    case Command::RefreshGameListFinish:
      return PostMainEvent(MainEvent::GameListReady);
    case Command::GoldLittle:
      return OnGoldLittle();
    case Command::EnterGame:
      return OnEnterGame(packet);
    case Command::QuitGame:
      return OnQuitGame();
    case Command::RoomList:
      return OnRoomList(packet);
    case Command::MatchEnd:
      return OnMatchEnd(packet);

    case Command::GameResult:
      return PostMainEvent(MainEvent::GameResult, Unread(packet));
    case Command::AddFriend:
      return PostMainEvent(MainEvent::RequestFriend, Unread(packet));
    case Command::BuyComplete:
      return PostMainEvent(MainEvent::BuyComplete, Unread(packet));
    case Command::BeneFits:
      return PostMainEvent(MainEvent::BeneFits, Unread(packet));
    default:
      return;
  }
}
