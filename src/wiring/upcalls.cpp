/*
 * Connects the network side's upcalls to the wait overlay, the message boxes and the game and room
 * lists. The lambdas fetch the managers and g_upperScreens only when called, so this may run
 * before WireScreens, as it does in Client.
 */
#include "net/upcalls.h"

#include "app/upper_screens.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/catalogue/room_manage.h"
#include "ui/message_wait.h"
#include "ui/uicommon.h"
#include "wiring/tables.h"

void wiring::WireUpcalls() {
  g_upcalls.showWait = [](const std::string& text, const std::string& tag, float seconds) {
    // No cancel handler is passed, unlike in the hub's wait for a reconnection.
    CUIMessageWait::Show(text, tag, seconds);
  };
  g_upcalls.hideWait = CUIMessageWait::Hide;
  g_upcalls.hideWaitTagged = [](const std::string& tag) { CUIMessageWait::Hide(tag); };
  g_upcalls.showMessage = [](const std::string& text, MessageKind kind, MessageCallback onOk) {
    uicommon::MessageBox(text, kind, onOk);
  };
  g_upcalls.runLoginScene = [] { ReplaceScene(g_upperScreens.createLoginScene()); };

  g_upcalls.addGame = [](const GameListRecord& game, IMemoryStream& award) {
    CGameManage::CreateInstance()->AddGame(game, award);
  };
  g_upcalls.gameMode = [](int32_t gameId) {
    const Ref<CGameInfo> game = CGameManage::CreateInstance()->FindGameInfo(gameId);
    // A game that is not in the list counts as a Table game.
    return static_cast<int32_t>(game ? game->GetMode() : GameMode::Table);
  };
  g_upcalls.clearRooms = [] { CRoomManage::CreateInstance()->Clear(); };
  g_upcalls.addRoom = [](const RoomListRecord& room) {
    CRoomManage::CreateInstance()->AddRoom(room);
  };
}
