// What the game connection does with each of the server's packets.

#include <functional>
#include <unordered_map>

#include "core/config.h"
#include "core/main_event_post.h"
#include "core/wire.h"
#include "elements/element_kinds.h"
#include "elements/element_manage.h"
#include "net/game_connect.h"
#include "net/upcalls.h"

namespace {

/// The server's kind for a message that ends the login.
constexpr int32_t kForcedLogout = 2;
/// A rank and the lengths of two texts.
constexpr size_t kMatchEndHeadSize = 12;

struct EnteredGame {
  int32_t id;
  int32_t sign;
};

// Read whole from the packet, so the order of the fields is the wire format. A value that is a
// text has its characters after this head.
struct PropertyChange {
  PropertyAddress address;
  _VALUE value;
  int32_t elementId;
};

// The last field has no reader but must stay: it keeps the stream at the right place for what the
// element reads next.
struct Cast {
  int32_t elementId;
  Skill skill;
  int32_t unused;
};

void logout(IMemoryStream* /*parameter*/) { g_upcalls.runLoginScene(); }

void OnPushElement(IMemoryStream& body) {
  const Ref<CElement> element = CElementManage::CreateInstance()->PushElement(body, CreateElement);
  // Create runs only for an element that the registry has accepted; a failed push ends here.
  if (element) element->Create();
}

void OnClearElement(IMemoryStream& body) {
  const std::optional<int32_t> id = Read<int32_t>(body);
  if (!id) return;
  // The element is marked here on the worker thread, ahead of the event, so the mark is already
  // set when the main thread handles the removal.
  CElementManage::CreateInstance()->MarkCleared(*id);
  PostMainEvent(MainEvent::ElementRemoved, *id);
}

void OnActiveBuffer(IMemoryStream& body) {
  const std::optional<PropertyChange> change = Read<PropertyChange>(body);
  if (!change) return;
  const Ref<CElement> element = CElementManage::GetElement(change->elementId);
  std::optional<CValue> value = ReadValueText(body, change->value);
  // A change for an unknown element, or one whose text cannot be read, is dropped.
  if (element && value) element->AddBuffer({change->address, std::move(*value)});
}

void OnCastSkill(IMemoryStream& body) {
  const std::optional<Cast> cast = Read<Cast>(body);
  if (!cast) return;
  const Ref<CElement> element = CElementManage::GetElement(cast->elementId);
  // The element gets the stream just behind the head and reads the rest of the cast itself.
  if (element) element->OnCastSkill(cast->skill, body);
}

void OnAddGame(IMemoryStream& body) {
  // The record reader stops at the award block, and addGame takes the stream from there.
  if (const auto game = ReadGameListRecord(body)) g_upcalls.addGame(*game, body);
}

void OnRefreshGameListFinish(IMemoryStream& /*body*/) { PostMainEvent(MainEvent::GameListReady); }

void OnGoldLittle(IMemoryStream& /*body*/) {
  // Takes the busy overlay down whatever it was shown for, while OnEnterGame names a tag.
  g_upcalls.hideWait();
  PostMainEvent(MainEvent::GoldLittle);
}

void OnEnterGame(IMemoryStream& body) {
  const std::optional<EnteredGame> game = Read<EnteredGame>(body);
  if (!game) return;
  CConfig::SetValue("game_id", game->id);
  CConfig::SetValue("game_sign", game->sign);
  // The same tag under which CGameConnect::EnterGame shows its overlay; the two have to match.
  g_upcalls.hideWaitTagged("enter_game");
}

void OnQuitGame(IMemoryStream& /*body*/) {
  g_upcalls.clearRooms();
  // The mode has to be looked up before game_id becomes -1, since the lookup needs the game that
  // is being left.
  const int32_t mode = g_upcalls.gameMode(CConfig::GetValue("game_id").asInt());
  CConfig::SetValue("game_id", -1);
  PostMainEvent(MainEvent::EnterRoomMode, mode);
}

void OnRoomList(IMemoryStream& body) {
  const std::optional<uint32_t> count = Read<uint32_t>(body);
  if (!count) return;
  // Cleared only once the count has been read, so a packet without one leaves the earlier rooms in
  // place.
  g_upcalls.clearRooms();
  for (uint32_t i = 0; i < *count; ++i) {
    const std::optional<RoomListRecord> room = Read<RoomListRecord>(body);
    // The count is only an upper bound. With a count of 5 and 48 bytes of records, 16 each, three
    // rooms are added and the list is still announced as ready.
    if (!room) break;
    g_upcalls.addRoom(*room);
  }
  PostMainEvent(MainEvent::RoomListReady);
}

// The hub's handler checks the two texts against their lengths.
void OnMatchEnd(IMemoryStream& body) {
  if (body.GetCount() >= kMatchEndHeadSize) PostMainEvent(MainEvent::EndMatch, Unread(body));
}

void OnWaitGame(IMemoryStream& /*body*/) {}

// Like the three handlers below, passes the rest of the body on unparsed. Nothing here checks its
// length, so that is left to whoever handles the event.
void OnGameResult(IMemoryStream& body) { PostMainEvent(MainEvent::GameResult, Unread(body)); }

void OnAddFriend(IMemoryStream& body) { PostMainEvent(MainEvent::RequestFriend, Unread(body)); }

void OnBuyComplate(IMemoryStream& body) { PostMainEvent(MainEvent::BuyComplete, Unread(body)); }

void OnBeneFits(IMemoryStream& body) { PostMainEvent(MainEvent::BeneFits, Unread(body)); }

}  // namespace

/// The handler of each of the server's commands. Filled once, and only read afterwards.
class CNetCommand {
 public:
  CNetCommand() {
    // These four handlers are private members, reachable through the friend declaration in
    // CGameConnect. It names the global CNetCommand, so this class cannot move into the unnamed
    // namespace.
    AddCommand(Command::CloseClient, &CGameConnect::OnCloseClient);
    AddCommand(Command::MessageBox, &CGameConnect::OnMessageBox);
    AddCommand(Command::PushCharacterFinish, &CGameConnect::OnPushCharacterFinish);
    AddCommand(Command::LoadCharacterFinish, &CGameConnect::OnLoadCharacterFinish);
    AddCommand(Command::PushElement, OnPushElement);
    AddCommand(Command::ClearElement, OnClearElement);
    AddCommand(Command::ActiveBuffer, OnActiveBuffer);
    AddCommand(Command::CastSkill, OnCastSkill);
    AddCommand(Command::AddGame, OnAddGame);
    AddCommand(Command::RefreshGameListFinish, OnRefreshGameListFinish);
    AddCommand(Command::GoldLittle, OnGoldLittle);
    AddCommand(Command::EnterGame, OnEnterGame);
    AddCommand(Command::QuitGame, OnQuitGame);
    AddCommand(Command::RoomList, OnRoomList);
    AddCommand(Command::WaitGame, OnWaitGame);
    AddCommand(Command::MatchEnd, OnMatchEnd);
    AddCommand(Command::GameResult, OnGameResult);
    AddCommand(Command::AddFriend, OnAddFriend);
    AddCommand(Command::BuyComplete, OnBuyComplate);
    AddCommand(Command::BeneFits, OnBeneFits);
  }

  void Do(CGameConnect& connection, Command command, IMemoryStream& body) const {
    const auto handler = handlers_.find(command);
    // A command without a handler is ignored, and the connection goes on.
    if (handler != handlers_.end()) handler->second(connection, body);
  }

 private:
  void AddCommand(Command command, void (CGameConnect::*handler)(IMemoryStream&)) {
    // std::function calls the member on its first argument, the connection. Adding a command twice
    // would keep the later handler.
    handlers_[command] = handler;
  }

  /// For a handler that needs nothing of the connection.
  void AddCommand(Command command, void (*handler)(IMemoryStream&)) {
    // The wrapper drops the connection, so that both sorts of handler fit one map.
    handlers_[command] = [handler](CGameConnect&, IMemoryStream& body) { handler(body); };
  }

  std::unordered_map<Command, std::function<void(CGameConnect&, IMemoryStream&)>> handlers_;
};

// Leaves the connection open. Once it has ended, the heartbeat finds that no reconnect is wanted
// and stays idle.
void CGameConnect::OnCloseClient(IMemoryStream& /*body*/) { SetReconnect(false); }

void CGameConnect::OnMessageBox(IMemoryStream& body) {
  const std::optional<int32_t> kind = Read<int32_t>(body);
  const std::optional<std::string> text = ReadSizedCutText(body, kTextLimit);
  // A message without text is dropped whatever its kind, so a forced logout too takes effect only
  // with a text.
  if (!kind || !text || text->empty()) return;
  if (*kind == kForcedLogout) {
    // Nothing more goes out on this login, whether or not the server closes.
    SetReconnect(false);
    // Comes after SetReconnect(false): a heartbeat that met the closed connection in between would
    // otherwise connect again, and connecting logs in.
    Close();
    g_upcalls.showMessage(*text, MessageKind::Ok, logout);
  } else {
    g_upcalls.showMessage(*text, static_cast<MessageKind>(*kind), nullptr);
  }
}

void CGameConnect::OnRecvPacket(IMemoryStream& packet) {
  // Never freed: packets may still arrive while the process ends.
  static const auto* const commands = new CNetCommand;
  // Reading the command moves the stream on, so each handler starts at its own body. A packet that
  // begins with 24, for example, reaches OnRoomList with the room count next. One too short for a
  // command is dropped.
  if (const auto command = Read<Command>(packet)) commands->Do(*this, *command, packet);
}
