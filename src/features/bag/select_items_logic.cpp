/*
 * Keeps the choice in the entries' own check flags and uses the light list only to draw it and
 * report taps. A tap reaches OnPreChange first, which may cancel it, and then OnChange, which
 * flips the flag and hands the whole list to the owner. The static helpers work on any entry list,
 * so they need no picker.
 */
#include "features/bag/select_items_logic.h"

#include "features/bag/item_utils.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/light/light_button.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {

namespace {

/// The entry of the cell that the current change is about.
Ref<SelectItemInfo> Changed(const Ref<UIEventData>& event) {
  const Weak<LightItem> item = event ? As<LightItem>(event->item) : nullptr;
  return item ? item->data().As<SelectItemInfo>() : nullptr;
}

}  // namespace

SelectItemsLogic::SelectItemsLogic() {
  ClickOn(std::string(CompId::BTN_EXIT), &SelectItemsLogic::Close);
  ClickOn("back", &SelectItemsLogic::Close);
}

void SelectItemsLogic::updateview(const Weak<SceneObject>& parentgo, const Array<Ref<SelectItemInfo>>& itemlist) {
  const Weak<LightList> list = mygui_ext::FindChild<LightList>(parentgo, "scroll/list");
  list->allowMultiSelect = true;
  list->allowSwitchOff = true;
  list->UpdateItems(itemlist, [](IUIRoot& ui, const Ref<SelectItemInfo>& info) {
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = info->baseinfo;
    ItemUtils::UpdateItemBoxBase(ui, box);
  });
  // The choice is restored after UpdateItems, because the cells must hold their entries before one
  // can be found by its data.
  for (const auto& info : itemlist) {
    if (info->check) list->SelectItemByData(info, false);
  }
}

int SelectItemsLogic::getSelectItemNum(const Array<Ref<SelectItemInfo>>& itemlist) {
  return itemlist.Where([](const Ref<SelectItemInfo>& info) { return info->check; }).size();
}

void SelectItemsLogic::OnPreChange(const std::string& id) {
  if (id != "list") return;
  const Ref<SelectItemInfo> info = Changed(_cur_event_data);
  // The flag still holds the state before the tap here. With four chosen, an unchosen entry is
  // canceled, while a chosen one passes and can be taken off.
  if (info && !info->check && getSelectItemNum(itemlist) >= kMostChosen) _cur_event_data->canceled = true;
}

void SelectItemsLogic::OnChange(const std::string& id) {
  if (id != "list") return;
  const Ref<SelectItemInfo> info = Changed(_cur_event_data);
  if (!info) return;
  // The flag is flipped, not read from the cell, so cell and flag must agree from updateview on.
  info->check = !info->check;
  onUpdateList(sceneObject(), itemlist);
}

void SelectItemsLogic::Close() {
  sceneObject()->SetActive(false);
  Onclose();
}

}  // namespace dravik
