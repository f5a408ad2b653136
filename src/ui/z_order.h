#pragma once

/// What lies over what on the running scene. A table's screen lies at 0 on it, so every order here
/// covers the whole table, whatever `TableLayer` a piece of the table has.
enum class ZOrder : int {
  ScriptDialog = 99,
  MatchTip = 99,
  /// The lobby's dialogs and panels, the player's details and the dialogs that ask for an answer.
  Panel = 999,
  WorldChatInput = 1234,
  MessageBox = 9997,
  Tip = 9998,
  BusyOverlay = 9999,
  /// A dialog that the hall has sent for the player to answer, a question or an offer: above the
  /// busy overlay, which stays behind it with its time-out and its cancel.
  Answerable = 10000,
  QuitQuestion = 10001,
  WorldChatBanner = 19870,
  NoticeBanner = 19871,
  SystemBanner = 19872,
};

/// What lies over what on a table's screen, above its layout and under every `ZOrder`.
enum class TableLayer : int {
  /// A card on its way from the shoe to a hand.
  FlyingCard = 999,
  /// LandLord's call and double buttons; MaJiang's row of tiles to choose from.
  ChoicePanel = 1000,
  /// MaJiang's dice as they roll.
  Dice = 1001,
  /// The points that flick past before LandLord's wild card shows: this order plus the point, up to
  /// 13 above it.
  WildCardDecoys = 1000,
  /// The table's own dialogs: above what the table flies, deals and rolls; the help over the chat,
  /// and Baccarat's road map, whose dimming covers the chat's button, between them.
  Chat = 1050,
  Roads = 1075,
  Help = 1100,
};

/// The order to add a piece of the table at.
constexpr int Order(TableLayer layer) { return static_cast<int>(layer); }
