// Models from their descriptions, as the engine reads and plays them.

#include <gmock/gmock.h>

#include <functional>

#include "engine/io/files.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/three_d/sprite_3d.h"
#include "tests/support/screen.h"
#include "tests/tools/resources/workshop.h"

namespace {

using engine::Model;
using testing::HasSubstr;

/// A red bar with a blue fin on each side, which alone move: out by 90 degrees at frame 10.
constexpr char kPaddler[] = R"(<models>
  <model name="paddler" size="240 240" scale=".5" frames="40" grid="10">
    <bones at="80,0 -80,0"/>
    <part pair="1" solid="0">
      <bones at="0,-20 0,-40" swing="90"/>
      <rect x="-10" y="-100" width="20" height="80" fill="#00f"/>
    </part>
    <part height="20"><rect x="-60" y="-20" width="160" height="40" fill="#f00"/></part>
  </model>
  <cube name="cube.c3t"/>
</models>)";

// Compiles the paddler and the cube for each test and lets the engine find them by bare name. The
// members are built in the order declared, so the screen exists before the workshop and outlives
// it.
class ModelsTest : public testing::Test {
 protected:
  ModelsTest() {
    workshop_.Write("models/paddler.xml", kPaddler);
    workshop_.Build();
    // The search path is the output folder, so the engine reads the compiled models and not their
    // descriptions.
    engine::files::addSearchPath(workshop_.PathOf(""));
  }

  // Looks at the blue channel alone, which is enough to tell a fin (#00f) from the bar (#f00).
  bool IsBlue(float x, float y) { return screen_.PixelAt({x, y}).b > 200; }

  Screen screen_;
  Workshop workshop_;
};

TEST_F(ModelsTest, ARangeOfFramesSwingsAPairOfFinsAlike) {
  auto* sprite = engine::create<engine::Sprite3D>("paddler.glb");
  ASSERT_TRUE(sprite && sprite->model().hasAnimation());
  sprite->setPosition(568, 320);
  // Together with the model's own scale of .5 this makes one unit of the description one pixel, so
  // offsets from (568, 320) can be read off the source.
  sprite->setScale(2);
  screen_.Show(sprite);
  // The bar reaches from -60 to 100: 90 to the right of the centre is red, 90 to the left is
  // empty.
  EXPECT_GT(screen_.PixelAt({658, 320}).r, 200) << "the head points right";
  EXPECT_EQ(screen_.PixelAt({478, 320}).r, 0);
  // At rest the fins reach from 20 to 100 on either side of the centre line, so 90 above and below
  // is blue.
  EXPECT_TRUE(IsBlue(568, 410) && IsBlue(568, 230));

  sprite->runAction(engine::act::playFrames(4, 10));
  screen_.Step();
  // The first step shows the range's first frame; poses run at 30 frames a second.
  EXPECT_FLOAT_EQ(sprite->poseTime(), 4.f / 30);
  // Six frames take 0.2 s, so this waits well past the end, where the last pose must stay.
  screen_.Wait(0.5f);
  EXPECT_FLOAT_EQ(sprite->poseTime(), 10.f / 30);
  EXPECT_FALSE(IsBlue(568, 410) || IsBlue(568, 230));
  // Swung by 90 degrees, the fins lie along the bar and reach past its end at -60; the points are
  // 70 back and 24 to each side, clear of the red.
  EXPECT_TRUE(IsBlue(498, 344) && IsBlue(498, 296)) << "both fins lie back";
}

TEST_F(ModelsTest, TheCollisionMeshCoversTheSolidPartsAlone) {
  const Model* box = Model::load("paddler_box.glb");
  ASSERT_TRUE(box);
  const engine::Box3D bounds = box->mesh().bounds();
  // The bar alone, halved: -60 to 100 becomes -30 to 50, and 20 to each side becomes 10. The fins,
  // marked solid="0", would have widened this to 50.
  EXPECT_LT(bounds.lowest.xy().distanceTo({-30, -10}), 2);
  EXPECT_LT(bounds.highest.xy().distanceTo({50, 10}), 2);
  EXPECT_FALSE(box->hasAnimation());
  // Counts corners: 12 triangles of 3.
  EXPECT_EQ(Model::load("cube.c3t")->mesh().triangles().size(), 36U);
}

TEST_F(ModelsTest, AModelThatNoNodeHoldsGoesOnceTheNextSceneIsShownUnlessAskedForSince) {
  // Once a scene has drawn its first frame, what it does not hold goes: what earlier ones read.
  const auto showNext = [this](engine::Scene* scene, const std::function<void()>& handedOver) {
    engine::director().replaceScene(scene);
    // Runs between the handing over and the first frame, so what it loads counts as asked for by
    // the new scene.
    handedOver();
    screen_.Step();
    screen_.Capture();
    screen_.Step();
  };
  showNext(engine::create<engine::Scene>(), [] {});
  // The sprite has no parent yet, so this reference is what keeps it, and with it the model,
  // through the step below.
  engine::RefPtr<engine::Sprite3D> held = engine::create<engine::Sprite3D>("paddler.glb");
  ASSERT_TRUE(held);
  const size_t paddler = held->model().mesh().bytes();
  const size_t box = Model::load("paddler_box.glb")->mesh().bytes();
  ASSERT_TRUE(Model::load("cube.c3t"));
  // The cube was loaded before, and asking again gives the same model, so its bytes count once.
  EXPECT_EQ(Model::loadedBytes(), paddler + box + Model::load("cube.c3t")->mesh().bytes());

  screen_.Step();
  engine::Scene* next = engine::create<engine::Scene>();
  next->addChild(held);
  // Asked for after the scene was handed over: what the next scene loads for later.
  showNext(next, [] { Model::load("paddler_box.glb"); });
  // The paddler stays because a node of the scene holds it, the box because it was loaded after
  // the scene was handed over.
  EXPECT_EQ(Model::loadedBytes(), paddler + box) << "the cube goes";

  // Without this the sprite would outlive its scene and still hold the paddler. The box goes too,
  // as nothing has asked for it since.
  held = nullptr;
  showNext(engine::create<engine::Scene>(), [] {});
  EXPECT_EQ(Model::loadedBytes(), 0U);
  const Model* again = Model::load("cube.c3t");
  ASSERT_TRUE(again) << "a model let go of is read again";
  EXPECT_EQ(again->mesh().triangles().size(), 36U);
}

TEST_F(ModelsTest, AMissingOrDamagedFileIsNoModel) {
  EXPECT_FALSE(engine::create<engine::Sprite3D>("absent.glb"));
  EXPECT_THAT(screen_.TakeMisses(), testing::ElementsAre("file absent.glb"));

  const std::string cube = workshop_.Read("cube.c3t");
  const auto with = [&cube](const std::string& from, const std::string& to) {
    // Works on a copy, so each variant has one fault. The new text is as long as the old, which
    // leaves the lengths and offsets elsewhere in the file right.
    return std::string(cube).replace(cube.find(from), from.size(), to);
  };
  for (const std::string& bytes :
       {std::string("no model"), cube.substr(0, cube.size() / 2),
        with(R"("count":8)", R"("count":4)"), with(R"("count":36)", R"("count":99)"),
        with("POSITION", "POSITIOM")}) {
    EXPECT_FALSE(Model::load(screen_.DataFolder().Write("damaged.glb", bytes)));
  }
}

TEST_F(ModelsTest, AFaultyDescriptionIsRefusedWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<part><circle r="20"/></part>)", "a model needs <bones>"},
      {R"(<bones at="1,1 1,1"/>)", "two or more different points"},
      {R"(<bones at="0,0 9,0" swing="much"/>)", "\"much\" is no number"},
      {R"(<bones at="0,0 9,0"/><part/>)", "a part draws nothing"},
      {R"(<bones at="0,0 9,0"/><part solid="0"><circle r="20"/></part>)", "nothing solid"},
  };
  for (const auto& [content, complaint] : cases) {
    // The same file is overwritten for each case while the fixture's paddler.xml stays valid, so
    // the complaint can only come from here. The model starts on the second line.
    workshop_.Write("models/bad.xml",
                    "<models>\n<model name='bad' size='60 60'>" + content + "</model></models>");
    EXPECT_THAT(workshop_.Complaint(),
                testing::AllOf(HasSubstr("models/bad.xml:2"), HasSubstr(complaint)));
  }
}

}  // namespace
