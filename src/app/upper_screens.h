#pragma once

namespace engine {
class Scene;
}

/// The screens of the lobby and the games that the framework opens without knowing them.
/// wiring/screens.cpp fills this table before the launch. UI thread only.
struct UpperScreens {
  /// The first scene of the application.
  engine::Scene* (*createLoginScene)() = []() -> engine::Scene* { return nullptr; };
  void (*showMatchSignup)() = [] {};
  void (*hideMatchSignup)() = [] {};
  /// Puts the overlay of a running match on the running scene.
  void (*showMatchTip)() = [] {};
  void (*showPlayerLook)(int playerId) = [](int) {};
  /// The help panel of tables whose layout has none of its own.
  void (*showHelp)() = [] {};
};

inline UpperScreens g_upperScreens;
