#pragma once

#include <string_view>

/// The switchboard through which every screen plays sound, so that the player's two switches are
/// obeyed. UI thread only.
class CAudioManage {
 public:
  static inline bool isPlayEff = true;
  static inline bool isPlayBak = true;

  /// The user defaults that keep the two switches between runs.
  static constexpr char kEffectSwitchKey[] = "isPlayEff";
  static constexpr char kMusicSwitchKey[] = "isPlayBak";

  /// Returns the effect's id, or 0 when effects are switched off.
  static unsigned playEffect(std::string_view file, bool loop = false);
  static void stopEffect(unsigned id);
  static void stopAllEffect();
  static void pauseAllEffect();
  /// Does nothing while effects are switched off.
  static void resumeAllEffect();
  /// Loads an effect ahead of its first use.
  static void reloadEffect(std::string_view file);
  static void releaseEffects();

  /// Does nothing while music is switched off.
  static void playMusic(std::string_view file, bool loop);
  static void stopMusic(bool releaseData);
  static void pauseAllMusic();
  /// Does nothing while music is switched off.
  static void resumeAllMusic();
  static void reloadMusic(std::string_view file);
  static bool isPlayingMusic();

  static void setEffectVolume(float volume);
  static void setMusicVolume(float volume);
  static void setVolume(float volume);

  /// The sound of a tapped button.
  static void playClick();
};
