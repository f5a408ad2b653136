/*
 * Plays effects and music through SDL_mixer, and keeps up the same outward behaviour when no
 * device is open. Paths are resolved first, then the decoded sound comes from a cache inside
 * Device, which exists only between `open` and `close`. Volumes, effect ids, the music state and
 * the observer live outside it, so they work without a device and outlast it. Nearly every call to
 * the mixer therefore hangs on a test of `device_`.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/io/console.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
/// Every sound of the game is mono: mixed in one channel, a decoded effect takes half the memory
/// that it would in two, and is heard the same. Where the device has two, the system copies it to
/// both.
constexpr int kMixedChannels = 1;
// About 23 milliseconds of sound at this rate; a larger buffer would delay every effect further.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

int toMixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, the ALSA library that SDL brings in fills the console with complaints.
void hushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Looked up at run time, so the program does not have to link to ALSA; where the function is not
  // found, nothing is done.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
  }
}

/// Sounds of one kind by their paths, each decoded once.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
 public:
  /// Null when the file cannot be decoded.
  Sound* get(const std::string& path) {
    // Noted on every request, also for a sound that is already decoded, because `forgetUnless`
    // goes by it.
    asked_[path] = director().frameNumber();
    // A failed load stays in the map as null, so the file is neither tried nor logged again until
    // the entry is forgotten.
    const auto [entry, isNew] = sounds_.try_emplace(path, nullptr, Free);
    if (isNew) entry->second.reset(Load(path.c_str()));
    if (isNew && !entry->second) log("cannot play %s: %s", path.c_str(), Mix_GetError());
    return entry->second.get();
  }

  void clear() {
    sounds_.clear();
    asked_.clear();
  }

  /// Forgets every sound for which `inUse` is false and that was not asked for since that frame.
  template <class InUse>
  void forgetUnless(InUse inUse, unsigned long askedSince) {
    std::erase_if(sounds_, [&](const auto& entry) {
      // A sound asked for in frame 100 survives `askedSince` 100 and goes with 101, unless it is
      // in use. Failed entries are never in use and go by their frame alone.
      return (!entry.second || !inUse(*entry.second)) && asked_[entry.first] < askedSince;
    });
    // Only after the sounds, since the test above reads these frames.
    std::erase_if(asked_, [&](const auto& entry) { return !sounds_.contains(entry.first); });
  }

  template <class Measure>
  size_t bytes(Measure measure) const {
    size_t sum = 0;
    for (const auto& [path, sound] : sounds_) sum += sound ? measure(*sound) : 0;
    return sum;
  }

 private:
  std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
  /// The director's frame in which each was last asked for.
  std::map<std::string, unsigned long> asked_;
};

}  // namespace

/// What exists only while the mixer is open.
class Audio::Device {
 public:
  // What was last started on a channel. It stays after the effect has ended, until the channel is
  // used again.
  struct Playing {
    EffectId id = 0;
    bool loops = false;
  };

  /// A free channel, or else that of the oldest effect, sparing those that loop.
  int channelForNext() const {
    const int unused = Mix_GroupAvailable(kAllChannels);
    if (unused >= 0) return unused;
    const auto oldest = std::min_element(playing.begin(), playing.end(), [](Playing a, Playing b) {
      // Compares `loops` first, so an effect that loops is taken only when all of them do. Among a
      // looping 3 and the single 5 and 9, the choice is 5.
      return std::pair(a.loops, a.id) < std::pair(b.loops, b.id);
    });
    return static_cast<int>(oldest - playing.begin());
  }

  SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
  SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
  std::array<Playing, kChannels> playing;
};

Audio::Audio() = default;

Audio::~Audio() = default;

Audio& Audio::instance() {
  // Never deleted, so no destructor touches the mixer while the process exits.
  static auto* audio = new Audio;
  return *audio;
}

bool Audio::open() {
  if (device_) return true;
  hushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMixedChannels, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Has to match the size of `playing`, which is indexed by channel.
  Mix_AllocateChannels(kChannels);
  device_ = std::make_unique<Device>();
  // Volumes set while there was no device take effect here.
  setEffectsVolume(effectsVolume_);
  setMusicVolume(musicVolume_);
  return true;
}

void Audio::close() {
  // Before the test for a device, so that the music counts as stopped without one too.
  stopMusic();
  if (!device_) return;
  stopAllEffects();
  // Frees the decoded sounds, which has to happen while the mixer is still open.
  device_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
  const std::string path = files::fullPath(file);
  if (path.empty()) return 0;
  // Given even when nothing can be heard, so callers see no difference without a device.
  const EffectId id = ++lastEffect_;
  if (Mix_Chunk* effect = device_ ? device_->effects.get(path) : nullptr) {
    const int channel = device_->channelForNext();
    // The mixer counts repeats here, so 0 plays once. A channel that is still busy is cut off.
    Mix_PlayChannel(channel, effect, loop ? kEndlessly : 0);
    device_->playing[channel] = {id, loop};
  }
  if (observer_) observer_(Kind::Effect, file, loop);
  return id;
}

void Audio::preloadEffect(std::string_view file) {
  const std::string path = files::fullPath(file);
  if (device_ && !path.empty()) device_->effects.get(path);
}

void Audio::releaseEffects(unsigned long askedSince) {
  if (!device_) return;
  device_->effects.forgetUnless(
      [](Mix_Chunk& effect) {
        for (int channel = 0; channel < kChannels; ++channel) {
          // A channel still names its last chunk after that has ended, so it must be playing as
          // well. A paused channel counts as playing.
          if (Mix_Playing(channel) && Mix_GetChunk(channel) == &effect) return true;
        }
        return false;
      },
      askedSince);
}

void Audio::stopEffect(EffectId id) {
  for (int channel = 0; device_ && channel < kChannels; ++channel) {
    // Ids grow with each playing, so one whose channel has since been taken over matches nothing
    // and leaves the newer effect alone.
    if (device_->playing[channel].id == id) Mix_HaltChannel(channel);
  }
}

void Audio::stopAllEffects() {
  if (device_) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
  if (device_) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
  if (device_) Mix_Resume(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  if (device_) Mix_Volume(kAllChannels, toMixerVolume(volume));
}

void Audio::playMusic(std::string_view file, bool loop) {
  const std::string path = files::fullPath(file);
  // Returns before the stop, so a missing file leaves the current music running.
  if (path.empty()) return;
  stopMusic();
  music_ = MusicState::Playing;
  if (Mix_Music* music = device_ ? device_->music.get(path) : nullptr) {
    // Unlike for effects, the number is that of the playings: 1 is once.
    Mix_PlayMusic(music, loop ? kEndlessly : 1);
  }
  if (observer_) observer_(Kind::Music, file, loop);
}

void Audio::preloadMusic(std::string_view file) {
  const std::string path = files::fullPath(file);
  if (device_ && !path.empty()) device_->music.get(path);
}

void Audio::stopMusic(bool releaseData) {
  music_ = MusicState::Stopped;
  if (!device_) return;
  Mix_HaltMusic();
  // After the halt, so no music is freed while it plays.
  if (releaseData) device_->music.clear();
}

void Audio::pauseMusic() {
  // Only playing music becomes paused, so a later resume cannot revive music that was stopped.
  if (music_ == MusicState::Playing) music_ = MusicState::Paused;
  if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (music_ == MusicState::Paused) music_ = MusicState::Playing;
  if (device_) Mix_ResumeMusic();
}

size_t Audio::decodedBytes() const {
  return device_ ? device_->effects.bytes([](const Mix_Chunk& chunk) { return chunk.alen; }) : 0;
}

bool Audio::isMusicPlaying() const {
  // The mixer also reports paused music as playing, hence the state of our own; it alone notices
  // the end of a piece. Without a device, music counts as playing until it is paused or stopped.
  return music_ == MusicState::Playing && (!device_ || Mix_PlayingMusic());
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (device_) Mix_VolumeMusic(toMixerVolume(volume));
}

}  // namespace engine
