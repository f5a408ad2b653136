#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "hall/link.h"
#include "hall/protocol.h"
#include "hall/timers.h"

namespace hall {

class Player;
class Rooms;
struct Account;
struct Listing;

enum class BoxKind : int32_t { Ok = 0, Tip = 1, Logout = 2 };

/// The body of `Command::MessageBox`.
Bytes MessageBody(BoxKind kind, std::string_view text);
/// Does nothing for a player without a connection.
void ShowMessage(const Player& player, BoxKind kind, std::string_view text);

/// One connection to the game server, and how far it has come.
struct Visit {
  void Send(Command command, const Bytes& body = {}) const;
  void ShowMessage(BoxKind kind, std::string_view text) const;

  Link& link;
  /// From the login on.
  Account* account = nullptr;
  /// From the selection of the character on.
  Player* player = nullptr;
  /// The game that was entered, and the gold to be carried to its table.
  const Listing* listing = nullptr;
  std::optional<int64_t> carry;
  TimerId silence;
  /// The pushes of the last table left, under the manner that tells them once more on entering
  /// the next.
  std::vector<Bytes> lingering;
  /// They come after the next table's own, unless it is of the same room.
  bool lingeringLast = false;
  int32_t lingeringRoom = 0;
};

/// A packet that the game server has received.
struct Request {
  Command command;
  /// Of `Command::UseSkill`, whose body is then the skill's own.
  std::optional<Skill> skill;
  Bytes body;
  bool accepted = false;
};

/// The game server: it keeps the connections and hands each request to its handler. A skill without
/// a handler goes to the player's table. A connection that is silent for a minute is closed.
class GameService {
 public:
  /// False refuses the request.
  using Handler = std::function<bool(Visit&, Reader& body)>;

  GameService(Rooms& rooms, Timers& timers, bool keepJournal);

  /// For a command of the signing in, which needs no character yet.
  void OnEarlyCommand(Command command, Handler handler);
  /// These run only for a visit that has its `player`.
  void OnCommand(Command command, Handler handler);
  void OnSkill(Skill skill, Handler handler);

  void Connect(Link& link);
  void Receive(Link& link, const Packet& packet);
  /// A seated player's seat is kept for their return.
  void Disconnect(Link& link);

  /// Null when the account is not signed in.
  Visit* VisitOf(const Account& account);
  /// Sends the account's client, if it has one, back to its login scene with this text.
  void ForceLogout(const Account& account, std::string_view text);
  /// Closes the connection and destroys the visit.
  void Drop(Visit& visit);

  // Test controls, for what a hall may do within the protocol. Each returns whether it acted:
  // false, and nothing sent, when the account is not signed in.

  /// Shows the account's client a box of that kind, with or without closing its connection.
  bool Kick(const Account& account, BoxKind kind, std::string_view text, bool close);
  /// Tells the account's client that the server is closing (command 7), and closes.
  bool SayGoodbye(const Account& account);

  /// Empty unless the hall keeps a journal.
  std::vector<Request>& journal() { return journal_; }

 private:
  bool Dispatch(Visit& visit, const Request& request);
  void AwaitSignOfLife(Visit& visit);

  Rooms& rooms_;
  Timers& timers_;
  bool keepJournal_;
  std::map<Command, Handler> commands_;
  std::map<Skill, Handler> skills_;
  std::map<Link*, Visit> visits_;
  std::vector<Request> journal_;
};

}  // namespace hall
