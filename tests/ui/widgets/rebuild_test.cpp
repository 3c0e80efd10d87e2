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
      if (axis == 0) placed += child->name();
    }
  }

  std::string placed;
};

class Counting : public Graphic {
 public:
  float GetBestSize(int axis) override { return 42; }
  void OnFillVBO(VertexHelper& vh) override {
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
  Step(2);
  EXPECT_EQ(row->placed, "abC");
  EXPECT_EQ(Width(), 62);
  EXPECT_EQ(row->sceneObject()->Find("a")->rectTransform()->Size(), Vector2(10, 100));

  b->sceneObject()->SetActive(false);
  Step();
  EXPECT_EQ(Width(), 52);
  EXPECT_THROW(b->GetBestSize(2), RangeError);
}

TEST_F(Rebuild, AChangeAfterLayingOutByHandIsNotLost) {
  const auto cell = AddCell("a");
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

}  // namespace
}  // namespace dravik
