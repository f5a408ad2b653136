#pragma once

#include <cstdint>
#include <string_view>

#include "engine/widgets/widget.h"

class CPlayerElement;

namespace card_table {

/// The widgets of one "Panel_Player_N". It only borrows the panel, so make one where it is needed.
/// Without a panel, as for a seat out of range, every operation does nothing.
class SeatView {
 public:
  explicit SeatView(engine::Widget* panel) : panel_(panel) {}

  engine::Widget* panel() const { return panel_; }
  engine::Widget* Head() const;

  /// Shows the panel with the player's name, gold and portrait.
  void Occupy(const CPlayerElement& player) const;
  void Vacate() const;
  /// The name's label also serves for the type of the player's hand.
  void SetPlayerName(std::string_view name) const;
  void SetPlayerGold(int64_t gold) const;
  /// Takes the portrait off the head, which now holds the player's own picture.
  void UncoverHead() const;

  /// Stamps the head with one of the frames "mark_*.png".
  void SetMark(std::string_view frame) const;
  void setWinImg(bool shown) const;
  void setDealerImg(bool shown) const;
  /// Hides the fold, lost or look mark, which belongs to one hand.
  void ClearHandMark() const;
  void ClearMarks() const;
  /// Shows the text of a language key in the speech bubble for three seconds.
  void playPiPaoAni(std::string_view key) const;

 private:
  engine::Widget* panel_;
};

}  // namespace card_table
