#pragma once

#include "hall/codec.h"

namespace hall {

/// The byte of a card or tile that the viewer may not see.
constexpr uint8_t kFaceDown = 255;

inline Bytes FaceDown(size_t count) { return Bytes(count, kFaceDown); }

/// Cards or tiles in the order they will be dealt. `Table::Shuffle` makes one.
class Deck {
 public:
  Deck() = default;
  explicit Deck(Bytes cards);

  /// The top card; `kFaceDown` when none is left.
  uint8_t Draw();
  Bytes Draw(size_t count);
  size_t size() const { return cards_.size() - drawn_; }
  bool empty() const { return size() == 0; }

 private:
  Bytes cards_;
  size_t drawn_ = 0;
};

}  // namespace hall
