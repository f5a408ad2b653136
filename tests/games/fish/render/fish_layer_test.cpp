/*
 * Draws fish models through the scene graph and checks the outcome in pixels, GL state and draw
 * call counts. The fixture puts a water rectangle at z -2 and a fish layer at 0 under one root;
 * tests add fish to the layer, or a preview beside it, then step or capture the screen. Probes at
 * z -1 and 1 bracket the layer, so one sets GL state before it and the other reads what it leaves.
 * Picture tests capture, change something and capture again. Tests that alter the clock or
 * engine-wide settings put them back at their end.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/io/clock.h"
#include "engine/render/color_rect.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/three_d/depth_state.h"
#include "engine/three_d/program.h"
#include "games/fish/render/effect_3d_model.h"
#include "games/fish/render/effect_fish.h"
#include "games/fish/render/effect_sprite_3d.h"
#include "games/fish/render/fire_layer.h"
#include "games/fish/rules/rule_file.h"
#include "tests/support/screen.h"

namespace {

using engine::Color4B;
using engine::DepthState;
using engine::Vec2;

// Red is low here, so a fish stands out from the water in the red channel, the one that
// Differences compares.
constexpr Color4B kWater{18, 110, 160, 255};
constexpr char kClownfish[] = "model/shallow/clownfish.glb";
constexpr char kShark[] = "model/deep/shark.glb";

/// Runs GL calls in its turn among the nodes.
class Probe : public engine::Node {
 public:
  explicit Probe(std::function<void()> command) : command_(std::move(command)) {}

  void draw(engine::Renderer& renderer, const engine::Mat4&, bool) override {
    // The command is queued with the renderer, not run on the spot, so its GL calls take their
    // place among the commands of the nodes drawn before and after.
    renderer.addCommand(command_, 0);
  }

 private:
  std::function<void()> command_;
};

class FishLayerTest : public testing::Test {
 protected:
  FishLayerTest() {
    // At z -2 the water leaves room at -1 for a probe that runs after it and before the fish
    // layer.
    root_->addChild(engine::create<engine::ColorRect>(kWater, root_->contentSize()), -2);
    root_->addChild(layer_);
    screen_.Show(root_);
  }

  EffectSprite3D& AddFish(std::string_view model, Vec2 place) {
    EffectSprite3D* fish = EffectSprite3D::create(model);
    // A gtest ASSERT returns from a void function and so cannot stand here, where a reference is
    // returned; the exception ends the test instead of using a null fish.
    if (!fish) throw std::runtime_error("no model " + std::string(model));
    fish->setEffect3D(EffectFish::create());
    fish->setPosition(place);
    layer_->addChild(fish);
    return *fish;
  }

  // The preview goes under the root, not into the layer. It shares z 0 with the layer but is added
  // later, so it is drawn after the layer's fish.
  EffectSprite3D& AddPreview(Vec2 place) {
    EffectSprite3D* fish = EffectSprite3D::create(kShark);
    fish->setEffect3D(Effect3DModel::create());
    fish->setPosition(place);
    root_->addChild(fish);
    return *fish;
  }

  /// How many pixels within 60 units of a place are plainly different in the two pictures.
  static int Differences(const engine::Image& a, const engine::Image& b, Vec2 place) {
    int count = 0;
    // Scene places count y from the bottom and image rows from the top, so the row is the height
    // minus y. In a picture 640 high, a place at y 300 is compared in rows 280 to 399. The square
    // is not clamped, so places need a margin of 60 on each side.
    for (int y = a.height() - place.y - 60; y < a.height() - place.y + 60; ++y) {
      for (int x = place.x - 60; x < place.x + 60; ++x)
        count += std::abs(a.at(x, y).r - b.at(x, y).r) > 60;
    }
    return count;
  }

  /// How many pixels differ at all in colour.
  static int Differing(const engine::Image& a, const engine::Image& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
      // Alpha is left out. The loops use the size of the first picture, so the second must be at
      // least as large.
      for (int x = 0; x < a.width(); ++x) count += a.at(x, y).rgb() != b.at(x, y).rgb();
    }
    return count;
  }

  // Declared first, so the screen is built before the nodes below are created.
  Screen screen_;
  engine::Node* root_ = engine::create<engine::Layer>();
  FireLayer* layer_ = FireLayer::create();
};

TEST_F(FishLayerTest, EveryPreyHasAModelOfItsSizeThatSwimsInALoopAndACollisionMeshWithinIt) {
  // One place for each prey in the rules. The check of the sizes below must come before the loop,
  // which indexes this array by prey.
  const Vec2 places[] = {{70, 560},  {190, 560}, {310, 560},  {440, 560}, {580, 560},
                         {730, 560}, {890, 560}, {1040, 560}, {130, 350}, {400, 350},
                         {800, 380}, {260, 120}, {780, 150}};
  const std::vector<_PREY>& preys = fish::FourSeatRules().preys;
  ASSERT_EQ(preys.size(), std::size(places));
  for (size_t i = 0; i < preys.size(); ++i) {
    const _PREY& prey = preys[i];
    SCOPED_TRACE(prey.name);
    EffectSprite3D& fish = AddFish(prey.name, places[i]);
    const engine::Box3D look = fish.model().mesh().bounds();

    const auto poseAt = [&fish](float frame) {
      fish.setPoseTime(frame / 30);
      // The palette is a view, so it is copied into a vector; the start pose has to survive the
      // later calls that set another pose on the same fish.
      const std::span<const float> palette = fish.matrixPalette();
      return std::vector(palette.begin(), palette.end());
    };
    const auto samePose = testing::Pointwise(testing::FloatNear(0.01f), poseAt(prey.move1.start));
    EXPECT_THAT(poseAt(prey.move1.end), samePose);
    // The last frame equals the first, which closes the loop, but the frame before it must differ.
    // Without this check a model that does not move would pass.
    EXPECT_THAT(poseAt(prey.move1.end - 1), testing::Not(samePose));

    const engine::Model* box = engine::Model::load(prey.box);
    ASSERT_TRUE(box);
    const engine::Box3D solid = box->mesh().bounds();
    EXPECT_GE(solid.lowest.x, look.lowest.x);
    EXPECT_LE(solid.highest.x, look.highest.x);
    // A thin tail, such as the ray's, is not solid.
    EXPECT_GT(solid.highest.x - solid.lowest.x, prey.size * 0.6f);
    // For a prey of size 100 the collision mesh must be wider than 60 and narrower than 110 along
    // x.
    EXPECT_LT(solid.highest.x - solid.lowest.x, prey.size * 1.1f);
    fish.runAction(engine::act::forever(engine::act::playFrames(prey.move1.start, prey.move1.end)));
  }
  screen_.Wait(0.2f);
  // One call for the water and one for each prey: 14 for the 13 places above.
  EXPECT_EQ(engine::director().drawCalls(), 1 + std::ssize(preys));
  screen_.Save("all-kinds");
}

TEST_F(FishLayerTest, FishAreDrawnByModelPathAndOnlyWhenInView) {
  EffectSprite3D& small = AddFish(kClownfish, {500, 300});
  screen_.Step();
  const Color4B orange = screen_.PixelAt({507, 300});
  ASSERT_GT(orange.r, orange.b + 100);

  EffectSprite3D& tall = AddFish(kShark, {480, 300});
  // The layer orders its children by model path, not by z: the path with "deep" sorts before the
  // one with "shallow", so the shark comes first in spite of its z of 10. The two clownfish share
  // a path and stay in the order they were added.
  tall.setZOrder(10);
  EffectSprite3D& away = AddFish(kClownfish, {-200, 300});
  screen_.Step();
  EXPECT_THAT(layer_->children(), testing::ElementsAre(&tall, &small, &away));
  EXPECT_NEAR(screen_.PixelAt({507, 300}).r, orange.r, 20)
      << "it passes over the shark, not through it";
  // Water, shark and the clownfish in view make three. The clownfish at x -200 is a child of the
  // layer but costs no call.
  EXPECT_EQ(engine::director().drawCalls(), 3);
}

TEST_F(FishLayerTest, FishOfOneModelShowThePoseOfTheFirstInEveryFrame) {
  EffectSprite3D& first = AddFish(kClownfish, {300, 300});
  EffectSprite3D& second = AddFish(kClownfish, {700, 300});
  const engine::Image before = screen_.Capture();

  // A pose set on the second fish has no visible effect, while one set on the first changes the
  // picture at the second's place, because fish of one model are drawn in the first one's pose.
  second.setPoseTime(0.5f);
  EXPECT_EQ(Differences(before, screen_.Capture(), {700, 300}), 0);
  first.setPoseTime(0.5f);
  EXPECT_GT(Differences(before, screen_.Capture(), {700, 300}), 100);
}

TEST_F(FishLayerTest, TheBatchAndAPreviewPutTheDepthStateBackAndLeaveCullingOff) {
  DepthState given;
  DepthState found;
  bool culls = false;
  GLint buffer = 0;
  root_->addChild(engine::create<Probe>([&] {
                    given.restore();
                    // Culling is switched on before the fish, so that finding it off afterwards
                    // shows that drawing them turned it off.
                    glEnable(GL_CULL_FACE);
                  }),
                  -1);
  root_->addChild(engine::create<Probe>([&] {
                    found = DepthState::current();
                    culls = glIsEnabled(GL_CULL_FACE);
                    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
                    EXPECT_EQ(glGetError(), GL_NO_ERROR);
                  }),
                  1);
  const auto expectRestored = [&] {
    // The probes capture by reference and read the state when the frame is drawn, so it must be
    // assigned before the capture. Neighbouring states differ, so a reading left over from the
    // state before cannot pass.
    for (const DepthState state :
         {DepthState{false, false, GL_LESS}, DepthState{true, false, GL_GEQUAL},
          DepthState{false, true, GL_LEQUAL}}) {
      given = state;
      screen_.Capture();
      EXPECT_EQ(found, given);
      EXPECT_FALSE(culls);
      EXPECT_EQ(buffer, 0);
    }
  };
  AddFish(kClownfish, {300, 300});
  expectRestored();

  layer_->removeAllChildren();
  screen_.Capture();
  EXPECT_TRUE(culls) << "an empty layer touches nothing";

  AddPreview({300, 300});
  expectRestored();
}

TEST_F(FishLayerTest, APreviewCoversTheTablesFishAndFadesWithItsSprite) {
  // A point 120 units right of the preview's centre, still on the shark's body; the check on red
  // below confirms that it is not water.
  const Vec2 nose{680, 300};
  EffectSprite3D& preview = AddPreview({560, 300});
  const Color4B full = screen_.PixelAt(nose);
  ASSERT_GT(full.r, kWater.r + 40);
  EffectSprite3D& under = AddFish(kClownfish, nose);
  EXPECT_EQ(screen_.PixelAt(nose), full);
  under.removeFromParent();

  preview.setOpacity(128);
  // An opacity of 128 is about half, so red should lie midway between shark and water. With a full
  // red of 120 that is (120 + 18) / 2 = 69, give or take 6. The clownfish must be gone by now, or
  // it would show through in place of the water.
  EXPECT_NEAR(screen_.PixelAt(nose).r, (full.r + kWater.r) / 2.0, 6);
}

TEST_F(FishLayerTest, TheWindowHasNoDepthAndItsFramesDrawFishWithDepthOnlyWhileThereAreFish) {
  screen_.Capture();
  engine::Director& director = engine::director();
  const auto windowDepthBits = [] {
    // Starts at -1 because a failed query leaves the variable alone, and a start of 0 would then
    // pass for a window without depth.
    GLint bits = -1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits;
  };
  EXPECT_EQ(windowDepthBits(), 0) << "the window holds colour alone";
  // What the window's frame buffer holds, top row first.
  const auto window = [&] {
    const engine::Rect view = director.viewport();
    engine::Image image(view.size.width, view.size.height);
    for (int y = 0; y < image.height(); ++y) {
      // GL counts rows from the bottom, so image row 0 is read from the top row of the view. Four
      // bytes a pixel go straight into the image, one row at a time, which turns the picture over
      // without a second buffer.
      glReadPixels(view.left(), view.bottom() + image.height() - 1 - y, image.width(), 1, GL_RGBA,
                   GL_UNSIGNED_BYTE, &image.at(0, y));
    }
    return image;
  };
  const auto drawn = [&] {
    // The redraw is requested first, since the callers require that runFrame reports a drawn frame
    // even when the scene has not changed since the capture.
    director.requestRedraw();
    return director.runFrame(Screen::kFrameSeconds, engine::Raster::Draw);
  };
  for (const bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow ? "the window keeps the frame" : "over the kept frame");
    director.setWindowKeepsFrame(inWindow);
    // A clownfish that passes in front of the shark drawn before it.
    AddFish(kShark, {480, 300});
    AddFish(kClownfish, {500, 300});
    const engine::Image whole = screen_.Capture();
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(director.holdsDepthBuffer());
    EXPECT_EQ(Differing(window(), whole), 0);
    EXPECT_EQ(windowDepthBits(), 0);

    layer_->removeAllChildren();
    // One frame without fish is enough for the director to give up its depth buffer.
    ASSERT_TRUE(drawn());
    EXPECT_FALSE(director.holdsDepthBuffer()) << "let go once no model is drawn";
    EXPECT_EQ(Differing(window(), screen_.Capture()), 0);
  }
  // Returns the director to the setting of the first pass, so the second pass does not leak into
  // later tests.
  director.setWindowKeepsFrame(false);
}

TEST_F(FishLayerTest, ASeaSentToTheGlInPartsThatItIsWaitedForDrawsAsOneSentWhole) {
  // Every kind, twice, overlapping: far more triangles than a software GL is left to keep.
  int triangles = 0;
  for (const _PREY& prey : fish::FourSeatRules().preys) {
    for (const float x : {300.0f, 340.0f}) {
      // The running total doubles as a spread: with 1250 triangles so far, 1250 % 500 moves the
      // next fish 250 to the right. Centres thus stay between x 300 and 839 and the fish overlap,
      // so a mistake in depth between two parts would change pixels.
      triangles += AddFish(prey.name, {x + triangles % 500, 320}).model().mesh().indexCount() / 3;
    }
  }
  ASSERT_GT(triangles, 10000);
  // The setting depends on the GL in use, so it is remembered and put back. In between, the same
  // scene is drawn once with it off, sent whole, and once with it on, sent in parts.
  const bool software = engine::gl::keepsSentTriangles();
  engine::gl::setKeepsSentTriangles(false);
  const engine::Image whole = screen_.Capture();
  engine::gl::setKeepsSentTriangles(true);
  EXPECT_EQ(Differing(screen_.Capture(), whole), 0);
  engine::gl::setKeepsSentTriangles(software);
}

TEST_F(FishLayerTest, EffectsDrawTheSameAfterTheRendererIsRecreated) {
  AddFish(kClownfish, {300, 300});
  AddPreview({700, 300});
  const engine::Image before = screen_.Capture();
  engine::director().events().emit(engine::kRendererRecreatedEvent);
  const engine::Image after = screen_.Capture();
  for (const Vec2 place : {Vec2{300, 300}, Vec2{700, 300}}) {
    // Two pictures of bare water would also show no differences, so the fish must be seen to be
    // there.
    EXPECT_NE(screen_.PixelAt(place), kWater);
    EXPECT_EQ(Differences(before, after, place), 0);
  }
}

TEST_F(FishLayerTest, TheFishProgramGoesOnceNoFishHasBeenDrawnForAWhileAndDrawsAlikeAgain) {
  // With the clock frozen, time moves by the steps below and not by how long the captures take.
  engine::Clock::freeze();
  // Looked up by the key and shader files of the fish effect, so this is the cached program whose
  // linking the test watches.
  engine::Program& program = engine::Program::cached(
      EffectFish::_keyInGLProgramCache, EffectFish::_vertShaderFile, EffectFish::_fragShaderFile);
  EffectSprite3D* fish = &AddFish(kClownfish, {300, 300});
  const engine::Image before = screen_.Capture();
  EXPECT_TRUE(program.isLinked());

  fish->removeFromParent();
  // The two steps add up to exactly 1000 seconds. If programs were kept for 60, they would be 30
  // and 970. The first stays inside the keeping time, and the second goes past it while bringing
  // the light back to the phase of the first picture. The captures between them give the engine
  // frames in which to drop the program.
  engine::Clock::step(engine::gl::kProgramKeptUnusedSeconds / 2);
  screen_.Capture();
  EXPECT_TRUE(program.isLinked()) << "it is kept a while";
  // The light on the water moves in a period of 1000 seconds.
  engine::Clock::step(1000 - engine::gl::kProgramKeptUnusedSeconds / 2);
  screen_.Capture();
  EXPECT_FALSE(program.isLinked());

  AddFish(kClownfish, {300, 300});
  const engine::Image after = screen_.Capture();
  EXPECT_TRUE(program.isLinked());
  EXPECT_NE(screen_.PixelAt({300, 300}), kWater);
  EXPECT_EQ(Differences(before, after, {300, 300}), 0);
  // The clock is shared by the process and would stay frozen for the tests that follow.
  engine::Clock::resume();
}

}  // namespace
