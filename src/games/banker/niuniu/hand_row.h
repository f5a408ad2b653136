#pragma once

#include <optional>

#include "games/banker/niuniu_rules/card_algorithm.h"
#include "ui/table/item_control.h"

/// The five cards of a seat. A card may lie face down although the row knows it, until the row
/// turns it over. UI thread only.
class CNiuNiuItemControl1 : public Creatable<CNiuNiuItemControl1, CItemControl> {
 public:
  /// The first five cards; none unless the row holds five that it knows.
  std::optional<NiuHand> GetItems() const;

  /// Turns all cards face up at once, which starts after `delay` and takes a second.
  void OpenCard(float delay);
  void ShowCard(int index);
  /// Gives the card at `index` the look that `factory` makes of its byte.
  void UpdateItem(int index, const Factory& factory);

 private:
  void TurnCards();
};
