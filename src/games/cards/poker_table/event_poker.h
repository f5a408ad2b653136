#pragma once

#include <optional>

#include "games/card_table/event_card_table.h"
#include "games/cards/poker_table/notices.h"
#include "games/cards/poker_table/scene_poker.h"

/// What the sinks of the three poker tables share: the turns, the start of a hand with its deal,
/// the figures on the desk and the players' voices. A game adds its cards, chips and controls.
///
/// The elements may be ahead of the change that is being handled, so states and amounts are taken
/// from the change. A notice that is short, or names a seat that does not exist, draws nothing.
class CEventPoker : public SinkOf<CScenePoker, CEventCardTable> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 protected:
  using CEventCardTable::OnUpdateBuffer;
  using CEventCardTable::OnUpdateElement;

  /// Whether the sink has seen the running hand start, and so counted its bets.
  bool SawHandStart() const { return sawHandStart_; }

  // What each game supplies.

  /// Offers the controls that fit the local player's state, or makes the automatic bet.
  virtual void ShowControl(card_table::PlayerState state) = 0;
  /// What a seat has staked, as a text.
  virtual void SetPlayerChipsText(int place, int64_t amount) = 0;
  virtual void OnBetChips(const poker::ChipsNotice& bet) = 0;
  virtual void OnWinChips(const poker::ChipsNotice& win) = 0;
  /// The betting stage that the cards on the table tell, from 1; none where they cannot.
  virtual std::optional<int> BettingStage() const { return std::nullopt; }

  // event_poker.cpp: the hand.

  std::optional<poker::ChipsNotice> ReadChips(IMemoryStream& data);
  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  /// Clears the table for a new hand. An override calls its base.
  virtual void InitGame();
  /// Adds a bet to the figures on the desk; `price` is what it says of the price, by default its
  /// amount.
  void CountBet(const poker::ChipsNotice& bet, std::optional<int64_t> price = std::nullopt);
  void setTotalChips(int64_t total);
  /// The total drawn from the chips that the elements hold now. They are what is left of the
  /// hand's stakes, so they only raise the total: once a pot is paid out, the total of the hand
  /// stays until the next one begins.
  void ShowTotalAtLeast(int64_t inPlay);
  int64_t TotalChips() const { return TOTAL_CHIPS; }
  void setRoundNum(int64_t round);
  static bool IsBetting();

  // seats.cpp: the players.

  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;
  void OnSeatLeft(int seat, int32_t playerId) override;
  void ClearSeat(int place) override;
  /// Draws a seat afresh from the player drawn there and the hands and piles that sit there now,
  /// leaving out one that is on its way out: a hall may move or remove them at any time.
  void RedrawSeat(int seat, const CElement* leaving = nullptr);
  /// What lies before the seat: its pile where it has one, which also holds the stake of a player
  /// taken away in this round when another has taken the seat; otherwise the player's own stake.
  int64_t StakeAt(int seat, int64_t playersStake) const;
  /// One mark, at the Banker seat.
  void ShowDealerMark(int bankerSeat);
  /// The voice and the bubble of a call and of a raise.
  void SayCall(int seat);
  void SayRaise(int seat);

  /// The latest bet, against which the next is a call or a raise.
  int64_t CALL_CHIPS = 0;
  /// The element that the hall is taking away, while its seat is drawn again without it.
  const CElement* leaving_ = nullptr;

 private:
  void StartHand(int bankerSeat);
  void SendCardForRoom(int firstSeat);
  void setBaseChips(int64_t amount);
  void OnPlayerState(int seat, card_table::PlayerState state);
  void ShowTurn(int seat, card_table::PlayerState state);
  void OnOwnState(const CMyPlayerElement& self, card_table::PlayerState state);

  int64_t TOTAL_CHIPS = 0;
  int64_t ROUND_NUM = 0;
  /// Whether this sink has counted the bets of the hand from its start.
  bool sawHandStart_ = false;
};
