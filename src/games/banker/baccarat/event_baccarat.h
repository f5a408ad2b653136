#pragma once

#include "games/banker/baccarat/way_list_baccarat.h"
#include "games/banker/hundred_table/event_hundred_table.h"

/// The sink of the Baccarat table. Both hands are properties of the table itself.
class CEventBaccarat : public CEventHundredTable, public CWayListBaccarat {
 private:
  using CGameEvent::OnUpdateBuffer;
  using CGameEvent::OnUpdateElement;

  void OnUpdateElement(CRoomElement& room) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void SendCards() override;
  void ClearAni() override;

  /// Selects the administrators' box of each bit that is set.
  void UpdateCheat(int32_t mask);
};
