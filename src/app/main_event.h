#pragma once

#include <optional>
#include <string>

#include "app/event_manage.h"
#include "core/game_sign.h"
#include "core/main_event_post.h"
#include "net/message_notify.h"

/// Who asked for a picture; the answer's payload starts with it.
enum class PictureKind : int32_t {
  SeatHead = 1,
  OwnHead = 2,
  FriendHead = 4,
  PlayerLookHead = 5,
  RankingHead = 6,
  ResultHead = 14,
  ShopImage = 15,
  BagImage = 17,
  AdvertImage = 18,
};

/// An account of a partner platform, as its login reports it.
struct PlatformAccount {
  std::string platform;
  std::string user;
  std::string password;
  std::string third;
  /// Only the 360 platform reports one.
  std::optional<std::string> fourth;
};

/// A registration or a password reset that an SMS code vouches for.
struct SmsAccount {
  std::string platform;
  std::string phone;
  std::string password;
  std::string countryCode;
  std::string code;
};

/// What the hub itself does about events and requests. That takes the screens and the web API
/// client, so wiring/ fills the table before the launch; until then each entry does nothing.
struct HubHandlers {
  /// After the sinks, for every event. `data` is empty when there is no payload.
  void (*onEvent)(MainEvent id, IMemoryStream& data) = [](MainEvent, IMemoryStream&) {};
  /// A pushed message, on the transport's worker thread.
  void (*onMessage)(IMemoryStream& message) = [](IMemoryStream&) {};

  void (*enterCategory)(GameSign sign) = [](GameSign) {};
  void (*registerAccount)(const PlatformAccount& account) = [](const PlatformAccount&) {};
  void (*registerByMessage)(const SmsAccount& account) = [](const SmsAccount&) {};
  void (*resetByMessage)(const SmsAccount& account) = [](const SmsAccount&) {};
  void (*shareInfo)() = [] {};
  void (*getAppleShop)() = [] {};
};

inline HubHandlers g_hubHandlers;

/// The hub: hands every main event (core/main_event_post.h) to the registered sinks and then to
/// its own handler, on the UI thread. Start-up makes it, before anything is posted.
class CMainEvent final : public Implements<CMainEvent, CUnknownEx, IEventEx, IMessageNotify>,
                         public CEventManage {
 public:
  CMainEvent();
  static Ref<CMainEvent> CreateInstance();

  static void RegisterGameEvent(CGameEvent* sink);
  static void UnregisterGameEvent(CGameEvent* sink);

  // Requests of the screens.

  /// Opens the room page of a kind of game.
  static void EnterCategory(GameSign sign) { g_hubHandlers.enterCategory(sign); }
  static void Register(const PlatformAccount& account) { g_hubHandlers.registerAccount(account); }
  static void RegisterByMessage(const SmsAccount& account) {
    g_hubHandlers.registerByMessage(account);
  }
  static void ResetByMessage(const SmsAccount& account) { g_hubHandlers.resetByMessage(account); }
  static void OnShareInfo() { g_hubHandlers.shareInfo(); }
  static void OnGetAppleShop() { g_hubHandlers.getAppleShop(); }
  /// Asks for a head picture, which `MainEvent::HeadReady` announces. Nothing without an address.
  static void DownHead(PictureKind kind, int32_t playerId, int32_t seat,
                       const std::optional<std::string>& address);

  void OnEvent(uint32_t id, IMemoryStream* data) override;
  void OnMessage(IMemoryStream& message) override { g_hubHandlers.onMessage(message); }
};
