/*
 * Runs the queues that lay out and redraw widgets, and checks what is rebuilt, in which order and
 * how often. Row sums and places its children, while Counting has a fixed best size and counts its
 * redraws, so the tests read the work done from placed and rebuilds. Marks on a UIState gather in
 * two static lists, one of layout roots and one of graphics, and taking a list empties it. Most
 * tests change something, let a frame pass with Step, then compare.
 */
#include "tests/support/widgets.h"
#include "ui/layout/layout_group.h"

namespace dravik {
namespace {

/// As wide as its children together. It notes the order in which it placed them.
class Row : public LayoutGroup {
 public:
  void CalculateLayout(int axis, float& best, float& flexible) override {
    best = 0;
    for (const Weak<UIState> child : state()->GetChildrenLayout()) best += child->GetBestSize(axis);
  }
  void SetChildrenLayout(int axis) override {
    for (const Weak<UIState> child : state()->GetChildrenLayout()) {
      child->rectTransform()->SetSize(axis, child->GetBestSize(axis));
      // Layout runs once for each axis; noting names for axis 0 alone keeps one pass from adding a
      // child twice.
      if (axis == 0) placed += child->name();
    }
  }

  std::string placed;
};

class Counting : public Graphic {
 public:
  float GetBestSize(int axis) override { return 42; }
  void OnFillVBO(VertexHelper& vh) override {
    // Counted before the throw and the new mark, so a rebuild that fails or queues itself again
    // still shows.
    ++rebuilds;
    if (fails) throw UsageError("broken");
    if (marks_itself) SetVerticesDirty();
  }

  int rebuilds = 0;
  bool marks_itself = false;
  bool fails = false;
};

class Rebuild : public WidgetTest {
 protected:
  Rebuild() { row->state()->set_useContentSize(UseContentSize::Width); }

  Weak<UIState> AddCell(std::string_view name) {
    return Add<Counting>(name, {0, 0, 10, 10}, row->sceneObject())->state();
  }
  float Width() const { return row->rectTransform()->Size().x; }

  const Weak<Row> row = Add<Row>("row");
};

TEST_F(Rebuild, ARootIsLaidOutOnceFromTheChildrenThatTakePart) {
  const auto b = AddCell("b");
  AddCell("C")->set_useContentSize(UseContentSize::Width);
  AddCell("a")->set_useContentSize(UseContentSize::ParentHeight);
  AddCell("ignored")->set_ignoreLayout(true);
  row->state()->SortByName = true;
  // Two frames pass, yet placed must hold each name once: a row that nothing marks again is left
  // alone in the second.
  Step(2);
  EXPECT_EQ(row->placed, "abC");
  // C takes its best width of 42, a and b keep their 10, and the ignored cell adds nothing: 42 +
  // 10 + 10 = 62. Hiding b leaves 52.
  EXPECT_EQ(Width(), 62);
  EXPECT_EQ(row->sceneObject()->Find("a")->rectTransform()->Size(), Vector2(10, 100));

  b->sceneObject()->SetActive(false);
  Step();
  EXPECT_EQ(Width(), 52);
  EXPECT_THROW(b->GetBestSize(2), RangeError);
}

TEST_F(Rebuild, AChildTakingItsParentsWidthLeavesOutTheGroupsPadding) {
  const auto fixed = Add<Row>("fixed", {0, 0, 300, 50});
  fixed->set_padding({.left = 10, .right = 20});
  const auto padded = Add<Counting>("padded", {0, 0, 10, 10}, fixed->sceneObject())->state();
  padded->set_useContentSize(UseContentSize::ParentWidth);
  const auto plain = widget_stage::AddNode(canvas, "plain", {0, 0, 300, 50});
  const auto loose = Add<Counting>("loose", {0, 0, 10, 10}, plain)->state();
  loose->set_useContentSize(UseContentSize::ParentWidth);
  Step();
  // The group's padding comes off the parent's width, 300 - 10 - 20 = 270. A parent without a
  // layout group passes on its full 300.
  EXPECT_EQ(padded->rectTransform()->Size().x, 270);
  EXPECT_EQ(loose->rectTransform()->Size().x, 300);
  EXPECT_EQ(fixed->rectTransform()->Size().x, 300);
}

TEST_F(Rebuild, AChangeAfterLayingOutByHandIsNotLost) {
  const auto cell = AddCell("a");
  // If this call left the row looking as if it were still queued, the mark made by SetSize below
  // would be dropped and the width would stay at 10.
  row->RebuildSelfLayout(false);
  EXPECT_EQ(Width(), 10);
  cell->rectTransform()->SetSize(0, 30);
  Step();
  EXPECT_EQ(Width(), 30);
}

TEST_F(Rebuild, OnlyWhatChangedIsRebuiltAtMostThreeTimesAFrame) {
  const auto broken = Add<Counting>("broken");
  const auto still = Add<Counting>("still");
  const auto restless = Add<Counting>("restless");
  broken->fails = restless->marks_itself = true;
  const ExpectedErrors errors;
  Step();
  still->set_color(Color::White());
  Step();
  // The graphic that throws is reported once in two frames, so a failure does not queue it again.
  // The one that marks itself stops at three rebuilds a frame, 2 * 3 = 6.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(still->rebuilds, 1);
  EXPECT_EQ(restless->rebuilds, 6);
}

TEST_F(Rebuild, AGraphicIsDrawnOnceItComesUnderACanvas) {
  const auto loose = widget_stage::AddWidget<Counting>(nullptr, "loose");
  Step();
  EXPECT_EQ(loose->rebuilds, 0);
  loose->sceneObject()->SetParent(canvas, Keep::kLocal);
  Step();
  EXPECT_EQ(loose->rebuilds, 1);
  EXPECT_EQ(loose->RegistedCanvas(), canvas->GetComponent<Canvas>());
}

std::string Names(const UIState::StateList& states) {
  Array<std::string> names;
  for (const Weak<UIState>& state : states) names.push_back(state ? state->name() : "-");
  return Join(names, " ");
}

TEST_F(Rebuild, MarksQueueEachLayoutRootOnceAndNoneWhileTheStateIsOff) {
  const auto a = AddCell("a");
  const auto b = AddCell("b");
  const auto alone = AddCell("alone");
  // The layout root is found with the parent cache: set to ignore layout before that, the node is its own.
  alone->set_ignoreLayout(true);
  alone->ClearParentCache();
  alone->CheckInit();
  Step();
  EXPECT_TRUE(alone->IsLayoutRoot());
  EXPECT_FALSE(a->IsLayoutRoot());

  a->SetLayoutDirty();
  a->SetLayoutDirty();
  b->SetLayoutDirty();
  alone->SetLayoutDirty();
  a->SetGraphicDrity(kVerticesDirty);
  a->SetGraphicDrity(kMaterialDirty);
  EXPECT_TRUE(a->IsLayoutDirty());
  // The marks on a and b both lead to row, which is queued once. Taking the list also clears the
  // dirty flag of a, though a itself was not in it.
  EXPECT_EQ(Names(UIState::GetLayoutRebuildList()), "row alone");
  EXPECT_FALSE(a->IsLayoutDirty());
  EXPECT_EQ(Names(UIState::GetGraphicRebuildList()), "a");
  EXPECT_EQ(Names(UIState::GetLayoutRebuildList()), "");

  a->sceneObject()->SetActive(false);
  // Hiding a cell changes the row's width and so marks the row; this frame uses up that mark
  // before the lists are compared.
  Step();
  a->SetLayoutDirty();
  a->SetGraphicDrity(kGraphicDirty);
  EXPECT_EQ(Names(UIState::GetLayoutRebuildList()), "");
  EXPECT_EQ(Names(UIState::GetGraphicRebuildList()), "");
  // Enabling the state marks again what was dropped meanwhile.
  a->sceneObject()->SetActive(true);
  EXPECT_EQ(Names(UIState::GetLayoutRebuildList()), "row");
  EXPECT_EQ(Names(UIState::GetGraphicRebuildList()), "a");
}

TEST_F(Rebuild, ClearingTheTemporaryObjectsOfATreeReachesItsInactiveNodes) {
  const auto a = AddCell("a");
  const Weak<SceneObject> dot = SceneObject::CreateRect("dot", a->sceneObject());
  const Weak<SceneObject> gone = SceneObject::CreateRect("gone", a->sceneObject());
  a->AddTmpGo(dot);
  a->AddTmpGo(gone);
  // A temporary object may be gone before the clearing, which must pass over its empty handle and
  // still destroy dot.
  gone->DestroyNow();
  a->data = 1;
  a->tips = "tip";
  a->sceneObject()->SetActive(false);
  UIState::ClearTmpGo(canvas);
  EXPECT_FALSE(dot);
  EXPECT_TRUE(a->data.IsNone());
  EXPECT_TRUE(a->tips.IsNone());
}

}  // namespace
}  // namespace dravik
