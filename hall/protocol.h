#pragma once

#include <cstdint>

/// The numbers of the game server's protocol, as the hall knows them.
namespace hall {

/// A request and its answer often share a number.
enum class Command : uint32_t {
  Heartbeat = 2,
  CloseClient = 7,
  MessageBox = 8,
  Login = 9,
  PushElement = 11,
  ClearElement = 12,
  CharactersPushed = 13,
  CreateCharacter = 14,
  SelectCharacter = 15,
  CharacterLoaded = 16,
  ListGames = 18,
  AddGame = 19,
  GamesListed = 20,
  TooLittleGold = 21,
  EnterGame = 22,
  QuitGame = 23,
  RoomList = 24,
  MatchEnd = 27,
  ChangeProperty = 28,
  UseSkill = 30,
  CastSkill = 31,
  GameResult = 32,
  AddFriend = 33,
  DeleteFriend = 34,
  RefreshGold = 10000,
  PurchaseDone = 10001,
  ReliefGold = 10002,
};

/// What a player asks for.
enum class Skill : uint32_t {
  EnterRoom = 1001,
  LeaveRoom = 1002,
  HeadChanged = 1003,
  Ready = 1004,
  CancelReady = 1005,
  Look = 1006,
  Bet = 1007,  ///< Also the change of weapon at the fish tables.
  ApplyForBank = 1008,
  Compare = 1009,
  ChangePassword = 1011,
  ChangeSex = 1012,
  Bank = 1014,
  ChangeName = 1015,
  Chat = 1016,
  Call = 1025,
  Pass = 1026,
  Play = 1027,
  Declare = 1028,  ///< Showing the hand in LandLord, a claim in MaJiang.
  Host = 1033,
  CancelHost = 1034,
  Carry = 1037,
  AskToCarry = 1038,
  Fire = 1039,
  Capture = 1040,
  SetCheat = 1043,
};

/// What the hall casts on an element to say that something happened.
enum class Cast : uint32_t {
  Looked = 1006,
  Compared = 1009,
  PasswordChanged = 1011,
  Chat = 1016,
  Staked = 1017,
  EnteredRoom = 1018,
  EnterFailed = 1019,
  LeftRoom = 1020,
  LeaveFailed = 1021,
  Won = 1022,
  JoinedBankQueue = 1023,
  LeftBankQueue = 1024,
  Announced = 1025,
  Called = 1029,
  Passed = 1030,
  Played = 1031,
  Dice = 1035,
  CarryAsked = 1036,
  Fired = 1039,
  Captured = 1040,
  CaughtGold = 1041,
  Freeze = 1042,
};

enum class ElementKind : int32_t { Player = 1, Items = 2, Chips = 3, Room = 4, Scene = 5 };

enum class Property : uint32_t {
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
  RoomId = 1012,
  Pos = 1013,
  Flag = 1014,
  Ready = 1015,
  GameState = 1016,
  GameState1 = 1017,
  ItemState = 1018,
  Items = 1020,
  ShownItems = 1021,
  Melds = 1022,
  Chips0 = 1023,
  Chips9 = 1032,
  Blind = 1033,
  BaseScore = 1034,
  SpecialScore = 1035,
  Banker = 1036,
  BankerList = 1037,
  CardCount = 1038,
  WayList = 1039,
  Edgepool0 = 1040,
  Edgepool9 = 1049,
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

/// A player's stake on area or pot 0 to 9.
constexpr Property Chips(int index) {
  return static_cast<Property>(static_cast<int>(Property::Chips0) + index);
}

/// The room's total on area or pot 0 to 9.
constexpr Property Edgepool(int index) {
  return static_cast<Property>(static_cast<int>(Property::Edgepool0) + index);
}

/// A player's GameState, which all tables read alike.
enum class PlayerState : int32_t { Idle = 0, Folded = 3, Waiting = 4, Acting = 5 };

enum class Sign : int32_t {
  ZhaJinHua = 4660,
  Baccarat = 4661,
  LandLord = 4662,
  PaiJiuHundred = 4663,
  NiuNiuHundred = 4664,
  WildLandLord = 4665,
  MaJiangForTwo = 4672,
  Texas = 4673,
  NiuNiu = 4674,
  MaJiang = 4675,
  FishForTwo = 4676,
  NiuNiuForTwo = 4677,
  FiveCard = 4678,
  Fish = 4679,
};

constexpr int kNoSeat = -1;

}  // namespace hall
