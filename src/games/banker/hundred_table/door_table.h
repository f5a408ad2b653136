/// What NiuNiuHundred and PaiJiuHundred add to the frame alike: hand 0 is the banker's, and every
/// other hand is a door that plays against it. Each hand is an element whose seat is its number.
#pragma once

#include <span>

#include "games/banker/hundred_table/event_hundred_table.h"

namespace hundred {

/// A round's byte: bit 0 is set when door 1 has beaten the banker, bit 1 for door 2, and so on.
using AreaWinFlags = uint8_t;

constexpr bool DoorWon(AreaWinFlags round, int door) { return (round >> (door - 1) & 1) != 0; }

inline constexpr std::string_view kDoorHandPanels[] = {
    "Panel_Items_0", "Panel_Items_1", "Panel_Items_2", "Panel_Items_3",
    "Panel_Items_4", "Panel_Items_5", "Panel_Items_6"};

/// Fills "ListView_Way_<list>" of the running scene with a mark for each round, which is blank for
/// the banker's own line, door 0.
void DrawDoorRoad(int list, int door, std::span<const AreaWinFlags> rounds, std::string_view won,
                  std::string_view lost);

}  // namespace hundred

class CSceneDoorTable : public CSceneHundredTable {
 public:
  using CSceneHundredTable::CSceneHundredTable;

  std::vector<uint8_t> ReadHand(int hand) const override;
  uint8_t JudgeRound() const override;
  /// How many actions "Win_Plate_<number>" the layout has.
  virtual int WinActionCount() const = 0;

 protected:
  /// Either hand may lack cards.
  virtual bool BeatsBanker(std::span<const uint8_t> door,
                           std::span<const uint8_t> banker) const = 0;
  virtual void LightPlates(hundred::AreaWinFlags round) = 0;

  void PlayWin(int number) const;
  /// Brings the type that has been put on a hand's panel into view.
  void ShowTip(int hand) const;
  /// A hand without cards has no worth to tell: its panel's type goes out of view. Whether it
  /// held none.
  bool HidesTipOfEmptyHand(int hand) const;

 private:
  void ShowResult(uint8_t round) override;
};

class CEventDoorTable : public CEventHundredTable {
 protected:
  using CGameEvent::OnUpdateBuffer;

 private:
  void OnUpdateBuffer(CItemsElement& hand, const _UPDATE_BUFFER& change) override;
  void SendCards() override;
  void ClearAni() override;
};
