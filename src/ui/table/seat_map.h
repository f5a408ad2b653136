/// Turns a table so that the local player always sits at the same place of the screen.
#pragma once

/// Maps the server's seats (from 0) to screen places and back. A game declares one constant:
///
///     constexpr SeatMap kSeats{.seats = 7, .ownPlace = 4};
///
/// While the local player has no seat the table is not turned. A negative seat gives a place that
/// may name another player's panel, so callers pass only seated players.
struct SeatMap {
  int seats;
  int ownPlace;
  /// Places run from 1 to `seats`, or from 0 to `seats` - 1 when this is 0.
  int firstPlace = 1;

  /// The place of a seat as seen by the local player; 0 without a local player. UI thread.
  int PlaceOf(int seat) const;
  /// The seat shown at a place; 0 without a local player. UI thread.
  int SeatAt(int place) const;

  constexpr bool HasSeat(int seat) const { return seat >= 0 && seat < seats; }

  constexpr int PlaceOf(int seat, int ownSeat) const {
    const int place = Wrap(static_cast<long long>(seat) + Turn(ownSeat));
    return place < firstPlace ? seats : place;
  }

  constexpr int SeatAt(int place, int ownSeat) const { return Wrap(place - Turn(ownSeat)); }

 private:
  constexpr long long Turn(int ownSeat) const { return ownSeat < 0 ? 0 : ownPlace - ownSeat; }
  constexpr int Wrap(long long value) const {
    return static_cast<int>((value % seats + seats) % seats);
  }
};
