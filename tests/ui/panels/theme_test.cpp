/*
 * Fills the theme_sampler tree with seven numbered rows, seven numbered cells and one disabled
 * button, then shows it both as a panel row and in a press test. The test relies on the numbers
 * that OnShow gives the list, so changing them changes what a press is expected to select.
 */
#include "tests/ui/panels/panel_rows.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/core/ui_root.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

class ThemeSampler : public MyPanel2 {
 public:
  ThemeSampler() : MyPanel2({.tree = "theme_sampler"}) {}

 private:
  void OnShow() override {
    const Array<int> numbers{1, 2, 3, 4, 5, 6, 7};
    FindChild<List>("rows")->UpdateItems(numbers, [](Weak<SceneObject> row, int number) {
      mygui_ext::SetData(row, number);
      mygui_ext::SetText(row, "name", Format("Hero {0}", number));
    });
    FindChild<LightList>("cells")->UpdateItems(
        numbers, [](IUIRoot& cell, int number) { cell.Find("num")->GetComponent<Text>()->set_text(ToText(number)); });
    SetInteractable("btn_off", false);
  }
};

PANEL_ROW(ThemeSampler) { return ShowNew<ThemeSampler>(); }

using Pieces = Panels;

TEST_F(Pieces, TabsAndListItemsAreSelectedByAPress) {
  const Ref<ThemeSampler> panel = ShowNew<ThemeSampler>();
  WaitUntilShown(panel);
  Tap("tab_items");
  EXPECT_EQ(panel->FindChild<ToggleGroup>("tabs")->GetSelectedItem(), panel->FindChild<Toggle>("tab_items"));
  RunFor(1);
  // Row names count from zero, so "rows_item 2" is the third row, and its number is 3.
  Tap("rows_item 2");
  EXPECT_EQ(panel->FindChild<List>("rows")->GetFirstSelectedData(), Value(3));
}

}  // namespace
}  // namespace dravik
