#pragma once

#include <cstdint>

/// What the hub carries to the screens. The comments give the payload, little-endian; "body" is
/// the body of the skill or command behind the event, as the server sent it.
enum class MainEvent : uint32_t {
  // The game connection and dialogs.
  Connect = 1,
  ConnectFailed = 2,
  Disconnect = 3,
  MessageBox = 4,  ///< int32 kind, MessageCallback, uint32 length, text

  // Requests to the web API.
  DownConfig = 5,
  DownItems = 6,
  RecordItems = 7,
  DownPayLog = 8,
  DownDayGameLog = 9,
  DownRanklist = 10,    ///< int32 kind of ranking
  DownFriendlist = 11,  ///< int32 page
  DownPlayerLook = 12,  ///< int32 player id

  // From the login to a table and back.
  RequestFriend = 13,  ///< int32 requester id, uint32 length, name
  CreateCharacter = 15,
  EnterLobby = 16,
  EnterRoomMode = 17,  ///< int32 mode of the game that was left
  EnterGame = 18,      ///< int32 game id
  GameListReady = 19,
  LobbyModeChosen = 20,  ///< a sign and a category name
  RoomListReady = 21,
  EnterRoom = 22,
  EnterRoomFailed = 23,  ///< text
  ExitRoom = 24,         ///< body (int32 result first, 0 = left), int32 game id
  ExitRoomFailed = 25,   ///< text
  EndMatch = 27,         ///< int32 rank, two uint32 lengths, two texts

  // Elements.
  ElementCreated = 28,       ///< int32 element id
  SelfCreated = 29,          ///< int32 element id
  ElementRemoved = 30,       ///< int32 element id
  PropertyChanged = 31,      ///< _UPDATE_BUFFER, the previous text
  SelfPropertyChanged = 32,  ///< _UPDATE_BUFFER, the previous text

  // Pictures.
  SaveHead = 33,    ///< the picture's bytes
  UploadHead = 34,  ///< path, a zero byte
  DownHead = 35,    ///< int32 kind, int32 player id, int32 seat, address
  HeadReady = 36,   ///< int32 kind, int32 player id, int32 seat, int32 length, path
  ImageReady = 37,  ///< int32 kind first

  // At a table.
  RoomValue = 38,      ///< int32
  BetChips = 39,       ///< int32 seat, int32 area or action, int64 amount
  EdgePool = 40,       ///< int32 seat of the pile, int32 pot, int64 amount
  SelfBetChips = 41,   ///< int32 area or action, int64 amount
  WinChips = 42,       ///< of a player: int32 seat, int32, int64 amount; of the room: body
  BankerAdded = 43,    ///< int32 seat
  BankerRemoved = 44,  ///< int32 seat
  TableChat = 45,      ///< int32 player id, body
  Call = 46,           ///< body
  Play = 47,           ///< body
  Pass = 48,           ///< body
  GameResult = 49,     ///< body
  PK = 50,             ///< body
  LookCards = 51,      ///< int32 seat
  GoldLittle = 53,
  Dice = 55,         ///< body
  SelectItems = 56,  ///< the cards that a drag passed over
  ShowActivities = 57,
  CarryGold = 58,  ///< body

  // Fish shooting.
  Fire = 61,           ///< int32 player id, body
  BulletContact = 62,  ///< local to the fish games
  NetContact = 63,     ///< local to the fish games
  Capture = 64,        ///< body
  WinGold = 65,        ///< int32 player id, body
  Freeze = 66,         ///< body

  SharePhoto = 67,
  TempConnectOver = 70,
  Turn = 71,  ///< body
  HideWait = 72,
  ShowPayDialog = 73,
  BuyWithWeChat = 75,  ///< the order
  BuyWithAlipay = 76,  ///< the order
  BuyComplete = 77,    ///< body
  SellItem = 78,       ///< the item
  UseItem = 79,        ///< the item
  BeneFits = 80,       ///< int32, int64 amount
  PushMessage = 81,    ///< int32 type: 0 system, 1 world chat, 2 notice
  DownOrders = 82,
  ActivitiesLoaded = 83,
  BulletAtEdge = 84,  ///< local to the fish games
  NotOnWifi = 85,
  WildCardRevealed = 2000,
};
