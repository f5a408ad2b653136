/*
 * Drives the shared audio() player through its public calls and checks the outcome by three
 * routes: the ids it returns, SDL_mixer's own count of playing channels, and decodedBytes(), the
 * size of the effects held decoded. A test that needs a device names an SDL driver through the
 * fixture's open(), and the fixture closes the player afterwards, since the next test uses the
 * same one. The sound files are also read directly, for the channels and sample bytes that their
 * headers give. The last tests run frames on the director, whose frame number and passing seconds
 * decide which effects are let go.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/files.h"

#include "engine/scene/director.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

constexpr char kClick[] = "sound/button_click.mp3";
constexpr char kChips[] = "sound/add_chips.wav";

class AudioTest : public Stage {
 protected:
  // The player outlives the fixture, and an observer set by a test captures that fixture, so it
  // has to be taken away here.
  ~AudioTest() override {
    audio().close();
    audio().setObserver(nullptr);
  }

  static bool open(const char* driver) {
    // SDL reads this variable when its audio starts, so it is set before open(). The 1 replaces
    // the value of an earlier call.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return audio().open();
  }
};

TEST_F(AudioTest, BehavesAlikeWithAndWithoutADevice) {
  audio().setObserver(
      [this](Audio::Kind, std::string_view file, bool) { note(std::string(file))(); });
  // SDL has a dummy driver, which plays sound nowhere, and no driver called none, so the first
  // round runs without a device.
  for (const std::string driver : {"none", "dummy"}) {
    ASSERT_EQ(open(driver.c_str()), driver == "dummy");
    EXPECT_NE(audio().playEffect(kChips), 0u);
    EXPECT_EQ(audio().playEffect("sound/absent.wav"), 0u);
    audio().playMusic(kClick, true);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic(true);
    // Resuming brings back paused music, but nothing after a stop.
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(takeLog(), std::string(kChips) + " " + kClick);
    EXPECT_THAT(std::exchange(misses_, {}), testing::ElementsAre("sound/absent.wav"));
  }
}

TEST_F(AudioTest, AFloodOfEffectsSparesTheLoopAndAnOldIdStopsNothingNew) {
  ASSERT_TRUE(open("dummy"));
  const Audio::EffectId old = audio().playEffect(kClick, true);
  audio().stopEffect(old);
  const Audio::EffectId loop = audio().playEffect(kClick, true);
  // The id's own sound has ended by now, so this must not touch the new loop, even if that plays
  // on the channel the old one had.
  audio().stopEffect(old);
  EXPECT_EQ(Mix_Playing(-1), 1);

  std::vector<Audio::EffectId> flood(100);
  for (Audio::EffectId& id : flood) id = audio().playEffect(kChips);
  for (const Audio::EffectId id : flood) audio().stopEffect(id);
  // Exactly the loop is left. Had the flood taken over its channel, stopping the flood would have
  // left 0.
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio().stopEffect(loop);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, ReleasingForgetsTheEffectsThatArePlayingNoMore) {
  ASSERT_TRUE(open("dummy"));
  audio().playEffect(kChips);
  const Audio::EffectId loop = audio().playEffect(kClick, true);
  audio().stopAllEffects();
  // Stopping drops no decoded data, so this is the size of both effects together.
  const size_t both = audio().decodedBytes();
  audio().playEffect(kClick, true);
  audio().releaseEffects();
  const size_t click = audio().decodedBytes();
  EXPECT_GT(click, 0u);
  EXPECT_LT(click, both);

  // Ids are handed out one after another, so loop + 1 is the click started after the loop.
  audio().stopEffect(loop + 1);
  audio().releaseEffects();
  EXPECT_EQ(audio().decodedBytes(), 0u);
  EXPECT_NE(audio().playEffect(kClick), 0u);
  EXPECT_EQ(audio().decodedBytes(), click) << "decoded again when next played";
}

std::string bytesOf(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The little-endian number of `size` bytes at `at`.
size_t numberAt(const std::string& bytes, size_t at, int size) {
  // Goes from the highest byte down: the bytes 0x10 0x27 give 0x27, then 0x2710, which is 10000.
  // The cast keeps a byte above 0x7f from turning negative.
  size_t number = 0;
  for (int i = size - 1; i >= 0; --i) {
    number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return number;
}

/// The bytes of samples that a WAV file holds.
size_t samplesIn(const std::string& wav) {
  // The chunk's name takes four bytes and its length the next four, so the samples start at data +
  // 8.
  const size_t data = wav.find("data");
  return data == std::string::npos || data + 8 > wav.size() ? 0 : numberAt(wav, data + 4, 4);
}

/// The channels of a WAV file, or of an MP3 file's first frame; 0 when neither can be read.
int channelsOf(const std::filesystem::path& path) {
  const std::string bytes = bytesOf(path);
  if (path.extension() == ".wav") {
    // Name and length take 8 bytes and the format tag 2, which puts the two bytes of the channel
    // count at 10.
    const size_t format = bytes.find("fmt ");
    return format == std::string::npos || format + 12 > bytes.size()
               ? 0
               : static_cast<int>(numberAt(bytes, format + 10, 2));
  }
  size_t at = 0;
  // A tag before the first frame, its size in 7 bits a byte.
  if (bytes.starts_with("ID3") && bytes.size() > 10) {
    // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257. The tag's own 10 bytes are not in that size, so
    // the search starts at 267.
    for (int i = 6; i < 10; ++i) at = at << 7 | (static_cast<unsigned char>(bytes[i]) & 0x7f);
    at += 10;
  }
  for (; at + 4 <= bytes.size(); ++at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    // A frame starts with 11 set bits. The top two bits of its fourth byte are the channel mode,
    // where 3 is mono.
    if (byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0) return (byte(3) >> 6) == 3 ? 1 : 2;
  }
  return 0;
}

TEST_F(AudioTest, EverySoundOfTheGameIsMonoSoThatTheMixersOneChannelLosesNothing) {
  const std::filesystem::path folder = std::filesystem::path(files::fullPath(kChips)).parent_path();
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".wav" && extension != ".mp3") continue;
    ++sounds;
    EXPECT_EQ(channelsOf(entry.path()), 1) << entry.path().filename();
  }
  // Keeps the test from passing on a folder with hardly a sound in it.
  EXPECT_GT(sounds, 100);
}

TEST_F(AudioTest, AMonoEffectAtTheMixersRateTakesNoMoreThanItsOwnSamples) {
  ASSERT_TRUE(open("dummy"));
  const size_t samples = samplesIn(bytesOf(files::fullPath(kChips)));
  ASSERT_GT(samples, 0u);
  audio().playEffect(kChips);
  EXPECT_EQ(audio().decodedBytes(), samples);
}

TEST_F(AudioTest, AnEffectAskedForSinceAFrameIsKeptByARuleForThatFrame) {
  ASSERT_TRUE(open("dummy"));
  audio().playEffect(kChips);
  audio().stopAllEffects();
  director().runFrame(0);
  const unsigned long handedOver = director().frameNumber();
  audio().preloadEffect(kClick);
  // The click was asked for in the frame numbered handedOver, so a rule for that frame keeps it
  // and a rule for the next does not.
  audio().releaseEffects(handedOver);
  EXPECT_GT(audio().decodedBytes(), 0u);
  audio().releaseEffects(handedOver + 1);
  EXPECT_EQ(audio().decodedBytes(), 0u);
}

TEST_F(AudioTest, AnEffectUnheardForTheSecondsKeptGoesWithinTheSceneAndOneThatPlaysStays) {
  ASSERT_TRUE(open("dummy"));
  // Stopped at once, so that the effect counts as played but is not playing when a sweep comes.
  const auto playOnce = [] { audio().stopEffect(audio().playEffect(kChips)); };
  const auto frames = [](float seconds) {
    for (int frame = 0; frame < 4; ++frame) director().runFrame(seconds / 4);
  };
  playOnce();
  audio().playEffect(kClick, true);
  const size_t both = audio().decodedBytes();
  frames(Director::kSecondsEffectsKept);
  EXPECT_EQ(audio().decodedBytes(), both) << "played since the sweep before";
  // Counted in periods of kSecondsEffectsKept, the effect is played again at 1.5 and the frames
  // then run on to 2.5.
  frames(Director::kSecondsEffectsKept / 2);
  playOnce();
  frames(Director::kSecondsEffectsKept);
  EXPECT_EQ(audio().decodedBytes(), both) << "played again since the sweep before";
  frames(2 * Director::kSecondsEffectsKept);
  EXPECT_GT(audio().decodedBytes(), 0u) << "the loop plays on";
  EXPECT_LT(audio().decodedBytes(), both);
  audio().stopAllEffects();
  frames(2 * Director::kSecondsEffectsKept);
  EXPECT_EQ(audio().decodedBytes(), 0u);
  playOnce();
  EXPECT_GT(audio().decodedBytes(), 0u) << "decoded again";
}

}  // namespace
}  // namespace engine
