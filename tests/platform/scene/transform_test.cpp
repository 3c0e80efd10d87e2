/*
 * Checks the geometry of the scene with numbers that can be worked out by hand: rotations,
 * transforms below a parent, rectangles on anchors, and rays against rectangles and boxes. The
 * tests build small trees of scene objects, set local values, and read back world positions, sizes
 * or hits. Many go both ways, from local to world and back, and several use the limiting cases of
 * a scale of 0 or a view straight up.
 */
#include "platform/scene/physics.h"
#include "tests/support/near.h"

namespace dravik {
namespace {

TEST(Rotation, FollowsTheLeftHandedConvention) {
  EXPECT_THAT(RotationFromEuler({0, 90, 0}) * kForward, IsNear(1, 0, 0));
  EXPECT_THAT(RotationFromEuler({90, 0, 0}) * kForward, IsNear(0, -1, 0));
  // The turn about z comes first: it takes up to -x, which the turn about y then takes to +z. In
  // the other order the result would be -x.
  EXPECT_THAT(RotationFromEuler({0, 90, 90}) * kUp, IsNear(0, 0, 1));
  for (const Vector3& angles : {Vector3(10, 200, 350), Vector3(300, 0, 90), Vector3(90, 30, 0)}) {
    EXPECT_THAT(EulerFromRotation(RotationFromEuler(angles)), IsNear(angles.x, angles.y, angles.z));
  }
  EXPECT_THAT(EulerFromRotation(LookRotation({1, 0, 1})), IsNear(0, 45, 0));
  // The direction is parallel to the usual up vector, which leaves the roll open; forward must
  // still come out right.
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(0, 1, 0));
}

TEST(Transform, FollowsItsAncestorsAndKeepsWhatReparentingAsks) {
  const auto parent = SceneObject::Create("parent")->transform();
  const auto child = SceneObject::Create("child", parent->sceneObject())->transform();
  child->SetLocalPosition({0, 0, 1});
  const uint32_t version = child->Version();
  // The scale is already 1, so the call changes nothing, and the child's version must not move.
  parent->SetLocalScale(Vector3(1));
  EXPECT_EQ(child->Version(), version);

  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vector3(2));
  // The child's offset of 1 along z is doubled and turned to +x: 10 + 2 = 12. The way back takes
  // (2, 2, 0) from the child to (0, 1, 1).
  EXPECT_THAT(child->Position(), IsNear(12, 0, 0));
  EXPECT_THAT(child->PointToLocal({14, 2, 0}), IsNear(0, 1, 1));

  child->SetParent(nullptr, Keep::kWorld);
  EXPECT_THAT(child->LocalPosition(), IsNear(12, 0, 0));
  EXPECT_THAT(child->LocalScale(), IsNear(2, 2, 2));
  EXPECT_THAT(child->Forward(), IsNear(1, 0, 0));
  child->SetParent(parent, Keep::kLocal);
  // The local position of 12 is kept and now read below the parent: doubled to 24 and turned from
  // x to -z, from the parent's x of 10.
  EXPECT_THAT(child->Position(), IsNear(10, 0, -24));
}

struct SizeWatcher : Component {
  void OnSizeChanged() override { ++changes; }
  int changes = 0;
};

TEST(RectTransform, HangsOnItsAnchors) {
  const auto parent = SceneObject::Create("parent");
  const auto bar = SceneObject::CreateRect("bar", parent)->rectTransform();
  bar->SetAnchorMin({0, 1});
  bar->SetAnchorMax({1, 1});
  bar->SetOffsetMin({10, -30});
  bar->SetOffsetMax({-20, 0});
  const auto watcher = bar->AddComponent<SizeWatcher>();

  // The parent gets its rectangle, of 100 x 100, only now.
  const auto outer = parent->AddComponent<RectTransform>();
  // The rectangle's transform takes the place of the plain one, so there is still one component.
  EXPECT_EQ(parent->Components().size(), 1);
  // Both anchors lie on the parent's top edge, the full width apart: 100 - 10 - 20 = 70 wide, and
  // 30 high from the offsets alone.
  EXPECT_EQ(bar->Size(), Vector2(70, 30));
  outer->SetSizeDelta({200, 400});
  // The parent now reaches from -100 to 100 and from -200 to 200, so the lower left corner is at
  // -100 + 10 and 200 - 30.
  EXPECT_THAT(bar->WorldCorners()[0], IsNear(-90, 170, 0));
  EXPECT_THAT(bar->WorldCorners()[2], IsNear(80, 200, 0));

  outer->SetSizeDelta({200, 600});
  bar->SetLocalPosition({0, 0, 5});
  EXPECT_EQ(bar->AnchoredPosition3D(), Vector3(0, -300, 5));
  // The changes are the parent's new rectangle and its widening to 200. Going from 400 to 600 in
  // height moves the bar but leaves its size alone.
  EXPECT_EQ(watcher->changes, 2);
  bar->SetSize(0, 50);
  // The size of 50 along axis 0 is stored relative to the anchors, which are 200 apart: 50 - 200 =
  // -150.
  EXPECT_EQ(bar->SizeDelta(), Vector2(-150, 30));
}

TEST(RectTransform, IsHitAndPlacedUnderAZScaleOfZero) {
  const auto parent = SceneObject::CreateRect("parent");
  parent->transform()->SetLocalScale({2, 2, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  const auto rect = SceneObject::CreateRect("button", parent)->rectTransform();
  rect->SetPosition({0, 200, 0});

  // A scale of 0 along z has no inverse, yet the position is found: (0, 200) turned back by 90
  // degrees is (200, 0), and halved (100, 0).
  EXPECT_THAT(rect->LocalPosition(), IsNear(100, 0, 0));
  EXPECT_THAT(*rect->RayToLocal(RectTransform::OverlayRay({-20, 260})), IsNear(30, 10));
  // The button's half height of 50 is doubled to 100, so its edge is at 200 + 100 = 300, between
  // the two rays.
  EXPECT_TRUE(rect->IsHitBy(RectTransform::OverlayRay({0, 299})));
  EXPECT_FALSE(rect->IsHitBy(RectTransform::OverlayRay({0, 301})));
  // Without a width there is nothing to hit, even at the centre.
  rect->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rect->IsHitBy(RectTransform::OverlayRay({0, 200})));
}

TEST(Physics, RaysHitEnabledBoxesOnTheMaskNearestFirst) {
  const auto box_at = [](float z, int layer) {
    const auto object = SceneObject::Create();
    object->layer = layer;
    object->transform()->SetPosition({0, 0, z});
    return object->AddComponent<BoxCollider>();
  };
  const auto flat = box_at(20, 31);
  flat->transform()->SetLocalScale({4, 4, 0});
  const auto turned = box_at(10, 3);
  turned->transform()->SetLocalEulerAngles({0, 45, 0});
  box_at(-5, 3);
  box_at(5, 3)->set_enabled(false);

  const Ray ray{{}, kForward};
  const Array<RayHit> hits = Physics::RaycastAll(ray);
  // The box at -5 is behind the ray and the one at 5 is disabled. The turned box shows an edge to
  // the ray, half its diagonal before its centre, at about 9.29; that is also why a reach of 9
  // misses it below.
  ASSERT_EQ(hits.size(), 2);
  EXPECT_THAT(hits[0].point, IsNear(0, 0, 10 - std::sqrt(0.5)));
  EXPECT_EQ(Physics::Raycast(ray, 100, 1 << 31)->collider, flat);
  EXPECT_FALSE(Physics::Raycast(ray, 9));
  // At 1.5 the ray passes the turned box, which reaches 0.71 to the side, and meets the flat one,
  // which reaches 2. At 2.5 it misses both.
  EXPECT_EQ(Physics::Raycast({{1.5F, 0, 0}, kForward})->collider, flat);
  EXPECT_FALSE(Physics::Raycast({{2.5F, 0, 0}, kForward}));
}

}  // namespace
}  // namespace dravik
