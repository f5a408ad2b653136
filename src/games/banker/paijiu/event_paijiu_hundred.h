#pragma once

#include "games/banker/hundred_table/door_table.h"
#include "games/banker/paijiu/pop_screen.h"

/// The last three rounds: a line for each door, and a blank one for the banker.
class CWayListPaiJiu : public virtual CWayList {
 protected:
  void RefreshWay() override;
};

/// The sink of the PaiJiuHundred table, which also floats a notice of every bet over the table.
class CEventPaiJiuHundred : public CEventDoorTable, public CWayListPaiJiu, public CPopScreen {
 public:
  void Schedule() override;

 private:
  using CGameEvent::OnUpdateElement;

  void OnUpdateElement(CRoomElement& room) override;
  void SetRoomState(hundred::RoomState state) override;
  void ClearItems() override;
  void OnBetChips(const hundred::ChipsNotice& bet) override;

  /// Shows the gold that a player needs for the bank.
  void SetBankerGold(int64_t gold);
};
