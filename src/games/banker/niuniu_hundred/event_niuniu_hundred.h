#pragma once

#include "games/banker/hundred_table/door_table.h"

/// The last six rounds: a line for each door, with the share of them that it has won.
class CWayListNiuNiu : public virtual CWayList {
 protected:
  void RefreshWay() override;
};

/// The sink of the NiuNiuHundred table.
class CEventNiuNiuHundred : public CEventDoorTable, public CWayListNiuNiu {};
