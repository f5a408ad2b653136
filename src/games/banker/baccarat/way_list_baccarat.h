#pragma once

#include "games/banker/hundred_table/way_list.h"

/// Draws Baccarat's three roads (see rules/roads.h): the strip, the big grid and the streaks.
class CWayListBaccarat : public virtual CWayList {
 protected:
  void Refresh() override;
  void RefreshWay() override;

 private:
  void RefreshBigWay();
  void RefreshMiddleWay();
};
