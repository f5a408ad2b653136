/// What a table shows a player, as data: the same whatever order of events brought it there.
///
/// A picture holds every fact that is in sight at the running table, read from the scene graph as
/// the journeys read it: each seat's name, gold, face, cards (faces or backs), stake and marks,
/// the public and played cards, the pots and totals, the buttons that the local player has (and
/// whether they take a tap) and its boxes (and whether they are ticked), the room's texts, each
/// clock with the seconds that it has left, and the tint of each card and picture that is not
/// shown in its own colours. What the table shows only in
/// passing is left out: chips and cards in flight, a floating gold figure, bubbles, the chat,
/// sounds, and the fish, shots and nets of a fish table.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct TablePicture {
  /// "where = what", such as "place 4 · Panel_Player_4/Label_Name (name) = 高牌". A fact of a seat
  /// starts with its place; a card row lists its faces from left to right, "??" for a back.
  std::multiset<std::string> facts;
  /// Where a clock is, and the seconds that it shows or has left.
  std::map<std::string, float> clocks;
};

/// The picture of the table that runs now; an empty one when no table runs.
TablePicture PictureOfTable();

/// Facts that a picture may lack or show otherwise, with the reason: those that start with
/// `where` (a place too, such as "place 2 · "), or, with a `what`, only those whose place holds
/// it. With `secondsOnly` they are clocks, which must be there but may show other seconds; with
/// `tintsOnly` they must be there but may show their cards in other tints.
struct AllowedDifference {
  std::string where;
  std::string what;
  std::string reason;
  bool secondsOnly = false;
  bool tintsOnly = false;
};

/// What `shown` has that `expected` lacks ("+ ...") and lacks that it has ("- ..."), one line
/// each, and each clock that is more than a second off; empty when they agree. `elapsed` seconds
/// lie between the pictures, during which the hall's clock stood still: a clock may show what it
/// showed, or that less the seconds that passed. Facts that an allowance covers are not compared.
std::string DifferenceBetween(const TablePicture& expected, const TablePicture& shown,
                              float elapsed = 0,
                              const std::vector<AllowedDifference>& allowed = {});
