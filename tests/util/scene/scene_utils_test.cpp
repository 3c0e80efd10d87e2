/*
 * Checks the scene helpers on a small tree that every test builds anew below an object called r:
 * walks and searches, layers, components, named roots, bounds, picking, movement, rectangles and
 * cleaning up. Add hangs objects into the tree by path, and Walk turns the order of a visit into a
 * string that can be compared. Destroyed objects leave the tree at once but their handles die at
 * the next Step, so tests that expect a dead handle call Step first. Where a helper reports a
 * problem instead of failing, ExpectedErrors collects the logged lines.
 */
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "tests/support/frames.h"
#include "tests/support/near.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/scene/objcleaner.h"
#include "util/scene/particle_system_utils.h"
#include "util/scene/rect_utils.h"
#include "util/scene/scene_object_root.h"
#include "util/scene/scene_object_utils.h"
#include "util/scene/transform_utils.h"

namespace dravik {
namespace {

namespace Objects = SceneObjectUtils;
using testing::ElementsAre;

struct SceneUtilsTest : FrameTest {
  /// Makes the last name of the path; the others exist.
  Weak<SceneObject> Add(const Files::Path& path, int layer = 0) {
    // A bare name has an empty parent path, for which Find has to give root itself. A name may be
    // added twice; the second object becomes a further sibling.
    const auto object = SceneObject::Create(path.filename().string(), root->Find(path.parent_path().string()));
    object->layer = layer;
    return object;
  }
  std::string Walk(std::string_view stop_at = "") {
    std::string names;
    Objects::ForeachTransform(root->transform(), [&](const Weak<Transform>& node) {
      names += node->name() + " ";
      // Returning true ends the walk, but the name is already noted, so the stopping node is the
      // last one listed.
      return Objects::FindChildRecursively(root, stop_at) == node->sceneObject();
    });
    return names;
  }

  Weak<SceneObject> root = SceneObject::Create("r");
};

TEST_F(SceneUtilsTest, WalksLastChildFirstAndMayNestOrBeWide) {
  Add("A");
  Add("B", 3);
  const auto leaf = Add("A/A1");
  // A parent comes before its children, and of the children the last added comes first: B, then A
  // with its A1.
  EXPECT_EQ(Walk(), "r B A A1 ");
  EXPECT_EQ(Walk("B"), "r B ");

  for (int i = 0; i < 2000; ++i) Add("B/wide", 4);
  // The mask names layer 4, yet objects on layer 0 are moved to 5 as well. B on layer 3 keeps its
  // layer, which does not shield the children below it.
  Objects::SetLayerRecursively(root, 5, 1 << 4);
  EXPECT_EQ(root->Find("B")->layer, 3);
  EXPECT_EQ(root->Find("B/wide")->layer, 5);
  EXPECT_EQ(leaf->layer, 5);
  Objects::ClearByMask(root, 1 << 5);
  // No Step is needed here: the cleared objects are gone from the tree at once. B survives because
  // it stayed on layer 3.
  EXPECT_EQ(Walk(), "r B ");
}

TEST_F(SceneUtilsTest, FindsByPathsAndLocations) {
  Add("b");
  const auto second = Add("b");
  const auto c = SceneObject::Create("c", second);
  // The number limits how many names are given, counted from the object upwards; 0 gives the whole
  // path.
  EXPECT_EQ(Objects::GetLocation(c, 2), "b/c");
  EXPECT_EQ(Objects::GetLocation(c, 0), "r/b/c");
  // The location is read from the object up to its ancestors, so this asks for c below b. The last
  // name passes although the object there is r.
  EXPECT_THAT(*Objects::GetObjectsByLocation(root, "c/b/any"), ElementsAre(c));
  EXPECT_TRUE(Objects::GetObjectsByLocation(root, "x/b/r")->empty());
  // A known name below the wrong parent gives no list at all, while the unknown name x gave an
  // empty one. Callers must test the result before they dereference it.
  EXPECT_FALSE(Objects::GetObjectsByLocation(root, "c/x/r"));
  // c hangs below the second of two children called b. The strict search misses it by path; the
  // deep one finds it by its name alone.
  EXPECT_FALSE(TransformUtils::FindChildStrict(root->transform(), "b/c"));
  EXPECT_EQ(TransformUtils::FindChildDeep(root->transform(), "c"), c->transform());
  EXPECT_EQ(Objects::FindCommonRoot(c, root->Child(0)), root);
  EXPECT_FALSE(Objects::FindCommonRoot(c, nullptr));

  const auto renderer = c->AddComponent<ParticleEmitter>();
  // The number may come from an ancestor, and then the renderer's own name is appended to tell it
  // from others below the same one. An entry for the object itself needs no name, and without any
  // entry there is no key.
  EXPECT_EQ(*Objects::GetLightmapKey(renderer, {{root->Id(), 7}}), "7|c");
  EXPECT_EQ(*Objects::GetLightmapKey(renderer, {{c->Id(), 7}}), "7");
  EXPECT_FALSE(Objects::GetLightmapKey(renderer, {}));
}

TEST_F(SceneUtilsTest, SwitchesChildrenAndReportsWhatIsMissing) {
  const auto a = Add("child_a");
  const auto b = Add("child_b");
  const auto icon = Add("icon");
  TransformUtils::SelectChild(root->transform(), "a");
  // Only children whose names start with child_ take part in the switch, so icon stays on.
  EXPECT_TRUE(a->IsActiveSelf() && !b->IsActiveSelf() && icon->IsActiveSelf());

  const ExpectedErrors errors;
  // There is no child_c. The miss is logged, and the other prefixed children are switched off all
  // the same, so none of them is left showing.
  TransformUtils::SwitchChild(root->transform(), "child_", "c");
  EXPECT_FALSE(a->IsActiveSelf());
  // The child exists but lacks the component, which is logged as a case of its own.
  EXPECT_FALSE(TransformUtils::FindChild<BoxCollider>(root->transform(), "icon", false));
  b->AddComponent<ParticleEmitter>()->receive_shadows = true;
  // child_b has been inactive since the selection above, so the check has to reach inactive
  // objects too.
  ParticleSystemUtils::CheckParticleSettings(root);
  EXPECT_THAT(
      errors.Lines(),
      ElementsAre("SwitchChild, 找不到子节点! t:r (Transform), sel_name:child_c",
                  "FindChild, no camp! t2:icon (Transform), type:BoxCollider",
                  "特效设置错误! go:r\nr:child_b (ParticleEmitter), receiveShadows:True, ShadowCastingMode:Off\n"));
}

TEST_F(SceneUtilsTest, EmissionIsSwitchedOnlyWhereTheTreeIsActive) {
  const auto shown = Add("shown")->AddComponent<ParticleEmitter>();
  const auto hidden_object = Add("hidden");
  const auto hidden = hidden_object->AddComponent<ParticleEmitter>();
  hidden_object->SetActive(false);
  // The flag takes in emitters on inactive objects. EnableEmission below passes these over, so
  // hidden keeps emitting when it is shown again.
  EXPECT_EQ(ParticleSystemUtils::GetAllParticles(root, true).size(), 2);
  ParticleSystemUtils::EnableEmission(root, false);
  EXPECT_FALSE(shown->emission_enabled);
  EXPECT_TRUE(hidden->emission_enabled);
}

TEST_F(SceneUtilsTest, DumpsATreeWithItsComponentsAndItsRenderers) {
  Add("c")->AddComponent<ParticleEmitter>();
  // Each level is indented by two spaces, and a leaf still gets its empty child heading. With a
  // prefix, as below, the prefix stands before the indent.
  EXPECT_EQ(Objects::DumpTree(root->transform()),
            "name:r\nTransform\nchild:\n  name:c\n  Transform\n  ParticleEmitter\n  child:\n");
  EXPECT_EQ(Objects::DumpTree(root->transform(), "> "),
            "> name:r\n> Transform\n> child:\n"
            ">   name:c\n>   Transform\n>   ParticleEmitter\n>   child:\n");
  // Transforms are only counted, here r and c, while renderers are listed by name.
  EXPECT_EQ(Objects::DumpResource(root), "DumpResource, name:r\n  Transform, count:2\n  Renderer, name:c\n");
}

TEST_F(SceneUtilsTest, ComponentsAreFoundAmongChildrenOrMadeInPlace) {
  const auto a = Add("a");
  a->transform()->SetLocalPosition({1, 2, 3});
  Add("b");
  const auto brother = Objects::CreateBrother<ParticleEmitter>(a);
  EXPECT_EQ(brother->name(), "ParticleEmitter");
  // The new object takes the place of a and pushes it from 0 to 1. It also copies the local
  // position.
  EXPECT_EQ(brother->sceneObject()->SiblingIndex(), 0);
  EXPECT_EQ(a->SiblingIndex(), 1);
  EXPECT_EQ(brother->transform()->LocalPosition(), Vector3(1, 2, 3));

  const auto made = Objects::GetOrCreateComponentInChild<ParticleEmitter>(root, "icon");
  EXPECT_TRUE(made->sceneObject()->rectTransform() && made->sceneObject()->Parent() == root);
  // Asking again must not make a second object. The name decides which child is meant, so the next
  // line gets the brother, whose object is called ParticleEmitter.
  EXPECT_EQ(Objects::GetOrCreateComponentInChild<ParticleEmitter>(root, "icon"), made);
  EXPECT_EQ(Objects::GetOrCreateComponentInChild<ParticleEmitter>(root, "ParticleEmitter"), brother);

  made->sceneObject()->SetActive(false);
  Array<Weak<ParticleEmitter>> found;
  Objects::GetComponentsInFirstChild(root, found, false);
  EXPECT_THAT(found, ElementsAre(brother));
  // The list is replaced and not added to; otherwise brother would now stand in it twice.
  Objects::GetComponentsInFirstChild(root, found, true);
  EXPECT_THAT(found, ElementsAre(brother, made));
  // The object is made active again so that only the disabled component can be the reason for
  // leaving made out.
  made->set_enabled(false);
  made->sceneObject()->SetActive(true);
  Objects::GetComponentsInFirstChildEnabled(root->transform(), found);
  EXPECT_THAT(found, ElementsAre(brother));
  EXPECT_EQ(Objects::GetComponentInFirstChild<ParticleEmitter>(root), brother);
}

TEST_F(SceneUtilsTest, RootsGoByNameOrByTheStartOfIt) {
  const auto first = SceneObjectRoot::FindRoot("pool_a", true, false, true);
  const auto second = SceneObjectRoot::FindRoot("pool_b", true, false, true);
  const auto kept = SceneObjectRoot::FindRoot("other", true, false, true);
  // The flags differ from those of the first call, yet the existing root comes back and stays
  // active.
  EXPECT_EQ(SceneObjectRoot::FindRoot("pool_a", true, true, false), first);
  EXPECT_TRUE(first->IsActiveSelf());
  SceneObjectRoot::DestroyRootByPrefix("pool_");
  // A name without a root is passed over quietly.
  SceneObjectRoot::DestroyRoot("absent");
  Step();
  EXPECT_TRUE(!first && !second && kept);
  SceneObjectRoot::DestroyRoot("other");
  Step();
  EXPECT_FALSE(kept);
}

struct SoundBehaviour : Component {};

TEST_F(SceneUtilsTest, ManagersLastAndRootsComeBack) {
  // The name is the type's name without its Behaviour ending, so a type called just Behaviour
  // gives an empty one. FindRoot does not give the manager under this name.
  EXPECT_EQ(Objects::CreateManager<SoundBehaviour>()->name(), "Sound");
  EXPECT_FALSE(SceneObjectRoot::FindRoot("Sound", false, false, false));

  SceneObjectRoot pool("pool", true, false);
  const auto first = Add("first");
  pool.Add(first, true);
  EXPECT_TRUE(first->Parent()->rectTransform() && !Objects::IsActive(first));
  pool.Clear();
  // There is no Step after Clear, so the end of first is still pending when second arrives. It
  // must not take second along, and second must lie below the root that FindRoot gives for this
  // name.
  const auto second = Add("second");
  pool.Add(second, true);
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(second->Parent(), SceneObjectRoot::FindRoot("pool", true, true, false));
}

struct Behaviour : Component {};

TEST_F(SceneUtilsTest, AnEmptyObjectIsMeasuredAtItsPositionAndABareBehaviourNamesNothing) {
  EXPECT_EQ(Objects::CreateManager<Behaviour>()->name(), "");
  root->transform()->SetPosition({3, 0, 0});
  // With nothing to measure, both forms fall back to the object's position: colliders give a size
  // of zero, renderers a cube of 1.
  EXPECT_EQ(Objects::GetColliderBounds(root), Bounds({3, 0, 0}, {}));
  EXPECT_EQ(Objects::GetRenderBounds(root, true), Bounds({3, 0, 0}, Vector3(1)));
  // The position lies inside the cube of 10, but an object without renderers never counts as
  // intersecting.
  EXPECT_FALSE(Objects::IsBoundsIntersects(Bounds({3, 0, 0}, Vector3(10)), root, true));
  // The deep search starts with the node itself.
  EXPECT_EQ(TransformUtils::FindChildDeep(root->transform(), "r"), root->transform());

  const auto own = root->AddComponent<ParticleEmitter>();
  const auto below = Add("below")->AddComponent<ParticleEmitter>();
  below->sceneObject()->SetActive(false);
  EXPECT_THAT(Objects::GetComponentsEx<ParticleEmitter>(root, false), ElementsAre(own));
  EXPECT_THAT(Objects::GetComponentsEx<ParticleEmitter>(root, true), ElementsAre(own, below));
}

TEST_F(SceneUtilsTest, PicksThroughACameraAndMeasuresColliders) {
  const auto owner = root->AddComponent<SoundBehaviour>();
  const auto box = Add("box");
  box->transform()->SetPosition({0, -1, 10});
  Objects::SetBoxCollider(box, Vector3(2));
  // The collider stands on the object's position and is not centred on it: y is -1 + 2 / 2 = 0.
  EXPECT_EQ(Objects::GetFirstColliderBounds(root), Bounds({0, 0, 10}, Vector3(2)));
  // The position of root is included. The box reaches from 9 to 11 in z, and the origin pulls the
  // lower end to 0.
  EXPECT_EQ(Objects::GetColliderBounds(root), Bounds::FromMinMax({-1, -1, 0}, {1, 1, 11}));

  Array<Weak<SoundBehaviour>> picked;
  const auto camera = Objects::createComponent<Camera>();
  Objects::FindBehaviourByScreenPos({270, 480}, kAllLayers, picked);
  Objects::FindBehaviourByScreenPos({270, 480}, kAllLayers, picked, camera);
  // The ray meets the box, but the behaviour sits on its parent and is looked up from there. This
  // filter refuses the hit, and the refusal does not wipe what an earlier call put into the shared
  // list.
  Objects::FindBehaviourByScreenPos({270, 480}, kAllLayers, picked, camera, [](auto, auto) { return false; });
  EXPECT_THAT(picked, ElementsAre(owner));
}

TEST_F(SceneUtilsTest, AimsAndMoves) {
  const auto t = root->transform();
  // Angles are in degrees from +z towards +x, so 90 points along x.
  EXPECT_THAT(TransformUtils::GetPosAtDir(t, 90, 2), IsNear(2, 0, 0));
  // Returns the distance still to go, 5 - 2 = 3, and turns the object towards its goal, which the
  // next line relies on.
  EXPECT_FLOAT_EQ(TransformUtils::MoveTo(t, {5, 0, 0}, 2), 3);
  EXPECT_NEAR(Objects::GetRotateY(t->Forward()), 90, 1e-3);
  // The goal is 1 away and the step is 1.5; the move ends on the goal instead of passing it.
  EXPECT_EQ(TransformUtils::MoveForward(t, {2, 1, 0}, 1.5F), 0);
  EXPECT_EQ(t->Position(), Vector3(2, 1, 0));

  const auto arm = Add("arm")->transform();
  // The second argument is a direction, not a place. Its part along up is dropped, so (0, 5, -1)
  // leaves (0, 0, -1).
  TransformUtils::LookAt_ForwardUp(arm, {0, 5, -1}, kUp);
  EXPECT_THAT(arm->Forward(), IsNear(0, 0, -1));
  // This has to be worked out before t turns: it foretells where arm will face once its parent has
  // been rotated by the same angles.
  const Vector3 foreseen = TransformUtils::CalcRotation(t, arm, {10, 20, 30}) * kForward;
  t->Rotate({10, 20, 30});
  EXPECT_THAT(arm->Forward(), IsNear(foreseen.x, foreseen.y, foreseen.z));
}

TEST_F(SceneUtilsTest, MeasuresAndPlacesRectangles) {
  const auto outer = root->AddComponent<RectTransform>();
  outer->SetSizeDelta({200, 100});
  outer->SetAnchoredPosition({200, 100});
  // The anchored position is the centre, so x is 200 - 100 = 100. y counts from the top of a
  // screen 960 high: 960 - (100 + 50) = 810.
  EXPECT_EQ(TransformUtils::CalcScreenPos(outer, nullptr), Rect(100, 810, 200, 100));

  const auto inner = SceneObject::CreateRect("inner", root)->rectTransform();
  TransformUtils::SetNan(inner);
  EXPECT_TRUE(TransformUtils::CheckNan(inner));
  TransformUtils::FixNan(inner);
  inner->SetLocalScale(Vector3(1));
  mygui_ext::AlignFullSize(inner);
  // The number after the rectangle is the axis, 0 for x and 1 for y. The stretched inner is 200
  // wide and becomes 201, which sticks out of outer by exactly the tolerance used below. Axis 2 is
  // refused with a RangeError.
  TransformUtils::SetOffsetMax(inner, 0, 1);
  EXPECT_EQ(TransformUtils::CalcLocalRect(inner, outer), Rect(-100, -50, 201, 100));
  EXPECT_FALSE(TransformUtils::Contains(outer, inner, 0));
  EXPECT_TRUE(TransformUtils::Contains(outer, inner, 1));
  EXPECT_THROW(TransformUtils::SetAnchorMin(inner, 2, 0), RangeError);

  const auto copy = SceneObject::CreateRect("copy", root)->rectTransform();
  copy->SetAnchoredPosition({7, 8});
  // Size, pivot and anchors are taken over, while the target keeps its own anchored position.
  TransformUtils::CopyFrom(copy, outer);
  EXPECT_EQ(copy->Pivot(), outer->Pivot());
  EXPECT_EQ(copy->SizeDelta(), Vector2(200, 100));
  EXPECT_EQ(copy->AnchorMin(), outer->AnchorMin());
  EXPECT_EQ(copy->AnchoredPosition(), Vector2(7, 8));
  TransformUtils::SetSiblingIndexIfNeed(copy, 0);
  EXPECT_EQ(copy->SiblingIndex(), 0);

  const auto drop_down = [](float anchor_y, std::string_view order) {
    return RectUtils::GetDropDownRect({0, 0, 100, 100}, {0, 0, 30, 40}, {10, anchor_y, 20, 10}, order);
  };
  EXPECT_EQ(drop_down(50, "abcdef"), Vector2(10, 10));
  // Above the anchor the menu would start at 20 - 40 = -20, so a, b and c all fail and d puts it
  // below, at 20 + 10 = 30.
  EXPECT_EQ(drop_down(20, "abcdef"), Vector2(10, 30));
  // g and i both need x = 10 - 30 = -20. When no letter fits, the answer is the zero vector.
  EXPECT_EQ(drop_down(20, "hgi"), Vector2());

  // Each letter's place for a 30 x 40 menu in a 100 x 100 border; h and unknown letters are passed over, and the
  // border's edges still count as inside.
  const struct {
    Rect anchor;
    std::string_view order;
    // For the anchor at 40, 45 the menu's y is 45 - 40 = 5 above it or 45 + 10 = 55 below it. Its
    // x is 40 at the left edge, 50 - 15 = 35 when centred, 60 past the right edge, and 40 - 30 =
    // 10 to the left.
    Vector2 corner;
  } places[] = {
      {{40, 45, 20, 10}, "a", {40, 5}},  {{40, 45, 20, 10}, "b", {35, 5}},  {{40, 45, 20, 10}, "c", {60, 5}},
      {{40, 45, 20, 10}, "d", {40, 55}}, {{40, 45, 20, 10}, "e", {35, 55}}, {{40, 45, 20, 10}, "f", {60, 55}},
      {{40, 45, 20, 10}, "g", {10, 5}},  {{40, 10, 20, 40}, "i", {10, 50}}, {{40, 45, 20, 10}, "hxf", {60, 55}},
      {{70, 40, 30, 10}, "a", {70, 0}},  {{0, 50, 30, 10}, "d", {0, 60}},   {{40, 45, 20, 10}, "", {}},
  };
  for (const auto& [anchor, order, corner] : places) {
    EXPECT_EQ(RectUtils::GetDropDownRect({0, 0, 100, 100}, {0, 0, 30, 40}, anchor, order), corner) << order;
  }
}

// Notes its calls in one string, so that their order and number can be checked together.
struct Loan : Object, IDestroy {
  void Release(int user) { calls += Format("release {0};", user); }
  void Destroy() override { calls += "destroy;"; }
  std::string calls;
};

TEST_F(SceneUtilsTest, TheCleanerActsThenClearsTheVariable) {
  const auto loan = New<Loan>();
  SharedArray<Ref<Loan>> list = Array<Ref<Loan>>{loan, nullptr};
  // Shares the array with list, which shows later that only the variable was cleared and the array
  // kept its two entries. The null entry is passed over on release.
  const auto same_list = list;
  objcleaner::Release(list, 7);
  Ref<Loan> variable = loan;
  objcleaner::Destroy(variable);
  // The variable is already empty, so the second call does nothing and destroy is noted once.
  objcleaner::Destroy(variable);
  EXPECT_EQ(loan->calls, "release 7;destroy;");
  EXPECT_TRUE(!list && !variable && same_list.size() == 2);

  auto player = root->AddComponent<ClipPlayer>();
  player->default_clip = New<AnimationClip>();
  objcleaner::Clear(player);
  EXPECT_TRUE(player->States().empty());
  // A component is refused by the plain form; it has to be asked for with false. The failed call
  // leaves the variable set, so the next line can still use it.
  EXPECT_THROW(objcleaner::Destroy(player), UsageError);
  objcleaner::Destroy(player, false);
  EXPECT_FALSE(player);

  const Ref<SceneObject> child = Add("child");
  objcleaner::ClearChildren(root);
  EXPECT_EQ(root->ChildCount(), 0);
  // The child has left its parent but does not count as destroyed until the Step. The strong
  // reference keeps the object there to be asked afterwards.
  EXPECT_FALSE(objcleaner::IsDestroyedEngineObject(child));
  Step();
  EXPECT_TRUE(objcleaner::IsDestroyedEngineObject(child));
  EXPECT_FALSE(objcleaner::IsDestroyedEngineObject(loan) || objcleaner::IsDestroyedEngineObject(nullptr));
  Ref<SceneObject> gone = child;
  // Destroying what is already destroyed only clears the variable.
  objcleaner::Destroy(gone);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(root->GetComponent<ClipPlayer>());
}

}  // namespace
}  // namespace dravik
