#pragma once

#include <gmock/gmock.h>

#include "core/game_sign.h"
#include "tests/support/journey/journey.h"

/// A journey that stops at the door of the games: the hall deals one trivial game, which asks for
/// carry gold, under all fourteen signs, and every table is an empty scene.
class LobbyJourney : public testing::Test, public Journey {
 protected:
  static constexpr char kTexasTile[] = "Category_4673";

  LobbyJourney();

  /// Launches with the empty tables.
  void Start();
  /// On to the filled lobby.
  void StartAndSignIn();

  /// From the lobby to a Texas table, through the carry gold.
  void SitDown();
  bool IsAtTable() const;
  /// Whether the text of that language key is on the screen.
  bool Says(const char* key) const;
};
