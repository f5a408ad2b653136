#pragma once

#include "engine/widgets/panel.h"
#include "games/cards/landlord/rules/cards.h"

namespace landlord {

/// Offers the first three readings of a selection with wild cards, one row each, and plays the one
/// that is tapped. It takes touches only while it offers something. UI thread only.
class ChoicePanel : public engine::Panel {
 public:
  static constexpr engine::Size kRowSize{260, 80};

  bool init() override;

  /// In place of any earlier offer.
  void Offer(CardView selection, const Plays& readings);
  void Withdraw();

 private:
  void AddRow(int index);
  void TouchChooseCardEvent();

  Cards selection_;
  Plays readings_;
};

}  // namespace landlord
