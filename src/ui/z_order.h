#pragma once

/// What lies over what on the running scene.
enum class ZOrder : int {
  ScriptDialog = 99,
  MatchTip = 99,
  Panel = 999,
  WorldChatInput = 1234,
  ReliefGold = 2000,
  MessageBox = 9997,
  Tip = 9998,
  BusyOverlay = 9999,
  QuitQuestion = 10000,
  WorldChatBanner = 19870,
  NoticeBanner = 19871,
  SystemBanner = 19872,
};
