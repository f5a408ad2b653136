#pragma once

#include <cstdint>

/// The game server's protocol.
enum class Command : uint32_t {
  // To the server.
  Heartbeat = 2,
  Login = 9,
  CreateCharacter = 14,
  SelectCharacter = 15,
  RefreshGameList = 18,
  UseSkill = 30,
  DeleteFriend = 34,
  RefreshGold = 10000,

  // Both ways.
  EnterGame = 22,
  QuitGame = 23,
  AddFriend = 33,

  // From the server.
  CloseClient = 7,
  MessageBox = 8,
  PushElement = 11,
  ClearElement = 12,
  PushCharacterFinish = 13,
  LoadCharacterFinish = 16,
  AddGame = 19,
  RefreshGameListFinish = 20,
  GoldLittle = 21,
  RoomList = 24,
  WaitGame = 25,
  MatchEnd = 27,
  ActiveBuffer = 28,
  CastSkill = 31,
  GameResult = 32,
  BuyComplete = 10001,
  BeneFits = 10002,
};

/// The protocol of the balancing server and the message servers.
enum class PushCommand : uint32_t {
  Heartbeat = 1000,
  ServerList = 1001,
  TestSpeed = 1002,
  Login = 1003,
  JoinChannel = 1004,
  LeaveChannel = 1005,
  SendToChannel = 1007,
  Message = 1008,
};
