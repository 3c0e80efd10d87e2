/*
 * Checks the life of scene objects and their components: the order of callbacks, destruction in
 * the middle of a round, lookup, cloning, and routines. Spy components write their callbacks into
 * one shared log, and can run a script inside a callback to disturb the scene at that moment. A
 * test does something, lets frames run with Step or RunFor, and compares the log, which TakeCalls
 * returns and empties. Leftover entries would spoil the next comparison, so tests drop the ones
 * from their setup first.
 */
#include "platform/scene/scene_object.h"

#include "platform/host/clock.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using testing::ElementsAre;

std::string g_calls;

std::string TakeCalls() { return std::string(Trim(std::exchange(g_calls, ""))); }

struct IMarked {
  virtual ~IMarked() = default;
};

/// Writes each callback down as "object.call", and then runs its script for that call.
struct Spy : Component, IMarked {
  // The entry is written before the script runs, so whatever the script sets off comes after it in
  // the log. Nothing follows the script, since it may destroy this very component.
  void Note(const std::string& call) {
    g_calls += name() + "." + call + " ";
    script.Get(call)();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnParentChanged() override { Note("moved"); }

  // Counts once as it starts and once after each wait, which is in thousandths of a second. At
  // stop_at it stops the component's routines from within: it still reaches the yield but is not
  // resumed.
  Routine Count(int wait) {
    while (true) {
      if (++count == stop_at) StopRoutines();
      co_yield wait;
    }
  }

  OrderedMap<std::string, Action<>> script;
  int count = 0;
  int stop_at = -1;
};

Weak<Spy> MakeSpy(std::string_view name, const Weak<Spy>& parent = nullptr) {
  return SceneObject::Create(name, parent ? parent->sceneObject() : nullptr)->AddComponent<Spy>();
}

struct SceneObjectTest : FrameTest {
  // What the tree of the test before wrote as it was destroyed.
  SceneObjectTest() { g_calls.clear(); }
};

TEST_F(SceneObjectTest, CallbacksFollowTheLifeOfATree) {
  const auto a = MakeSpy("a");
  a->sceneObject()->SetActive(false);
  const auto b = MakeSpy("b", a);
  Step();
  // "b" is added under an inactive parent, so it hears nothing yet, and "a" has no start because
  // it was inactive when the frame came.
  EXPECT_EQ(TakeCalls(), "a.create a.enable a.disable");

  a->sceneObject()->SetActive(true);
  // The creation that "b" missed is made up for when it first becomes active. "a" is not created a
  // second time.
  EXPECT_EQ(TakeCalls(), "a.enable b.create b.enable");
  Step();
  EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update a.late b.late");

  // This disables one component and not its object, so "b" goes on and still gets its update and
  // late update in the next frame.
  a->set_enabled(false);
  a->sceneObject()->DestroyLater();
  EXPECT_TRUE(b);
  Step();
  // The object is destroyed at the end of the frame. The tree is disabled first and then destroyed
  // from the parent down; "a" was already disabled and is not told again.
  EXPECT_EQ(TakeCalls(), "a.disable b.update b.late b.disable a.destroy b.destroy");
  EXPECT_THROW(b->name(), NullError);
}

TEST_F(SceneObjectTest, AFrameSurvivesWhatCallbacksDo) {
  const auto a = MakeSpy("a");
  const auto b = MakeSpy("b");
  const auto c = MakeSpy("c");
  Step();
  TakeCalls();
  a->script.Set("update", [a, b] {
    b->sceneObject()->DestroyNow();
    a->sceneObject()->DestroyNow();
    MakeSpy("d");
    // The error ends the script but not the frame: it is reported, and "c" gets its update next.
    throw UsageError("broken");
  });
  const ExpectedErrors errors;
  Step();
  // "b" is gone before its turn and gets no update. "d", made during the updates, gets none in
  // this frame either, but its start and late update do come.
  EXPECT_EQ(TakeCalls(),
            "a.update b.disable b.destroy a.disable a.destroy d.create d.enable c.update d.start c.late d.late");
  EXPECT_TRUE(errors.Has("broken"));
}

TEST_F(SceneObjectTest, DestructionCopesWithRescuedChildrenAndDestroyedParents) {
  const auto top = MakeSpy("top");
  const auto middle = MakeSpy("middle", top);
  const auto saved = MakeSpy("saved", middle);
  middle->script.Set("destroy", [top, saved] {
    // By now the whole branch has been disabled. Once moved out to the root, "saved" is active
    // again and is enabled, and the destruction under way must not take it along.
    saved->sceneObject()->SetParent(nullptr, Keep::kLocal);
    // This destroys the parent of an object that is itself being destroyed; "middle" must not get
    // its callbacks twice.
    top->sceneObject()->DestroyNow();
  });
  TakeCalls();
  middle->sceneObject()->DestroyNow();
  EXPECT_EQ(TakeCalls(),
            "middle.disable saved.disable middle.destroy saved.moved saved.enable top.disable top.destroy");
  EXPECT_FALSE(top || middle);
  EXPECT_TRUE(saved->IsActiveAndEnabled());
}

TEST_F(SceneObjectTest, ARoundSkipsWhatItsCallbacksDestroy) {
  const auto a = MakeSpy("a");
  const Weak<Spy> second = a->sceneObject()->AddComponent<Spy>();
  Weak<Spy> added;
  a->script.Set("disable", [a, second, &added] {
    second->DestroyNow();
    added = a->sceneObject()->AddComponent<Spy>();
  });
  TakeCalls();
  // The object already counts as inactive while the round runs, so the component added by the
  // script is not created either.
  a->sceneObject()->SetActive(false);
  // The second component is told once, by its own destruction, and the one added meanwhile is not told.
  EXPECT_EQ(TakeCalls(), "a.disable a.disable a.destroy");
  EXPECT_FALSE(second);
  EXPECT_TRUE(added);
  // The three are the transform, the first spy and the added one.
  EXPECT_EQ(a->sceneObject()->Components().size(), 3);
}

TEST_F(SceneObjectTest, ARoundGoesOnAfterANestedRoundOutgrewTheirSharedList) {
  const auto a = MakeSpy("a");
  a->sceneObject()->AddComponent<Spy>();
  const auto big = MakeSpy("big");
  for (int i = 0; i < 1000; ++i) MakeSpy("leaf", big);
  // This starts a second round, over 1001 components, while the first is between its two spies.
  // Afterwards the first has to find its place again and tell the second spy.
  a->script.Set("disable", [big] { big->sceneObject()->SetActive(false); });
  TakeCalls();
  a->sceneObject()->SetActive(false);
  const std::string calls = TakeCalls();
  EXPECT_TRUE(calls.starts_with("a.disable big.disable leaf.disable")) << calls.substr(0, 60);
  EXPECT_TRUE(calls.ends_with("leaf.disable a.disable")) << calls.substr(calls.size() - 60);
  // One call for "a", one for "big", 1000 for the leaves and the last for "a" make 1003, with 1002
  // spaces between them.
  EXPECT_EQ(std::ranges::count(calls, ' '), 1002);
}

TEST_F(SceneObjectTest, ManyShowingsBetweenFramesKeepEachUpdateOnceInOrder) {
  const auto a = MakeSpy("a");
  const auto b = MakeSpy("b");
  const auto c = MakeSpy("c");
  Step();
  for (int i = 0; i < 300; ++i) {
    b->sceneObject()->SetActive(false);
    b->sceneObject()->SetActive(true);
    // The last pass has i = 299, which is odd, so "a" ends up active.
    a->sceneObject()->SetActive(i % 2 == 1);
  }
  TakeCalls();
  Step();
  // Being shown again puts a component at the end of the order. "c" was never hidden and comes
  // first, and in the last pass "b" was shown before "a".
  EXPECT_EQ(TakeCalls(), "c.update b.update a.update c.late b.late a.late");
}

TEST_F(SceneObjectTest, FindsChildrenAndComponents) {
  const auto root = SceneObject::Create("root");
  SceneObject::Create("a", root);
  const auto second = SceneObject::Create("a", root);
  const auto leaf = SceneObject::Create("b", second);
  const auto spy = leaf->AddComponent<Spy>();
  second->SetActive(false);

  // The first child named "a" has no "b", so the search has to go on to the second one of that
  // name.
  EXPECT_EQ(root->Find("a/b"), leaf);
  EXPECT_EQ(leaf->Path(), "root/a/b");
  // "b" is inactive through its parent, so it is found only when inactive objects are asked for.
  // The lookup also works by an interface that is not a component.
  EXPECT_FALSE(root->GetComponentInChildren<Spy>());
  EXPECT_EQ(root->GetComponentInChildren<IMarked>(true), spy);
  EXPECT_THROW(root->GetComponent<Spy>()->name(), NullError);
  // An object may not hang below its own descendant.
  EXPECT_THROW(root->SetParent(leaf, Keep::kLocal), UsageError);

  second->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), second);
  // References taken earlier now read as null, though the object lives on and can be found afresh.
  leaf->ExpireReferences();
  EXPECT_FALSE(spy);
  EXPECT_TRUE(root->Find("a/b")->GetComponent<Spy>());
}

struct Extra : Record {
  RECORD(Extra);
  MEMBER(Weak<Transform>, target);
};

struct Linked : Component {
  RECORD(Linked, Component);
  MEMBER(Array<Weak<SceneObject>>, objects);
  MEMBER(Ref<Extra>, extra);

  // "hidden" is not declared with MEMBER, so it is carried over by hand here. The map turns a
  // reference to a cloned part into one to its copy.
  void CopyStateFrom(const Component& original, const CloneMap& clones) override {
    hidden = clones(static_cast<const Linked&>(original).hidden);
  }
  // Notes how many objects were listed at creation, to show that a clone's members are filled in
  // before this callback.
  void OnCreate() override { objects_at_creation = objects.size(); }

  Weak<Transform> hidden;
  int objects_at_creation = 0;
};

TEST_F(SceneObjectTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  const auto outsider = SceneObject::Create("outsider");
  const auto original = SceneObject::CreateRect("door");
  const auto knob = SceneObject::CreateRect("knob", original);
  knob->rectTransform()->SetAnchoredPosition({3, 4});
  const auto linked = original->AddComponent<Linked>();
  linked->objects = {knob, outsider};
  // The extra record is cloned along with its owner: the copy's target becomes the new knob, while
  // the original's stays as it was.
  linked->extra = New<Extra>();
  linked->hidden = linked->extra->target = knob->transform();

  const auto clone = original->Clone(outsider);
  const auto copy = clone->GetComponent<Linked>();
  EXPECT_EQ(clone->Path(), "outsider/door(Clone)");
  EXPECT_THAT(copy->objects, ElementsAre(clone->Find("knob"), outsider));
  EXPECT_EQ(copy->hidden, clone->Find("knob")->transform());
  EXPECT_EQ(copy->extra->target, copy->hidden);
  EXPECT_EQ(linked->extra->target, knob->transform());
  EXPECT_EQ(copy->hidden->Position(), Vector3(3, 4, 0));
  EXPECT_EQ(copy->objects_at_creation, 2);
}

TEST_F(SceneObjectTest, RoutinesAndLaterCallsRunOnScaledTime) {
  const auto spy = MakeSpy("a");
  spy->StartRoutine(spy->Count(100));
  EXPECT_EQ(spy->count, 1);
  RunFor(0.2);
  // One count at the start and two more after 0.1 and 0.2 seconds.
  EXPECT_EQ(spy->count, 3);
  HostClock::SetTimeScale(0);
  RunFor(0.2);
  EXPECT_EQ(spy->count, 3);

  HostClock::SetTimeScale(1);
  spy->CallLater(0.1F, [spy] { spy->count += 100; });
  // An inactive object loses its running routine but keeps its pending later calls: 3 + 100 = 103,
  // with no counts added in between.
  spy->sceneObject()->SetActive(false);
  RunFor(0.3);
  EXPECT_EQ(spy->count, 103);

  spy->sceneObject()->SetActive(true);
  spy->stop_at = 105;
  // The new routine counts 104 at once and 105 a frame later, where it stops itself; the other
  // frames add nothing.
  spy->StartRoutine(spy->Count(0));
  Step(5);
  EXPECT_EQ(spy->count, 105);
}

TEST_F(SceneObjectTest, DestroyedObjectsAreFreedWithTheirRoutines) {
  LiveObjects::StartCounting();
  const auto spy = MakeSpy("a");
  spy->StartRoutine(spy->Count(1000));
  // The pending call holds a strong reference to the component it belongs to. Destruction has to
  // drop the call, or the two would keep each other alive and show up in the count below.
  spy->CallLater(5, [self = Ref(spy)] { ADD_FAILURE(); });
  spy->sceneObject()->DestroyLater();
  Step(2);
  for (const auto& [type, count] : LiveObjects::CountByClass()) EXPECT_EQ(type, "dravik::Scene");
}

}  // namespace
}  // namespace dravik
