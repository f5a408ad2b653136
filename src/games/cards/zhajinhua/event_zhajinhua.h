#pragma once

#include <map>

#include "games/cards/poker_table/event_poker.h"
#include "games/cards/zhajinhua/scene_zhajinhua.h"

/// The sink of the ZhaJinHua table: the hands with their types, the one pot, and who has looked,
/// compared and won.
class CEventZhaJinHua : public SinkOf<CSceneZhaJinHua, CEventPoker> {
 public:
  void OnEvent(MainEvent id, IMemoryStream& data) override;

 private:
  using CEventPoker::OnUpdateBuffer;
  using CEventPoker::OnUpdateElement;

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateElement(CPlayerElement& player) override;
  void OnUpdateElement(CItemsElement& hand) override;
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) override;

  void InitGame() override;
  void ClearSeat(int place) override;
  void ShowControl(card_table::PlayerState state) override { screen().ShowControl(state); }
  /// The stake that the player's element holds, with those heard that it does not hold yet.
  void SetPlayerChipsText(int place, int64_t amount) override;
  void ShowStaked(int place, int64_t amount);
  void OnBetChips(const poker::ChipsNotice& bet) override;
  void OnWinChips(const poker::ChipsNotice& win) override;

  /// `bet` is in the price of one who has not looked.
  void VoiceBet(const poker::ChipsNotice& bet);
  void OnPK(const ComparisonNotice& comparison);
  void onWatch(int seat);
  void SetItems(int place, const ByteList& hand);
  /// Greys the hand at the place where its player has lost a comparison, by his state or by a
  /// comparison heard (the hall may set his state only some time after it), and only there.
  void GreyIfLost(int place);

  /// What each place has staked in this hand.
  std::map<int, int64_t> staked_;
  /// What the places' stakes and the pot show of the stakes heard.
  std::map<int, HeardAmount> stakesHeard_;
  HeardAmount pot_;
};
