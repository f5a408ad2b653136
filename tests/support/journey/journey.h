#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "hall/server/server.h"
#include "tests/support/journey/hall_process.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_folder.h"
#include "wiring/client.h"

/// The whole client in front of a practice hall, in one process and over real sockets. Everything
/// of `Screen` applies; there is one journey in a process, since the client's services last.
///
/// Before each frame the hall's clock catches up with the client's and the network settles: all
/// that either side has sent is handled, and every web request is answered. So nothing sleeps
/// through game time, a journey repeats exactly, and between frames nothing moves.
///
/// The steps that walk somewhere tap as a player would, and throw when they do not get there, which
/// ends a test. It needs no test around it, so benchmarks and fuzzers can use it too.
class Journey : public Screen {
 public:
  static constexpr char kAccount[] = "tester";
  static constexpr char kPassword[] = "secret";
  static constexpr char kNickname[] = "小试牛刀";

  /// Every game, a fixed seed, free ports, a journal and no banners. The hall keeps its world in
  /// the journey's temporary folder unless the options name one.
  static hall::Options DefaultHall();

  explicit Journey(hall::Options options = DefaultHall());
  /// The hall's own program instead, in a process of its own with its world in the journey's
  /// temporary folder, which `hallProcess()` starts and kills. The steps that reach into the hall
  /// throw then, and the frames keep pace with the wall clock, which that hall's time follows.
  struct HallElsewhere {};
  explicit Journey(HallElsewhere);
  ~Journey() override;

  // Walking.

  /// Starts the client and runs its first frames, in which it downloads what the hall offers.
  /// Unless the options say otherwise, it has this hall, as its configuration server and its web
  /// sites, and `device()`.
  void Launch(wiring::ClientOptions options = {});
  /// Ends the client and starts it again on the same data folder.
  void Relaunch();
  /// Fills in the login form and sends it. Launches first if need be.
  void SubmitLogin(const std::string& account = kAccount, const std::string& password = kPassword);
  /// The same, then on through the creation of a character, if asked, to the filled lobby.
  void SignIn(const std::string& account = kAccount, const std::string& password = kPassword);
  /// Signs in or goes back to the lobby if need be, then taps the sign's tile and a category.
  void ChooseRoom(hall::Sign sign, int level = 0);
  /// The same, then on through the carry-gold dialog, if asked, to the table's scene.
  void EnterTable(hall::Sign sign, int level = 0);
  /// Runs frames until the message server is chosen and the world chat joined.
  void AwaitMessageServer();
  /// Runs frames until the condition holds, and throws, naming `what`, when it does not in time.
  void Await(const std::string& what, const std::function<bool()>& condition, float seconds = 30);
  /// Awaits the moment when a player could tap there, and does.
  void TapWhenReady(const std::string& path, float seconds = 30);
  /// Taps a seat's head at a table and waits for the player's details.
  void OpenDetails(const std::string& head);
  /// Fails the test unless the player's details lie over each of the pieces, which the table has in
  /// play, and there is at least one.
  void ExpectUnderTheDetails(const std::vector<engine::Node*>& pieces);

  // The hall.

  /// Let go of it before the next frame: the web API needs the lock.
  hall::LockedHall Hall() { return server().Lock(); }
  /// The hall elsewhere; throws when the hall is in this process.
  HallProcess& hallProcess();
  /// To be set before the table opens or the hand starts.
  hall::Rig& Rig() { return Hall()->rig(); }
  /// The hall's side of the signed-in player: the character of the account that the journey last
  /// signed in with, whatever the client takes for itself. Null when there is none; the second
  /// form is for a caller that holds the hall already.
  hall::Player* FindSelf();
  hall::Player* FindSelf(hall::Hall& hall) const;
  /// The same, and their table. Both throw when there is none.
  hall::Player& Self();
  hall::Table& Table();
  template <class D>
  D& Dealer() {
    return dynamic_cast<D&>(Table().dealer());
  }

  /// What the hall has received, oldest first.
  std::vector<hall::Request> Received(hall::Command command);
  std::vector<hall::Request> Received(hall::Skill skill);
  std::vector<hall::WebRequest> Received(const std::string& webPath);

  /// The host and sharing layer, with what the client has asked of them.
  RecordingHost& device() { return device_; }

  // Texts of any length, which the hall sends when asked. The client reads 127 bytes of each at
  // most, 1023 of the two texts of a match's end.

  /// A box on the game connection, to the signed-in player.
  void SendMessageBox(hall::BoxKind kind, std::string_view text);
  /// A banner on the message connection.
  void PushBanner(hall::Banner kind, std::string_view text);
  /// The end of the player's match, with its two texts.
  void EndMatch(int32_t rank, std::string_view first, std::string_view second);
  /// Renames the signed-in player's character, whatever the length.
  void Rename(std::string_view name);

  // Mishaps.

  /// Ends the game connection and refuses new ones.
  void CutConnection();
  /// Keeps the game connection open but lets nothing through.
  void StallConnection();
  /// The client finds out by itself, at its next heartbeat.
  void RestoreConnection();
  /// Cuts and restores, and runs frames until the client is back in a new scene.
  void Reconnect();
  /// Shows the player a box of that kind (command 8), with the hall closing after it or not.
  /// False when the player was not signed in, so that nothing happened.
  bool Kick(hall::BoxKind kind, const std::string& text, bool close);
  /// Command 7, then the hall closes. False likewise.
  bool SayGoodbye(const std::string& account = kAccount);
  /// The hall pushes the character and says that the characters are pushed once more (commands 11
  /// and 13), on the same connection. False likewise.
  bool AnswerCharacterAgain();
  /// Closes (`Down`) or stalls the game connection once the marked packet has gone out.
  void EndAfter(hall::PacketMark mark, hall::Network then);
  /// A header that announces 4 MiB, of which four bytes come; the hall sends nothing after it.
  /// False without a game connection.
  bool SendHalfPacket();
  /// The hall reads on and answers nothing, until `RestoreConnection`. False likewise.
  bool SilenceHall();
  /// Closes the game connection and has the client make a new one before a frame has handled
  /// the end of the last; the hall holds the new one unanswered until `RestoreConnection`.
  void ReplaceConnection();
  void EnterBackground();
  void EnterForeground();
  /// Clicks the window's close button.
  void RequestClose();

  // Test controls: what a hall may do within the protocol, at any table and at a moment that the
  // journey chooses, in mid-hand too. Each then runs frames, so that the client has taken it in.

  /// The hall sends the room and all its elements again to every viewer, as on entry.
  void AnnounceTableAgain();
  /// The player at `from`, the local one too, moves to the free seat `to`; throws when the hall
  /// refuses, as its dealers do in mid-hand unless they can take the hand along.
  void MoveSeat(int from, int to);
  /// The hall takes the player at this seat away with command 12 and frees the seat.
  void RemovePlayer(int seat);
  /// The local player stands up and watches on from no seat.
  void StandUp();
  /// The hall sets any property of the table's room, with any tag that a value may have, whether
  /// or not its dealer ever sets it (such as `Edgepool0` to `Edgepool9`). For other elements call
  /// `Table().At(seat)->SetAs` or `SetBytes` and `Step`.
  void SetRoomProperty(hall::Property property, hall::ValueType type, int64_t number);

  /// While held, the hall's clock stands still and the client's runs on: the hall answers what it
  /// is asked but moves nothing of its own, as in a moment too short for it to move.
  void HoldHallClock(bool held) { hallClockHeld_ = held; }

  /// Lets the network settle now, without a frame.
  void Settle();

 private:
  void BeforeFrame() override;
  /// The hall in this process; throws when it is elsewhere.
  hall::Server& server();
  void SetNetwork(hall::Network network);
  /// False, doing nothing, unless the account is signed in.
  bool WithVisit(const std::string& account,
                 const std::function<void(hall::GameService&, hall::Account&)>& action);

  RecordingHost device_;
  /// Holds the hall's world, unless the options name another folder.
  TemporaryFolder world_;
  std::string account_ = kAccount;
  std::unique_ptr<hall::Server> server_;
  std::unique_ptr<HallProcess> process_;
  /// When the client's time was `hallTime_` on the wall clock, for a hall elsewhere.
  std::chrono::steady_clock::time_point paced_;
  std::unique_ptr<wiring::Client> client_;
  /// The client's time that the hall has reached, in microseconds.
  int64_t hallTime_ = 0;
  bool hallClockHeld_ = false;
};
