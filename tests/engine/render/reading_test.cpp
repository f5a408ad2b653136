// Picture files are read off the UI thread: a new scene is shown once its pictures are there, and a
// picture that appears in a running scene is drawn clear until it is.

#include <GLES2/gl2.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/picture_decoder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/canvas.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

constexpr Color4B kSky{30, 60, 90, 255};

class ReadingTest : public Canvas {
 protected:
  void SetUp() override {
    Canvas::SetUp();
    files::addSearchPath(folder_.Path());
    ASSERT_TRUE(Image(10, 10, kRed).save(folder_.Path() + "/red.png"));
    // The decoder reads one file after another, and a pipe holds it until a writer comes and goes:
    // every file asked for after it waits for `unplug`.
    const std::string plug = folder_.Path() + "/plug";
    ASSERT_EQ(mkfifo(plug.c_str(), 0600), 0);
    plugged_ = decodeLater(plug);
  }

  void TearDown() override {
    unplug();
    // The next test's files have the same names in another folder.
    pictures().clear();
  }

  void unplug() {
    if (!plugged_) return;
    const int pipe = open((folder_.Path() + "/plug").c_str(), O_WRONLY);
    if (pipe >= 0) close(pipe);
    EXPECT_TRUE(std::exchange(plugged_, {})->take().empty());
  }

  static bool drawn() { return director().runFrame(1.0f / 60, Raster::Draw); }

  /// Draws frames until the condition holds, which the reader brings about on its own thread, for
  /// a few seconds at the most.
  static bool drawnUntil(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 500; ++tries) {
      drawn();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  /// Until the window shows `color` at (x, y).
  static bool showsInTime(int x, int y, Color3B color) {
    return drawnUntil([&] { return shown(x, y) == color; });
  }

  /// The window's pixel, y up.
  static Color3B shown(int x, int y) {
    Color4B pixel;
    const Rect view = director().viewport();
    glReadPixels(view.left() + x, view.bottom() + y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.rgb();
  }

  static Sprite* red(Node& parent) {
    Sprite* sprite = add<Sprite>(parent, "red.png");
    sprite->setAnchor({});
    return sprite;
  }

  TemporaryFolder folder_;
  std::shared_ptr<Decoding> plugged_;
};

TEST_F(ReadingTest, ANewSceneIsShownOnceThePicturesOfItsFirstFrameAreRead) {
  patch(scene(), kSky, {0, 0, 1136, 640});
  ASSERT_TRUE(drawn());

  const RefPtr<Scene> next = create<Scene>();
  red(*next);
  director().replaceScene(next);
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(drawn()) << "frame " << frame;
  EXPECT_EQ(shown(5, 5), kSky.rgb()) << "the window keeps the last scene";

  unplug();
  EXPECT_TRUE(showsInTime(5, 5, kRed));
  EXPECT_TRUE(misses_.empty());
}

TEST_F(ReadingTest, APictureThatAppearsInARunningSceneIsDrawnClearUntilItIsRead) {
  patch(scene(), kSky, {0, 0, 1136, 640});
  ColorRect* moving = patch(scene(), kGreen, {100, 100, 10, 10});
  ASSERT_TRUE(drawn());

  red(scene());
  moving->setPosition(200, 100);
  ASSERT_TRUE(drawn()) << "the rest of the frame goes on";
  EXPECT_EQ(shown(5, 5), kSky.rgb());
  EXPECT_EQ(shown(205, 105), kGreen);

  unplug();
  EXPECT_TRUE(showsInTime(5, 5, kRed));
}

/// Draws with GL of its own, binding a picture, as a model does.
struct Binder : Node {
  explicit Binder(Texture* picture) : picture(picture) {}
  void draw(Renderer& renderer, const Mat4&, bool) override {
    Texture* const pictures[] = {picture};
    renderer.addCommand([this] { bound = picture->bind(); }, 1, pictures);
  }
  Texture* picture;
  bool bound = false;
};

TEST_F(ReadingTest, APictureThatACommandBindsHoldsTheFrameBackUntilItIsRead) {
  patch(scene(), kSky, {0, 0, 1136, 640});
  ASSERT_TRUE(drawn());
  Binder* binder = add<Binder>(scene(), pictures().texture("red.png"));
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(drawn());
  unplug();
  EXPECT_TRUE(drawnUntil([&] { return binder->bound; }))
      << "bound with its pixels once they are there";
}

TEST_F(ReadingTest, APictureOfTheSceneWaitsForTheFileBeingRead) {
  red(scene());
  drawn();
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int pipe = open((folder_.Path() + "/plug").c_str(), O_WRONLY);
    if (pipe >= 0) close(pipe);
  });
  shoot();
  later.join();
  EXPECT_EQ(pixel(5, 5), kRed);
  EXPECT_TRUE(std::exchange(plugged_, {})->take().empty());
}

TEST_F(ReadingTest, AFileThatIsNoPictureIsReportedOnceAndDrawnClear) {
  folder_.Write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24));
  patch(scene(), kSky, {0, 0, 1136, 640});
  ASSERT_TRUE(drawn());
  add<Sprite>(scene(), "cut.png")->setAnchor({});
  drawn();
  unplug();
  // However long the reader takes to find it wanting; and in the frames after, not again.
  EXPECT_TRUE(drawnUntil([&] { return !misses_.empty(); }));
  for (int frame = 0; frame < 20; ++frame) {
    drawn();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(shown(5, 5), kSky.rgb());
  EXPECT_THAT(misses_, testing::ElementsAre(folder_.Path() + "/cut.png"));
}

}  // namespace
}  // namespace engine
