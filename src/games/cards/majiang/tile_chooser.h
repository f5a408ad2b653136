#pragma once

#include <vector>

#include "engine/widgets/panel.h"
#include "games/cards/majiang/rules/tiles.h"

namespace majiang {

/// Sends a chi or a gang, and asks first when it can be made in several ways. It stays open until
/// a row is touched or it is closed. UI thread only.
class TileChooser : public engine::Panel {
 public:
  struct Choice {
    /// What the request carries after the claim: a chi's kind, a gang's tile.
    uint8_t detail;
    Tiles tiles;
  };

  bool init() override;

  /// Sends the only choice at once, shows the first three of several, and does nothing with none.
  void Ask(Claim claim, std::vector<Choice> choices);
  void Close();

 private:
  void AddRow(size_t index, float width);
  void TouchChooseCardEvent(engine::TouchEventType phase);

  Claim claim_{};
  std::vector<Choice> choices_;
  engine::Node* tray_ = nullptr;
};

}  // namespace majiang
