#include <algorithm>

#include "hall/account/account_services.h"
#include "hall/account/member_routes.h"
#include "hall/hall.h"

namespace hall {
namespace {

constexpr size_t kRankedPlaces = 20;
constexpr int32_t kOnlineFriends = 0;
/// From a character's first look at its friends to a regular's request.
constexpr Duration kCourtingDelay = 5s;

/// The friends' rankings are numbered like this, and everybody's follow them.
enum class Measure { Winnings, Wealth, Wins, Hands, Count };

int64_t Score(const Player& player, Measure measure) {
  if (measure == Measure::Wealth) return player.wealth() + player.Get(Property::Bank);
  if (measure == Measure::Wins) return player.Get(Property::WinCount);
  if (measure == Measure::Hands) return player.Get(Property::PlayCount);
  int64_t winnings = 0;
  for (const HandResult& result : player.results()) winnings += result.change;
  return winnings;
}

/// Every third computer player is out.
bool IsOnline(const Player& player) {
  return player.computer() ? player.id() % 3 != 0 : player.connected();
}

void Ask(Members& members, const Player& suitor, const Player& asked) {
  members.DossierOf(asked).suitors.insert(suitor.id());
  asked.Send(Command::AddFriend,
             Writer().Int32(suitor.id()).LengthOf(suitor.name()).Text(suitor.name()));
}

void Befriend(Members& members, const Player& player, const Player& other) {
  Dossier& dossier = members.DossierOf(player);
  dossier.suitors.erase(other.id());
  dossier.friends.insert(other.id());
  ShowMessage(player, BoxKind::Tip, other.name() + " 已成为您的好友");
}

/// Both the request and the consent to one. Computer players consent at once.
bool AddFriend(Members& members, Visit& visit, Reader& body) {
  const Player& player = *visit.player;
  const Player* other = members.Find(body.Int32());
  if (!body.finished() || !other || other == &player) return false;
  const Dossier& dossier = members.DossierOf(player);
  if (dossier.friends.contains(other->id())) {
    visit.ShowMessage(BoxKind::Tip, "你们已经是好友了");
  } else if (other->computer()) {
    members.Keep(*other);
    Befriend(members, player, *other);
  } else if (dossier.suitors.contains(other->id())) {
    Befriend(members, player, *other);
    Befriend(members, *other, player);
  } else if (other->connected()) {
    Ask(members, player, *other);
    visit.ShowMessage(BoxKind::Tip, "好友请求已发出，请等待对方同意");
  } else {
    visit.ShowMessage(BoxKind::Tip, "对方不在线，请稍后再试");
  }
  return true;
}

bool DeleteFriend(Members& members, Visit& visit, Reader& body) {
  const Player* other = members.Find(body.Int32());
  if (!body.finished() || !other) return false;
  if (!other->computer()) members.DossierOf(*other).friends.erase(visit.player->id());
  return members.DossierOf(*visit.player).friends.erase(other->id()) > 0;
}

void CourtOnce(Hall& hall, const Player& character) {
  if (std::exchange(hall.members().DossierOf(character).courted, true)) return;
  hall.timers().After(kCourtingDelay, [&hall, &character] {
    if (hall.rooms().TableOf(character)) return;
    for (const Player& regular : hall.members().regulars()) {
      if (hall.members().DossierOf(character).friends.contains(regular.id())) continue;
      if (IsOnline(regular)) return Ask(hall.members(), regular, character);
    }
  });
}

WebAnswer ListFriends(Hall& hall, Player& character, const WebRequest& request) {
  CourtOnce(hall, character);
  const bool onlineOnly = NumberIn(request["mode"]) == kOnlineFriends;
  std::vector<Json> rows;
  for (const int32_t id : hall.members().DossierOf(character).friends) {
    const Player& other = *hall.members().Find(id);
    if (onlineOnly && !IsOnline(other)) continue;
    rows.push_back(Json::Object({{"target_id", id},
                                 {"name", other.name()},
                                 {"gold", other.wealth()},
                                 {"head", HeadOf(other)}}));
  }
  return rows.empty() ? NoData("暂时没有好友，去排行榜或牌桌上结识几位吧") : Data(rows);
}

WebAnswer Rank(Hall& hall, Player& character, const WebRequest& request) {
  constexpr auto kMeasures = static_cast<int32_t>(Measure::Count);
  const int32_t mode = NumberIn(request["mode"]);
  if (mode < 0 || mode >= 2 * kMeasures) return NoData("没有这个排行榜");
  const auto measure = static_cast<Measure>(mode % kMeasures);

  std::vector<Player*> ranked = hall.members().Everybody();
  if (mode < kMeasures) {
    const std::set<int32_t>& friends = hall.members().DossierOf(character).friends;
    std::erase_if(ranked, [&](const Player* player) {
      return player != &character && !friends.contains(player->id());
    });
  }
  std::stable_sort(ranked.begin(), ranked.end(), [measure](const Player* a, const Player* b) {
    return Score(*a, measure) > Score(*b, measure);
  });
  ranked.resize(std::min(ranked.size(), kRankedPlaces));

  std::vector<Json> rows;
  rows.reserve(ranked.size());
  for (const Player* player : ranked) {
    rows.push_back(Json::Object({{"character_id", player->id()},
                                 {"Name", player->name()},
                                 {"Result", Score(*player, measure)},
                                 {"Head", HeadOf(*player)}}));
  }
  return Data(rows);
}

WebAnswer LookAt(Hall& hall, Player& character, const WebRequest& request) {
  const Player* other = hall.members().Find(NumberIn(request["tid"]));
  if (!other) return NoData("这位玩家已经离开了");
  // Nobody is offered their own friendship.
  const bool known =
      other == &character || hall.members().DossierOf(character).friends.contains(other->id());
  return Data(Json::Object({{"character_id", other->id()},
                            {"name", other->name()},
                            {"gold", other->wealth()},
                            {"isfriend", known ? 1 : 0},
                            {"head", HeadOf(*other)}}));
}

}  // namespace

void ServeFriends(Hall& hall) {
  const auto members = std::ref(hall.members());
  hall.game().OnCommand(Command::AddFriend, std::bind_front(AddFriend, members));
  hall.game().OnCommand(Command::DeleteFriend, std::bind_front(DeleteFriend, members));
  MemberRoute(hall, "/api/user/getfriendlist.aspx", {"id"}, ListFriends);
  MemberRoute(hall, "/api/game/getranklist.aspx", {"id"}, Rank);
  MemberRoute(hall, "/api/game/player_look.aspx", {"id"}, LookAt);
}

}  // namespace hall
