/*
 * Builds small UI trees, runs frames and checks where the layout groups, fitters, aligners and
 * item modifiers put their rectangles. The usual path is to make a group of fixed-size children,
 * change settings, let a frame pass and compare the positions with numbers that follow from sizes,
 * padding and spacing. Many tests go through several stages on the same tree, so a later
 * expectation rests on what the earlier stages set, and their order matters. Events and damped
 * motion need time to pass as well, so those checks run the clock on before they look.
 */
#include "tests/support/near.h"
#include "tests/support/widgets.h"
#include "ui/layout/align.h"
#include "ui/layout/damp/layout_modifiers.h"
#include "ui/layout/fitters.h"
#include "ui/layout/grid_layout_group.h"
#include "ui/layout/layout_element.h"
#include "ui/layout/table_layout_group.h"
#include "ui/layout/use_child_size.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

// Fixture whose groups and children are measured from the upper left corner, so that expected
// places read as distances right and down.
class Layout : public WidgetTest {
 protected:
  /// A group whose pivot and whose children's anchors are at its upper left corner. The children are 20 high.
  template <class Group>
  Weak<Group> AddGroup(Vector2 size, std::initializer_list<float> widths, const Weak<SceneObject>& parent = nullptr) {
    const Weak<Group> group = Add<Group>("group", {0, 0, size.x, size.y}, parent);
    group->rectTransform()->SetPivot({0, 1});
    group->rectTransform()->DockToSide(0, false, 0, size.x);
    group->rectTransform()->DockToSide(1, true, 0, size.y);
    for (const float width : widths) {
      // The name is the child count before the addition, so the children are called "0", "1", "2"
      // in order of creation.
      Add(ToText(group->sceneObject()->ChildCount()), {0, 0, width, 20}, group->sceneObject())
          ->rectTransform()
          ->DockToSide(1, true, 0, 20);
    }
    return group;
  }
  // Finds a child by its name, not its sibling index, so the number still means the same child
  // after a test has reordered the siblings.
  static Weak<RectTransform> Child(const Weak<Component>& group, int name) {
    return group->sceneObject()->Find(ToText(name))->rectTransform();
  }
  /// After a frame, each active child as "left,top:width", in sibling order.
  static std::string Places(const Weak<Component>& group) {
    // Settings changed since the last frame show up through this step, so a call to Places also
    // moves time on by a frame.
    Step();
    Array<std::string> places;
    for (const auto child : group->sceneObject()->Children()) {
      const Weak<RectTransform> rect = child->rectTransform();
      if (!child->IsActiveSelf()) continue;
      // The offset from the top anchor is negative downwards, hence the subtraction. Taking it
      // from 0 gives a plain 0 at the top edge, where a unary minus would give a negative zero.
      places.push_back(Format("{0:0.#},{1:0.#}:{2:0.#}", rect->OffsetMin().x, 0 - rect->OffsetMax().y, rect->Size().x));
    }
    return Join(places, " ");
  }
};

TEST_F(Layout, ARowAlignsSharesSpareRoomAndClosesGaps) {
  const auto row = AddGroup<HorizontalLayoutGroup>({200, 100}, {50, 30});
  row->set_padding({.left = 10, .right = 10, .top = 4});
  row->set_spacing(5);
  // The second child starts at 10 + 50 + 5 = 65.
  EXPECT_EQ(Places(row), "10,4:50 65,4:30");
  row->set_childAlignment(TextAnchor::LowerCenter);
  Child(row, 1)->GetComponent<UIState>()->set_keepSide(KeepSide::Center);
  // The content is 50 + 5 + 30 = 85 wide in an inner width of 180, so half of the spare 95 is
  // added to the padding: 10 + 47.5 = 57.5. The first child rests on the bottom at 100 - 20 = 80;
  // the second keeps to the middle of the 96 below the top padding, 4 + (96 - 20) / 2 = 42.
  EXPECT_EQ(Places(row), "57.5,80:50 112.5,42:30");

  const auto element = Child(row, 0)->AddComponent<LayoutElement>();
  element->set_flexibleWidth(1);
  element->set_flexibleHeight(1);
  // The flexible child takes what the other one and the spacing leave, 180 - 5 - 30 = 145, and in
  // height the 96 below the padding.
  EXPECT_EQ(Places(row), "10,4:145 160,42:30");
  EXPECT_EQ(Child(row, 0)->Size().y, 96);
  element->set_minWidth(300);
  // A minimum beyond the room overflows to the right: the row still starts at its left padding
  // although it is centred.
  EXPECT_EQ(Places(row), "10,4:300 315,42:30");

  element->sceneObject()->SetActive(false);
  row->state()->set_useContentSize(UseContentSize::Both);
  // The inactive child leaves neither its width nor its spacing behind, so the row shrinks to 10 +
  // 30 + 10 by 4 + 20.
  EXPECT_EQ(Places(row), "10,4:30");
  EXPECT_THAT(row->rectTransform()->Size(), IsNear(50, 24));
}

TEST_F(Layout, EachChildKeepsItsOwnSideAcrossARow) {
  const auto row = AddGroup<HorizontalLayoutGroup>({100, 100}, {10, 10, 10, 10, 10, 10});
  row->set_padding({.top = 4, .bottom = 6});
  row->set_childAlignment(TextAnchor::LowerLeft);
  // Between the paddings lie 90 of the 100. None follows the row's lower alignment to 100 - 6 - 20
  // = 74, Center gives 4 + (90 - 20) / 2 = 39, FullSize stretches to 90, and FreePos keeps the 33
  // set below while the row still places it horizontally.
  const KeepSide sides[] = {KeepSide::None,          KeepSide::LeftOrTop, KeepSide::Center,
                            KeepSide::RightOrBottom, KeepSide::FullSize,  KeepSide::FreePos};
  for (int i = 0; i < 6; ++i) Child(row, i)->GetComponent<UIState>()->set_keepSide(sides[i]);
  Child(row, 5)->DockToSide(1, true, 33, 20);
  EXPECT_EQ(Places(row), "0,74:10 10,4:10 20,39:10 30,74:10 40,4:10 50,33:10");
  EXPECT_EQ(Child(row, 4)->Size().y, 90);
}

// Three children of 20 leave 40 spare in 100. Native widens the children to a third each; AvgSpace
// puts the spare into the two gaps, 20 each; AvgSpaceEdge counts the edges as gaps too, 10 each.
// AvgCenter spaces the centres at 0, 50 and 100, so the outer children stick out by half, and
// AvgCenterEdge at 25, 50 and 75. A single child is centred by all but Native, which stretches it.
TEST_F(Layout, ExpandModesSpreadTheChildren) {
  const struct {
    ChildExpandMode mode;
    const char *three, *one;
  } cases[] = {
      {ChildExpandMode::Native, "0,0:33.3 33.3,0:33.3 66.7,0:33.3", "0,0:100"},
      {ChildExpandMode::AvgSpace, "0,0:20 40,0:20 80,0:20", "40,0:20"},
      {ChildExpandMode::AvgSpaceEdge, "10,0:20 40,0:20 70,0:20", "40,0:20"},
      {ChildExpandMode::AvgCenter, "-10,0:20 40,0:20 90,0:20", "40,0:20"},
      {ChildExpandMode::AvgCenterEdge, "15,0:20 40,0:20 65,0:20", "40,0:20"},
  };
  for (const auto& [mode, three, one] : cases) {
    const auto row = AddGroup<HorizontalLayoutGroup>({100, 20}, {20, 20, 20});
    const auto single = AddGroup<HorizontalLayoutGroup>({100, 20}, {20});
    row->set_childExpandMode(mode);
    single->set_childExpandMode(mode);
    EXPECT_EQ(Places(row), three);
    EXPECT_EQ(Places(single), one);
  }
}

// The text starts 500 wide, where five characters of size 20 fit on one line. The column must
// narrow it to 50 before its height is measured: two characters to a line make three lines, 72
// high in all, and both steps have to happen within the one frame.
TEST_F(Layout, AColumnGrowsWithTheTextThatItWraps) {
  const auto column = AddGroup<VerticalLayoutGroup>({50, 10}, {});
  column->state()->set_useContentSize(UseContentSize::Height);
  const auto text = Add<Text>("text", {0, 0, 500, 10}, column->sceneObject());
  text->set_fontData({.font = Font::Default(), .font_size = 20, .horizontal_overflow = HorizontalOverflow::Wrap});
  text->state()->set_useContentSize(UseContentSize::Height);
  text->state()->set_keepSide(KeepSide::FullSize);
  text->SetText("一二三四五");
  Step();
  EXPECT_EQ(column->rectTransform()->Size().y, 72);
}

// The inner column is a layout of its own, stretched with the box that the outer one sizes: a wider screen widens it
// during the outer layout, and its rows follow in the same frame.
TEST_F(Layout, AColumnStretchedWithItsParentLaysOutAgainWhenTheParentWidens) {
  const auto outer = AddGroup<VerticalLayoutGroup>({200, 100}, {50});
  const Weak<RectTransform> box = Child(outer, 0);
  box->GetComponent<UIState>()->set_keepSide(KeepSide::FullSize);
  const auto inner = AddGroup<VerticalLayoutGroup>({50, 20}, {50}, box->sceneObject());
  // With the anchors at the parent's opposite corners, the size is the parent's plus the delta, so
  // a zero delta makes the inner column exactly as large as the box.
  inner->rectTransform()->SetAnchorMin({0, 0});
  inner->rectTransform()->SetAnchorMax({1, 1});
  inner->rectTransform()->SetSizeDelta({0, 0});
  Child(inner, 0)->GetComponent<UIState>()->set_keepSide(KeepSide::FullSize);
  EXPECT_EQ(Places(inner), "0,0:200");
  outer->rectTransform()->DockToSide(0, false, 0, 300);
  EXPECT_EQ(Places(inner), "0,0:300");
}

// Places lists siblings in drawing order: child 0 moves to the end of the list but keeps its x of
// 0, and the others stay where they were.
TEST_F(Layout, TheSelectedToggleIsDrawnLastInItsOwnPlace) {
  const auto row = AddGroup<HorizontalLayoutGroup>({100, 20}, {10, 20, 30});
  const auto toggles = row->AddComponent<ToggleGroup>();
  for (const int i : {0, 1, 2}) Child(row, i)->AddComponent<Toggle>()->set_group(toggles);
  row->set_move_selected_to_last(true);
  toggles->SelectItemById("0");
  EXPECT_EQ(Places(row), "10,0:20 30,0:30 0,0:10");
}

TEST_F(Layout, AGridFillsFromItsCornerAndReportsItsLineLength) {
  const auto grid = AddGroup<GridLayoutGroup>({330, 210}, {1, 1, 1, 1});
  grid->set_spacing({10, 10});
  // Three cells of 100 with two gaps of 10 need 320 of the 330, and a fourth would need 430, so it
  // wraps. The children's own width of 1 plays no part.
  EXPECT_EQ(Places(grid), "0,0:100 110,0:100 220,0:100 0,110:100");
  // The grid's event comes after a delay, not with the layout itself; its value1 is then the
  // number of cells in a line.
  EXPECT_EQ(TakeEvents(), "");
  RunFor(0.15);
  EXPECT_EQ(TakeEvents(), "group.GridLayout");
  EXPECT_EQ(UIBehaviour::GetUIEventData()->value1, 3);

  grid->set_startCorner(GridCorner::LowerRight);
  // The filling starts at the lower right of the 320 by 210 block of cells, while the block itself
  // stays at the group's left edge.
  EXPECT_EQ(Places(grid), "220,110:100 110,110:100 0,110:100 220,0:100");
  grid->set_startCorner(GridCorner::UpperLeft);
  grid->set_startAxis(GridAxis::Vertical);
  grid->set_constraint(GridConstraint::FixedRowCount);
  grid->set_constraintCount(3);
  grid->state()->set_useContentSize(UseContentSize::Both);
  EXPECT_EQ(Places(grid), "0,0:100 0,110:100 0,220:100 110,0:100");
  // Three rows to a column put four cells in two columns: 2 * 100 + 10 wide and 3 * 100 + 2 * 10
  // high.
  EXPECT_THAT(grid->rectTransform()->Size(), IsNear(210, 320));
}

TEST_F(Layout, AnEmptyGridTakesItsPaddingLessASpacingAndOneClearedForReuseTellsNothingMore) {
  const auto grid = AddGroup<GridLayoutGroup>({330, 210}, {});
  grid->set_padding({.left = 20, .right = 20, .top = 20, .bottom = 20});
  grid->set_spacing({10, 10});
  grid->state()->set_useContentSize(UseContentSize::Both);
  EXPECT_EQ(Places(grid), "");
  // With no cells the one spacing is still taken off: 20 + 20 - 10 = 30.
  EXPECT_THAT(grid->rectTransform()->Size(), IsNear(30, 30));
  RunFor(0.15);
  EXPECT_EQ(TakeEvents(), "group.GridLayout");

  // The change and the frame after it would lead to another event; Clear comes before the delay is
  // over, so none arrives.
  grid->set_constraint(GridConstraint::FixedColumnCount);
  Step();
  grid->Clear();
  RunFor(0.15);
  EXPECT_EQ(TakeEvents(), "");
}

// In this table -1 stands for a value that is not set. A preferred width wins even over a smaller
// maximum, as in 50, 10, 120; without one, the content is raised to the minimum and cut to the
// maximum, so 100 becomes 80 and 30 becomes 50.
TEST_F(Layout, AnElementsPreferredSizeComesFirstThenItsMinimumThenItsMaximum) {
  const struct {
    float min, max, preferred, content, best;
  } cases[] = {
      {-1, -1, 120, 30, 120}, {50, 10, 120, 30, 120}, {50, -1, -1, 30, 50},
      {50, 80, -1, 100, 80},  {-1, 80, -1, 60, 60},   {-1, -1, -1, 30, 30},
  };
  const auto element = Add<LayoutElement>("element");
  for (const auto& [min, max, preferred, content, best] : cases) {
    element->set_minWidth(min);
    element->set_maxWidth(max);
    element->set_preferredWidth(preferred);
    EXPECT_EQ(element->GetBestWidth(content), best) << min << " " << max << " " << preferred;
  }
}

TEST_F(Layout, ATableLinesUpAnyNumberOfRowsInsideAWrapper) {
  const auto wrapper = AddGroup<UseChildSize>({1, 1}, {});
  const auto table = AddGroup<VerticalLayoutGroup>({1, 1}, {}, wrapper->sceneObject());
  table->AddComponent<TableLayoutGroup>();
  for (int i = 0; i < 40; ++i) AddGroup<HorizontalLayoutGroup>({1, 1}, {21.0F + i, 10}, table->sceneObject());
  for (const auto group : wrapper->GetComponentsInChildren<LayoutGroup>())
    group->state()->set_useContentSize(UseContentSize::Both);
  // The first cells are 21 to 60 wide, and the widest sets the column for the whole table. The
  // first row has the narrowest one, so its second cell at 60 shows the alignment; the wrapper
  // then measures 60 + 10 by 40 * 20.
  EXPECT_EQ(Places(table->transform()->Child(0)), "0,0:60 60,0:10");
  EXPECT_THAT(wrapper->rectTransform()->Size(), IsNear(70, 800));
}

TEST_F(Layout, FittersKeepTheirRatio) {
  const auto parent = Add("parent", {0, 0, 400, 300});
  const auto fitter = Add<AspectRatioFitter>("fitted", {0, 0, 300, 10}, parent->sceneObject());
  fitter->set_aspectRatio(2);
  // The modes run on the same fitter, so WidthControlsHeight has to come first, while the width is
  // still the initial 300.
  const auto size_in = [&](AspectMode mode) {
    fitter->set_aspectMode(mode);
    Step();
    return fitter->rectTransform()->Size();
  };
  EXPECT_THAT(size_in(AspectMode::WidthControlsHeight), IsNear(300, 150));
  // Width decides here, since the full height of 300 would need a width of 600. Enveloping takes
  // just that 600, and in the later 800 by 100 parent it is the width that decides, giving 800 / 2
  // = 400.
  EXPECT_THAT(size_in(AspectMode::FitInParent), IsNear(400, 200));
  EXPECT_THAT(size_in(AspectMode::EnvelopeParent), IsNear(600, 300));
  parent->rectTransform()->SetSize({800, 100});
  EXPECT_THAT(size_in(AspectMode::EnvelopeParent), IsNear(800, 400));
}

TEST_F(Layout, AlignersFollowTheScreenAndTheirTarget) {
  const auto parent = Add("parent", {30, 70, 50, 60});
  const auto cover = Add<AlignScreen>("cover", {}, parent->sceneObject());
  const auto twin = Add<AlignTarget>("twin");
  twin->target = parent->rectTransform();
  parent->rectTransform()->SetAnchoredPosition({200, 300});
  Step(2);
  EXPECT_THAT(cover->rectTransform()->WorldCorners()[0], IsNear(0, 0, 0));
  EXPECT_THAT(cover->rectTransform()->WorldCorners()[2], IsNear(540, 960, 0));
  EXPECT_EQ(twin->rectTransform()->WorldCorners(), parent->rectTransform()->WorldCorners());

  // Without AlignSize the twin follows the position alone and keeps 50 by 60, the size it last
  // took from its target.
  twin->AlignSize = false;
  parent->rectTransform()->SetSize({10, 10});
  parent->rectTransform()->SetAnchoredPosition({100, 100});
  Step();
  EXPECT_THAT(twin->rectTransform()->AnchoredPosition(), IsNear(100, 100));
  EXPECT_THAT(twin->rectTransform()->Size(), IsNear(50, 60));
}

TEST_F(Layout, ADampedRowClosesUpGraduallyBehindAHiddenChild) {
  const auto row = AddGroup<DampHorizontalLayoutGroup>({300, 20}, {50, 50, 50});
  row->hide_effect = {true, {0, 100, 0}};
  EXPECT_EQ(Places(row), "0,0:50 50,0:50 100,0:50");

  const Weak<SceneObject> first = Child(row, 0)->sceneObject();
  const Weak<SceneObject> second = Child(row, 1)->sceneObject();
  // The second argument has the item destroyed once it is hidden, which is why the weak reference
  // is empty later; the second item is hidden without it and can come back.
  row->HideItem(first, true);
  row->HideItem(second);
  Step(4);
  // The error is the target less the present place: with both items before it leaving, the third
  // goes from 100 to 0, and after four frames it is still on its way.
  EXPECT_THAT(row->GetLayoutPosError(Child(row, 2)).x, testing::AllOf(testing::Gt(-100), testing::Lt(-10)));
  EXPECT_GT(first->rectTransform()->AnchoredPosition().y, 10);
  // Shown again in the middle of its hiding, the second item takes the place of the destroyed
  // first one, and the third settles behind it at 50.
  row->ShowItem(second);
  RunFor(1);
  EXPECT_FALSE(first);
  EXPECT_NEAR(Child(row, 1)->OffsetMin().x, 0, 1);
  EXPECT_NEAR(Child(row, 2)->OffsetMin().x, 50, 1);
  row->HideItem(second);
  RunFor(1);
  EXPECT_FALSE(second->IsActiveSelf());
  // The row's own rectangle is not one of its items, and the error for it is zero.
  EXPECT_EQ(row->GetLayoutPosError(row->rectTransform()), Vector2());

  // A new child comes in from the offset, growing from flat.
  row->show_effect = {true, {0, 100, 0}, {1, 1}};
  const Weak<RectTransform> third = Add("new", {0, 0, 50, 20}, row->sceneObject())->rectTransform();
  third->DockToSide(1, true, 0, 20);
  Step();
  EXPECT_GT(third->AnchoredPosition().y, 50);
  EXPECT_LT(third->LocalScale().z, 0.5F);
  RunFor(1);
  // The hidden second child takes no room, so the new one comes straight after the 50 of the
  // third.
  EXPECT_NEAR(third->OffsetMin().x, 50, 1);
  EXPECT_NEAR(third->LocalScale().z, 1, 0.2F);
}

TEST_F(Layout, APolygonPutsTheItemsOnItsCorners) {
  const auto row = AddGroup<DampHorizontalLayoutGroup>({200, 200}, {10, 10, 10, 10});
  row->AddComponent<PolygonLayoutModifier>();
  Step();
  // Measured from the upper left corner, the centre is (100, -100) and the radius 100: the first
  // item is at the top and the next a quarter turn on, at the left.
  EXPECT_THAT(Child(row, 0)->AnchoredPosition(), IsNear(100, 0));
  EXPECT_THAT(Child(row, 1)->AnchoredPosition(), IsNear(0, -100));
}

// A viewport 200 wide over a row of four items of 100. The scroll must be declared before the row,
// because members are initialised in that order and the row is created as its child.
class ScrolledLayout : public Layout {
 protected:
  /// The items' centres are at the start, the middle and the end of the viewport, and beyond it.
  template <class Modifier>
  Weak<Modifier> AddModifier() {
    row->elasticity = 0;
    // Moves the row left by half an item, which puts the centres at 0, 100, 200 and 300.
    row->set_padding({.left = -50});
    const Weak<Modifier> modifier = row->AddComponent<Modifier>();
    // Switched off while scrollRect is assigned, so that the modifier already has its viewport
    // when it comes on.
    modifier->set_enabled(false);
    modifier->scrollRect = scroll;
    modifier->set_enabled(true);
    return modifier;
  }

  const Weak<ScrollRect> scroll = AddGroup<ScrollRect>({200, 20}, {});
  const Weak<DampHorizontalLayoutGroup> row =
      AddGroup<DampHorizontalLayoutGroup>({400, 20}, {100, 100, 100, 100}, scroll->sceneObject());
};

TEST_F(ScrolledLayout, ScaleFollowsThePlaceInTheViewportAndOrdersTheDrawing) {
  AddModifier<ScaleLayoutModifier>()->curve = Curve::Linear(0, 1, 1, 0.5F);
  row->sort_by_scale = true;
  Step(2);
  // The curve is read at the centre's share of the viewport: 100 / 200 gives 0.75, and the item
  // beyond the end stays at the end's 0.5. The first item has the largest scale, so it is sorted
  // last and drawn on top.
  EXPECT_THAT(Child(row, 1)->LocalScale(), IsNear(0.75F, 0.75F, 1));
  EXPECT_THAT(Child(row, 3)->LocalScale(), IsNear(0.5F, 0.5F, 1));
  EXPECT_EQ(Child(row, 0)->SiblingIndex(), 3);

  row->rectTransform()->SetAnchoredPosition({-100, 0});
  // No frame passes before the check, so the scale has to be updated by the scroll event itself.
  // The move by -100 has brought item 2 to the middle.
  scroll->onValueChanged.Invoke({});
  EXPECT_THAT(Child(row, 2)->LocalScale(), IsNear(0.75F, 0.75F, 1));
}

// Each item moves left by posAmount times the curve: 2 * 25 takes the second from 100 to 50. The
// last, at 1.5 of the viewport, goes on along the line by 150, from 300 to 150. The scale is 1
// plus its curve and stops at 2.
TEST_F(ScrolledLayout, ACurveMovesTheItemsBeyondItsEndButScalesThemNoFurther) {
  const auto curve = AddModifier<CurveLayoutModifier>();
  curve->posAmount = 2;
  curve->posCurve = Curve::Linear(0, 0, 1, 50);
  curve->scaleAmount = 1;
  curve->scaleCurve = Curve::Linear(0, 0, 1, 1);
  Step();
  for (const auto& [child, x, scale] :
       {std::tuple{0, 0.0F, 1.0F}, {1, 50.0F, 1.5F}, {2, 100.0F, 2.0F}, {3, 150.0F, 2.0F}}) {
    EXPECT_NEAR(Child(row, child)->AnchoredPosition().x, x, 0.5F) << child;
    EXPECT_THAT(Child(row, child)->LocalScale(), IsNear(scale, scale, scale)) << child;
  }
}

TEST_F(ScrolledLayout, ACircleBendsTheRowAboutItsCentre) {
  const auto circle = AddModifier<CircleLayoutModifier>();
  circle->center = SceneObject::Create("centre", scroll->sceneObject())->transform();
  circle->center->SetLocalPosition({100, -110, 0});
  circle->lookAtCenter = true;
  Step();
  // The circle's radius is the row's height above the centre, -10 + 110 = 100. An item moves along
  // its line to the centre until it is on the circle: the first lies at 45 degrees, so it lands
  // 70.711 left of and above the centre. The second is straight above and stays, its right side
  // turned down to the centre.
  EXPECT_THAT(Child(row, 0)->AnchoredPosition(), IsNear(29.289F, -39.289F));
  EXPECT_THAT(Child(row, 1)->AnchoredPosition(), IsNear(100, -10));
  EXPECT_THAT(Child(row, 1)->Right(), IsNear(0, -1, 0));
}

}  // namespace
}  // namespace dravik
