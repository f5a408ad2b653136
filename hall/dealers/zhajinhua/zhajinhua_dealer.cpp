/*
 * Runs a betting game in which the cards stay hidden even from their own player until that player
 * looks. The true cards are in `cards_`, by seat, while the hand elements hold backs until `Look`
 * or `Showdown` fills them. Bets and comparisons go through `Call`, which takes the stake and
 * counts the move; `Proceed` then passes the turn or sets a timer for `Showdown`. `SetStake` has
 * to come before `Call`, since the price is worked out from `stake_`.
 */
#include "hall/dealers/zhajinhua/zhajinhua_dealer.h"

#include <algorithm>
#include <array>

#include "games/cards/zhajinhua/rules/hand.h"
#include "hall/dealers/poker/poker_dealer.h"

namespace hall {
namespace {

using _ZHA_JIN_HUA::HandType;
using _ZHA_JIN_HUA::kHandSize;

enum class StakeKind : int32_t { Plain = 0, Comparison = 1 };

/// The five stakes, in blinds. One below the present stake calls it.
constexpr std::array kStakes{1, 2, 3, 5, 10};
constexpr int kCall = 0;
constexpr int kMostRounds = 10;
constexpr auto kLostComparison = static_cast<PlayerState>(2);

/// The hands meet, one turns grey, and after as long again both are back.
constexpr Duration kHalfAComparison = 2100ms;
constexpr Duration kChipsSettle = 800ms;
constexpr Duration kLookAtResult = 4s;

class ZhaJinHuaDealer : public PokerDealer {
 public:
  explicit ZhaJinHuaDealer(Table& table) : PokerDealer(table), cards_(table.rules().seats) {}

  void StartHand(const std::vector<Player*>& players) override {
    OpenHand(players, 2);
    SetStake(kCall);
    // Four players get 40 calls or comparisons in all; folds do not count.
    mostMoves_ = kMostRounds * static_cast<int>(players.size());
    moves_ = 0;
    shown_.clear();
    for (Player* player : table().Players()) player->Change(Property::Chips0, 0);
    for (Player* player : players) {
      cards_[player->seat()] = deck().Draw(kHandSize);
      HandAt(player->seat()).SetBytes(Property::Items, FaceDown(kHandSize));
      player->Set(Property::ItemState, false);
      // The ante goes straight to `Put`, so it counts as no move and takes no turn.
      Put(*player, blind(), StakeKind::Plain);
    }
    table().After(DealingTime(kHandSize), [this] { Proceed(button()); });
  }

  bool OnMove(int from, int to) override {
    // Cards are kept by seat, so they have to move with the player, as do the seats to be opened
    // at the end.
    std::swap(cards_[from], cards_[to]);
    std::ranges::replace(shown_, from, to);
    return PokerDealer::OnMove(from, to);
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    // Looking is allowed out of turn, so it is handled before the turn is checked.
    if (skill == Skill::Look) return body.finished() && Look(player);
    if (!table().HasTurn(player)) return false;
    if (skill == Skill::Compare) {
      const int32_t rival = body.Int32();
      return body.finished() && Compare(player, rival);
    }
    body.Int32();
    const int32_t option = body.Int32();
    return skill == Skill::Bet && body.finished() && Bet(player, option);
  }

  void PlayFor(Player& player) override {
    Random& random = table().random();
    // With 12 moves made this is round 3 among four players, but 6 once only two are left.
    const int round = moves_ / static_cast<int>(table().PlayersInHand().size());
    if (random.Chance(0.3 + 0.2 * round)) Look(player);

    // Read after the possible look above. While `unseen` is true, the tests below come out the
    // same whatever the hand is.
    const bool unseen = !HasLooked(player);
    const Strength strength = StrengthOf(player);
    const bool made = strength.kind != static_cast<int>(HandType::HighCard);
    // For a high card `ranks.front()` is the highest rank: a king or ace folds with chance 0.2,
    // anything lower with 0.7.
    if (!unseen && !made && random.Chance(strength.ranks.front() >= cards::kKing ? 0.2 : 0.7)) {
      Bet(player, kFold);
    } else if (round >= 2 && random.Chance(unseen || made ? 0.3 : 0.8)) {
      Compare(player, table().NextInHand(player.seat())->id());
    } else {
      const bool raise =
          stake_ + 1 < std::ssize(kStakes) && random.Chance(!unseen && made ? 0.4 : 0.1);
      Bet(player, raise ? stake_ + 1 : kCall);
    }
  }

  void OnTimeOut(Player& player) override { Bet(player, kFold); }

 private:
  static bool HasLooked(const Player& player) { return player.Get(Property::ItemState) != 0; }

  void ShowToOwner(int seat) {
    HandAt(seat).SetSecret(Property::Items, cards_[seat], FaceDown(kHandSize));
  }

  bool Look(Player& player) {
    if (!player.inHand() || HasLooked(player)) return false;
    player.Set(Property::ItemState, true);
    ShowToOwner(player.seat());
    player.Emit(Cast::Looked);
    return true;
  }

  bool Bet(Player& player, int option) {
    if (option < kFold || option >= std::ssize(kStakes)) return false;
    if (option == kFold) {
      Fold(player);
    } else {
      // An option below the present stake does not lower it: 1 against a `stake_` of 3 stays 3.
      SetStake(std::max(stake_, option));
      Call(player, StakeKind::Plain);
    }
    Proceed(player.seat());
    return true;
  }

  bool Compare(Player& challenger, int32_t rivalId) {
    const std::vector<Player*> players = table().PlayersInHand();
    const auto found = std::ranges::find(players, rivalId, &Player::id);
    if (found == players.end() || *found == &challenger) return false;

    Call(challenger, StakeKind::Comparison);
    const int seat = challenger.seat();
    const int rival = (*found)->seat();
    // Equal hands go against the challenger, since only a greater strength wins.
    const bool won = StrengthOf(challenger) > StrengthOf(**found);
    const int loser = won ? rival : seat;
    table().room().Emit(Cast::Compared,
                        Writer().Int32(seat).Int32(rival).Int32(won ? seat : rival).Int32(loser));
    // Between the last two players a comparison ends the hand. The loser is out by the time of
    // `Showdown`, so both seats are noted here to be opened.
    if (players.size() == 2) shown_ = {seat, rival};
    // At 2.1 s the loser goes out and at 4.2 s play goes on from the challenger's seat, so
    // `Proceed` counts the players after the loss.
    table().After(kHalfAComparison, [this, loser] { Eliminate(loser); });
    table().After(2 * kHalfAComparison, [this, seat] { Proceed(seat); });
    return true;
  }

  /// Either player may have left since the comparison began.
  void Eliminate(int seat) {
    Player* loser = table().At(seat);
    // If the others have left meanwhile, the last player stays in and takes the pot.
    if (loser && loser->inHand() && table().PlayersInHand().size() > 1) {
      loser->SetState(kLostComparison);
    }
  }

  /// The room tells what a player who has not looked pays for a call.
  void SetStake(int stake) {
    stake_ = stake;
    table().room().Change(Property::BaseScore, blind() * kStakes[stake_]);
  }

  void Call(Player& player, StakeKind kind) {
    // At a blind of 100 and a `stake_` of 2 the price is 300, or 600 after a look.
    Put(player, blind() * kStakes[stake_] * (HasLooked(player) ? 2 : 1), kind);
    ++moves_;
    TakeTurnFrom(player);
  }

  void Put(Player& player, int64_t amount, StakeKind kind) {
    const int64_t put = TakeStake(player, amount);
    table().manners().TellStake(
        Manners::Staking::CastFirst,
        [&] { player.Emit(Cast::Staked, Writer().Int32(static_cast<int32_t>(kind)).Int64(put)); },
        [&] {
          player.Add(Property::Chips0, put);
          table().room().Set(Edgepool(0), table().pot());
        });
  }

  void Proceed(int seat) override {
    const std::vector<Player*> left = table().PlayersInHand();
    const bool anyBroke = std::ranges::count(left, 0, &Player::gold) > 0;
    if (left.size() > 1 && !anyBroke && moves_ < mostMoves_) {
      GiveTurn(*table().NextInHand(seat));
    } else {
      table().After(std::max(kChipsSettle, UntilStakeFigureCloses()), [this] { Showdown(); });
    }
  }

  void Showdown() {
    const std::vector<Player*> left = table().PlayersInHand();
    table().room().Set(Property::GameState, RoomState::Showdown);
    for (const Player* player : table().Players()) {
      const int seat = player->seat();
      if (HandAt(seat).GetBytes(Property::Items).empty()) continue;
      // A hand is opened to all if its player is still in with a rival, or if it was in the last
      // comparison. Whoever wins because the rest folded shows nothing to them; a player who never
      // looked sees their own cards now.
      if ((player->inHand() && left.size() > 1) || std::ranges::count(shown_, seat) > 0) {
        HandAt(seat).SetBytes(Property::Items, cards_[seat]);
      } else if (!HasLooked(*player)) {
        ShowToOwner(seat);
      }
    }
    // Comes after the loop, which still needs `inHand()`.
    for (Player* player : left) player->SetState(PlayerState::Idle);
    Pay(BestOf(left), 0, table().pot());
    CloseHandAfter(kLookAtResult);
  }

  Strength StrengthOf(const Player& player) const override {
    // Reads the true cards, as the hand element may hold only backs. Here a higher `HandType` is
    // the better hand, so its sign is kept.
    const Bytes& hand = cards_[player.seat()];
    const HandType type = _ZHA_JIN_HUA::find_best_cards(ByteView(hand).first<kHandSize>()).flags;
    const bool straight = type == HandType::Straight || type == HandType::StraightFlush;
    return MakeStrength(static_cast<int>(type), hand, straight);
  }

  /// By seat. The hand elements hold them only once their owners have looked.
  std::vector<Bytes> cards_;
  /// The seats of the comparison that ended the hand.
  std::vector<int> shown_;
  /// An index of `kStakes`.
  int stake_ = kCall;
  int moves_ = 0;
  int mostMoves_ = 0;
};

}  // namespace

Game ZhaJinHuaGame() {
  return {Sign::ZhaJinHua,
          {.seats = 7, .computers = 5},
          StandardLevels(100),
          DealtBy<ZhaJinHuaDealer>()};
}

}  // namespace hall
