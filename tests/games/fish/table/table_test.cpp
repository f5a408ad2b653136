/*
 * Plays the whole fish table through posted events and checks the nodes and bodies that result. A
 * test adds fish, shoots or posts a game event, then steps the pond, and only after that looks at
 * panels, bullets and nets. Seats count from 0 and panels from 1, so seat 2 is Panel_Player_3. A
 * shot becomes a bullet, a contact turns the bullet into a net, and a win turns a fish into coins
 * and a label.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/physics/physics_scene.h"
#include "tests/support/fish/pond.h"
#include "ui/by_name.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr int kMinnow = 0;
constexpr int kTurtle = 8;

// Two equal points make a path that goes nowhere, and 600 seconds outlast the tests that use it.
ByteList RestingAt(Vec2 point) { return Pond::Path({point, point}, 600); }

TEST(FishTable, ShowsOneFishForEachItemThatHasAPath) {
  Pond pond;
  // 5 s into a path of 10 s the fish is halfway, at x 300.
  const auto fish = Pond::AddFish(1, kMinnow, Pond::Path({{100, 300}, {500, 300}}, 10, 5));
  Pond::AddFish(2, kMinnow, Pond::Path({}, 0));
  // Fish 1 is announced a second time and must not be shown twice; fish 2 has no points and is not
  // shown at all.
  PostMainEvent(MainEvent::ElementCreated, int32_t{1});
  pond.Step();
  ASSERT_EQ(pond.FishCount(), 1);
  EXPECT_EQ(pond.Get("Panel_TargetO/[0]").position(), Vec2(300, 300));

  fish->SetItems(Pond::Path({{700, 100}, {700, 500}}, 10, 5));
  pond.Step(2);
  EXPECT_EQ(pond.Get("Panel_TargetO/[0]").position(), Vec2(700, 300));

  PostMainEvent(MainEvent::ElementRemoved, int32_t{1});
  pond.Step();
  EXPECT_EQ(pond.FishCount(), 0);
  EXPECT_EQ(pond.table().GetPery(1), nullptr);
}

TEST(FishTable, TurnsTheAimOfAPlayerAcrossTheTable) {
  Pond pond(1);
  Pond::Shoot(3, 7, {200, 100});
  pond.Step();
  const Node& bullet = *pond.table().GetBullet(7)->GetObj();
  const Vec2 start = bullet.position();
  EXPECT_LT(start.distanceTo({386, 594}), 0.01f);
  // The seat across is drawn turned half round, so its weapon's own rotation is 180 away from the
  // bullet's, which is measured on the table.
  EXPECT_FLOAT_EQ(pond.Get("Panel_Player_4/Weapon").rotation(), bullet.rotation() + 180);

  // The aim of 200, 100 seen from the other side: 1136 - 200 = 936 and 640 - 100 = 540.
  const Vec2 target{936, 540};
  // Takes a point on the cannon's axis as far out as the target is from the bullet's start. It
  // lands on the target if the cannon itself points there, not just the bullet.
  const Vec2 barrel =
      pond.Get("Panel_Player_4/Cannon").toWorld({60, 40 + start.distanceTo(target)});
  EXPECT_LT(barrel.distanceTo(target), 1);
  EXPECT_TRUE(pond.WaitUntil([&] { return bullet.position().distanceTo(target) < 6; }, 1));
  pond.Wait(1);
  EXPECT_EQ(pond.BulletCount(), 0);
}

TEST(FishTable, NoShotStaysInTheWater) {
  Pond pond;
  Pond::Shoot(0, 1, {386, 46});
  Pond::Shoot(0, 2, {386, 600});
  // The id 2 is used again while its first bullet is flying. With an aim that is not a number and
  // a message that ends after one coordinate, the five posts leave two bullets.
  Pond::Shoot(0, 2, {900, 600});
  Pond::Shoot(0, 3, {std::numeric_limits<float>::quiet_NaN(), 0});
  PostMainEvent(MainEvent::Fire, Pond::PlayerAt(0), int32_t{4}, 1.0f);
  pond.Step();
  EXPECT_EQ(pond.BulletCount(), 2);
  pond.Wait(2);
  EXPECT_EQ(pond.BulletCount(), 0);
}

TEST(FishTable, OnlyOwnNetsHaveBodiesAndAnEmptyOneEndsWithItsPicture) {
  Pond pond;
  for (const int seat : {0, 1}) {
    // The seat number also serves as the bullet's id, so nets 0 and 1 belong to seats 0 and 1.
    Pond::Shoot(seat, seat, {568, 320});
    PostMainEvent(MainEvent::BulletContact, Pond::PlayerAt(seat), int32_t{seat});
  }
  pond.Step(2);
  EXPECT_EQ(pond.BulletCount(), 0);
  EXPECT_EQ(pond.FindAll("Panel_Other/Mesh").size(), 2u);
  // Both nets are shown, but the one of the player's own seat also has a body that can touch fish.
  EXPECT_NE(pond.table().GetBlow(0), nullptr);
  EXPECT_EQ(pond.table().GetBlow(1), nullptr);

  pond.Wait(1);
  EXPECT_EQ(pond.Get("Panel_Other").childCount(), 0);
  EXPECT_EQ(pond.table().GetBlow(0), nullptr);
}

TEST(FishTable, ABulletWhoseNetCannotBeMadeFliesOnToTheWall) {
  Pond pond;
  pond.AllowMiss("");
  Pond::AddFish(1, kTurtle, RestingAt({386, 300}));
  Pond::Shoot(0, 7, {386, 300});
  pond.Step();
  constexpr int kUnknownWeapon = 99;
  // The bullet exists only after the step above, so its weapon is swapped here, before it reaches
  // the fish.
  CBullet::Of(*pond.table().GetBullet(7)->GetObj())->SetItem(kUnknownWeapon);
  ASSERT_TRUE(pond.WaitUntil([&] { return !pond.table().GetBullet(7)->GetActive(); }));
  pond.Step(5);
  // The hit makes the bullet inactive, but with no net to replace it the node stays and flies on
  // until the wall removes it.
  EXPECT_EQ(pond.BulletCount(), 1);
  pond.Wait(1);
  EXPECT_EQ(pond.BulletCount(), 0);
}

TEST(FishTable, CoinsFollowThePreysLeastGoldAndACatchWithoutGoldShowsNothing) {
  Pond pond;
  Pond::AddFish(1, kTurtle, RestingAt({300, 300}))->SetFlag(6);
  Pond::AddFish(2, kTurtle, RestingAt({600, 300}));
  const int32_t notSpecial = 0;
  // After the player and the flag come pairs of fish id and gold: fish 1 with none, 55 which is
  // not on the table, and 2 with 1200. Fish 1 and 2 both leave, but only the last pair brings a
  // label and coins.
  PostMainEvent(MainEvent::WinGold, Pond::PlayerAt(2), notSpecial, int32_t{1}, int64_t{0},
                int32_t{55}, int64_t{9}, int32_t{2}, int64_t{1200});
  pond.Step();
  EXPECT_EQ(pond.FishCount(), 0);
  EXPECT_EQ(pond.TextOf("AtlasLabel_Gold"), "1200");
  EXPECT_EQ(pond.Get("Panel_Other").childCount(), 1 + 4) << "a label, and 30 / 10 + 1 coins";

  // The moment is chosen close to the coins' arrival: they must be within 30 units of the purse
  // now and gone 0.2 s later.
  pond.Wait(2.28f);
  const Vec2 purse = pond.Get("Panel_Player_3/Text_Coin").toWorld({});
  EXPECT_LT(pond.Get("Panel_Other/[0]").position().distanceTo(purse), 30);
  pond.Wait(0.2f);
  EXPECT_EQ(pond.Get("Panel_Other").childCount(), 0);
}

TEST(FishTable, CrownsTheFirstBestScoreAndHidesASeatThatIsLeft) {
  Pond pond;
  const auto crowned = [&pond] {
    std::vector<int> places;
    for (int place = 1; place <= 4; ++place) {
      if (pond.IsShown(Numbered("Panel_Player_", place, "/Image_HeadBg"))) places.push_back(place);
    }
    return places;
  };
  FindAtSeat<CPlayerElement>(0)->SetMatchScore(10);
  pond.Step();
  EXPECT_EQ(crowned(), std::vector{1});
  FindAtSeat<CPlayerElement>(3)->SetMatchScore(30);
  FindAtSeat<CPlayerElement>(2)->SetMatchScore(30);
  pond.Step();
  // Seats 2 and 3 tie at 30. The lower seat gets the crown although the other scored first, so the
  // order is by seat and not by time.
  EXPECT_EQ(crowned(), std::vector{3});

  FindAtSeat<CPlayerElement>(1)->SetPos(kNoSeat);
  const Ref<CPlayerElement> newcomer = CPlayerElement::CreateInstance();
  newcomer->SetID(200);
  CElementManage::CreateInstance()->PushElement(newcomer);
  newcomer->SetPos(1);
  pond.Step();
  // Seat 1 is left and taken again before the table steps, and its panel still ends up hidden,
  // while the neighbour's stays.
  EXPECT_FALSE(pond.IsShown("Panel_Player_2"));
  EXPECT_TRUE(pond.IsShown("Panel_Player_1"));
}

TEST(FishTable, ShowsADownloadedHeadUnlessItsPathIsTooLong) {
  Pond pond;
  const auto announce = [&pond](const std::string& path) {
    PostMainEvent(MainEvent::HeadReady, int32_t{1}, Pond::PlayerAt(2), int32_t{2}, SizedText{path});
    pond.Step();
    return pond.Get("Panel_Player_3/Image_Head").childCount();
  };
  EXPECT_EQ(announce(std::string(2000, 'x')), 0);
  EXPECT_EQ(announce("theme/portrait_3.png"), 1);
}

TEST(FishTable, LeavingFreesEveryNodeAndRecord) {
  Pond pond;
  Pond::AddFish(1, kTurtle, RestingAt({900, 300}));
  Pond::Shoot(0, 7, {386, 600});
  Pond::Shoot(0, 8, {386, 600});
  PostMainEvent(MainEvent::BulletContact, Pond::PlayerAt(0), int32_t{8});
  pond.Step(2);
  // The 3 are the fish, the flying bullet and the net, whose records are held below.
  EXPECT_EQ(dynamic_cast<engine::PhysicsScene&>(*pond.table().scene()).bodyCount(), 4 + 3);
  const Ref<CBodyData> fish = pond.table().GetPery(1);
  const Ref<CBodyData> net = pond.table().GetBlow(8);
  const Ref<CBullet> bullet = CBullet::Of(*pond.table().GetBullet(7)->GetObj());

  pond.Show(engine::create<engine::Scene>());
  // The new scene is the one node left, so none of the table's nodes survived it.
  EXPECT_EQ(Node::liveCount(), 1);
  for (IUnknownEx* record :
       std::initializer_list<IUnknownEx*>{fish.get(), net.get(), bullet.get()}) {
    // Release returns the count that remains. A result of 1 means the local reference is the last
    // holder; a record still kept elsewhere would give more.
    record->AddRef();
    EXPECT_EQ(record->Release(), 1);
  }
}

}  // namespace
