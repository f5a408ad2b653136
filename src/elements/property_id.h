#pragma once

#include <cstdint>

/// The numbering of element properties, shared by all games.
enum class Property : uint32_t {
  ServerID = 1,
  NetID = 2,
  NetKey = 3,
  ID = 1000,
  Name = 1001,
  Sex = 1002,
  Icon = 1003,
  Head = 1004,
  Gold = 1005,
  Bank = 1006,
  Exp = 1007,
  PlayCount = 1008,
  WinCount = 1009,
  LostCount = 1010,
  MatchScore = 1011,
  RoomID = 1012,
  Pos = 1013,
  Flag = 1014,
  Ready = 1015,
  GameState = 1016,
  GameState1 = 1017,
  ItemState = 1018,
  HandItems = 1020,
  ShownItems = 1021,  ///< Shown cards, or discards.
  MeldItems = 1022,
  Chips0 = 1023,
  Chips1,
  Chips2,
  Chips3,
  Chips4,
  Chips5,
  Chips6,
  Chips7,
  Chips8,
  Chips9,
  Blind = 1033,
  BaseScore = 1034,
  SpecialScore = 1035,
  Banker = 1036,
  BankerList = 1037,
  CardCount = 1038,
  WayList = 1039,
  Edgepool0 = 1040,
  Edgepool1,
  Edgepool2,
  Edgepool3,
  Edgepool4,
  Edgepool5,
  Edgepool6,
  Edgepool7,
  Edgepool8,
  Edgepool9,
  MinPlayerCount = 1050,
  RoomCount = 1051,
  PlayerCount = 1052,
  PlayerList = 1053,
  NextBlind = 1054,
  MatchTime = 1055,
  BackItems = 1056,
  OutItems = 1057,
  CurPos = 1058,
  LastOutCardPos = 1059,
  Host = 1060,
  LaiZi = 1061,
  IsPlay = 1062,
  Ranking = 1063,
  Admin = 1064,
  Cheat = 1065,
};

/// `Chips` and `Edgepool` each have this many slots.
inline constexpr int kPropertySlots = 10;

/// The slot that a property stands for in the run that starts at `first`; -1 outside the run.
constexpr int SlotOf(Property property, Property first) {
  const uint32_t slot = static_cast<uint32_t>(property) - static_cast<uint32_t>(first);
  return slot < kPropertySlots ? static_cast<int>(slot) : -1;
}
