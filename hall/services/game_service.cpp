/*
 * Tracks one `Visit` for each connected link and routes its packets. `Receive` renews the silence
 * timer, splits the packet with `Parse` and lets `Dispatch` find a handler or, for an unregistered
 * skill, the player's table. `Drop` closes the link and goes on through `Disconnect`, which takes
 * the visit out of the map and cancels the timer that refers to it. Registering a handler again
 * replaces the earlier one.
 */
#include "hall/services/game_service.h"

#include <utility>

#include "hall/services/accounts.h"
#include "hall/services/rooms.h"

namespace hall {
namespace {

constexpr Duration kLongestSilence = 1min;

Request Parse(const Packet& packet) {
  const auto command = static_cast<Command>(packet.command);
  Reader body(packet.body);
  // A skill packet too short to name its skill stays a plain `UseSkill` command, without a
  // `skill`.
  if (command != Command::UseSkill || body.remaining() < sizeof(Skill)) {
    return {.command = command, .body = packet.body};
  }
  // Braces evaluate in order, so the skill is read before `Rest` takes what follows.
  return {.command = command, .skill = static_cast<Skill>(body.Int32()), .body = body.Rest()};
}

}  // namespace

void ShowMessage(const Player& player, BoxKind kind, std::string_view text) {
  player.Send(Command::MessageBox, MessageBody(kind, text));
}

void Visit::Send(Command command, const Bytes& body) const {
  link.Send({static_cast<uint32_t>(command), body});
}

Bytes MessageBody(BoxKind kind, std::string_view text) {
  return Writer().Int32(static_cast<int32_t>(kind)).LengthOf(text).Text(text);
}

void Visit::ShowMessage(BoxKind kind, std::string_view text) const {
  Send(Command::MessageBox, MessageBody(kind, text));
}

GameService::GameService(Rooms& rooms, Timers& timers, bool keepJournal)
    : rooms_(rooms), timers_(timers), keepJournal_(keepJournal) {
  // Needs no work of its own: `Receive` has already renewed the silence timer.
  OnEarlyCommand(Command::Heartbeat, [](Visit&, Reader&) { return true; });
}

void GameService::OnEarlyCommand(Command command, Handler handler) {
  commands_[command] = std::move(handler);
}

void GameService::OnCommand(Command command, Handler handler) {
  OnEarlyCommand(command, [handler = std::move(handler)](Visit& visit, Reader& body) {
    return visit.player && handler(visit, body);
  });
}

void GameService::OnSkill(Skill skill, Handler handler) { skills_[skill] = std::move(handler); }

void GameService::Connect(Link& link) {
  // The timer keeps a reference to the visit, which a map node allows as it does not move.
  AwaitSignOfLife(visits_.try_emplace(&link, Visit{link}).first->second);
}

void GameService::Receive(Link& link, const Packet& packet) {
  const auto found = visits_.find(&link);
  if (found == visits_.end()) return;
  AwaitSignOfLife(found->second);
  Request request = Parse(packet);
  // The handler may drop the visit, so `found` must not be used after this.
  request.accepted = Dispatch(found->second, request);
  if (keepJournal_) journal_.push_back(std::move(request));
}

void GameService::Disconnect(Link& link) {
  // Taken out first, so a second call for the same link, such as one that follows `Drop`, finds
  // nothing and returns.
  const auto ended = visits_.extract(&link);
  if (!ended) return;
  timers_.Cancel(ended.mapped().silence);
  if (Player* player = ended.mapped().player) {
    player->SetLink(nullptr);
    if (Table* table = rooms_.TableOf(*player)) table->LoseSight(*player);
  }
}

Visit* GameService::VisitOf(const Account& account) {
  for (auto& [link, visit] : visits_) {
    if (visit.account == &account) return &visit;
  }
  return nullptr;
}

void GameService::ForceLogout(const Account& account, std::string_view text) {
  Kick(account, BoxKind::Logout, text, true);
}

bool GameService::Kick(const Account& account, BoxKind kind, std::string_view text, bool close) {
  Visit* visit = VisitOf(account);
  if (!visit) return false;
  visit->ShowMessage(kind, text);
  if (close) Drop(*visit);
  return true;
}

bool GameService::SayGoodbye(const Account& account) {
  Visit* visit = VisitOf(account);
  if (!visit) return false;
  visit->Send(Command::CloseClient);
  Drop(*visit);
  return true;
}

void GameService::Drop(Visit& visit) {
  visit.link.Close();
  Disconnect(visit.link);
}

bool GameService::Dispatch(Visit& visit, const Request& request) {
  Reader body(request.body);
  if (!request.skill) {
    const auto handler = commands_.find(request.command);
    return handler != commands_.end() && handler->second(visit, body);
  }
  if (!visit.player) return false;
  // Registered skills come before the table, so their handlers must pass on what a seated player's
  // table should decide.
  if (const auto handler = skills_.find(*request.skill); handler != skills_.end()) {
    return handler->second(visit, body);
  }
  Table* table = rooms_.TableOf(*visit.player);
  return table && table->Use(*visit.player, *request.skill, request.body);
}

void GameService::AwaitSignOfLife(Visit& visit) {
  timers_.Cancel(visit.silence);
  visit.silence = timers_.After(kLongestSilence, [this, &visit] { Drop(visit); });
}

}  // namespace hall
