#pragma once

#include <vector>

#include "hall/dealer.h"
#include "hall/dealers/poker/strength.h"
#include "hall/table.h"

namespace hall {

/// What the three poker games' dealers share: a hand element for each seat, the dealer's button,
/// the deck, turns, folding, and the payout.
///
/// A rigged deck is dealt to the players in the order of their seats, each taking all of a deal's
/// cards at once; a rigged roll says which of them has the first button.
class PokerDealer : public Dealer {
 public:
  explicit PokerDealer(Table& table);

  /// Folds the leaver, unless nothing is left for them to decide.
  void OnLeave(Player& player) override;
  /// Takes the hand and the button along, in mid-hand too.
  bool OnMove(int from, int to) override;

 protected:
  enum class RoomState { Dealing = 1, Betting = 2, Showdown = 3 };

  /// The amount of a bet that gives up the hand.
  static constexpr int kFold = -1;

  /// Moves the button, shuffles the cards from this rank up and tells the clients to deal.
  void OpenHand(const std::vector<Player*>& players, int lowestRank);
  /// How long the clients take to deal that many cards to each player.
  Duration DealingTime(int cardsEach) const;

  void GiveTurn(Player& player);
  /// Ends the player's turn; the player stays in the hand.
  void TakeTurnFrom(Player& player);
  void Fold(Player& player);
  /// Goes on after a move: with the first player from this seat on who has one to make, or with
  /// the end of the betting.
  virtual void Proceed(int seat) = 0;

  virtual Strength StrengthOf(const Player& player) const = 0;
  /// Those of the players whom no other of them beats.
  std::vector<Player*> BestOf(const std::vector<Player*>& players) const;
  /// Takes a stake from the player's gold, and notes when.
  int64_t TakeStake(Player& player, int64_t amount);
  /// How much longer the payout must wait so that the clients float it apart from the last stake.
  Duration UntilStakeFigureCloses() const;
  /// Shares a pot; the first winner gets what does not divide.
  void Pay(const std::vector<Player*>& winners, int pot, int64_t amount);
  /// Leaves the result on show for a while, then takes the cards away and ends the hand.
  void CloseHandAfter(Duration delay);

  /// Swaps the elements of two seats, and tells the clients of each one's new seat.
  static void SwapSeats(std::vector<Element*>& elements, int from, int to);

  Element& HandAt(int seat) const { return *hands_[seat]; }
  int button() const { return static_cast<int>(table().room().Get(Property::Banker)); }
  int64_t blind() const { return table().room().Get(Property::Blind); }
  Deck& deck() { return deck_; }

 private:
  std::vector<Element*> hands_;
  Deck deck_;
  Duration lastStake_{};
};

}  // namespace hall
