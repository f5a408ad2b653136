#pragma once

#include "games/cards/poker_table/event_pot_poker.h"
#include "games/cards/texas/scene_texas.h"

/// The sink of the Texas hold'em table: the hands, the public cards, the type of each hand that the
/// local player can see, and the winner's best five.
class CEventTexas : public SinkOf<CSceneTexas, CEventPotPoker> {
 public:
  CEventTexas() : SinkOf("sound/texas/%d/allin.mp3") {}

 private:
  using CEventPotPoker::OnUpdateBuffer;
  using CEventPotPoker::OnUpdateElement;

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateElement(CItemsElement& hand) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;

  void InitGame() override;
  void ClearSeat(int place) override;
  void OnWinChips(const poker::ChipsNotice& win) override;
  void setCardTypeTip(int seat) override;
  std::optional<int> BettingStage() const override;

  void SetItems(int seat, std::span<const cards::Card> hand);
  void ShowPublicItems();
  void SetCardHighLight(int seat);
  /// The highlight again, once a row that it tinted is drawn afresh.
  /// The players paid in this hand are marked heard; their best five stay lit until the next.
  void HighlightWinners();
};
