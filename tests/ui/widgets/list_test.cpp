/*
 * Checks lists that make an item for every element and dynamic lists that make items only for the
 * rows in view, along with the size sums behind the scrolling. Show builds a fresh list and scroll
 * view, binds the numbers from 0 up and steps; tests then scroll, append, remove or select, and
 * compare the children's data, their places and the number of handler calls. Rows are 40 long with
 * a gap of 10, so row n starts at 50 * n unless a taller row comes before it. Changes of the
 * layout show after a Step, and a move to a row may need several.
 */
#include "platform/canvas/canvas_group.h"
#include "tests/support/allocations.h"
#include "tests/support/list_stage.h"
#include "tests/support/widgets.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/list/size_list.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using widget_stage::Numbers;

class Lists : public WidgetTest {
 protected:
  void Show(const widget_stage::ListOptions& options, int count) {
    list = widget_stage::BuildList(canvas, options);
    view = list->GetComponentInParent<ScrollRect>();
    Bind(Numbers(count));
    Step();
  }
  // The handler makes the row that equals tall 100 longer than the others and counts its own calls
  // in fills, so a test that sets fills to 0 can tell how many rows were drawn since.
  void Bind(const Array<int>& numbers) {
    list->UpdateItems(numbers, Unowned([this](const Weak<SceneObject>& item, int number) {
      item->GetComponent<UIState>()->data = number;
      if (number == tall) item->rectTransform()->SetSize(1, 140);
      ++fills;
    }));
  }
  /// The data of the list's children.
  std::string Shown() const {
    Array<std::string> shown;
    for (const auto child : list->sceneObject()->Children()) shown.push_back(StateOf(child.get())->data.ToString());
    return Join(shown, " ");
  }
  // Content goes up to show later rows of a vertical list and left for a horizontal one. Setting
  // both lets one call serve either kind.
  void ScrollTo(float distance) const {
    view->SetContentAnchoredPosition({-distance, distance});
    Step();
  }
  // A move can last several frames even when it is not animated, so this runs until the view
  // reports it done. A failed ASSERT leaves only this function, not the test that called it.
  void ToEnd() const {
    list->MoveToLast(false);
    ASSERT_TRUE(RunUntil([&] { return !view->IsMoveTo(); }));
  }
  // The element must have an item, which in a dynamic list means that its row is in view.
  Vector3 PlaceOf(int number) const { return list->FindItemByData(number)->transform()->Position(); }

  Weak<List> list;
  Weak<ScrollRect> view;
  int fills = 0;
  // No number that Show binds equals -1, so by default all rows have the same size.
  int tall = -1;
};

TEST_F(Lists, AStaticListMakesEveryItemAndSelectsThroughItsGroup) {
  Show({.toggles = true}, 8);
  EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 7");
  // Row 0 has its middle at y 280 and each next row lies 50 lower, so 230 hits row 1.
  Click({120, 230});
  EXPECT_EQ(list->GetFirstSelectedData(), Value(1));
  list->SelectItemByData(7);
  EXPECT_THAT(list->GetSelectedDataList(), ElementsAre(7));
  // Selecting by data does not scroll: row 7 starts at 350, well below the view, until the move
  // brings it in.
  EXPECT_FALSE(list->IsDataVisible(7, 0));
  list->MoveToFirstSelectedItem(false, false);
  Step();
  EXPECT_TRUE(list->IsDataVisible(7, 0));

  Bind({5, 6});
  // The eight items before took the numbers 0 to 7. The second of the new ones is number 9, so a
  // static list makes its items anew on each update.
  EXPECT_EQ(list->GetItem(1)->name, "row 9");
  EXPECT_FALSE(list->HasSelection());
  // A plain int is an index here, which removes the 5; a Value would be looked up as data.
  list->RemoveItem(0);
  EXPECT_EQ(Shown(), "6");

  const Array<std::pair<int, std::string>> pairs{{1, "one"}};
  list->UpdateItems(
      pairs, [](const Weak<SceneObject>& item, const std::pair<int, std::string>& pair) { item->name = pair.second; });
  EXPECT_EQ(list->GetFirstItem()->name, "one");
}

TEST_F(Lists, ACountOnlyListDrawsItsRowsAlikeAndRedrawsToTheNewCount) {
  Show({}, 2);
  int drawn = 0;
  list->UpdateCount(5, Unowned([&](const Weak<SceneObject>& item) {
    item->name = "star";
    ++drawn;
  }));
  EXPECT_EQ(list->ItemCount(), 5);
  EXPECT_EQ(drawn, 5);
  EXPECT_EQ(list->GetItem(4)->name, "star");
  // Without a handler the call only needs the new count, and a negative count, as below, leaves no
  // items.
  list->UpdateCount(3);
  EXPECT_EQ(list->ItemCount(), 3);
  list->UpdateCount(-1);
  EXPECT_EQ(list->ItemCount(), 0);
}

TEST_F(Lists, RefusesWhatItsModeDoesNotAllow) {
  // StrEq compares the whole message, so a change to the wording of an error must be made here as
  // well.
  const auto fails_with = [](const char* text) { return testing::ThrowsMessage<Error>(testing::StrEq(text)); };
  Show({}, 1);
  EXPECT_THAT([&] { list->set_isDynamic(true); }, fails_with("List 已经初始化, 不能改变是否动态!"));
  EXPECT_THAT([&] { list->AppendItem(1); }, fails_with("需要设置为动态列表"));
  EXPECT_THAT([&] { list->SelectAll(); }, fails_with("需要在 item 中添加 Toggle 组件"));
  EXPECT_THAT([&] { list->GetItem(1); }, fails_with("index out of bounds!"));
  list->sceneObject()->SetActive(false);
  EXPECT_THAT([&] { Bind({1}); }, fails_with("List 必须处理可见状态才能添加 Item"));

  Show({.dynamic = true}, 1);
  EXPECT_THAT([&] { list->AddItem(); }, fails_with("不能设置为动态列表"));
  // Removing all items also forgets the handler, so an append has nothing to draw with until the
  // next UpdateItems.
  list->RemoveAllItems();
  EXPECT_THAT([&] { list->AppendItem(1); }, fails_with("必须首先调用 UpdateItems"));

  // From here on errors are reported, not thrown, and the lines must come in the order of the
  // calls below.
  const ExpectedErrors errors;
  list->RepaintItems();
  // This handler sets no data and throws, yet the items show 0 and 1: the list itself gives each
  // item its data.
  list->UpdateItems(Numbers(2), [] { throw UsageError("broken"); });
  EXPECT_EQ(Shown(), "0 1");
  WriteUITree({{"screen", Add<List>("empty")->sceneObject()}});
  EXPECT_THAT(errors.Lines(), ElementsAre(testing::HasSubstr("lost handler"), testing::HasSubstr("_DynUpdateItem"),
                                          testing::HasSubstr("broken"), testing::HasSubstr("no children! list:empty")));
}

TEST_F(Lists, ADynamicListHasItemsForItsViewportOnly) {
  for (const int axis : {0, 1}) {
    Show({.dynamic = true, .horizontal = axis == 0}, 1000);
    EXPECT_EQ(Shown(), "0 1 2 3 4");
    fills = 0;
    // At 75 row 0, which ends at 40, has left and row 5, which starts at 250, has come in. One
    // fill means that the four rows between were not drawn again.
    ScrollTo(75);
    EXPECT_EQ(Shown(), "1 2 3 4 5");
    EXPECT_EQ(fills, 1);
    ScrollTo(30020);
    EXPECT_EQ(Shown(), "600 601 602 603 604");
    // There are 1000 rows of 50 less the gap after the last one, though only five of them have
    // items.
    EXPECT_EQ(view->content->Size()[axis], 1000 * 50 - 10);

    const Vector3 place = PlaceOf(601);
    // Elements added past the end and one removed below row 601 must not shift that row on screen.
    list->AppendItems(Array{-1, -2}, false);
    list->RemoveItem(Value(602));
    Step();
    EXPECT_EQ(Shown(), "600 601 603 604 605");
    EXPECT_EQ(PlaceOf(601), place);

    // The view still stands near 30020, far past six rows, so nothing shows at first. Given time
    // it springs back to the end of the content, which is 290 long, and the last five rows appear.
    Bind(Numbers(6));
    EXPECT_EQ(Shown(), "");
    RunFor(3);
    EXPECT_EQ(Shown(), "1 2 3 4 5");
    // The padding stands in for the rows without items, so an empty list must have none.
    Bind({});
    EXPECT_EQ(list->layoutGroup()->padding(), RectOffset());
    // Its rows taken away from a place far down, the list leaves no room to scroll through.
    Bind(Numbers(1000));
    ScrollTo(30020);
    list->RemoveAllItems();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(list->layoutGroup()->padding(), RectOffset());
  }
}

// A drag moves the list a little in each frame, and most frames bring no row into view.
TEST_F(Lists, AScrollFrameThatBringsNoRowIntoViewAllocatesNothing) {
  if (!CountsAllocations()) GTEST_SKIP() << "a sanitizer's allocator is not counted";
  Show({.dynamic = true}, 1000);
  // These two jumps come first, so that what the list has to allocate once is there before the
  // count starts.
  for (const float distance : {75, 500}) ScrollTo(distance);
  fills = 0;
  const int64_t start = AllocationsSoFar();
  // Row 10 ends at 540 and row 15 starts at 750, so no row enters or leaves between 501 and 519.
  for (int distance = 501; distance < 520; ++distance) ScrollTo(static_cast<float>(distance));
  EXPECT_EQ(AllocationsSoFar() - start, 0);
  EXPECT_EQ(Shown(), "10 11 12 13 14");
  EXPECT_EQ(fills, 0);
}

// A list drawn anew with the elements of a new reply: each item in view draws the element that now stands in its
// place, with it as its data, and none is freed and taken again.
TEST_F(Lists, ADynamicListDrawnWithNewElementsDrawsThemOnTheItemsItHas) {
  Show({.dynamic = true}, 100);
  ScrollTo(1000);
  const auto names = [&] {
    Array<std::string> shown;
    for (const auto child : list->sceneObject()->Children()) shown.push_back(child->name);
    return shown;
  };
  const std::string before = Shown();
  const Array<std::string> items = names();
  Array<int> next;
  for (const int number : Numbers(100)) next.push_back(number + 1000);
  fills = 0;
  // This handler leaves the data alone, so the new numbers in Shown come from the list. Equal
  // names before and after show that each item kept its place.
  list->UpdateItems(next, Unowned([this](const Weak<SceneObject>&, int) { ++fills; }));
  Step();
  EXPECT_EQ(Shown(), "1020 1021 1022 1023 1024");
  EXPECT_EQ(names(), items);
  EXPECT_EQ(fills, 5);
  EXPECT_EQ(view->content->AnchoredPosition().y, 1000);
  EXPECT_EQ(before, "20 21 22 23 24");
}

TEST_F(Lists, ADynamicListRemembersMeasuredSizesAndScrollsPastEqualElements) {
  tall = 1;
  Show({.dynamic = true}, 100);
  // Row 1 is 100 longer, so row 20 starts at 20 * 50 + 100 = 1100. The size must be remembered, as
  // row 1 has no item any more.
  ScrollTo(1120);
  EXPECT_EQ(Shown(), "20 21 22 23 24");
  EXPECT_EQ(view->content->Size().y, 100 * 50 + 100 - 10);

  // Fifty equal elements cannot be told apart by their data, so the list has to go by index when
  // it scrolls.
  Bind(Array<int>(50, 7));
  ScrollTo(1500);
  ScrollTo(1520);
  EXPECT_EQ(view->content->AnchoredPosition().y, 1520);
  // Thirty rows of 50 lie above the view. The extra 100 measured for the earlier data no longer
  // counts.
  EXPECT_EQ(list->layoutGroup()->padding().top, 1500);
}

TEST_F(Lists, AnAppendOrATrimDrawsOnlyTheRowThatComesIntoView) {
  tall = 0;
  Show({.dynamic = true}, 100);
  ToEnd();
  EXPECT_EQ(Shown(), "95 96 97 98 99");
  const Weak<SceneObject> kept = list->FindItemByData(98);
  fills = 0;
  // Four of the five rows in view at the new end were there before, so only row 100 is drawn and
  // row 98 keeps its very item.
  list->AppendItem(100);
  ToEnd();
  EXPECT_EQ(Shown(), "96 97 98 99 100");
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(list->FindItemByData(98), kept);
  EXPECT_EQ(view->content->Size().y, 101 * 50 + 100 - 10);

  // A reader scrolled up stays where they are.
  ScrollTo(1000);
  const Vector3 place = PlaceOf(19);
  fills = 0;
  list->AppendItem(101);
  Step();
  EXPECT_EQ(view->content->AnchoredPosition().y, 1000);
  EXPECT_EQ(PlaceOf(19), place);

  // A full list drops its oldest element for the new one, and the rows in view stay on screen.
  list->RemoveItem(Value(0));
  list->AppendItem(102);
  Step();
  EXPECT_EQ(Shown(), "18 19 20 21 22");
  EXPECT_EQ(PlaceOf(19), place);
  EXPECT_EQ(fills, 0);
  // Elements 1 to 102 are left, and the extra length went with element 0.
  EXPECT_EQ(view->content->Size().y, 102 * 50 - 10);

  ToEnd();
  fills = 0;
  list->RemoveItem(Value(1));
  list->AppendItem(103);
  ToEnd();
  EXPECT_EQ(Shown(), "99 100 101 102 103");
  EXPECT_EQ(fills, 1);
  EXPECT_TRUE(list->IsDataVisible(103, 0));

  // A trim in view moves the rows after it up.
  Show({.dynamic = true}, 3);
  fills = 0;
  list->RemoveItem(Value(0));
  list->AppendItem(3);
  Step(3);
  EXPECT_EQ(Shown(), "1 2 3");
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(view->content->AnchoredPosition().y, 0);
  // Row 3 now stands two places below row 1, which is 2 * 50 = 100.
  EXPECT_EQ(PlaceOf(1), PlaceOf(3) + Vector3(0, 100, 0));
}

TEST(SizeLists, UnmeasuredElementsCountTheTemplateOrTheMeanOfTheMeasuredAndKeptEndsKeepTheirMeasures) {
  SizeList sized;
  // With a template size of 10, the four unmeasured elements count 10 each: 40 + 4 * 10 = 80.
  sized.Reset(5, 10);
  sized.Set(1, 40);
  EXPECT_EQ(sized.SumBefore(5), 80);
  SizeList fitted;
  // A size of 0 means that there is no template size. The mean of the measured elements fills in,
  // or 0 while there are none; here it becomes (40 + 20) / 2 = 30.
  fitted.Reset(5, 0);
  EXPECT_EQ(fitted.SumBefore(5), 0);
  fitted.Set(1, 40);
  fitted.Set(3, 20);
  EXPECT_EQ(fitted.SumBefore(2), 70);
  EXPECT_EQ(fitted[0], 30);

  // The first element dropped, then one appended: the measures go with their elements.
  fitted.Change(0, 4, 4, 0);
  EXPECT_EQ(fitted[0], 40);
  EXPECT_EQ(fitted[1], 30);
  EXPECT_EQ(fitted[2], 20);
  // The arguments are how many elements are kept at the front and at the back, the new count, and
  // the template size. Measuring 60 raises the mean to (40 + 20 + 60) / 3 = 40 for the two
  // elements still unmeasured.
  fitted.Change(4, 0, 5, 0);
  fitted.Set(4, 60);
  EXPECT_EQ(fitted.SumBefore(5), 40 + 40 + 20 + 40 + 60);
}

// An append builds only the new nodes of the sums, which must come out as a rebuild's do, before and after a new
// element is measured, whatever the sizes' powers of two.
TEST(SizeLists, AnAppendSumsAsARebuildDoes) {
  // The totals run from 1 to 17, so appends start at, stop at and cross 2, 4, 8 and 16, and one
  // starts from an empty list.
  for (int old = 0; old <= 9; ++old) {
    for (const int added : {1, 2, 5, 8}) {
      SizeList appended;
      SizeList rebuilt;
      appended.Reset(old, 10);
      rebuilt.Reset(old, 10);
      for (int i = 0; i < old; i += 2) {
        appended.Set(i, static_cast<float>(i + 1));
        rebuilt.Set(i, static_cast<float>(i + 1));
      }
      appended.Append(added, 10);
      rebuilt.Change(old, 0, old + added, 10);
      appended.Set(old + added - 1, 3);
      rebuilt.Set(old + added - 1, 3);
      // The sizes are small whole numbers, which floats add exactly, so the sums can be compared
      // without a tolerance.
      for (int index = 0; index <= old + added; ++index) {
        EXPECT_EQ(appended.SumBefore(index), rebuilt.SumBefore(index)) << old << " + " << added << " at " << index;
      }
    }
  }
}

TEST_F(Lists, ADynamicListKeepsTheSelectionOfElementsWithoutItems) {
  Show({.dynamic = true, .toggles = true}, 100);
  // The group does not allow an empty selection, so the first element is selected from the start.
  EXPECT_EQ(list->GetFirstSelectedData(), Value(0));
  Click({120, 180});
  ScrollTo(2000);
  // Row 2 has lost its item by now, so the selection has to live in the list and be put back on
  // the toggle when the row returns.
  EXPECT_THAT(list->GetSelectedDataList(), ElementsAre(2));
  ScrollTo(0);
  EXPECT_TRUE(list->FindItemByData(2)->GetComponent<Toggle>()->isOn());

  list->GetComponent<ToggleGroup>()->allowMultiSelect = true;
  Click({120, 130});
  list->SelectItemByData(50, true, false);
  // Removing a selected element takes it out of the selection and leaves 50, which never had an
  // item, in it.
  list->RemoveItem(Value(2));
  EXPECT_THAT(list->GetSelectedDataList(), ElementsAre(3, 50));
  // With nothing selected the group falls back to the first element, even though row 0 may have to
  // be looked up by the list.
  list->SelectNothing();
  EXPECT_THAT(list->GetSelectedDataList(), ElementsAre(0));
}

TEST_F(Lists, ADynamicListScrollsToElementsWithoutItems) {
  Show({.dynamic = true}, 1000);
  // The moves go down and up, with and without animation, over rows never measured. Each must end
  // with the row at the middle of the view, y 200.
  for (const auto& [number, animated] : {std::pair(700, true), {300, true}, {900, false}, {100, false}}) {
    list->MoveToItem(number, true, animated);
    ASSERT_TRUE(RunUntil([&] { return !view->IsMoveTo(); }));
    EXPECT_NEAR(PlaceOf(number).y, 200, 3) << number;
  }
  list->MoveToFirst(false);
  Step(3);
  EXPECT_EQ(list->GetFirstItem(), list->sceneObject()->Child(0));

  // An element that is not in the list starts no move and leaves the position as it is.
  list->MoveToItem(-5, true, false);
  Step();
  EXPECT_FALSE(view->IsMoveTo());
  EXPECT_EQ(view->content->AnchoredPosition().y, 0);
}

TEST_F(Lists, ANewKindOfDataFliesInRowByRow) {
  list = widget_stage::BuildList(canvas, {.animated = true});
  const Ref<AnimationClip> clip = New<AnimationClip>();
  // The clip is far longer than the test, so the number of playing rows is the number that have
  // started.
  clip->length = 10;
  const auto bind = [&] {
    list->UpdateItems(Numbers(3),
                      [clip](Weak<SceneObject> item, int) { item->GetComponent<ClipPlayer>()->default_clip = clip; });
  };
  const auto playing = [&] {
    return list->GetComponentsInChildren<ClipPlayer>().Where([](const auto& player) {
      return player->IsPlaying();
    }).size();
  };
  bind();
  EXPECT_EQ(playing(), 1);
  Step(3);
  EXPECT_EQ(playing(), 2);
  // The second bind has the same kind of data, so its rows appear without flying in, even after
  // more steps.
  bind();
  Step(5);
  EXPECT_EQ(playing(), 0);
}

// Data of kind 0 never flies in, nor any while flying is switched off, which leaves the kind as it was.
TEST_F(Lists, OnlyDataOfANewKindFliesIn) {
  list = widget_stage::BuildList(canvas, {.animated = true});
  const Ref<AnimationClip> clip = New<AnimationClip>();
  clip->length = 10;
  const auto flying = [&](int kind) {
    list->UpdateItems(Numbers(3), [clip](Weak<SceneObject> item, int) {
      item->GetComponent<ClipPlayer>()->default_clip = clip;
    }, kind);
    return list->GetComponentsInChildren<ClipPlayer>().Where([](const auto& player) {
      return player->IsPlaying();
    }).size();
  };
  EXPECT_EQ(flying(0), 0);
  // The flag is static and shared by all lists, so it must be switched on again before the test
  // ends.
  List::enable_fly_anim = false;
  EXPECT_EQ(flying(1), 0);
  List::enable_fly_anim = true;
  EXPECT_EQ(flying(1), 1);
}

// A change of the data stops a move under way, whose target may be gone.
TEST_F(Lists, RemovingTheTargetOfAMoveStopsIt) {
  Show({.dynamic = true}, 1000);
  list->MoveToItem(700, true, true);
  // The move has to be under way but not finished, or the check after the removal would prove
  // nothing. That check comes without a step: the move stops within RemoveItem.
  Step(2);
  ASSERT_TRUE(view->IsMoveTo());
  list->RemoveItem(Value(700));
  EXPECT_FALSE(view->IsMoveTo());
}

TEST_F(Lists, RowsSlideOutOneAfterTheOther) {
  Show({}, 5);
  const auto slide = list->AddComponent<ListSlideAnim>();
  slide->StartFlyOut(true);
  EXPECT_FLOAT_EQ(slide->duration(), 0.28F);
  Step(5);
  EXPECT_NEAR(PlaceOf(1).x - PlaceOf(0).x, 8, 0.01F);
  EXPECT_NEAR(list->GetItem(1)->GetComponent<CanvasGroup>()->alpha, 0, 0.01F);
  EXPECT_EQ(PlaceOf(4).x, PlaceOf(0).x);
  Step(10);
  // The list is gone once the rows are out, so the handle must not be used from here on.
  EXPECT_FALSE(list);
}

struct CloningCache : IItemCache {
  Weak<UIState> Alloc(List&, const Weak<SceneObject>& item0) override {
    return item0->Clone()->GetComponent<UIState>();
  }
  // The item has to go at once, since Shown is read straight after a new Bind, with no step
  // between.
  void Free(List&, const Weak<SceneObject>& item) override { item->DestroyNow(); }
};

TEST_F(Lists, AListOutsideATreeGetsCopiesOfItsFirstChildFromTheItemCache) {
  // List::item_cache is a plain pointer that stays set after this test, so the cache has to
  // outlive it.
  static CloningCache cache;
  List::item_cache = &cache;
  list = widget_stage::AddWidget<List>(canvas, "list", {0, 0, 200, 200});
  const Weak<SceneObject> row = widget_stage::AddWidget(list->sceneObject(), "row", {0, 0, 40, 30})->sceneObject();
  Bind(Numbers(3));
  EXPECT_EQ(Shown(), "0 1 2");
  EXPECT_EQ(list->GetItem(2)->rectTransform()->Size(), Vector2(40, 30));
  Bind({7});
  EXPECT_EQ(Shown(), "7");

  // The row that served as the template belongs to the list and must go with it.
  list->sceneObject()->DestroyNow();
  Step();
  EXPECT_FALSE(row);
}

}  // namespace
}  // namespace dravik
