#pragma once

#include "games/cards/fivecard/scene_fivecard.h"
#include "games/cards/poker_table/event_pot_poker.h"

/// The sink of the FiveCard table: hands that grow card by card, the type of what each shows, and
/// the dealer's announcement.
class CEventFiveCard : public SinkOf<CSceneFiveCard, CEventPotPoker> {
 public:
  CEventFiveCard() : SinkOf("sound/fivecard/%d/allin.mp3") {}

  void OnEvent(MainEvent id, IMemoryStream& data) override;
  /// Names the local player's hand, with or without its hole card.
  void MyCardTip(bool withHoleCard);

 private:
  using CEventPotPoker::OnUpdateBuffer;
  using CEventPotPoker::OnUpdateElement;

  void OnUpdateElement(CItemsElement& hand) override;
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;

  void InitGame() override;
  void ClearSeat(int place) override;
  void setCardTypeTip(int seat) override;
  std::optional<int> BettingStage() const override;

  void NameHand(int seat, bool withHoleCard);
  void SendOneCardForPlayer(int seat);

  /// The cards dealt since the last turn began, which fly one after another.
  int SendCardCount = 0;
};
