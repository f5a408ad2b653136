#pragma once

#include <cstdint>
#include <span>

#include "core/circular_buffer.h"

/// The results of past rounds, a byte each, which a game draws as its roads on the running scene.
/// A table's sink inherits it twice over, from the frame and from the game's roads. UI thread only.
class CWayList {
 public:
  virtual ~CWayList() = default;

  // Each of these redraws the roads once.

  /// Appends these rounds, oldest first.
  void SetWayList(std::span<const uint8_t> rounds) {
    history_.Write(rounds.data(), rounds.size());
    Refresh();
  }
  void AddWayList(uint8_t round) { SetWayList({&round, 1}); }
  void ClearWayList() {
    history_.SetEmpty();
    Refresh();
  }

 protected:
  virtual void Refresh() { RefreshWay(); }
  virtual void RefreshWay() = 0;

  /// Oldest first, and at most the `most` latest. Valid until the next change.
  std::span<const uint8_t> History(size_t most = SIZE_MAX) {
    const std::span<const uint8_t> all(history_.GetBuffer(), history_.GetCount());
    return all.size() > most ? all.last(most) : all;
  }

 private:
  CCircularBuffer history_;
};
