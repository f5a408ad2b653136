#pragma once

#include <span>
#include <string_view>

/// What differs between the three hundred-player tables without being behaviour.
namespace hundred {

constexpr int kNoSlot = -1;

struct BetArea {
  /// The area's widget is "Image_" and this, its pile of chips "Edgepool_" and this.
  std::string_view stem;
  /// The limit slots that a bet here lowers and raises by its amount.
  int lowers = kNoSlot;
  int raises = kNoSlot;
};

/// A slot of the table's scores that holds how much more may be bet.
struct Limit {
  int slot;
  std::string_view label;
  /// Whether it starts anew with every round, or only when the table is announced.
  bool perRound = true;
};

/// The count of cards that the client keeps between two words from the server.
struct Shoe {
  /// The count of a new shoe.
  int size;
  /// Either every round has a new shoe, or one comes when the count would fall to `spentAt`, and
  /// then the roads start anew too.
  bool newEveryRound = false;
  int spentAt = 0;
};

struct TableStyle {
  std::string_view layout;
  /// The layout's root, which plays its actions.
  std::string_view panel;
  std::string_view areaMap;
  int openSeconds;
  std::span<const BetArea> areas;
  std::span<const Limit> limits;
  /// By hand; the banker's comes first.
  std::span<const std::string_view> handPanels;
  /// The name of the hand widget in each of them.
  std::string_view handName;
  int cardsPerHand;
  float flightSeconds;
  Shoe shoe;
};

}  // namespace hundred
