// A window's frame drawn again only where it changed comes out as a frame drawn whole.

#include <GLES2/gl2.h>

#include "engine/actions/actions.h"
#include "engine/render/radial_progress.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/canvas.h"

namespace engine {
namespace {

class KeptFrameTest : public Canvas {
 protected:
  static bool drawn() { return director().runFrame(1.0f / 60, Raster::Draw); }

  /// What the window's frame buffer holds, top row first.
  static Image window() {
    const Rect view = director().viewport();
    Image image(static_cast<int>(view.size.width), static_cast<int>(view.size.height));
    for (int y = 0; y < image.height(); ++y) {
      glReadPixels(view.left(), view.bottom() + image.height() - 1 - y, image.width(), 1, GL_RGBA,
                   GL_UNSIGNED_BYTE, &image.at(0, y));
    }
    return image;
  }

  /// Pixels that differ in colour between two pictures.
  static int differing(const Image& shown, const Image& whole) {
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) wrong += shown.at(x, y).rgb() != whole.at(x, y).rgb();
    }
    return wrong;
  }

  /// Pixels that differ in colour between the window and a frame drawn whole: into a texture, as
  /// the kept frame is, or into the window again, whose pixels may round otherwise.
  static int misdrawn(bool inWindow) {
    const Image shown = window();
    if (!inWindow) return differing(shown, director().screenshot());
    director().requestRedraw();
    if (!drawn()) return -1;
    return differing(shown, window());
  }
};

/// Pixels that differ in colour between two pictures of the window outside `shown`, in its pixels
/// from the lower left.
int changedOutside(const Image& before, const Image& after, const Rect& shown) {
  int outside = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const bool changed = before.at(x, y).rgb() != after.at(x, y).rgb();
      const Vec2 pixel(x + 0.5f, after.height() - 1 - y + 0.5f);
      outside += changed && !shown.contains(pixel);
    }
  }
  return outside;
}

TEST_F(KeptFrameTest, ChangesDrawnInTheirPlaceAloneLeaveTheFrameAsIfDrawnWhole) {
  for (const bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow ? "in the window" : "over the kept frame");
    scene().removeAllChildren();
    director().setWindowKeepsFrame(inWindow);
    patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
    ColorRect* under = patch(scene(), {200, 40, 40, 255}, {300, 200, 200, 120});
    Sprite* sprite = add<Sprite>(scene(), picture({"RGB.", "W.WB"}));
    sprite->setPosition(305.5f, 251.25f);
    ColorRect* over = patch(scene(), {250, 250, 0, 160}, {100, 100, 30, 30});
    auto* ring = add<RadialProgress>(scene(), picture({"WWWW", "WWWW", "WWWW", "WWWW"}));
    ring->setPosition(700, 400);
    ASSERT_TRUE(drawn());
    const Rect whole({}, director().frameSize());
    if (inWindow) {
      EXPECT_EQ(director().changedPixels(), whole) << "the first frame is whole";
    }
    EXPECT_EQ(misdrawn(inWindow), 0);

    // With whether the quads stay as many, so that their change is found in its place.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[&] { over->setPosition(101.3f, 100.6f); }, true},
        {[&] { over->setPosition(320, 230); }, true},
        {[&] { over->setOpacity(90); }, true},
        {[&] { sprite->setRotation(33); }, true},
        {[&] { sprite->setScale(1.7f); }, true},
        {[&] {
           under->setFill({10, 200, 30, 255});
         },
         true},
        {[&] { ring->setPercent(40); }, false},
        {[&] { ring->setPercent(37.5f); }, false},
        {[&] { over->setVisible(false); }, false},
        {[&] { sprite->setPosition(600, 100); }, true},
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
      const Image before = window();
      changes[i].first();
      ASSERT_TRUE(drawn()) << "change " << i;
      if (inWindow) {
        // What the window shows again holds every pixel that changed, and little more.
        const Rect shown = director().changedPixels();
        EXPECT_EQ(changedOutside(before, window(), shown), 0) << "change " << i;
        if (changes[i].second) {
          EXPECT_LT(shown.size.width * shown.size.height, whole.size.width * whole.size.height / 8)
              << "change " << i;
        }
      }
      EXPECT_EQ(misdrawn(inWindow), 0) << "change " << i;
    }
  }
  director().setWindowKeepsFrame(false);
}

TEST_F(KeptFrameTest, AChangeIsFoundWhereItsQuadsWereAndAre) {
  patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
  ColorRect* small = patch(scene(), {250, 250, 0, 255}, {100, 100, 10, 10});
  Renderer renderer;
  const auto gather = [&] {
    renderer.begin(director().camera(), 1);
    scene().visit(renderer, {}, false);
  };
  gather();
  EXPECT_EQ(renderer.changedArea(), Rect(0, 0, 1136, 640)) << "nothing was drawn before";
  renderer.rasterise(director().viewport());
  gather();
  EXPECT_EQ(renderer.changedArea(), std::nullopt);

  small->setPosition(120, 100);
  gather();
  const std::optional<Rect> area = renderer.changedArea();
  ASSERT_TRUE(area);
  EXPECT_NEAR(area->left(), 100, 0.01f);
  EXPECT_NEAR(area->right(), 130, 0.01f);
  EXPECT_NEAR(area->bottom(), 100, 0.01f);
  EXPECT_NEAR(area->top(), 110, 0.01f);

  add<ColorRect>(*small, Color4B{0, 0, 0, 255}, Size{2, 2});
  gather();
  EXPECT_EQ(renderer.changedArea(), Rect(0, 0, 1136, 640)) << "a new quad changes the batches";
}

}  // namespace
}  // namespace engine
