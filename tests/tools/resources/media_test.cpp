/*
 * Builds pictures and sounds and then reads the results with SDL and libplist, so that the checks
 * concern what is seen and heard and not the encoded bytes. Pictures are probed pixel by pixel,
 * with the sheet's list giving the place of each frame. Sounds are decoded to mono samples, whose
 * count gives the length and whose zero crossings give the pitch.
 */
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <plist/plist.h>

#include <memory>

#include "tests/tools/resources/workshop.h"

namespace {

constexpr int kRate = 44100;

/// As 0xRRGGBBAA.
uint32_t PixelOf(const std::string& file, int x, int y) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  // In this packed format a pixel read as a 32-bit number has red in its highest byte on any byte
  // order.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0),
                     SDL_FreeSurface);
  // The value stands for a missing pixel and equals no colour that the tests expect. Only the far
  // edges are checked, so x and y must not be negative.
  if (!rgba || x >= rgba->w || y >= rgba->h) return 0xBAD;
  return static_cast<const uint32_t*>(rgba->pixels)[y * rgba->w + x];
}

SDL_Rect FrameOf(const std::string& list, const std::string& frame) {
  plist_t root = nullptr;
  plist_from_xml(list.data(), list.size(), &root);
  const auto field = [&](const char* key) {
    uint64_t value = 0;
    // The frame's name is a path step of its own, so the dot in "f1.png" does not split it.
    plist_get_uint_val(plist_access_path(root, 3, "frames", frame.c_str(), key), &value);
    return static_cast<int>(value);
  };
  const SDL_Rect place{field("x"), field("y"), field("width"), field("height")};
  // The nodes belong to the root, so the numbers are read out before it is freed.
  plist_free(root);
  return place;
}

/// The samples that the player of the client gets from the file.
std::vector<int16_t> Decode(const std::string& file) {
  // The dummy driver lets the mixer open without a sound card.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // With no changes allowed, the mixer converts what it loads to exactly this rate, 16 bits and
  // one channel, whatever the file holds.
  Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 512, nullptr, 0);
  std::vector<int16_t> samples;
  // A file that cannot be loaded gives no samples, which the checks on size then catch.
  if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    // The length is in bytes, and the samples must be copied before the chunk is freed.
    samples.assign(first, first + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_Quit();
  return samples;
}

/// The frequency of a plain tone over the tenth of a second from `start`.
double PitchAt(const std::vector<int16_t>& samples, double start) {
  int rises = 0;
  const auto first = static_cast<size_t>(start * kRate);
  // Each rise through zero is one period. 440 Hz gives 44 rises in a tenth of a second, so the
  // result moves in steps of 10, the tolerance of the tests. Reading with at() throws if the sound
  // ends too soon.
  for (size_t i = first; i < first + kRate / 10; ++i)
    rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  return rises * 10;
}

TEST(CompiledPictures, GradientsClippingAndAlphaAreDrawn) {
  const Workshop shop;
  shop.Write("pictures/a.xml", R"svg(<pictures><for kind="png jpg">
    <picture name="a.{kind}" size="30 10">
      <rect width="10" height="10" fill="linear(#f00 30%, #00f 70%)"/>
      <inside><rect x="10" width="10" height="10" fill="none"/>
              <rect width="30" height="10" fill="#00ff0080"/></inside>
    </picture></for></pictures>)svg");
  shop.Build();

  const std::string png = shop.PathOf("a.png");
  // Row 1 lies above the 30% stop and is pure red; row 8 lies below the 70% stop and is pure blue.
  EXPECT_EQ(PixelOf(png, 5, 1), 0xFF0000FF);
  EXPECT_EQ(PixelOf(png, 5, 8), 0x0000FFFF);
  // The first child of <inside> clips the second even though it has no fill: x 15 is within its 10
  // to 20, x 25 is not and stays clear.
  EXPECT_EQ(PixelOf(png, 15, 5), 0x00FF0080);
  EXPECT_EQ(PixelOf(png, 25, 5), 0U);
  EXPECT_THAT(shop.Read("a.jpg"), testing::StartsWith("\xFF\xD8"));
}

TEST(CompiledPictures, FramesOfSeveralFilesShareASheetWithoutTouching) {
  const Workshop shop;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    // The six files name the same sheet. Sizes run from 30 by 81 to 180 by 36, and the rectangle
    // is larger than any frame, so it must be cut off.
    shop.Write("pictures/" + n + ".xml", "<pictures><let n='" + n + R"('/><sheet name="ui/s.plist">
                  <picture name="f{n}.png" size="{n * 30} {90 - n * 9}">
                    <rect width="200" height="200" fill="#0000{n}0"/>
                  </picture></sheet></pictures>)");
  }
  shop.Build();

  const std::string list = shop.Read("ui/s.plist");
  const std::string sheet = shop.PathOf("ui/s.png");
  EXPECT_THAT(list, testing::HasSubstr("<string>s.png</string>"));
  for (int i = 1; i <= 6; ++i) {
    const SDL_Rect frame = FrameOf(list, "f" + std::to_string(i) + ".png");
    const uint32_t colour = i * 0x1000 + 0xFF;
    EXPECT_EQ(frame.w, i * 30);
    EXPECT_EQ(frame.h, 90 - i * 9);
    // The pixels just beyond two opposite corners still have the frame's own colour, so smoothing
    // at the edge cannot pick up a neighbour. For frame 1, #000010 reads as 0x10FF.
    EXPECT_EQ(PixelOf(sheet, frame.x - 1, frame.y - 1), colour);
    EXPECT_EQ(PixelOf(sheet, frame.x + frame.w, frame.y + frame.h), colour);
  }
}

TEST(CompiledSounds, NotesSoundAtTheirPitchAndTimeAndMusicKeepsItsLength) {
  const Workshop shop;
  shop.Write("sounds/a.sounds", R"(
    music tune.wav tune.mp3
      tempo 150
      sine A4 F#5:2 |   # Steps of a fifth of a second.
        & 1000 - repeat=2)");
  shop.Build();

  for (const char* name : {"tune.wav", "tune.mp3"}) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = Decode(shop.PathOf(name));
    // One pass is 1 + 2 + 1 + 1 steps of 0.2 s, so two passes last 2 s, in the MP3 as well.
    ASSERT_NEAR(samples.size(), 2 * kRate, 1);
    EXPECT_NEAR(PitchAt(samples, 0.05), 440, 10);
    EXPECT_NEAR(PitchAt(samples, 0.45), 740, 10);
    // The second pass starts at 1 s and its 1000 Hz note sounds from 1.6 to 1.8 s, which holds the
    // whole stretch measured.
    EXPECT_NEAR(PitchAt(samples, 1.65), 1000, 10);
  }
}

TEST(CompiledSounds, EverySayingIsSpokenByAWomanAndAMan) {
  const Workshop shop;
  shop.Write("sounds/a.voices", "{sex}/say{1..2}.mp3 {好|今天的手气真是太好了}\nhe.mp3 male 好");
  shop.Build();

  const std::vector<int16_t> brief = Decode(shop.PathOf("0/say1.mp3"));
  EXPECT_GT(brief.size(), kRate / 10);
  EXPECT_GT(Decode(shop.PathOf("0/say2.mp3")).size(), 3 * brief.size());
  EXPECT_FALSE(shop.Read("0/say1.mp3") == shop.Read("1/say1.mp3"));
  // The file asked for as male equals the one in folder 1, so {sex} counts the woman as 0 and the
  // man as 1.
  EXPECT_TRUE(shop.Read("he.mp3") == shop.Read("1/say1.mp3"));
}

}  // namespace
