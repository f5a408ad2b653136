// A window's frame drawn again only where it changed comes out as a frame drawn whole.

#include <GLES2/gl2.h>

#include "engine/actions/actions.h"
#include "engine/render/clipping_node.h"
#include "engine/render/gl_context.h"
#include "engine/render/radial_progress.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/canvas.h"

namespace engine {
namespace {

// Fixture that compares the window, after a partial redraw, with the same scene drawn whole.
// `window` reads the real frame buffer, so a test sees what is shown and not what the renderer
// believes it drew.
class KeptFrameTest : public Canvas {
 protected:
  // Runs one step of a sixtieth of a second and tells whether it drew a frame; a step in which
  // nothing visible changed may draw none.
  static bool drawn() { return director().runFrame(1.0f / 60, Raster::Draw); }

  /// What the window's frame buffer holds, top row first.
  static Image window() {
    const Rect view = director().viewport();
    Image image(static_cast<int>(view.size.width), static_cast<int>(view.size.height));
    // OpenGL counts rows from the bottom and `Image` from the top, so the rows are read one by one
    // in reverse: with a height of 640, y = 0 reads the row 639 above the viewport's bottom.
    for (int y = 0; y < image.height(); ++y) {
      glReadPixels(view.left(), view.bottom() + image.height() - 1 - y, image.width(), 1, GL_RGBA,
                   GL_UNSIGNED_BYTE, &image.at(0, y));
    }
    return image;
  }

  /// Pixels that differ in colour between two pictures.
  static int differing(const Image& shown, const Image& whole) {
    // Loops over the size of `shown`, so `whole` must be at least as large. Alpha is left out of
    // the comparison.
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) wrong += shown.at(x, y).rgb() != whole.at(x, y).rgb();
    }
    return wrong;
  }

  /// Pixels that differ in colour between the window and a frame drawn whole: into a texture, as
  /// the kept frame is, or into the window again, whose pixels may round otherwise.
  static int misdrawn(bool inWindow) {
    // Read before anything is drawn again, since the redraw below replaces these pixels.
    const Image shown = window();
    if (!inWindow) return differing(shown, director().screenshot());
    director().requestRedraw();
    // With no new frame the window would be compared with itself and always match; -1 makes a
    // caller that expects 0 fail instead.
    if (!drawn()) return -1;
    return differing(shown, window());
  }
};

/// Pixels that differ in colour between two pictures of the window outside the parts `shown`, in
/// its pixels from the lower left.
int changedOutside(const Image& before, const Image& after, const std::vector<Rect>& shown) {
  int outside = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      // The centre of the pixel, with y turned to count from below: in a picture 640 high, row 0
      // lies at 639.5. Testing centres keeps a pixel from falling on the edge of a part that ends
      // on whole pixels.
      const Vec2 pixel(x + 0.5f, after.height() - 1 - y + 0.5f);
      const bool inside = std::any_of(shown.begin(), shown.end(),
                                      [&](const Rect& part) { return part.contains(pixel); });
      outside += !inside && before.at(x, y).rgb() != after.at(x, y).rgb();
    }
  }
  return outside;
}

// Runs the same list of changes in both modes. After each one the picture must equal a whole
// redraw, and in the window mode the reported parts must also hold every changed pixel.
TEST_F(KeptFrameTest, ChangesDrawnInTheirPlaceAloneLeaveTheFrameAsIfDrawnWhole) {
  for (const bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow ? "in the window" : "over the kept frame");
    // Both rounds use the same scene, so the second has to start without the first one's nodes.
    scene().removeAllChildren();
    director().setWindowKeepsFrame(inWindow);
    patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
    ColorRect* under = patch(scene(), {200, 40, 40, 255}, {300, 200, 200, 120});
    // The fractional position puts the sprite's edges inside pixels, and the sprite overlaps the
    // patch `under`, so a change to either has to redraw both in the right order.
    Sprite* sprite = add<Sprite>(scene(), picture({"RGB.", "W.WB"}));
    sprite->setPosition(305.5f, 251.25f);
    ColorRect* over = patch(scene(), {250, 250, 0, 160}, {100, 100, 30, 30});
    auto* ring = add<RadialProgress>(scene(), picture({"WWWW", "WWWW", "WWWW", "WWWW"}));
    ring->setPosition(700, 400);
    // A panel that clips what is in it, and a badge cut by a stencil.
    ColorRect* panel = patch(scene(), {40, 40, 40, 255}, {800, 100, 60, 40});
    // The child placed in the panel is 200 by 200, larger than any size the panel takes below, so
    // the clip alone decides how much of it shows.
    panel->setClipsToBounds(true);
    patch(*panel, {90, 200, 220, 255}, {10, 10, 200, 200});
    auto* badge = add<ClippingNode>(scene());
    badge->setPosition(900, 300);
    Sprite* stencil = create<Sprite>(picture({"W.", "WW"}));
    badge->setStencil(stencil);
    patch(*badge, {220, 120, 30, 255}, {-20, -20, 40, 40});
    ASSERT_TRUE(drawn());
    const Rect whole({}, director().frameSize());
    // Nothing was kept before this frame, so the whole of it counts as changed.
    if (inWindow) {
      EXPECT_EQ(director().changedPixels(), std::vector{whole}) << "the first frame is whole";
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
           // The sprite lies partly over this patch, so it must be drawn again on top although it
           // did not change itself.
           under->setFill({10, 200, 30, 255});
         },
         true},
        {[&] { ring->setPercent(40); }, true},
        {[&] { ring->setPercent(37.5f); }, true},
        {[&] { over->setVisible(false); }, false},
        {[&] { sprite->setPosition(600, 100); }, true},
        {[&] {
           // The clip grows from 40 to 70 high, uncovering more of a child that did not change.
           panel->setContentSize({60, 70});
         },
         true},
        {[&] {
           // The clip shrinks, so the background has to come back where the child no longer shows.
           panel->setContentSize({45, 20});
         },
         true},
        {[&] { stencil->setPosition(6, -4); }, true},
        {[&] { badge->setAlphaThreshold(1); }, true},
        {[&] { panel->setPosition(820, 130); }, true},
        {[&] {
           // Two nodes move far in one frame, so four places change. One box around them all would
           // be too large for the limit below.
           sprite->setPosition(1000, 550);
           under->setPosition(20, 20);
         },
         true},
    };
    // The changes add up: each starts from the scene the previous one left, so their order
    // matters.
    for (size_t i = 0; i < std::size(changes); ++i) {
      const Image before = window();
      changes[i].first();
      ASSERT_TRUE(drawn()) << "change " << i;
      // The changed parts must be read before `misdrawn`, which in this mode draws a whole frame
      // of its own.
      if (inWindow) {
        // What the window shows again holds every pixel that changed, and little more.
        const std::vector<Rect> shown = director().changedPixels();
        EXPECT_EQ(changedOutside(before, window(), shown), 0) << "change " << i;
        float pixels = 0;
        for (const Rect& part : shown) pixels += part.size.width * part.size.height;
        // Hiding a node changes the number of quads, so no limit is set for it. For the others the
        // limit is an eighth of the frame: 90880 pixels of 1136 by 640, where moving the 200 by
        // 120 patch takes about 48000 for its old and new places together.
        if (changes[i].second) {
          EXPECT_LT(pixels, whole.size.width * whole.size.height / 8) << "change " << i;
        }
      }
      EXPECT_EQ(misdrawn(inWindow), 0) << "change " << i;
    }
  }
  director().setWindowKeepsFrame(false);
}

TEST_F(KeptFrameTest, PicturesDrawnOneTextureAtATimeAreBoundFewTimesAndBlendInTheirOrder) {
  // A software renderer holds memory for each texture bound until the frame is rasterised: a table
  // of many chips once held tens of megabytes for it.
  const bool oneAtATime = gl::bindsOneTextureAtATime();
  // A running total, so each check takes the difference between two readings.
  const auto changes = [] { return Rasteriser::current()->textureChanges(); };
  for (const bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow ? "in the window" : "over the kept frame");
    gl::setBindsOneTextureAtATime(true);
    scene().removeAllChildren();
    director().setWindowKeepsFrame(inWindow);
    patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
    SpriteFrame* const frames[] = {picture({"RG", "BW"}), picture({"WB", "GR"})};
    // Apart, then each lying over its neighbours, half seen through.
    Sprite* moving = nullptr;
    // Lays out 40 columns by 10 rows: i = 41 lands in column 1 of row 1, at (42.5, 70.25). The two
    // pictures alternate, so drawing strictly in order would change texture at nearly every
    // sprite.
    for (int i = 0; i < 400; ++i) {
      moving = add<Sprite>(scene(), frames[i % 2]);
      moving->setPosition(15 + i % 40 * 27.5f, 20 + i / 40 * 50.25f);
    }
    // These overlap and are half clear, so swapping two of them would change the colours. They
    // also alternate between the pictures, which leaves far less room for grouping them by
    // texture.
    for (int i = 0; i < 40; ++i) {
      Sprite* over = add<Sprite>(scene(), frames[i % 2]);
      over->setPosition(30 + i * 13.5f, 570);
      over->setOpacity(128);
    }
    unsigned long before = changes();
    director().requestRedraw();
    ASSERT_TRUE(drawn());
    // The limit leaves room for a change at each of the 40 overlapping sprites, but not for one at
    // each of the 400 that lie apart.
    EXPECT_LE(changes() - before, 45u) << "the whole frame";
    // Kept for the end of the round: the sprite moves by (3, 2) twice and then back by (6, 4), so
    // the scene is the same again when it is compared.
    const Image whole = window();

    // The first change over a kept frame makes the frame, whole.
    moving->setPosition(moving->position() + Vec2(3, 2));
    ASSERT_TRUE(drawn());
    // Counted afresh here, so that the whole frame made by the first move is not charged to the
    // partial one.
    before = changes();
    moving->setPosition(moving->position() + Vec2(3, 2));
    ASSERT_TRUE(drawn());
    EXPECT_LE(changes() - before, 6u) << "a part";
    EXPECT_EQ(misdrawn(inWindow), 0);

    // Each pixel comes out as where every texture is bound at once, in the quads' order.
    moving->setPosition(moving->position() - Vec2(6, 4));
    director().requestRedraw();
    ASSERT_TRUE(drawn());
    EXPECT_EQ(differing(window(), whole), 0);
    gl::setBindsOneTextureAtATime(false);
    director().requestRedraw();
    ASSERT_TRUE(drawn());
    EXPECT_EQ(differing(window(), whole), 0);
  }
  director().setWindowKeepsFrame(false);
  // This setting is not the scene's, so the value found at the start is put back for whatever runs
  // next.
  gl::setBindsOneTextureAtATime(oneAtATime);
}

// Works on a renderer of its own, so the test decides when quads are gathered and when they are
// drawn. Changes are measured against the quads last rasterised, not those last gathered.
TEST_F(KeptFrameTest, AChangeIsFoundWhereItsQuadsWereAndAre) {
  patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
  ColorRect* small = patch(scene(), {250, 250, 0, 255}, {100, 100, 10, 10});
  Renderer renderer;
  const auto gather = [&] {
    renderer.begin(director().camera(), 1);
    scene().visit(renderer, {}, false);
  };
  const std::vector<Rect> everything{Rect(0, 0, 1136, 640)};
  gather();
  EXPECT_EQ(renderer.changedAreas(), everything) << "nothing was drawn before";
  // Makes the gathered quads the ones later gathers are compared with. It is the only draw in this
  // test, so every later comparison is with the patch at x = 100.
  renderer.rasterise(director().viewport());
  gather();
  EXPECT_EQ(renderer.changedAreas(), std::vector<Rect>{});

  small->setPosition(120, 100);
  gather();
  const std::vector<Rect> areas = renderer.changedAreas();
  ASSERT_EQ(areas.size(), 2u) << "where it was and where it is, apart";
  // The new place is expected first, from 120 to 130, and the old one second, from 100 to 110.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(areas[i].left(), i == 0 ? 120 : 100, 0.01f);
    EXPECT_NEAR(areas[i].right(), i == 0 ? 130 : 110, 0.01f);
    EXPECT_NEAR(areas[i].bottom(), 100, 0.01f);
    EXPECT_NEAR(areas[i].top(), 110, 0.01f);
  }
  // From 105 to 115 this overlaps the drawn place, 100 to 110, and gives one area. Compared with
  // the last gather, at 120 to 130, it would lie apart and give two.
  small->setPosition(105, 100);
  gather();
  EXPECT_EQ(renderer.changedAreas().size(), 1u) << "where it was and where it is, overlapping";

  add<ColorRect>(*small, Color4B{0, 0, 0, 255}, Size{2, 2});
  gather();
  EXPECT_EQ(renderer.changedAreas(), everything) << "a new quad changes the batches";
}

// Moves a small patch about under different covers and checks whether a frame is drawn. A change
// may be skipped only if opaque parts hide both its old place and its new one.
TEST_F(KeptFrameTest, AChangeThatAnOpaquePartAboveHidesCostsNoFrame) {
  director().setWindowKeepsFrame(true);
  patch(scene(), {30, 60, 90, 255}, {0, 0, 1136, 640});
  ColorRect* mover = patch(scene(), {250, 250, 0, 255}, {600, 300, 10, 10});
  // A framed panel: clear around its opaque middle, drawn four times its size.
  Sprite* panel = add<Sprite>(scene(), picture({".....", ".WWW.", ".WWW.", ".WWW.", "....."}));
  panel->setPosition(600, 300);
  panel->setScale(4);
  ColorRect* plain = patch(scene(), {200, 40, 40, 255}, {100, 100, 300, 200});
  ASSERT_TRUE(drawn());

  // What is set before, and where the mover goes from and to: whether that is drawn.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    // Lower left corner of the 10 by 10 mover before the step that is checked.
    Vec2 from;
    Vec2 to;
    bool drawsFrame;
  };
  // For cases that keep the arrangement as it is. Arrangements carry over from case to case, so
  // each later one first undoes what the previous one set.
  const auto same = [] {};
  // The plain patch spans 100 to 400 across, so a mover at 395 reaches 405 and sticks out. The
  // fourth case leaves one cover for another: each place is hidden by a different node, and still
  // no frame is due.
  const Case cases[] = {
      {"under the picture's opaque middle", same, {600, 300}, {605, 303}, false},
      {"under its clear edge", same, {600, 300}, {505, 303}, true},
      {"under a plain patch", same, {200, 200}, {210, 200}, false},
      {"from under the patch to under the picture", same, {200, 200}, {610, 290}, false},
      {"half out from under the patch", same, {200, 200}, {395, 200}, true},
      {"under the patch on a layer of its own",
       [&] { plain->setGlobalZOrder(5); },
       {200, 200},
       {210, 210},
       false},
      {"under a patch that lets it show through",
       [&] {
         plain->setGlobalZOrder(0);
         plain->setOpacity(200);
       },
       {200, 200},
       {200, 210},
       true},
      {"under a turned patch",
       [&] {
         // The mover stays well inside the patch, yet a frame is expected: a turned patch does not
         // count as a cover.
         plain->setOpacity(255);
         plain->setRotation(5);
       },
       {200, 200},
       {210, 200},
       true},
      {"under the picture drawn smaller than its pixels",
       [&] {
         // Likewise, the picture's opaque middle stops counting as a cover once it is drawn at
         // less than its own size.
         plain->setRotation(0);
         panel->setScale(0.9f);
       },
       {600, 300},
       {602, 300},
       true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    one.arrange();
    mover->setPosition(one.from);
    // Settles the arrangement and the starting place, so that the next step holds the move alone.
    // The result is ignored because this step may itself be hidden.
    drawn();
    const Image before = window();
    mover->setPosition(one.to);
    EXPECT_EQ(drawn(), one.drawsFrame);
    // Without a new frame there are no fresh changed parts to compare.
    if (one.drawsFrame) {
      EXPECT_EQ(changedOutside(before, window(), director().changedPixels()), 0);
    }
    // Matters most where no frame was drawn: the window still shows the old picture, and a whole
    // redraw with the mover in its new place must look the same.
    EXPECT_EQ(misdrawn(true), 0);
  }
  // A cover that moves away shows what changed under it.
  panel->setScale(4);
  mover->setPosition(200, 200);
  // Draws the mover hidden under the plain patch, which now spans 100 to 400 again.
  drawn();
  mover->setPosition(205, 200);
  plain->setPosition(300, 100);
  // The patch now starts at 300 and the mover lies from 205 to 215, so its change can no longer be
  // skipped: a cover has to hide it in the new frame too.
  EXPECT_TRUE(drawn());
  EXPECT_EQ(misdrawn(true), 0);
  director().setWindowKeepsFrame(false);
}

// Feeds areas one at a time to `addChangedArea` and checks three rules: the parts stay few, each
// area lies within a part, and no two parts overlap.
TEST_F(KeptFrameTest, ChangesApartAreFoundApartAndTheirPartsStayFew) {
  const auto area = [](float x, float y) { return Rect(x, y, 10, 10); };
  // One part alone must hold the whole area; being covered by several together does not count.
  const auto covers = [](const std::vector<Rect>& parts, const Rect& area) {
    return std::any_of(parts.begin(), parts.end(), [&](const Rect& part) {
      return part.left() <= area.left() && area.right() <= part.right() &&
             part.bottom() <= area.bottom() && area.top() <= part.top();
    });
  };
  const std::vector<Rect> cases[] = {
      {area(10, 10), area(1000, 600)},
      {area(10, 10), area(15, 15)},
      {area(10, 10), area(15, 15), area(300, 10), area(22, 22)},
      {area(10, 10), area(300, 10), area(600, 10), area(900, 10), area(10, 600), area(300, 600)},
  };
  // In the third case 10 to 20 and 15 to 25 join into 10 to 25, the area at 300 stays apart, and
  // 22 to 32 then widens the joined part, which leaves two. The last case has six areas apart but
  // expects four parts, so some must be joined although they do not touch.
  const size_t expected[] = {2, 1, 2, 4};
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<Rect> parts;
    for (const Rect& changed : cases[i]) addChangedArea(parts, changed);
    EXPECT_EQ(parts.size(), expected[i]) << "case " << i;
    for (const Rect& changed : cases[i]) EXPECT_TRUE(covers(parts, changed)) << "case " << i;
    for (size_t a = 0; a < parts.size(); ++a) {
      // Overlapping parts would have their shared pixels drawn twice. Parts may still meet at an
      // edge, where the intersection has no width or no height.
      for (size_t b = a + 1; b < parts.size(); ++b) {
        const Rect both = parts[a].intersection(parts[b]);
        EXPECT_TRUE(both.size.width <= 0 || both.size.height <= 0) << "case " << i;
      }
    }
  }
}

}  // namespace
}  // namespace engine
