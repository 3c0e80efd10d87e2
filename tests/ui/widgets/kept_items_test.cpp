#include "ui/widgets/list/kept_items.h"

#include "tests/support/list_stage.h"
#include "tests/support/widgets.h"

namespace dravik {
namespace {

using widget_stage::Numbers;

class KeptItemsTest : public WidgetTest {
 protected:
  void Show(int count) {
    list = widget_stage::BuildList(canvas, {.dynamic = true});
    list->KeepFreedItems(kept);
    view = list->GetComponentInParent<ScrollRect>();
    Bind(Numbers(count));
    Step();
  }
  void Bind(const Array<int>& numbers) {
    list->UpdateItems(numbers, Unowned([](const Weak<SceneObject>& item, int number) {
      item->GetComponent<UIState>()->data = number;
    }));
  }
  Array<Weak<SceneObject>> Items() const {
    Array<Weak<SceneObject>> items;
    for (const auto child : list->sceneObject()->Children()) items.push_back(child);
    return items;
  }
  /// How many of the list's items are none of `before`.
  int BuiltSince(const Array<Weak<SceneObject>>& before) const {
    return Items().Where([&](const Weak<SceneObject>& item) { return !before.Contains(item); }).size();
  }

  const Ref<KeptItems> kept = New<KeptItems>();
  Weak<List> list;
  Weak<ScrollRect> view;
};

TEST_F(KeptItemsTest, AListShownAgainAndScrolledTakesTheItemsItFreedBeforeAnyNewOne) {
  Show(100);
  const Array<Weak<SceneObject>> first = Items();
  ASSERT_EQ(first.size(), 5);
  // A mark that the window put on an item goes with the item's free, as it would go with a pooled node.
  const Weak<SceneObject> mark = Add("flag", {0, 0, 10, 10}, first[0])->sceneObject();
  first[0]->GetComponent<UIState>()->AddTmpGo(mark);

  list->RemoveAllItems();
  EXPECT_EQ(kept->KeptCount(), 5);
  EXPECT_FALSE(mark);
  for (const Weak<SceneObject>& item : first) {
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsActiveSelf());
    EXPECT_NE(item->ParentObject(), list->sceneObject().get());
    EXPECT_TRUE(StateOf(item.get())->data.IsNone());
  }

  Bind(Numbers(100));
  Step();
  EXPECT_EQ(BuiltSince(first), 0);
  EXPECT_EQ(StateOf(list->GetFirstItem().get())->data, Value(0));
  view->SetContentAnchoredPosition({0, 2000});
  Step();
  EXPECT_EQ(BuiltSince(first), 0);
  EXPECT_EQ(StateOf(list->sceneObject()->Child(0).get())->data, Value(40));
}

TEST_F(KeptItemsTest, AListOfAnotherTreeFreesWhatWasKeptAndBuildsItsOwn) {
  Show(3);
  const Array<Weak<SceneObject>> first = Items();
  list->RemoveAllItems();

  Show(3);
  // The kept items went back to their pool, which ends the handles to them.
  EXPECT_FALSE(first.Any([](const Weak<SceneObject>& item) { return static_cast<bool>(item); }));
  EXPECT_EQ(Items().size(), 3);
  EXPECT_EQ(kept->KeptCount(), 0);
}

}  // namespace
}  // namespace dravik
