// What the hub itself does about main events, after the screens have seen them, and about the
// screens' requests. A payload that is cut short ends its handler without effect.

#include <utility>

#include "app/main_event.h"
#include "app/upper_screens.h"
#include "core/config.h"
#include "core/language.h"
#include "core/wire.h"
#include "elements/lookups.h"
#include "engine/io/files.h"
#include "lobby/account_screens.h"
#include "lobby/catalogue/game_config.h"
#include "lobby/catalogue/game_manage.h"
#include "lobby/login/character_create.h"
#include "lobby/login/scene_login.h"
#include "lobby/pages/room_entry.h"
#include "lobby/pages/room_pages.h"
#include "lobby/pages/scene_lobby.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "platform/sign_in.h"
#include "platform/web/http_manage.h"
#include "ui/message_tip.h"
#include "ui/message_wait.h"
#include "ui/push_banner.h"
#include "ui/push_info.h"
#include "ui/uicommon.h"
#include "ui/version_box.h"
#include "wiring/tables.h"

namespace {

constexpr int32_t kMatchOver = 4;

struct BoxRequest {
  MessageKind kind;
  MessageCallback callback;
};

struct RoomExit {
  /// 0 when the room was left.
  int32_t result;
  int32_t gameId;
};

struct MatchEnd {
  int32_t rank;
  uint32_t firstLength;
  uint32_t secondLength;
};

struct HeadRequest {
  PictureKind kind;
  int32_t playerId;
  int32_t index;
};

struct Relief {
  int32_t timesLeft;
  int64_t gold;
};

template <typename Value>
void CallWithPayload(IMemoryStream& data, void (*handler)(Value)) {
  if (const auto value = Read<Value>(data)) handler(*value);
}

// The connection.

bool IsAtLogin() { return uicommon::GetCurrentScene<CSceneLogin>() != nullptr; }

void OnConnectFailed() {
  CUIMessageWait::Hide("connecting_server");
  CUIMessageTip::Show(LanguageText("error_connect"));
}

void OnConnect() {
  CUIMessageWait::Hide("reconnect");
  const std::string ip = CConfig::GetValue("server_ip").asString();
  const std::optional<uint16_t> port = CConfig::GetPort("server_port");
  if (!port) {
    OnConnectFailed();
  } else if (!CGameConnect::CreateInstance()->Connect(ip, *port)) {
    CUIMessageTip::Show(LanguageText("error_connect"));
  }
}

void OnDisconnect(IMemoryStream& data) {
  CUIMessageWait::Hide("connecting_server");
  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  // After a pause the next connection is up before this event arrives, and the elements are its;
  // nobody is to wait for a reconnection then.
  if (connection->GetSocketState() == SocketState::Connected) return;
  CElementManage::CreateInstance()->Clear();
  if (connection->GetReconnect()) {
    // Whatever was awaited on the connection will not come now.
    CUIMessageWait::Close();
    CUIMessageWait::Show(LanguageText("reconnect"), "reconnect", CUIMessageWait::kNoTimeOut,
                         [](IMemoryStream*) { SignOut(); });
    return;
  }
  // The login is over. A question that the hall asked on it, such as a friend's request or the
  // carry gold, lies no longer over the word that says so: its answer would go nowhere.
  CloseAnswerable();
  // The server has ended the login without a reconnection: the player is told, and starts anew
  // from the login scene, which is where a close that the client asked for leads too.
  // Nothing reconnects before a character is loaded, so the character's form, which has no way
  // back of its own, leads to the login even after a close that the client asked for (a pause).
  const bool atCharacterForm = uicommon::GetCurrentScene<CSceneCharacterCreate>() != nullptr;
  const auto end = Read<ConnectionEnd>(data);
  if ((end == ConnectionEnd::Asked || connection->GetStop()) && !atCharacterForm) return;
  const std::string word = LanguageText("connection_closed");
  if (!IsAtLogin()) {
    return CUIMessageBox::MessageBox(word, [](IMemoryStream*) { g_upcalls.runLoginScene(); });
  }
  // Such as a refused password, which the server has put in a box of its own.
  if (!uicommon::GetCurrentScene<CUIMessageBox>()) CUIMessageBox::MessageBox(word);
}

// Boxes and banners.

void OnMessageBox(IMemoryStream& data) {
  const auto box = Read<BoxRequest>(data);
  const auto text = ReadSizedCutText(data, kTextLimit);
  if (!box || !text || text->empty()) return;
  switch (box->kind) {
    case MessageKind::Ok:
      return CUIMessageBox::MessageBox(*text, box->callback);
    case MessageKind::Tip:
      return CUIMessageTip::Show(*text);
    case MessageKind::Version:
      return CUIVersionBox::MessageBox(*text, box->callback);
  }
}

void OnRequestFriend(IMemoryStream& data) {
  const auto requester = Read<int32_t>(data);
  const auto name = ReadSizedCutText(data, kNameLimit);
  if (!requester || !name) return;
  CUIMessageYesNo::MessageBox(
      LanguageText("request_friend", *name),
      [id = *requester](IMemoryStream*) { CGameConnect::CreateInstance()->AddFriend(id); });
}

/// Runs on the transport's worker thread.
void OnMessage(IMemoryStream& message) {
  const auto type = Read<uint8_t>(message);
  const auto length = Read<uint16_t>(message);
  if (!type || !length || *length == 0) return;
  if (const auto text = ReadCutText(message, *length, kTextLimit)) {
    const PushKind kind{*type};
    CPushInfo::getInstance()->AddPushMessage(kind, *text);
    PostMainEvent(MainEvent::PushMessage, kind);
  }
}

// What is held back stays in its queue until the next message of its kind.
void OnShowPushMessage(PushKind kind) {
  if (kind == PushKind::System) return CUIPushSystem::Show();
  if (IsPlayingAHand()) return;
  if (kind == PushKind::WorldChat) CUIPushWorldChat::Show();
  if (kind == PushKind::Notice) CUIPushNotice::Show();
}

// From the lobby to a table and back.

void EnterCategory(GameSign sign) {
  ChooseSign(sign);
  const Ref<CGameSign> games = CGameManage::CreateInstance()->GetGameSign(sign);
  const GameMode mode = games ? games->GetMode() : GameMode::Mixed;
  if (IsTableMode(mode)) {
    ReplaceScene(CSceneRoomGeneral::CreateScene());
  } else if (mode == GameMode::SitAndGo) {
    ReplaceScene(CSceneRoomSNG::CreateScene());
  } else if (mode != GameMode::Tournament) {
    ReplaceScene(CSceneGamePage::CreateScene());
  }
}

template <typename Page>
void GoToPage() {
  if (!uicommon::GetCurrentScene<Page>()) ReplaceScene(Page::CreateScene());
}

void OnEnterRoomMode(IMemoryStream& data) {
  if (CGameManage::CreateInstance()->FindOnlySign())
    return ReplaceScene(CSceneLobby::CreateScene());
  const GameMode mode = Read<GameMode>(data).value_or(GameMode::Mixed);
  if (IsTableMode(mode)) GoToPage<CSceneRoomGeneral>();
  if (mode == GameMode::SitAndGo) GoToPage<CSceneRoomSNG>();
}

void OnEnterGame(int32_t gameId) { CGameConnect::CreateInstance()->EnterGame(gameId); }

/// Set while the client leaves a table that the player no longer wished to sit at, whose leaving
/// then moves him nowhere either.
bool g_leavingUnasked = false;

void OnEnterRoom() {
  // Seated after the player has given the wait up: he stays where he is, and leaves the table as
  // a player does, so that the hall does not keep him there.
  if (CUIMessageWait::TakeGivenUp("enter_room")) {
    g_leavingUnasked = TryUseSelfSkill(Skill::LeaveRoom);
    return;
  }
  CUIMessageWait::Hide("enter_room");
  const Ref<IGameConfig> config = CGameConfig::GetConfig(ChosenSign());
  if (engine::Scene* table = config ? config->CreateScene() : nullptr) {
    ReplaceScene(table);
  } else {
    CUIMessageBox::MessageBox(LanguageText("no_game_config"));
  }
}

void OnExitRoom(IMemoryStream& data) {
  CUIMessageWait::Hide("wait_for_exit");
  if (std::exchange(g_leavingUnasked, false)) return;
  const auto exit = Read<RoomExit>(data);
  if (!exit || exit->result != 0) return;
  if (HasRoomListPage()) {
    ReplaceScene(CSceneRoomList::CreateScene());
  } else {
    CGameConnect::CreateInstance()->QuitGame();
  }
}

void OnExitRoomFailed(IMemoryStream& data) {
  CUIMessageWait::Hide("wait_for_exit");
  g_leavingUnasked = false;
  uicommon::MessageBox(ReadRestAsText(data), MessageKind::Tip);
}

void OnEndMatch(IMemoryStream& data) {
  const auto end = Read<MatchEnd>(data);
  if (!end) return;
  const auto first = ReadCutText(data, end->firstLength, kLongTextLimit);
  const auto second = ReadCutText(data, end->secondLength, kLongTextLimit);
  if (!first || !second) return;
  if (const Ref<CSceneElement> match = FindScene()) match->SetGameState(kMatchOver);
  g_upperScreens.hideMatchSignup();
  if (end->rank > 0) g_accountScreens.endMatch(end->rank, *first, *second);
}

// The account.

void OnSaveHead(IMemoryStream& data) {
  const std::string path = engine::files::writablePath() + "temp/head.jpg";
  const auto photo = ReadText(data, static_cast<int64_t>(data.GetCount()));
  if (photo && engine::files::write(path, *photo)) PostMainEvent(MainEvent::UploadHead, path, '\0');
}

void OnUploadHead(IMemoryStream& data) {
  if (const auto self = Self()) CHttpManage::UploadHead(self->GetID(), ReadRestAsText(data));
}

void OnDownHead(IMemoryStream& data) {
  if (const auto head = Read<HeadRequest>(data)) {
    CHttpManage::DownHead(head->kind, head->playerId, head->index, ReadRestAsText(data));
  }
}

void OnBeneFits(Relief relief) { g_accountScreens.beneFits(relief.timesLeft, relief.gold); }

void Register(const PlatformAccount& account) {
  const auto& [platform, user, password, third, fourth] = account;
  if (fourth) {
    CHttpManage::Register(platform, user, password, third, *fourth);
  } else {
    CHttpManage::Register(platform, user, password, third);
  }
}

template <auto& Request>
void SendSmsForm(const SmsAccount& form) {
  Request(form.platform, form.phone, form.password, form.countryCode, form.code);
}

void OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::Connect:
      return OnConnect();
    case MainEvent::ConnectFailed:
      return OnConnectFailed();
    case MainEvent::Disconnect:
      return OnDisconnect(data);
    case MainEvent::TempConnectOver:
      return CGameConnect::CreateInstance()->SetTempConnect(false);

    case MainEvent::MessageBox:
      return OnMessageBox(data);
    case MainEvent::HideWait:
      return CUIMessageWait::Close();
    case MainEvent::RequestFriend:
      return OnRequestFriend(data);
    case MainEvent::PushMessage:
      return CallWithPayload(data, OnShowPushMessage);

    case MainEvent::CreateCharacter:
      return ReplaceScene(CSceneCharacterCreate::CreateScene());
    case MainEvent::EnterLobby:
      return ReplaceScene(CSceneLobby::CreateScene());
    case MainEvent::EnterRoomMode:
      return OnEnterRoomMode(data);
    case MainEvent::EnterGame:
      return CallWithPayload(data, OnEnterGame);
    case MainEvent::EnterRoom:
      return OnEnterRoom();
    case MainEvent::EnterRoomFailed:
      return CUIMessageBox::MessageBox(ReadRestAsText(data));
    case MainEvent::ExitRoom:
      return OnExitRoom(data);
    case MainEvent::ExitRoomFailed:
      return OnExitRoomFailed(data);
    case MainEvent::EndMatch:
      return OnEndMatch(data);

    case MainEvent::GoldLittle:
      return g_accountScreens.goldLittle();
    case MainEvent::ShowPayDialog:
      return g_accountScreens.shop();
    case MainEvent::SharePhoto:
      return g_accountScreens.sharePhotos();
    case MainEvent::BeneFits:
      return CallWithPayload(data, OnBeneFits);

    case MainEvent::DownConfig:
      return CHttpManage::DownConfig();
    case MainEvent::DownItems:
      return CHttpManage::DownItems();
    case MainEvent::RecordItems:
      return CHttpManage::ItemsRecord();
    case MainEvent::DownOrders:
      return CHttpManage::DownOrders();
    case MainEvent::DownPayLog:
      return CHttpManage::DownPayLog();
    case MainEvent::DownDayGameLog:
      return CHttpManage::DownDayGameLog();
    case MainEvent::DownRanklist:
      return CallWithPayload(data, CHttpManage::DownRanklist);
    case MainEvent::DownFriendlist:
      return CallWithPayload(data, CHttpManage::DownFriendList);
    case MainEvent::DownPlayerLook:
      return CallWithPayload(data, CHttpManage::DownPlayerLook);
    case MainEvent::BuyWithWeChat:
      return CHttpManage::BuyProduct_wx(data);
    case MainEvent::BuyWithAlipay:
      return CHttpManage::BuyProduct_alipay(data);
    case MainEvent::SellItem:
      return CHttpManage::SaleItems(data);
    case MainEvent::UseItem:
      return CHttpManage::UseItems(data);
    case MainEvent::SaveHead:
      return OnSaveHead(data);
    case MainEvent::UploadHead:
      return OnUploadHead(data);
    case MainEvent::DownHead:
      return OnDownHead(data);
    default:
      return;
  }
}

}  // namespace

void wiring::WireHub() {
  g_hubHandlers = {.onEvent = OnEvent,
                   .onMessage = OnMessage,
                   .enterCategory = EnterCategory,
                   .registerAccount = Register,
                   .registerByMessage = SendSmsForm<CHttpManage::RegisterSMS>,
                   .resetByMessage = SendSmsForm<CHttpManage::ResetSMS>,
                   .shareInfo = CHttpManage::ShareInfo,
                   .getAppleShop = CHttpManage::GetAppleShop};
}
