#pragma once

#include <cstdint>

/// The player's requests, and the answers and notices that the server casts on elements.
enum class Skill : uint32_t {
  // Requests.
  EnterRoom = 1001,
  LeaveRoom = 1002,
  HeadChanged = 1003,
  Ready = 1004,  ///< Also cast on the room.
  CancelReady = 1005,
  LookCards = 1006,  ///< Also cast on a player.
  Bet = 1007,        ///< The fish games change the weapon with it.
  ApplyBanker = 1008,
  PK = 1009,              ///< Also cast on the room.
  ChangePassword = 1011,  ///< Also cast on the local player.
  ChangeSex = 1012,
  Bank = 1014,
  ChangeProfile = 1015,
  Chat = 1016,  ///< Also cast on a player.
  Call = 1025,  ///< Calls a score or grabs the bank. Cast on the room, it announces the turn.
  Pass = 1026,
  Play = 1027,
  Claim = 1028,  ///< Claims a tile, or shows the hand in LandLord.
  Host = 1033,
  CancelHost = 1034,
  CarryGold = 1037,
  AskCarryGold = 1038,
  Fire = 1039,     ///< Also cast on a player.
  Capture = 1040,  ///< Also cast on a player.
  Cheat = 1043,

  // Only cast.
  BetPlaced = 1017,
  RoomEntered = 1018,
  EnterRoomFailed = 1019,
  RoomLeft = 1020,
  LeaveRoomFailed = 1021,
  ChipsWon = 1022,
  BankerAdded = 1023,
  BankerRemoved = 1024,
  Called = 1029,
  Passed = 1030,
  Played = 1031,
  Dice = 1035,
  CarryGoldOffered = 1036,
  GoldWon = 1041,
  Freeze = 1042,
};
