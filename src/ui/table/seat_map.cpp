/*
 * Both lookups read the local player's current seat at each call, so the turn follows it.
 */
#include "ui/table/seat_map.h"

#include "elements/lookups.h"

int SeatMap::PlaceOf(int seat) const {
  const Ref<CMyPlayerElement> self = Self();
  return self ? PlaceOf(seat, self->GetPos()) : 0;
}

int SeatMap::SeatAt(int place) const {
  const Ref<CMyPlayerElement> self = Self();
  return self ? SeatAt(place, self->GetPos()) : 0;
}
