#include "hall/account/account_services.h"
#include "hall/hall.h"

namespace hall {
namespace {

/// Below this, purse and bank together, a character is given relief.
constexpr int64_t kPovertyLine = 2'000;
constexpr int64_t kReliefGold = 10'000;
constexpr int32_t kMostReliefs = 3;

/// An amount above 0 goes into the bank, one below comes out of it.
bool UseBank(Hall& hall, Visit& visit, Reader& body) {
  const auto refuse = [&visit](std::string_view why) {
    visit.ShowMessage(BoxKind::Tip, why);
    return false;
  };
  const int64_t amount = body.Int64();
  Player& player = *visit.player;
  if (!body.finished() || amount == 0) return refuse("请输入要存取的金额");
  if (hall.rooms().TableOf(player)) return refuse("请先离开牌桌再存取金币");
  if (amount > player.gold()) return refuse("您身上没有这么多金币");
  if (amount < -player.Get(Property::Bank)) return refuse("您的存款不足");

  hall.members().Pay(player, -amount, amount > 0 ? "存入银行" : "从银行取出");
  player.Add(Property::Bank, amount);
  visit.ShowMessage(BoxKind::Tip, amount > 0 ? "存入成功" : "取出成功");
  return true;
}

/// The client asks on each entry to the lobby. The gold itself is not sent again: every change has
/// been sent already, and the same amount would show as a gain of 0.
bool RefreshGold(Hall& hall, Visit& visit, Reader&) {
  Player& player = *visit.player;
  int32_t& granted = hall.members().DossierOf(player).reliefsGranted;
  const bool poor = player.wealth() + player.Get(Property::Bank) < kPovertyLine;
  if (poor && granted < kMostReliefs && !hall.rooms().TableOf(player)) {
    ++granted;
    hall.members().Pay(player, kReliefGold, "领取救济金");
    visit.Send(Command::ReliefGold, Writer().Int32(kMostReliefs - granted).Int64(kReliefGold));
  }
  return true;
}

}  // namespace

void ServeGold(Hall& hall) {
  hall.game().OnSkill(Skill::Bank, std::bind_front(UseBank, std::ref(hall)));
  hall.game().OnCommand(Command::RefreshGold, std::bind_front(RefreshGold, std::ref(hall)));
}

}  // namespace hall
