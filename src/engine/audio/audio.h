#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Sound effects and one piece of music, from resource files (MP3 or WAV). Until `open` has
/// succeeded it is silent, and otherwise behaves the same. A missing file is reported as a miss and
/// plays nothing. One per process; UI thread only.
class Audio {
 public:
  enum class Kind { Effect, Music };
  /// Names one playing of an effect; 0 names none.
  using EffectId = unsigned;
  using Observer = std::function<void(Kind kind, std::string_view file, bool loop)>;

  static Audio& instance();

  /// Takes the sound device; false when there is none. The window's frame loop calls both.
  bool open();
  void close();

  /// 0 when the file is missing.
  EffectId playEffect(std::string_view file, bool loop = false);
  void preloadEffect(std::string_view file);
  /// Forgets the decoded effects that are not playing and that nobody has played or preloaded
  /// since the director's frame `askedSince`; they are decoded again when next played.
  void releaseEffects(unsigned long askedSince = ~0UL);
  void stopEffect(EffectId id);
  void stopAllEffects();
  /// Holds the effects that are playing; later ones still play.
  void pauseAllEffects();
  void resumeAllEffects();
  /// From 0 to 1.
  void setEffectsVolume(float volume);

  /// Takes the place of the music that is playing.
  void playMusic(std::string_view file, bool loop = false);
  void preloadMusic(std::string_view file);
  void stopMusic(bool releaseData = false);
  void pauseMusic();
  void resumeMusic();
  /// Started, and neither paused nor over.
  bool isMusicPlaying() const;
  void setMusicVolume(float volume);

  /// What the decoded effects take, in bytes; music is read as it plays.
  size_t decodedBytes() const;

  /// Is told of every effect and piece of music that starts, with or without a device.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  class Device;
  enum class MusicState { Stopped, Playing, Paused };

  Audio();
  ~Audio();

  std::unique_ptr<Device> device_;
  Observer observer_;
  EffectId lastEffect_ = 0;
  MusicState music_ = MusicState::Stopped;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
};

inline Audio& audio() { return Audio::instance(); }

}  // namespace engine
