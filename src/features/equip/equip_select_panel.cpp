/*
 * Lets the user tick equipment records in a list and hands the ticked ones to a callback. The
 * member selectlist decides what is chosen: UpdateItems draws each row from it, and OnChange edits
 * it before setting the row's tick. UpdateItems also attaches the record to its row, where PieceOf
 * finds it again for both event handlers. OnPreChange cancels a pick that would exceed the limit.
 */
#include "features/equip/equip_select_panel.h"

#include "core/module/base_mm.h"
#include "features/bag/item_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

// Null when there is no event, when its item isn't a toggle, or when the row carries no record;
// both callers then do nothing.
Ref<entity::ChEquip> PieceOf(const Ref<UIEventData>& event) {
  const Weak<Toggle> toggle = event ? As<Toggle>(event->item) : nullptr;
  return toggle ? mygui_ext::FindData<entity::ChEquip>(toggle->sceneObject()) : nullptr;
}

}  // namespace

EquipSelectPanel::EquipSelectPanel(Array<Ref<entity::ChEquip>> selectlist,
                                   SharedArray<Ref<entity::ChEquip>> canselectlist, SelectOk OnSelectOk)
    : MyPanel2(Dialog("upgrade_materials_tips", {.closes_on = {CompId::OUTSIDE}})),
      canSelectlist(std::move(canselectlist)),
      selectlist(std::move(selectlist)),
      OnSelectOk(std::move(OnSelectOk)) {
  ClickOn("btn_add", &EquipSelectPanel::Confirm);
}

Ref<EquipSelectPanel> EquipSelectPanel::ShowPanel(const Array<Ref<entity::ChEquip>>& selectlist,
                                                  const SharedArray<Ref<entity::ChEquip>>& canselectlist,
                                                  SelectOk OnSelectOk) {
  UIManager::HidePanel<EquipSelectPanel>();
  return ShowNew<EquipSelectPanel>(selectlist, canselectlist, std::move(OnSelectOk));
}

void EquipSelectPanel::OnShow() {
  const Weak<ToggleGroup> group = _list->GetComponent<ToggleGroup>();
  group->allowMultiSelect = true;
  // Lets the last ticked row be unticked too, so the choice can go back to empty.
  group->allowSwitchOff = true;
  group->selectDefault = false;
}

void EquipSelectPanel::updateview() {
  if (!canSelectlist) return;
  // The caller's own list, sorted where it lies.
  canSelectlist->Sort([](const Ref<entity::ChEquip>& a, const Ref<entity::ChEquip>& b) {
    // Strongest first, with the smaller id breaking ties so that the order is the same at each
    // redraw. Strengths 50 (id 9), 50 (id 4) and 70 give 70, then id 4, then id 9.
    if (a->fight_capacity != b->fight_capacity) return a->fight_capacity > b->fight_capacity;
    return a->id < b->id;
  });
  _list->RemoveAllItems();
  _list->UpdateItems(canSelectlist, {this, &EquipSelectPanel::UpdateItems});
}

void EquipSelectPanel::UpdateItems(Weak<SceneObject> item, Ref<entity::ChEquip> piece) {
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = piece->baseinfo();
  box->equipinfo = piece;
  box->num = 1;
  const Weak<SceneObject> cell = mygui_ext::FindChild(item, "item");
  ItemUtils::UpdateItemBoxBase(cell, box);
  mygui_ext::SetSprite(cell, "bg", AtlasNameUtils::GetItemBgb(box->baseinfo->color_sort_id));
  mygui_ext::SetActive(item, "select", true);
  // The tick and the toggle both follow selectlist, so a redraw brings back the picks made so far.
  const bool chosen = selectlist.Contains(piece);
  mygui_ext::SetActive(item, "select/tick", chosen);
  item->GetComponent<Toggle>()->SetDirect(chosen, false);
  item->name = Format("equipitem{0}", piece->id);
  mygui_ext::SetData(item, piece);
}

void EquipSelectPanel::OnPreChange(const std::string& id) {
  if (id != "item_list") return;
  const Ref<entity::ChEquip> piece = PieceOf(_cur_event_data);
  // Unticking must stay possible at the limit, so a piece already chosen passes. With five chosen,
  // tapping one of them goes through, while a sixth gets the tip and is canceled.
  if (!piece || selectlist.Contains(piece) || selectlist.size() < max_num) return;
  BaseMM::notice->ShowTip(Lang::GetString("equip_tip18"));
  _cur_event_data->canceled = true;
}

void EquipSelectPanel::OnChange(const std::string& id) {
  if (id != "item_list") return;
  const Ref<entity::ChEquip> piece = PieceOf(_cur_event_data);
  if (!piece) return;
  if (selectlist.Contains(piece)) {
    selectlist.Remove(piece);
  } else {
    selectlist.push_back(piece);
  }
  const Weak<Toggle> toggle = As<Toggle>(_cur_event_data->item);
  mygui_ext::SetActive(toggle->sceneObject(), "select/tick", selectlist.Contains(piece));
}

void EquipSelectPanel::Confirm() {
  // An empty choice is handed over as well, which lets the caller's earlier picks be cleared.
  if (OnSelectOk) OnSelectOk(selectlist);
  Hide();
}

}  // namespace dravik
