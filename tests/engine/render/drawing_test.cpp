/*
 * Draws small scenes into an off-screen window and compares pixels of the screenshot with colours
 * worked out by hand; draw calls, GL programs and uploaded bytes are counted too. Nodes are built
 * with patch(), sprite() and picture(), then shoot() takes the shot that pixel() reads, with y
 * running up. Tests of the picture cache write files into a temporary folder and follow them
 * through a change of scene, where it matters in which frame a picture was drawn or asked for.
 * Tests that freeze the clock or switch shared GL settings put them back at their end.
 */
#include <GLES3/gl31.h>

#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/io/clock.h"
#include "engine/io/property_list.h"
#include "engine/render/clipping_node.h"
#include "engine/render/gl_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/radial_progress.h"
#include "engine/render/rasteriser.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/canvas.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

class DrawingTest : public Canvas {
 protected:
  /// Its lower left corner at the parent's origin.
  template <class Picture>
  static Sprite* sprite(Node& parent, const Picture& picture) {
    // The picture is either a frame, as picture() makes, or the name of a file; Sprite takes both.
    Sprite* node = add<Sprite>(parent, picture);
    node->setAnchor({});
    return node;
  }

  /// Stripes of one texel, which a picture drawn at half its size shows blended.
  static Image striped() {
    Image stripes(64, 64, kRed);
    // Even rows turn blue and odd ones stay red, so at half size each pixel covers one row of
    // either colour.
    for (int y = 0; y < 64; y += 2) {
      for (int x = 0; x < 64; ++x) stripes.at(x, y) = kBlue;
    }
    return stripes;
  }
};

/// Paints all that the scissor lets it, with GL of its own.
struct Flood : Node {
  void draw(Renderer& renderer, const Mat4&, bool) override {
    // These calls run when the renderer reaches the command, so the clip rectangles around the
    // node have to be in force at that moment.
    renderer.addCommand([] {
      glClearColor(0, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      // Leaves blending off and neither program nor index buffer bound. What is drawn afterwards
      // comes out right only if the renderer sets its own state again.
      glDisable(GL_BLEND);
      glUseProgram(0);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    });
  }
};

TEST_F(DrawingTest, OrderIsLayerThenZThenArrival) {
  patch(scene(), kYellow, {0, 0, 10, 10})->setGlobalZOrder(1);
  patch(scene(), kRed, {0, 0, 20, 10})->setZOrder(1);
  patch(scene(), kBlue, {0, 0, 30, 10});
  ColorRect* green = patch(scene(), kGreen, {0, 0, 40, 10});
  patch(*green, kWhite, {0, 0, 50, 10})->setZOrder(-1);
  // The patches overlap from x = 0 and differ in width, so each one shows where those above it
  // end. Yellow is added first but lies in a higher layer. Red has the higher z. Green came after
  // blue and hides it entirely. White is a child with z -1, so it lies behind its parent and shows
  // from 40 to 50.
  shoot();
  EXPECT_EQ(pixel(5, 5), kYellow);
  EXPECT_EQ(pixel(15, 5), kRed);
  EXPECT_EQ(pixel(25, 5), kGreen);
  EXPECT_EQ(pixel(45, 5), kWhite);
  EXPECT_EQ(pixel(50, 5), kBlack);
}

TEST_F(DrawingTest, TintOpacityLightAndGrey) {
  patch(scene(), {0, 0, 200, 255}, {0, 0, 100, 100});
  Node* parent = add(scene());
  Sprite* node = sprite(*parent, picture({"W."}));
  // Reads a point within the white square, which lies over the blue background.
  const auto shown = [this] {
    shoot();
    return pixel(5, 5);
  };
  EXPECT_EQ(shown(), kWhite);
  parent->setColor({200, 100, 0});
  EXPECT_THAT(shown(), IsColor(200, 100, 0));
  parent->setOpacity(128);
  // 128 of 255 is about a half: half of (200, 100, 0) plus half of the background's 200 in blue.
  EXPECT_THAT(shown(), IsColor(100, 50, 100));
  node->setAdditive(true);
  // Adding leaves the background whole, so blue stays at 200 where blending had halved it.
  EXPECT_THAT(shown(), IsColor(100, 50, 200));
  node->setGreyscale(true);
  // Grey is taken of the tinted colour: (100, 50, 0) has a brightness of about 59. Added to the
  // background, blue would pass 255 and stops there.
  EXPECT_THAT(shown(), IsColor(59, 59, 255));
}

TEST_F(DrawingTest, TheColourOfClearPixelsNeverBleedsIn) {
  sprite(scene(), picture({"R."}))->setScale(10);
  shoot();
  // The pixel's centre at 100.5 is 10.05 in the picture, between the centres of the last red texel
  // at 9.5 and the first clear one at 10.5. Red has a share of 0.45, and 0.45 * 255 is 115. The
  // clear texels are green with no alpha, so any green here would come from blending colours
  // before alpha is applied.
  EXPECT_THAT(pixel(100, 50), IsColor(115, 0, 0));
}

TEST_F(DrawingTest, ANodeThatWasHiddenWhileItsParentMovedShowsInTheNewPlace) {
  Node* parent = add(scene());
  ColorRect* hidden = patch(*parent, kRed, {0, 0, 10, 10});
  ColorRect* clear = patch(*parent, kGreen, {0, 10, 10, 10});
  // Places both patches once, so that they have an old position to be wrong about.
  frame();
  hidden->setVisible(false);
  clear->setOpacity(0);
  // The parent moves while one patch is hidden and the other fully clear, two different ways of
  // not being drawn.
  parent->setPosition(100, 0);
  frame();
  hidden->setVisible(true);
  clear->setOpacity(255);
  director().runFrame(0, Raster::Draw);
  Color4B onWindow[20];
  // Reads the window itself, one pixel wide and 20 high from the bottom: index 5 is in the red
  // patch and 15 in the green one above it.
  glReadPixels(105, 0, 1, 20, GL_RGBA, GL_UNSIGNED_BYTE, onWindow);
  EXPECT_EQ(onWindow[5].rgb(), kRed);
  EXPECT_EQ(onWindow[15].rgb(), kGreen);
}

TEST_F(DrawingTest, SlicesKeepTheirCornersAlsoFlippedAndCropped) {
  Sprite* panel = sprite(scene(), picture({"RWG", "WWW", "BWW"}));
  panel->setSlices({10, 10, 10, 10});
  panel->setContentSize({200, 100});
  // The picture of 30 by 30 is stretched to 200 by 100, but its corners stay 10 wide and high. So
  // x = 8 is still in the red corner and x = 20 already in the white middle.
  shoot();
  EXPECT_EQ(pixel(8, 92), kRed);
  EXPECT_EQ(pixel(20, 92), kWhite);
  EXPECT_EQ(pixel(192, 92), kGreen);
  EXPECT_EQ(pixel(8, 8), kBlue);

  panel->setFlipped(true, false);
  // The crop applies to the panel as it is shown, after the flip: a quarter of 200 keeps x from 0
  // to 49, with the green corner now on the left.
  panel->setCrop({0, 0, 0.25f, 1});
  shoot();
  EXPECT_EQ(pixel(8, 92), kGreen);
  EXPECT_EQ(pixel(49, 92), kWhite);
  EXPECT_EQ(pixel(50, 92), kBlack);
}

TEST_F(DrawingTest, RectanglesClipWithinEachOtherAndHoldForCommands) {
  Node* outer = patch(scene(), kGreen, {10, 10, 100, 100});
  outer->setClipsToBounds(true);
  Node* inner = patch(*outer, kRed, {50, 50, 100, 100});
  inner->setClipsToBounds(true);
  add<Flood>(*inner);
  patch(scene(), {255, 0, 0, 128}, {100, 100, 50, 50});
  // The outer rectangle ends at 110 and the inner one starts at 60, so the flood, which clears to
  // blue, may fill just 60 to 110. The last patch belongs to neither. It mixes with blue at 105
  // and with black at 140, which also shows that blending works again after the flood.
  shoot();
  EXPECT_EQ(pixel(59, 60), kGreen);
  EXPECT_EQ(pixel(60, 60), kBlue);
  EXPECT_EQ(pixel(110, 60), kBlack);
  EXPECT_THAT(pixel(105, 105), IsColor(128, 0, 127));
  EXPECT_THAT(pixel(140, 140), IsColor(128, 0, 0));
}

TEST_F(DrawingTest, AStencilCutsItsShape) {
  auto* clip = add<ClippingNode>(scene());
  clip->setPosition(100, 100);
  clip->setRotation(90);
  clip->setStencil(create<Sprite>(picture({"W.", "WW"})));
  patch(*clip, kRed, {-50, -50, 100, 100});
  // The stencil of 20 by 20 is centred on (100, 100), with its upper right quarter clear. The turn
  // of 90 degrees clockwise takes that quarter to the lower right, where (105, 95) lies. The point
  // at (115, 105) is outside the stencil altogether.
  shoot();
  EXPECT_EQ(pixel(105, 105), kRed);
  EXPECT_EQ(pixel(95, 95), kRed);
  EXPECT_EQ(pixel(105, 95), kBlack);
  EXPECT_EQ(pixel(115, 105), kBlack);

  // At a threshold of 1 the clear quarter counts as part of the shape too, while the stencil's
  // outer edge still cuts.
  clip->setAlphaThreshold(1);
  shoot();
  EXPECT_EQ(pixel(105, 95), kRed);
  EXPECT_EQ(pixel(115, 105), kBlack);
}

TEST_F(DrawingTest, AStencilsProgramGoesOnceNoFrameHasDrawnWithItForAWhileAndComesBackWhole) {
  // With the clock frozen, only the steps below let time pass, however long the drawing takes.
  Clock::freeze();
  const auto stencilled = [&] {
    auto* clip = add<ClippingNode>(scene());
    clip->setPosition(100, 100);
    clip->setRotation(90);
    clip->setStencil(create<Sprite>(picture({"W.", "WW"})));
    patch(*clip, kRed, {-50, -50, 100, 100});
    return clip;
  };
  // Stays in the scene throughout, to show that drawing without a stencil goes on undisturbed when
  // the program goes.
  patch(scene(), kGreen, {0, 0, 50, 50});
  ClippingNode* clip = stencilled();
  shoot();
  // The count includes the program for the stencil, which has just been drawn.
  const size_t held = Rasteriser::current()->programsHeld();
  clip->removeFromParent();
  Clock::step(9);
  // Nine seconds without a stencil are too few. The next step makes it eleven, and one program is
  // gone.
  shoot();
  EXPECT_EQ(Rasteriser::current()->programsHeld(), held);
  Clock::step(2);
  shoot();
  EXPECT_EQ(Rasteriser::current()->programsHeld(), held - 1);
  EXPECT_EQ(pixel(25, 25), kGreen);

  // The same stencil again needs the program anew, and the pixels show that it cuts as before.
  stencilled();
  shoot();
  EXPECT_EQ(Rasteriser::current()->programsHeld(), held);
  EXPECT_EQ(pixel(95, 95), kRed);
  EXPECT_EQ(pixel(105, 95), kBlack);
  EXPECT_EQ(pixel(25, 25), kGreen);
  Clock::resume();
}

TEST_F(DrawingTest, AReversedRingClearsClockwise) {
  auto* ring = add<RadialProgress>(scene(), picture({"RG", "BW"}));
  ring->setPosition(100, 100);
  ring->setScale(5);
  ring->setReversed(true);
  ring->runAction(act::progress(10, 100, 0));
  frame();
  frame(3.75f);
  shoot();
  // The ring runs from 100 to 0 in 10 s, so after 3.75 s it has lost 37.5 percent, or 135 degrees
  // clockwise from the top. This point lies at 45 degrees and the next at about 117, both cleared.
  // The one at (120, 60) lies at about 153 and still shows.
  EXPECT_EQ(pixel(125, 125), kBlack);
  EXPECT_EQ(pixel(140, 80), kBlack);
  EXPECT_EQ(pixel(120, 60), kWhite);
  EXPECT_EQ(pixel(52, 52), kBlue);
  EXPECT_EQ(pixel(75, 125), kRed);
}

TEST_F(DrawingTest, ManyTexturesAndQuadsShareFewDrawCalls) {
  constexpr int kSprites = 20000;
  constexpr int kPerRow = 200;
  std::vector<SpriteFrame*> frames(DrawList::kTextureUnits);
  // One texture for each unit, in red, green and blue by turns.
  for (int i = 0; i < DrawList::kTextureUnits; ++i) frames[i] = picture({{"RGB"[i % 3]}});
  for (int i = 0; i < kSprites; ++i) {
    // The texture changes after every 50 sprites, so a row of 200 goes through four of them.
    Sprite* node = sprite(scene(), frames[i / 50 % frames.size()]);
    node->setContentSize({4, 4});
    const int row = i / kPerRow;
    node->setPosition(Vec2(i % kPerRow, row) * 4);
  }
  // Needs one texture more than there are units, but lies wholly to the left of the window, so it
  // must not cost a draw call.
  sprite(scene(), picture({"W"}))->setPosition(-50, 0);
  frame();
  EXPECT_EQ(director().drawCalls(), 2);

  // Binding one texture at a time must give the same picture. The round with false comes last and
  // leaves the setting off.
  for (const bool oneAtATime : {true, false}) {
    gl::setBindsOneTextureAtATime(oneAtATime);
    shoot();
    // Looks at the first sprite of each run of 50. The +2 is the middle of its square of 4, and
    // the colour follows from the same sum that chose its frame.
    for (int i = 0; i < kSprites; i += 50) {
      const Color3B kColors[] = {kRed, kGreen, kBlue};
      ASSERT_EQ(pixel(i % kPerRow * 4 + 2, i / kPerRow * 4 + 2),
                kColors[i / 50 % frames.size() % 3]);
    }
  }
}

TEST_F(DrawingTest, ASheetsFramesAreFoundByNameAndWhatIsMissingIsReported) {
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  // In a sheet y counts from the top, so this frame is the lower half of the picture, which is
  // painted green below.
  const ValueMap place{{"x", 0}, {"y", 10}, {"width", 20}, {"height", 10}};
  folder.Write("ui/sheet.plist", formatPropertyList({{"texture", "sheet.png"},
                                                     {"frames", ValueMap{{"low.png", place}}}}));
  folder.Write("broken.png", "not a picture");
  Image pixels(20, 20, kRed);
  // Fills 200 texels from the start of row 10, that is ten whole rows of 20, as rows follow one
  // another in memory.
  std::fill_n(&pixels.at(0, 10), 200, kGreen);
  ASSERT_TRUE(pixels.save(folder.Path() + "/ui/sheet.png"));

  // Three ways to miss: a frame that no sheet has, a file that is no picture, and a sheet that is
  // absent. Each is reported once, under the name that was asked for.
  EXPECT_EQ(pictures().frame("low.png"), nullptr);
  EXPECT_EQ(create<Sprite>("broken.png"), nullptr);
  EXPECT_FALSE(pictures().loadSheet("absent.plist"));
  EXPECT_THAT(misses_, testing::ElementsAre("low.png", "broken.png", "absent.plist"));

  // The sheet names its texture as sheet.png, which is found beside it in ui/.
  ASSERT_TRUE(pictures().loadSheet("ui/sheet.plist"));
  EXPECT_EQ(sprite(scene(), "low.png")->contentSize(), Size(20, 10));
  shoot();
  EXPECT_EQ(pixel(19, 9), kGreen);

  // The cache outlives the window, and serves the next one.
  window_.reset();
  SetUp();
  director().replaceScene(create<Scene>());
  frame();
  sprite(scene(), "ui/sheet.png");
  shoot();
  // The upper half of the whole sheet is red, and y = 15 lies in it.
  EXPECT_EQ(pixel(5, 15), kRed);
}

TEST_F(DrawingTest, APictureThatCannotBeReadWhenFirstDrawnIsReported) {
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  // A whole header, and nothing of the picture after it; and a picture gone before it is drawn.
  folder.Write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24));
  ASSERT_TRUE(Image(10, 10, kRed).save(folder.Path() + "/gone.png"));
  // The header gives the size, which is all that making the sprite needs. The pixels are read at
  // the first draw, so until then nothing is reported.
  sprite(scene(), "cut.png");
  sprite(scene(), "gone.png")->setPosition(10, 0);
  ASSERT_EQ(std::remove((folder.Path() + "/gone.png").c_str()), 0);
  EXPECT_TRUE(misses_.empty());
  shoot();
  // The report gives the full path of the file, and the order of the two does not matter.
  EXPECT_THAT(misses_, testing::UnorderedElementsAre(folder.Path() + "/cut.png",
                                                     folder.Path() + "/gone.png"));
}

TEST_F(DrawingTest, APictureThatCannotBeReadIsReportedAndTriedAgainAtALaterDraw) {
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  const std::string path = folder.Path() + "/late.png";
  // The whole picture waits under another name until the cut one has been drawn.
  ASSERT_TRUE(Image(10, 10, kRed).save(path + ".whole"));
  folder.Write("late.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x0a\0\0\0\x0a", 24));
  sprite(scene(), "late.png");
  shoot();
  EXPECT_EQ(pixel(5, 5), kBlack);
  // The rename puts the whole file in place of the cut one in a single step, so no draw finds it
  // half written.
  ASSERT_EQ(std::rename((path + ".whole").c_str(), path.c_str()), 0);
  // A failed read is not tried again at every draw, so it may take several shots. A hundred is the
  // limit, after which the check below fails.
  for (int i = 0; i < 100 && pixel(5, 5) != kRed; ++i) shoot();
  EXPECT_EQ(pixel(5, 5), kRed) << "read once it can be";
  // One report, though the failed picture may have been drawn many times.
  EXPECT_THAT(misses_, testing::ElementsAre(path));
}

TEST_F(DrawingTest, APictureFromAFolderThatChangesKeepsThePixelsItWasReadWith) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/head.png";
  ASSERT_TRUE(Image(10, 10, kRed).save(path));
  // Asked for by its full path, in a folder that was not made a search path.
  Sprite* head = sprite(scene(), path);
  shoot();
  // From here on a second read would fail and be reported.
  ASSERT_EQ(std::remove(path.c_str()), 0);
  // A new scene that does not show it lets go of what it can read again.
  const RefPtr<Node> kept(head);
  director().replaceScene(create<Scene>());
  frame();
  shoot();
  // Red without a miss means that the pixels were held all the while and not read again.
  scene().addChild(head);
  shoot();
  EXPECT_EQ(pixel(5, 5), kRed);
  EXPECT_TRUE(misses_.empty());
}

/// The levels of a texture that GL has room for.
int levelsInGl(Texture& texture) {
  texture.bind();
  int levels = 0;
  // Asks for the width of each level until one has none: widths of 64, 32 and 0 count as 2. The
  // limit lies beyond the most levels expected, so a surplus one would still be counted.
  for (GLint width = 1; levels <= Texture::kMostMipmaps + 1 && width > 0; ++levels) {
    glGetTexLevelParameteriv(GL_TEXTURE_2D, levels, GL_TEXTURE_WIDTH, &width);
    if (width == 0) break;
  }
  return levels;
}

TEST_F(DrawingTest, APictureHasRoomForTheSmallerCopiesThatItsDrawsCanSampleAlone) {
  // Each case has a file of its own, because the draws of one case would otherwise add copies to
  // the texture of another.
  const auto named = [](float scale, float degrees) {
    return "drawn-" + std::to_string(scale) + "-" + std::to_string(degrees) + ".png";
  };
  if (!gl::hasMipmaps()) return;
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  // Upright, a copy is sampled below two thirds of the size and the next below a third; a turned
  // picture is taken for smaller.
  const struct {
    float scale;
    float degrees;
    int copies;
  } kCases[] = {{1, 0, 0},  {0.75f, 0, 0},  {0.6f, 0, 1},  {0.5f, 0, 1}, {0.3f, 0, 2},
                {2, 30, 0}, {0.75f, 30, 1}, {0.5f, 30, 1}, {0.4f, 30, 2}};
  for (const auto& drawn : kCases) {
    const std::string file = named(drawn.scale, drawn.degrees);
    ASSERT_TRUE(Image(64, 64, kRed).save(folder.Path() + "/" + file));
    Sprite* picture = sprite(scene(), file);
    picture->setScale(drawn.scale);
    picture->setRotation(drawn.degrees);
  }
  shoot();
  // A texel takes four bytes and each copy has a quarter of the texels before it: 16384 bytes
  // alone, 20480 with one copy and 21504 with two.
  constexpr size_t kLevel = 64 * 64 * 4;
  constexpr size_t kBytes[] = {kLevel, kLevel + kLevel / 4, kLevel + kLevel / 4 + kLevel / 16};
  for (const auto& drawn : kCases) {
    Texture& texture = *pictures().texture(named(drawn.scale, drawn.degrees));
    // The full size is a level too, hence the 1. At 0.4 a picture turned by 30 degrees has two
    // copies, though upright that scale is still above a third.
    EXPECT_EQ(levelsInGl(texture), 1 + drawn.copies) << drawn.scale << " " << drawn.degrees;
    EXPECT_EQ(texture.uploadedBytes(), kBytes[drawn.copies]) << drawn.scale << " " << drawn.degrees;
  }
}

TEST_F(DrawingTest, APictureWithFewerCopiesOrCopiesMadeLaterDrawsAsOneWithAllMadeAtOnce) {
  if (!gl::hasMipmaps()) return;
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  // Stripes and squares, which each level shows blended otherwise.
  Image pattern(64, 64, kRed);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Even rows are blue in every other block of four columns, and odd rows in the blocks
      // between.
      if ((y % 2 == 0) != (x / 4 % 2 == 0)) pattern.at(x, y) = kBlue;
    }
  }
  for (const char* file : {"grown.png", "at-once.png"}) {
    ASSERT_TRUE(pattern.save(folder.Path() + "/" + file));
  }
  Sprite* grown = sprite(scene(), "grown.png");
  Sprite* atOnce = sprite(scene(), "at-once.png");
  atOnce->setPosition(100, 0);
  // The first draw decides how many copies are made: one for a half, two for a quarter.
  grown->setScale(0.5f);
  atOnce->setScale(0.25f);
  shoot();
  EXPECT_EQ(levelsInGl(*pictures().texture("grown.png")), 2);
  EXPECT_EQ(levelsInGl(*pictures().texture("at-once.png")), 3);
  // At a half with one copy and with two, then at a quarter, where the first gets its second.
  for (const float scale : {0.5f, 0.25f}) {
    // In the first round both are drawn at a half, so the second copy of the one must not change
    // what is seen. In the second round the other has to catch up.
    grown->setScale(scale);
    atOnce->setScale(scale);
    shoot();
    for (int y = 1; y < 64 * scale; y += 2) {
      for (int x = 1; x < 64 * scale; x += 2) {
        // The same picture stands 100 to the right, so the two are compared point by point.
        ASSERT_EQ(pixel(x, y), pixel(100 + x, y)) << scale << ": " << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(levelsInGl(*pictures().texture("grown.png")), 3);
}

TEST_F(DrawingTest, CoverageKeepsOneByteOfEachTexelInGLAndDrawsAsWhiteOfThatAlpha) {
  // Coverage of 0, a half and all, in columns of 10, and more pasted over the half later.
  Image coverage(30, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 30; ++x)
      coverage.at(x, y) = {255, 255, 255, uint8_t(x < 10 ? 0 : x < 20 ? 128 : 255)};
  }
  RefPtr<Texture> page = create<Texture>(Image(30, 10));
  // Set before anything is pasted or drawn, so the first upload already has one channel.
  page->setCoverageOnly();
  page->paste(coverage, 0, 0);
  patch(scene(), {0, 0, 200, 255}, {0, 0, 100, 20});
  Sprite* text = sprite(scene(), create<SpriteFrame>(page.get(), Rect{0, 0, 30, 10}, Size(30, 10)));
  text->setColor({255, 0, 0});
  shoot();
  EXPECT_THAT(pixel(5, 5), IsColor(0, 0, 200));
  // Coverage of 128 is about a half: 128 of the red tint, and 100 left of the background's 200.
  EXPECT_THAT(pixel(15, 5), IsColor(128, 0, 100));
  EXPECT_THAT(pixel(25, 5), IsColor(255, 0, 0));
  // This comes after the page has been drawn, so the change has to reach a texture that GL already
  // holds.
  page->paste(Image(10, 10, kWhite), 10, 0);
  shoot();
  EXPECT_THAT(pixel(15, 5), IsColor(255, 0, 0));
  if (gl::hasSwizzle()) {
    // One byte for each of the 300 texels, where four channels would take 1200.
    EXPECT_EQ(page->uploadedBytes(), 30u * 10);
    page->bind();
    GLint red = 0;
    GLint green = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(green, 0) << "one channel";
  }
}

TEST_F(DrawingTest, MipmapsThatASceneDoesNotNeedGoAndThePictureDrawsTheSame) {
  if (!gl::hasMipmaps()) return;
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  const Image stripes = striped();
  for (const char* file : {"sheet.png", "skin.png", "mask.png", "plain.png"}) {
    ASSERT_TRUE(stripes.save(folder.Path() + "/" + file));
  }
  constexpr size_t kLevel = 64 * 64 * 4;
  Texture* sheet = pictures().texture("sheet.png");
  // Drawn at sizes unknown beforehand, as a model's skin is: it keeps them.
  Texture* skin = pictures().texture("skin.png");
  // Asked for outright, so the copies are made although this picture is drawn at its full size.
  skin->needMipmaps();
  // A mask is sampled at whatever size it is drawn: it keeps them too.
  Texture* mask = pictures().texture("mask.png");
  sprite(scene(), "sheet.png")->setScale(0.5f);
  sprite(scene(), "skin.png")->setPosition(200, 0);
  sprite(scene(), "mask.png")->setScale(0.5f);
  shoot();
  // A half-size draw and the request above have both added copies beyond the full size.
  ASSERT_GT(sheet->uploadedBytes(), kLevel);
  ASSERT_GT(skin->uploadedBytes(), kLevel);
  ASSERT_GT(mask->uploadedBytes(), kLevel);

  // The next scene draws them at their size, and the sheet beside a copy that never had mipmaps.
  director().replaceScene(create<Scene>());
  frame();
  Sprite* again = sprite(scene(), "sheet.png");
  sprite(scene(), "skin.png")->setPosition(200, 0);
  sprite(scene(), "plain.png")->setPosition(100, 0);
  auto* clip = add<ClippingNode>(scene());
  clip->setPosition(300, 0);
  clip->setStencil(create<Sprite>("mask.png"));
  patch(*clip, kRed, {-50, -50, 100, 100});
  shoot();
  // The shot before this is the new scene's first drawing, and it shows which sizes are needed.
  // The copies are gone after this frame.
  frame();
  EXPECT_EQ(sheet->uploadedBytes(), kLevel);
  EXPECT_GT(skin->uploadedBytes(), kLevel);
  EXPECT_GT(mask->uploadedBytes(), kLevel);
  shoot();
  for (int y = 1; y < 64; y += 3) {
    // The neighbour at 100 never had copies, so equal pixels show that dropping them left the full
    // size intact.
    for (int x = 1; x < 64; x += 3) EXPECT_EQ(pixel(x, y), pixel(100 + x, y)) << x << ", " << y;
  }

  // Drawn smaller again, it has them again.
  again->setScale(0.5f);
  shoot();
  EXPECT_GT(sheet->uploadedBytes(), kLevel);
}

TEST_F(DrawingTest, MipmapsPutOffForAFirstFrameAreMadeLaterAndDrawAsIfMadeAtOnce) {
  // Without mipmaps there is nothing to put off.
  if (!gl::hasMipmaps()) return;
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  const Image stripes = striped();
  for (const char* file : {"later.png", "at-once.png"}) {
    ASSERT_TRUE(stripes.save(folder.Path() + "/" + file));
  }
  constexpr size_t kLevel = 64 * 64 * 4;
  // Has to be on before the first draw, which is when the copies would be made.
  Texture::deferMipmaps(true);
  sprite(scene(), "later.png")->setScale(0.5f);
  shoot();
  Texture* later = pictures().texture("later.png");
  // Half size would call for a copy, but only the full size has been uploaded so far.
  EXPECT_EQ(later->uploadedBytes(), kLevel);
  EXPECT_TRUE(Texture::owesMipmaps());
  Texture::deferMipmaps(false);
  // Ending the delay makes nothing by itself. The copies are still owed until something is drawn.
  EXPECT_TRUE(Texture::owesMipmaps()) << "until deferred again";

  sprite(scene(), "at-once.png")->setScale(0.5f);
  // The sprite just added is the last child. It moves aside so that both can be seen.
  scene().children().back()->setPosition(100, 0);
  shoot();
  // This draw has made up what was owed.
  EXPECT_GT(later->uploadedBytes(), kLevel);
  for (int y = 2; y < 30; y += 5) {
    for (int x = 2; x < 30; x += 5) {
      EXPECT_EQ(pixel(x, y), pixel(100 + x, y)) << x << ", " << y;
    }
  }
}

TEST_F(DrawingTest,
       ANewScenesFirstFrameLetsGoOfWhatItDoesNotDrawUnlessAskedForSinceItWasHandedOver) {
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  const ValueMap place{{"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}};
  // Each sheet has two frames on one texture, so a scene can keep the texture through a frame that
  // the scene before did not show.
  for (const char* sheet : {"held", "asked", "loose"}) {
    folder.Write(
        std::string(sheet) + ".plist",
        formatPropertyList({{"texture", std::string(sheet) + ".png"},
                            {"frames", ValueMap{{std::string(sheet) + "_a.png", place},
                                                {std::string(sheet) + "_b.png", place}}}}));
  }
  const char* const kFiles[] = {"held.png", "asked.png", "loose.png", "dropped.png", "hidden.png"};
  for (const char* file : kFiles) ASSERT_TRUE(Image(10, 10, kRed).save(folder.Path() + "/" + file));
  ASSERT_TRUE(pictures().loadSheet("held.plist") && pictures().loadSheet("asked.plist") &&
              pictures().loadSheet("loose.plist"));
  for (const char* frame : {"held_a.png", "asked_a.png", "loose_a.png", "dropped.png"}) {
    add<Sprite>(scene(), frame);
  }
  shoot();
  std::map<std::string, Texture*> textures;
  // Asking here is done in the old scene. The frame that follows puts it in the past, so it does
  // not protect these textures later.
  for (const char* file : kFiles) textures[file] = pictures().texture(file);
  // Asking for a picture counts in the frame in which it is asked.
  frame();
  const auto hasPixels = [&](const char* file) { return textures[file]->uploadedBytes() > 0; };
  ASSERT_TRUE(hasPixels("loose.png") && hasPixels("dropped.png"));

  // The next scene shows a frame of one sheet and holds a picture that it does not show yet, and
  // loads another sheet for later, as a table does.
  const RefPtr<Scene> next = create<Scene>();
  add<Sprite>(*next, "held_b.png");
  add<Sprite>(*next, "hidden.png")->setVisible(false);
  // The sheet is known already, but loading it again counts as asking, and its texture stays
  // though nothing shows it.
  ASSERT_TRUE(pictures().loadSheet("asked.plist"));
  director().replaceScene(next);
  frame();
  // The new scene is drawn here for the first time, which settles what it uses. The rest has gone
  // after the frame that follows.
  shoot();
  frame();
  EXPECT_TRUE(hasPixels("held.png") && hasPixels("asked.png"));
  // Neither GL nor the process's own memory holds any of it.
  EXPECT_EQ(textures["loose.png"]->uploadedBytes() + textures["loose.png"]->pixelBytes(), 0u);
  EXPECT_FALSE(hasPixels("dropped.png"));
  EXPECT_TRUE(pictures().findFrame("loose_b.png")) << "what went stays known";

  // The files turn blue under the same names, so the colour tells whether a picture was kept or
  // read again.
  for (const char* file : kFiles)
    ASSERT_TRUE(Image(10, 10, kBlue).save(folder.Path() + "/" + file));
  sprite(scene(), "held_a.png");
  sprite(scene(), "asked_b.png")->setPosition(10, 0);
  sprite(scene(), "loose_a.png")->setPosition(20, 0);
  shoot();
  // What stayed is drawn as it was read; what went is read anew.
  EXPECT_EQ(pixel(5, 5), kRed);
  // Shown by no scene since the change, but kept because its sheet was asked for.
  EXPECT_EQ(pixel(15, 5), kRed);
  EXPECT_EQ(pixel(25, 5), kBlue);
  EXPECT_TRUE(misses_.empty());
}

TEST_F(DrawingTest, AFrameAskedOfItsSheetComesFromItAndAnotherSheetWithTheNameMayGo) {
  const TemporaryFolder folder;
  files::addSearchPath(folder.Path());
  const ValueMap place{{"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}};
  // Both sheets have a head.png, in different colours, and one frame under a name of their own.
  for (const auto& [sheet, colour] : {std::pair("icons", kRed), std::pair("deck", kBlue)}) {
    const std::string name(sheet);
    folder.Write(
        name + ".plist",
        formatPropertyList({{"texture", name + ".png"},
                            {"frames", ValueMap{{"head.png", place}, {name + ".png", place}}}}));
    ASSERT_TRUE(Image(10, 10, colour).save(folder.Path() + "/" + name + ".png"));
  }
  // The lobby's icons, then a table's deck, which has the head too.
  ASSERT_TRUE(pictures().loadSheet("icons.plist") && pictures().loadSheet("deck.plist"));
  sprite(scene(), "head.png");
  shoot();
  EXPECT_EQ(pixel(5, 5), kBlue) << "the last sheet loaded has the name";
  Texture* deck = pictures().texture("deck.png");
  // Takes the question for the deck's texture out of the current frame, so that asking does not
  // keep it.
  frame();

  // Back in the lobby, whose head comes from its icons.
  const RefPtr<Scene> lobby = create<Scene>();
  // Named with its sheet, the head comes from the icons although the deck was loaded later. The
  // new scene therefore does not need the deck.
  sprite(*lobby, pictures().frame("icons.plist", "head.png"));
  director().replaceScene(lobby);
  frame();
  shoot();
  frame();
  EXPECT_EQ(pixel(5, 5), kRed);
  EXPECT_EQ(deck->uploadedBytes() + deck->pixelBytes(), 0u) << "the deck is let go";
  EXPECT_EQ(pictures().frame("absent.plist", "head.png"), nullptr);
  EXPECT_EQ(pictures().frame("icons.plist", "deck.png"), nullptr);
  // An unknown sheet is reported by the sheet's name, and a frame that a known sheet lacks by the
  // frame's.
  EXPECT_THAT(misses_, testing::ElementsAre("absent.plist", "deck.png"));
}

TEST_F(DrawingTest, ASavedSceneLoadsAgainAndAChangedFileIsReadAnew) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/share.jpg";
  // Both rounds save to the same path, so the second shows blue only if the changed file is read
  // again.
  for (const Color3B color : {kRed, kBlue}) {
    patch(scene(), color, {0, 320, 1136, 320});
    // Half the size of the scene each way, so the coloured upper half fills y from 160 to 320 of
    // the saved picture.
    RenderTexture target({568, 320});
    ASSERT_TRUE(target.render(scene()));
    ASSERT_TRUE(target.saveToFile(path));
    // A folder that does not exist is not made, and the save says that it failed.
    EXPECT_FALSE(target.saveToFile(folder.Path() + "/absent/share.jpg"));
    // A JPEG file starts with these two bytes.
    EXPECT_THAT(*files::read(path), testing::StartsWith("\xFF\xD8"));
    sprite(scene(), path);
    shoot();
    // JPEG does not keep colours exactly, so a small difference is allowed.
    EXPECT_THAT(pixel(100, 240), IsColor(color.r, color.g, color.b));
    EXPECT_THAT(pixel(100, 80), IsColor(0, 0, 0));
    // Without this the first round's patch and sprite would be part of the second picture.
    scene().removeAllChildren();
  }
}

TEST_F(DrawingTest, ParticlesFlyFadeAndTakeTheirNodeWithThem) {
  const TemporaryFolder folder;
  const std::string dot = folder.Path() + "/dot.png";
  ASSERT_TRUE(Image(4, 4, kWhite).save(dot));
  const ValueMap ring{{"picture", dot},
                      {"count", 200},
                      {"life", 2},
                      {"speed", 100},
                      {"startSize", 30},
                      {"endSize", 30},
                      {"startColor", "#ff0000ff"},
                      {"endColor", "#0000ffff"}};
  const std::string file =
      folder.Write("ring.plist", formatPropertyList({{"emitters", ValueVector{ring}}}));
  add<ParticleSystem>(scene(), file)->setPosition(300, 300);
  frame(1);
  shoot();
  // At a speed of 100 the ring is 100 from its middle after a second. That is half of its life of
  // 2 s, so the colour is halfway from red to blue.
  EXPECT_THAT(pixel(400, 300), IsColor(128, 0, 128));
  // The particles all start at once, so none is left in the middle.
  EXPECT_EQ(pixel(300, 300), kBlack);
  frame(1);
  // Their life ends at 2 s, and the node removes itself when they are gone.
  EXPECT_EQ(scene().childCount(), 0);
}

}  // namespace
}  // namespace engine
