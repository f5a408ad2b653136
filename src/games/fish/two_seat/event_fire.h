#pragma once

#include "games/fish/table/event_fish.h"

/// The sink of the two-seat table. Fish, shots, catches and freezes find nothing there to act on.
class CEventFire : public CEventFish {
 public:
  CEventFire() : CEventFish("AtlasLabel_Gold") {}

 private:
  void SetWeapon(int seat, int weapon) override;
};
