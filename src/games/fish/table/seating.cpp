/*
 * Derives the place of a seat from the local player's own seat.
 */
#include "games/fish/table/seating.h"

#include "elements/lookups.h"
#include "ui/table/seat_map.h"

namespace {

constexpr int kSeatsOnASide = 2;

}  // namespace

bool fish::SitsOnFarSide() {
  const Ref<CMyPlayerElement> self = Self();
  return self && self->GetPos() >= kSeatsOnASide;
}

int _FIRE4::ConvertPos(int seat) {
  if (!Self() || seat >= 2 * kSeatsOnASide) return 0;
  // Seen from seat 2 or 3 the two sides swap, so seats 0, 1, 2, 3 take places 3, 4, 1, 2.
  if (fish::SitsOnFarSide()) seat += seat >= kSeatsOnASide ? -kSeatsOnASide : kSeatsOnASide;
  return seat + 1;
}

int _FIRE::ConvertPos(int seat) { return SeatMap{.seats = 2, .ownPlace = 1}.PlaceOf(seat); }
