// The picker of up to four items, on a window of its own.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "features/bag/select_items_logic.h"
#include "tests/play/play.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {
namespace {

// Drives the item picker on a modal window declared here, so that no feature's own panel takes
// part. The list of items and the change callback are set before InitLogic binds the picker to its
// node; after that the test selects through the list widget and reads the result from the items'
// check flags and from the callback count.
class PickerWindow : public MyPanel2 {
 public:
  PickerWindow() : MyPanel2({.tree = "item_picker", .mode = ShowMode::Modal}) {}
};

TEST_F(PlayTest, ThePickerTakesAtMostFourAndReportsEachChange) {
  WaitForPhase("get_chlist");
  const auto window = ShowNew<PickerWindow>();
  WaitUntil("the window", [&] { return window->Visible(); });
  const auto picker = New<SelectItemsLogic>();
  for (const int32_t id : {21010115, 21010346, 21010347, 21010114, 21010107, 22010301}) {
    const auto& info = picker->itemlist.emplace_back(New<SelectItemInfo>());
    info->baseinfo = DB::EquipBaseDic[id];
  }
  int changes = 0;
  picker->onUpdateList = Unowned([&changes](Weak<SceneObject>, Array<Ref<SelectItemInfo>>) { ++changes; });
  picker->InitLogic(window->FindChild("picker"));
  RunFor(0.5);
  const Weak<LightList> list = window->FindChild<LightList>("scroll/list");
  // Five selections meet a limit of four: indices 0 to 3 are checked and index 4 is refused. The
  // count of changes stops at 4 as well, so a refused selection must not be reported.
  for (int i = 0; i < 5; ++i) list->SelectItem(list->GetItemByIndex(i), true, true);
  EXPECT_EQ(SelectItemsLogic::getSelectItemNum(picker->itemlist), 4);
  EXPECT_FALSE(picker->itemlist[4]->check);
  EXPECT_EQ(changes, 4);
  // Letting go of index 0 brings the number from 4 down to 3, so index 4, refused above, now fits.
  list->SelectItem(list->GetItemByIndex(0), false, true);
  list->SelectItem(list->GetItemByIndex(4), true, true);
  EXPECT_TRUE(picker->itemlist[4]->check);
}

}  // namespace
}  // namespace dravik
