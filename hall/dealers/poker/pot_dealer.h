#pragma once

#include <algorithm>
#include <vector>

#include "hall/dealers/poker/poker_dealer.h"

namespace hall {

/// No-limit betting in stages, with side pots: Texas hold'em and FiveCard.
///
/// A bet of -1 folds, 0 calls or checks, the player's whole gold goes all in, and any other amount
/// raises the player's stake of this stage to it, which must at least double the bet. Nobody
/// stakes more than an opponent could match.
class PotDealer : public PokerDealer {
 public:
  explicit PotDealer(Table& table);

  bool OnSkill(Player& player, Skill skill, Reader& body) override;
  void PlayFor(Player& player) override;
  /// Checks when that is free, and folds otherwise.
  void OnTimeOut(Player& player) override;
  bool OnMove(int from, int to) override;

 protected:
  /// A blind or an ante. A player who is short of it goes all in.
  void Post(Player& player, int64_t amount);
  /// Everybody who still has gold gets a turn, starting from this seat.
  void BeginStage(int seat);
  /// Whether at most one player has gold left, so that the cards are only dealt out.
  bool BettingIsOver() const;
  /// Turns up all their cards.
  void Reveal(const std::vector<Player*>& players);

  /// Deals the next cards and begins their stage after a while. False when all are out.
  virtual bool DealNextStage() = 0;
  /// How a computer player rates its cards, from 0 to 1.
  virtual double Confidence(const Player& player) const = 0;

 private:
  /// A seat's part in the hand; it stays when the player leaves.
  struct Stake {
    int64_t stage = 0;
    int64_t total = 0;
    bool allIn = false;
    bool toMove = false;
  };

  // betting.cpp
  void Proceed(int seat) override;
  bool Bet(Player& player, int64_t amount);
  void Put(Player& player, int64_t amount);
  void AnnouncePrice();
  bool CanBet(const Player* player) const;
  int64_t ToCall(const Player& player) const { return price_ - stakes_[player.seat()].stage; }
  int64_t RaiseUnit() const { return std::max(price_, blind() / 2); }
  int64_t MostToMatch(const Player& player) const;

  // pots.cpp
  void CloseStage();
  std::vector<int64_t> PotFloors() const;
  void Collect();
  void Showdown();

  std::vector<Stake> stakes_;
  /// The pile in front of each seat.
  std::vector<Element*> piles_;
  /// The stake that all must match in this stage.
  int64_t price_ = 0;
};

}  // namespace hall
