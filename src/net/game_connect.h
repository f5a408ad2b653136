#pragma once

#include <atomic>
#include <string_view>

#include "net/heartbeat_client.h"

/// The payload of `MainEvent::Disconnect`: who ended the connection.
enum class ConnectionEnd : int32_t { Lost = 0, Asked = 1 };

/// The connection to the game server. It logs in as soon as it connects, with the configuration's
/// "platform", "account" and "password", and turns the server's packets into elements, catalogue
/// entries and main events on the transport's worker thread.
///
/// Requests are sent on the calling thread, and are lost while there is no connection. A packet
/// that is unknown, too short or out of its limits is dropped.
class CGameConnect final : public CTcpClientHeartbeat {
 public:
  static Ref<CGameConnect> CreateInstance() { return Singleton<CGameConnect>(); }

  void Login(std::string_view platform, std::string_view account, std::string_view password);
  void CreateCharacter(std::string_view name, int32_t sex, int32_t icon);
  void RefreshGameList() { Send(Command::RefreshGameList); }
  /// Shows the busy overlay, so it belongs to the UI thread.
  void EnterGame(int32_t gameId);
  void QuitGame() { Send(Command::QuitGame); }
  void AddFriend(int32_t playerId) { Send(Command::AddFriend, playerId); }
  void DeleteFriend(int32_t playerId) { Send(Command::DeleteFriend, playerId); }
  void RefreshGold() { Send(Command::RefreshGold); }

  /// Whether a lost connection is made again. Set once a character is loaded.
  void SetReconnect(bool reconnect) { reconnect_ = reconnect; }
  bool GetReconnect() const { return reconnect_; }

  /// Holds reconnects back while the application is in the background.
  void SetStop(bool stop) { stop_ = stop; }
  bool GetStop() const { return stop_; }

  /// Asks to keep the connection through a pause of the application; lapses after 30 seconds.
  void SetTempConnect(bool keep);
  bool GetTempConnect() const;

  void OnConnect(IChannelItem* item) override;

 private:
  friend class CNetCommand;

  bool WantsReconnect() const override { return reconnect_ && !stop_; }
  void OnEnded(bool asked) override;
  void OnConnectFailed() override;
  void OnRecvPacket(IMemoryStream& packet) override;

  void OnCloseClient(IMemoryStream& body);
  void OnMessageBox(IMemoryStream& body);
  void OnPushCharacterFinish(IMemoryStream& body);
  void SelectCharacter();
  void OnLoadCharacterFinish(IMemoryStream& body);

  /// The logins and new characters of this connection that the hall has not answered yet: only
  /// such an answer chooses the local player.
  std::atomic<int> unansweredCharacters_ = 0;
  std::atomic<bool> reconnect_ = false;
  std::atomic<bool> stop_ = false;
  /// In microseconds of the wall clock.
  std::atomic<int64_t> keepUntil_ = 0;
};
