#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>

#include "games/cards/poker_table/event_poker.h"
#include "games/cards/poker_table/scene_pot_poker.h"
#include "games/rules/card.h"

/// The sink of a CScenePotPoker: bets go to the stakes, stakes to the pots and pots to the winners,
/// and the bet controls follow the price. A game adds its cards.
class CEventPotPoker : public SinkOf<CScenePotPoker, CEventPoker> {
 public:
  /// `allInVoice` takes the player's sex.
  explicit CEventPotPoker(std::string_view allInVoice) : allInVoice_(allInVoice) {}

  void OnEvent(MainEvent id, IMemoryStream& data) override;
  /// A hand's name follows the cards that have reached it, also for a player who came in while
  /// they were dealt.
  void OnCardLanded(int seat) override { setCardTypeTip(seat); }

 protected:
  using CEventPoker::OnUpdateBuffer;
  using CEventPoker::OnUpdateElement;

  /// Names the seat's hand in place of its player, where the local player may know it and only by
  /// the cards that lie in front of the seat.
  virtual void setCardTypeTip(int seat) = 0;
  /// For that: a type by its number in Texas hold'em, from 1 to 10.
  void ShowHandType(int seat, int texasType);
  void ShowName(int seat);
  /// The cards of the hand element at a seat.
  std::vector<cards::Card> HandAt(int seat) const;

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CChipsElement& chips) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CChipsElement& chips, const _UPDATE_BUFFER& change) override;

  void InitGame() override;
  void ClearSeat(int place) override;
  void ShowControl(card_table::PlayerState state) override {
    screen().controls().ShowControl(state);
  }
  void SetPlayerChipsText(int place, int64_t amount) override;
  void OnBetChips(const poker::ChipsNotice& bet) override;
  void OnWinChips(const poker::ChipsNotice& win) override;

 private:
  void OnEdgePoolChips(const poker::ChipsNotice& stake);
  void RedrawPots(const CRoomElement& room);
  void VoiceBet(const poker::ChipsNotice& bet);

  std::string_view allInVoice_;
  /// The wins of this hand so far, which play one after another.
  int winCount = 0;
  /// What the pots, and the stakes by their seats, show of the stakes heard.
  std::array<HeardAmount, kPropertySlots> pots_{};
  std::map<int, HeardAmount> stakes_;
};
