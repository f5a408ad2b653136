#pragma once

#include <cstdint>
#include <string>

/// The account services and match screens that the lobby and the hub open. wiring/ fills the table;
/// each entry puts its screen on the running scene. UI thread only.
struct AccountScreens {
  using Opener = void (*)();

  Opener individualCenter = [] {};
  Opener friends = [] {};
  Opener ranking = [] {};
  Opener activities = [] {};
  Opener shop = [] {};
  Opener memberWeb = [] {};
  Opener otherWeb = [] {};
  Opener prizeShop = [] {};
  Opener vip = [] {};
  Opener bank = [] {};
  Opener setup = [] {};
  Opener appHelp = [] {};
  Opener package = [] {};
  Opener shareReward = [] {};
  Opener worldChat = [] {};
  Opener goldLittle = [] {};
  /// The share menu, for the screenshot that has just been saved.
  Opener sharePhotos = [] {};
  void (*beneFits)(int32_t times, int64_t gold) = [](int32_t, int64_t) {};
  void (*matchEntry)(int32_t gameId) = [](int32_t) {};
  void (*endMatch)(int32_t rank, const std::string& firstText, const std::string& secondText) =
      [](int32_t, const std::string&, const std::string&) {};
};

inline AccountScreens g_accountScreens;
