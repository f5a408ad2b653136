/*
 * Runs the rounds of a table where a crowd bets on areas against one banker, with the game's own
 * rules behind a `RuleSet`. `StartHand` settles who holds the bank and opens the betting, and
 * timers lead on to `Open`, which deals, then `PayOut`, and last `EndRound`. Bets are properties,
 * by area: `Chips` on the player and `Edgepool` on the room, from `Bet` until `EndRound` clears
 * them. `hands_` is filled in `Open` and read by both later steps, so the hands must not change
 * until the round has ended.
 */
#include "hall/dealers/hundred/hundred_dealer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "hall/dealers/hundred/rule_set.h"
#include "hall/dealers/hundred/table_bank.h"
#include "hall/services/game_service.h"

namespace hall {
namespace {

enum class RoomState { Free = 0, Betting = 1, Open = 2 };

constexpr Duration kFreeTime = 5s;
constexpr Duration kBettingTime = 15s;
constexpr Duration kResultToPayout = 1s;

// In blinds. The limit holds for each area, and for all that one player stakes in a round.
constexpr int64_t kLimit = 1000;
constexpr int64_t kBankStake = 500;
constexpr int64_t kComputersGold = 1500;

constexpr int kMostBetsOfAComputer = 4;
constexpr double kChanceToWantTheBank = 0.3;
constexpr int kCheatBoxes = 8;

using ByArea = std::array<int64_t, kMostAreas>;

// `property` turns an area into the property that holds its amount, so one loop reads a player's
// `Chips` or the room's `Edgepool`. Areas that the game does not use are read too.
ByArea Amounts(const Element& element, Property (*property)(int)) {
  ByArea amounts{};
  for (int area = 0; area < std::ssize(amounts); ++area)
    amounts[area] = element.Get(property(area));
  return amounts;
}

/// Tells the player why not, and gives false.
bool Refuse(const Player& player, std::string_view why) {
  ShowMessage(player, BoxKind::Tip, why);
  return false;
}

class HundredDealer : public Dealer {
 public:
  HundredDealer(Table& table, const RuleSet* rules)
      : Dealer(table),
        rules_(*rules),
        terms_(rules->terms()),
        bank_(table, kBankStake * table.level().blind) {
    room().Set(Property::BaseScore, kLimit * table.level().blind);
    room().Set(Property::CardCount, terms_.shoe.size());
    for (int hand = 0; hand < terms_.handElements; ++hand) {
      handElements_.push_back(&table.Create(ElementKind::Items, hand));
      table.Announce(*handElements_.back());
    }
  }

  void StartHand(const std::vector<Player*>& players) override {
    // The bank passes on first, because the lines below and the checks in `Bet` go by this round's
    // holder.
    bank_.Turn();
    if (Player* banker = bank_.holder()) banker->SetState(PlayerState::Waiting);
    // `shoe_` gets its first cards here, so the rules have to ask for a shuffle in round 0, as the
    // three games' rules do.
    if (rules_.ShufflesBefore(round_++)) Shuffle();
    room().Change(Property::CardCount, shoe_.size());
    room().Set(Property::GameState, RoomState::Betting);
    PlanCrowd(players);
    table().After(kBettingTime, [this] { Open(); });
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    // This request has no body, so it is settled before the two numbers of the others are read.
    if (skill == Skill::ApplyForBank) return body.finished() && ApplyForBank(player);
    const int32_t first = body.Int32();
    const int32_t second = body.Int32();
    if (!body.finished()) return false;
    if (skill == Skill::Bet) return Bet(player, first, second);
    return skill == Skill::SetCheat && SetCheat(player, first, second);
  }

  void OnLeave(Player& player) override { bank_.Leave(player); }

  bool OnMove(int from, int to) override {
    if (!Dealer::OnMove(from, to)) return false;
    bank_.Move(from, to);
    return true;
  }

 private:
  Element& room() const { return table().room(); }

  bool Bet(Player& player, int area, int chip) {
    if (area < terms_.firstArea || area > terms_.lastArea) return false;
    if (chip < 0 || chip >= std::ssize(kHundredChips)) return false;
    if (static_cast<RoomState>(room().Get(Property::GameState)) != RoomState::Betting) {
      return Refuse(player, "请等待下一局开始下注");
    }
    if (bank_.holder() == &player) return Refuse(player, "您正在坐庄，不能下注");

    const int64_t amount = kHundredChips[chip];
    const int64_t limit = room().Get(Property::BaseScore);
    const ByArea stakes = Amounts(player, Chips);
    if (amount > player.gold()) return Refuse(player, "您的金币不足，请换小一些的筹码");
    // The sum starts from the new chip: stakes of 99,500 plus a chip of 1,000 go over a limit of
    // 100,000, which is 1,000 blinds of 100.
    if (std::accumulate(stakes.begin(), stakes.end(), amount) > limit) {
      return Refuse(player, "超过了每人每局的下注上限");
    }
    if (rules_.Exposure(Amounts(room(), Edgepool), area) + amount > limit) {
      return Refuse(player, "超过了这个区域的可下注额");
    }

    player.Change(Property::GameState, PlayerState::Waiting);
    const int64_t staked = table().Stake(player, amount);
    table().manners().TellStake(
        Manners::Staking::TotalsFirst,
        [&] { player.Emit(Cast::Staked, Writer().Int32(area).Int64(amount)); },
        [&] {
          player.Add(Chips(area), staked);
          room().Add(Edgepool(area), amount);
        });
    return true;
  }

  bool ApplyForBank(const Player& player) {
    if (bank_.Involves(player)) return Refuse(player, "您已经在坐庄或排队了");
    if (!bank_.CanAfford(player)) {
      return Refuse(player, "上庄需要金币超过 " + std::to_string(room().Get(Property::Chips0)));
    }
    bank_.Join(player);
    return true;
  }

  /// The bits are only kept and sent back. No deal looks at them.
  bool SetCheat(const Player& player, int box, int selected) {
    if (!player.administrator() || box < 0 || box >= kCheatBoxes) return false;
    // Clears the box's bit first, so a `selected` of 0 leaves it off: with 3 kept, selecting box 2
    // gives 3 | 4 = 7, and clearing box 0 gives 2.
    const int64_t others = room().Get(Property::Cheat) & ~(1 << box);
    room().Set(Property::Cheat, selected != 0 ? others | 1 << box : others);
    return true;
  }

  void PlanCrowd(const std::vector<Player*>& players) {
    Random& random = table().random();
    for (const Player* player : players) {
      if (!player->computer()) continue;
      for (int bets = random.Between(1, kMostBetsOfAComputer); bets > 0; --bets) {
        // The times end a second before the betting does. The bet goes by seat, and the player is
        // looked up when the timer runs.
        table().After(random.Between(500ms, kBettingTime - 1s),
                      [this, seat = player->seat()] { BetOnAWhim(seat); });
      }
    }
    const Player& hopeful = *random.Pick(players);
    if (hopeful.computer() && !bank_.AnyoneWaits() && random.Chance(kChanceToWantTheBank)) {
      ApplyForBank(hopeful);
    }
  }

  /// With a small share of the gold, which leaves the humans room under the limits.
  void BetOnAWhim(int seat) {
    Player& player = *table().At(seat);
    const int area = table().random().Pick(terms_.favourites);
    const int64_t most = player.gold() / (area < terms_.firstSideArea ? 20 : 100);
    // Counts the chips up to `most`, which needs the list in rising order. With 30,000 gold, a
    // main area gives 1,500 and the three chips up to 1,000; a side area gives 300 and only the
    // chip of 100. A share too small for any chip still tries the smallest, and `Bet` decides.
    const auto affordable = std::ranges::upper_bound(kHundredChips, most) - kHundredChips;
    Bet(player, area, table().random().Below(std::max(1, static_cast<int>(affordable))));
  }

  void Shuffle() { shoe_ = table().Shuffle(terms_.shoe); }

  uint8_t Draw() {
    const uint8_t card = shoe_.Draw();
    // Looks after the draw rather than before it, so the next draw finds a card even in mid-deal.
    if (shoe_.size() <= terms_.spentAt) {
      // The clients at the table count along, and clear their roads by themselves.
      Shuffle();
      room().StoreBytes(Property::WayList, {});
    }
    return card;
  }

  void Open() {
    hands_ = rules_.Deal([this] { return Draw(); });
    if (handElements_.empty()) {
      room().SetBytes(Property::Items, hands_[0]);
      room().SetBytes(Property::ShownItems, hands_[1]);
    }
    for (Element* hand : handElements_) hand->SetBytes(Property::Items, hands_[hand->seat()]);
    room().Set(Property::GameState, RoomState::Open);
    // Each game's `open` is longer than its `dealing` plus this second, so the round is paid
    // before it ends: 10 s against 15 s in baccarat.
    table().After(terms_.dealing + kResultToPayout, [this] { PayOut(); });
    table().After(terms_.open, [this] { EndRound(); });
  }

  /// The losers pay into the pot, and the banker evens it out; the house covers what the banker
  /// cannot. Nobody loses more gold than they have.
  void PayOut() {
    struct Claim {
      Player* player;
      int area;
      int64_t amount;
    };
    std::vector<Claim> claims;
    int64_t claimed = 0;
    for (int area = terms_.firstArea; area <= terms_.lastArea; ++area) {
      const int gain = rules_.Gain(hands_, area);
      for (Player* player : table().PlayersInHand()) {
        // The pile plus its gain: 1,000 staked at 95 comes back as 1,950, a gain of 0 as 1,000, a
        // plain loss as 0. A gain of -300 makes it -2,000, which the player still has to pay in.
        const int64_t due = player->Get(Chips(area)) * (kEvens + gain) / kEvens;
        if (due < 0) table().Stake(*player, -due);
        if (due <= 0) continue;
        claims.push_back({player, area, due});
        claimed += due;
      }
      const Player* banker = bank_.holder();
      if (banker && gain < 0) AnnounceWin(*banker, area, room().Get(Edgepool(area)));
    }

    if (Player* banker = bank_.holder()) {
      // Evens out the pot once the losers of every area have paid in: with 1,950 claimed and 1,000
      // in the pot, the banker is asked for 950. This comes before the claims are paid, as they
      // draw on the same pot.
      table().Stake(*banker, claimed - table().pot());
      table().PayFromPot(*banker, table().pot() - claimed);
    }
    for (const Claim& claim : claims) {
      // If the pot holds 1,500 for a claim of 1,950, the house adds 450.
      const int64_t fromPot = std::min(claim.amount, table().pot());
      table().PayFromPot(*claim.player, fromPot);
      table().PayFromHouse(*claim.player, claim.amount - fromPot);
      AnnounceWin(*claim.player, claim.area, claim.player->Get(Chips(claim.area)));
    }
    // With nothing left at stake, anybody may leave unasked.
    for (Player* player : table().PlayersInHand()) player->SetState(PlayerState::Idle);
  }

  /// `chips` is what the player takes off the area's pile.
  static void AnnounceWin(const Player& player, int area, int64_t chips) {
    if (chips > 0) player.Emit(Cast::Won, Writer().Int32(area).Int64(0).Int64(chips));
  }

  void EndRound() {
    for (int area = terms_.firstArea; area <= terms_.lastArea; ++area) {
      room().Change(Edgepool(area), 0);
      for (Player* player : table().Players()) player->Change(Chips(area), 0);
    }
    table().EndHand();
    // Not before: a client that enters while the hands are open adds the round by itself.
    Bytes road = room().GetBytes(Property::WayList);
    if (road.size() == kLongestList) road.erase(road.begin());
    road.push_back(rules_.Judge(hands_));
    room().SetBytes(Property::WayList, road);
    room().Change(Property::CardCount, shoe_.size());
  }

  const RuleSet& rules_;
  const RuleSet::Terms& terms_;
  TableBank bank_;
  std::vector<Element*> handElements_;
  Deck shoe_;
  Hands hands_;
  int round_ = 0;
};

// The dealers keep the address, so `rules` has to outlive them; the callers below pass
// function-local statics.
Game HundredGame(Sign sign, const RuleSet& rules) {
  std::vector<Level> levels = StandardLevels(kHundredChips[0]);
  for (Level& level : levels) level.carryLimit = kComputersGold * level.blind;
  return {sign,
          {.seats = 100, .leastPlayers = 1, .computers = 28, .pause = kFreeTime},
          levels,
          DealtBy<HundredDealer>(&rules)};
}

}  // namespace

Game BaccaratGame() { return HundredGame(Sign::Baccarat, BaccaratRules()); }
Game NiuNiuHundredGame() { return HundredGame(Sign::NiuNiuHundred, NiuNiuHundredRules()); }
Game PaiJiuHundredGame() { return HundredGame(Sign::PaiJiuHundred, PaiJiuRules()); }

}  // namespace hall
