#pragma once

#include <gmock/gmock.h>

#include "hall/dealers/fish/fish_dealer.h"
#include "tests/support/journey/journey.h"

/// A journey to a fish table, which listens to what is played.
class FishJourney : public Journey {
 public:
  FishJourney();
  ~FishJourney() override;

  /// Sits down among computer players who hold their fire, and empties the sea after the start.
  void EnterCalmSea(int seat, hall::Sign sign = hall::Sign::Fish);
  void AwaitStart();
  hall::Sea& Sea() { return Dealer<hall::FishDealer>().sea(); }

  /// A fish that creeps to the right from a point of the hall's view. Returns its id.
  int32_t Release(int kind, hall::SeaPoint at, fish::Buffer flag = fish::Buffer::None);
  /// Null when the table does not show it.
  engine::Node* FishNode(int32_t id) const { return Get("Panel_TargetO").childByTag(id); }
  /// Fires one lucky shot at a fish, and runs frames until it is gone.
  void Catch(int32_t id);
  void Hold(engine::Vec2 point, float seconds);
  void TapInMenu(const std::string& button);

  std::vector<std::string> sounds;
};
