#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <cstdlib>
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
  ~AudioTest() override {
    audio().close();
    audio().setObserver(nullptr);
  }

  static bool open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return audio().open();
  }
};

TEST_F(AudioTest, BehavesAlikeWithAndWithoutADevice) {
  audio().setObserver(
      [this](Audio::Kind, std::string_view file, bool) { note(std::string(file))(); });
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
  audio().stopEffect(old);
  EXPECT_EQ(Mix_Playing(-1), 1);

  std::vector<Audio::EffectId> flood(100);
  for (Audio::EffectId& id : flood) id = audio().playEffect(kChips);
  for (const Audio::EffectId id : flood) audio().stopEffect(id);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio().stopEffect(loop);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, ReleasingForgetsTheEffectsThatArePlayingNoMore) {
  ASSERT_TRUE(open("dummy"));
  audio().playEffect(kChips);
  const Audio::EffectId loop = audio().playEffect(kClick, true);
  audio().stopAllEffects();
  const size_t both = audio().decodedBytes();
  audio().playEffect(kClick, true);
  audio().releaseEffects();
  const size_t click = audio().decodedBytes();
  EXPECT_GT(click, 0u);
  EXPECT_LT(click, both);

  audio().stopEffect(loop + 1);
  audio().releaseEffects();
  EXPECT_EQ(audio().decodedBytes(), 0u);
  EXPECT_NE(audio().playEffect(kClick), 0u);
  EXPECT_EQ(audio().decodedBytes(), click) << "decoded again when next played";
}

/// The bytes of samples that a WAV file holds.
size_t samplesIn(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const size_t data = bytes.find("data");
  if (data == std::string::npos || data + 8 > bytes.size()) return 0;
  size_t length = 0;
  for (int i = 3; i >= 0; --i)
    length = length << 8 | static_cast<unsigned char>(bytes[data + 4 + i]);
  return length;
}

TEST_F(AudioTest, AMonoEffectAtTheMixersRateTakesNoMoreThanItsOwnSamples) {
  ASSERT_TRUE(open("dummy"));
  const size_t samples = samplesIn(files::fullPath(kChips));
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
  audio().releaseEffects(handedOver);
  EXPECT_GT(audio().decodedBytes(), 0u);
  audio().releaseEffects(handedOver + 1);
  EXPECT_EQ(audio().decodedBytes(), 0u);
}

}  // namespace
}  // namespace engine
