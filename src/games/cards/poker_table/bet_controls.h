#pragma once

#include <cstdint>
#include <string>

#include "games/cards/poker_table/notices.h"

namespace engine {
class CheckBox;
class Node;
}  // namespace engine

namespace poker {

/// "Panel_Ctrl" of Texas and FiveCard: fold, call and raise with its slider on the local player's
/// turn, and three choices made in advance while others play. It sends the bets; the server's
/// answers change what it offers. A member of the scene whose widgets it binds.
class BetControls {
 public:
  void Bind(engine::Node* panel);

  /// Offers what fits the local player's state. A choice made in advance answers one turn.
  void ShowControl(card_table::PlayerState state);
  void InitGame();

  /// Works out the price of a call anew, from the room and the local player.
  void getCallChips();
  /// Writes that price on the box that calls in advance.
  void TitleAutoCall();
  void SetBigBlind(int64_t blind) { BIG_BLIND = Bounded(blind); }
  int64_t SmallBlind() const { return BIG_BLIND / 2; }
  /// The least raise is twice this.
  void SetSpecialChips(int64_t chips);

 private:
  /// The values are the boxes' tags.
  enum class AutoBet { None = 0, Fold = 3001, Call = 3002, CallAny = 3003 };
  enum class Offer { Nothing, Buttons, AutoBets };

  void SetControlButtonVisable(Offer offer);
  void TakeTurn();
  void clearAutoBet();
  std::string CallTitle() const;
  /// Both set what the raise button says and will send.
  void OfferRaise(int64_t amount);
  void OfferAllIn();

  void Send(int64_t amount);
  void TouchButtonRaise();
  void TouchAutoBet(engine::CheckBox& box);
  void SliderPercentChangedEvent(int percent);

  engine::Node* panel_ = nullptr;
  AutoBet autoBet_ = AutoBet::None;
  /// The raise button reads "all in".
  bool allIn_ = false;
  int64_t BIG_BLIND = 0;
  int64_t SPECIAL_CHIPS = 0;
  /// What the local player must add to call.
  int64_t ADD_CHIPS = 0;
  int64_t RAISE_CHIPS = 0;
};

}  // namespace poker
