#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
}

class CChipsContainer;

namespace poker {

/// A seat's stake or a side pot: chips, and beside them "Label_Chips" with an amount. The two are
/// set apart, because the server reports them apart. Its widgets belong to the scene; one that was
/// made without them draws nothing.
class ChipPile {
 public:
  ChipPile() = default;
  ChipPile(engine::Node* panel, CChipsContainer* chips) : panel_(panel), chips_(chips) {}

  /// The text shows only while the amount is above 0.
  void SetAmount(int64_t amount);
  /// Replaces the chips, without a flight.
  void SetChips(int64_t amount);
  void Reset(int64_t amount = 0);

  /// Flies chips in from a point of the world, and leaves the text alone. Landed, they lie with the
  /// chips there as one pile of their worth, as `SetChips` lays it.
  void AddChips(int64_t amount, engine::Vec2 from);
  /// Both move the chips and change the texts: the stake gives `amount`, of which the pot gains
  /// `gained`, what it does not show yet.
  void MoveTo(ChipPile& pot, int64_t amount, int64_t gained);
  /// What the text says.
  int64_t amount() const { return amount_; }
  void PayOut(int64_t amount, engine::Vec2 to);

 private:
  engine::Node* panel_ = nullptr;
  CChipsContainer* chips_ = nullptr;
  int64_t amount_ = 0;
};

}  // namespace poker
