/*
 * Lets the player fill the slots of juanzhoulist with scrolls from canaddlist. A choice is
 * recorded twice, as the slot's base_info and as the slot stored in the scroll's data, and
 * OnChange and TakeOff update both sides. OnPreChange can refuse a toggle before OnChange applies
 * it. The slots are edited in place, so OnShow copies them first and OnHide writes the copies back
 * unless Confirm came before it.
 */
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/lineup/zhenrong_model.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

// A scroll without a base row counts as quality 0, so it sorts behind those of a higher quality.
int32_t QualityOf(const Ref<entity::EquipItem>& item) {
  const Ref<entity::EquipBase> base = item->baseinfo();
  return base ? base->quality : 0;
}

/// The slot that holds the scroll, or null.
Ref<ZhenrongJuanzhouInfo> Held(const Ref<entity::EquipItem>& item) { return item->data.As<ZhenrongJuanzhouInfo>(); }

}  // namespace

ZhenrongSelectJuanzhouPanel::ZhenrongSelectJuanzhouPanel(SharedArray<Ref<ZhenrongJuanzhouInfo>> juanzhoulist,
                                                         Action<> callback, Array<Ref<entity::EquipItem>> canaddlist,
                                                         Rule LimitFunc, Rule SelectFunc)
    : MyPanel2(Dialog("zhenrong_juanzhou_select")),
      juanzhoulist(std::move(juanzhoulist)),
      callback(std::move(callback)),
      canaddlist(std::move(canaddlist)),
      LimitFunc(std::move(LimitFunc)),
      SelectFunc(std::move(SelectFunc)) {
  ClickOn("btn_ok", &ZhenrongSelectJuanzhouPanel::Confirm);
  // The handler receives the slot that updateSelectList left as data on the tapped widget.
  ClickOnData(&ZhenrongSelectJuanzhouPanel::TakeOff);
}

// A showing keeps the slots as they stand, to put back unless it is confirmed, and sorts the scrolls once.
void ZhenrongSelectJuanzhouPanel::OnShow() {
  m_changeflag = false;
  _shown_slots.clear();
  for (const auto& slot : juanzhoulist) {
    // The fields are copied into new objects, because OnChange and TakeOff clear base_info on the
    // slots themselves; keeping references would lose the old values.
    const auto& copy = _shown_slots.emplace_back(New<ZhenrongJuanzhouInfo>());
    copy->base_info = slot->base_info;
    copy->juan_zhou_index = slot->juan_zhou_index;
    copy->max_num = slot->max_num;
  }
  canaddlist.Sort([](const auto& a, const auto& b) { return QualityOf(a) > QualityOf(b); });
}

void ZhenrongSelectJuanzhouPanel::updateview() {
  // A call while the panel is neither visible nor showing does nothing.
  if (!Visible() && !IsShow()) return;
  _list->RemoveAllItems();
  _list->UpdateItems(canaddlist, {this, &ZhenrongSelectJuanzhouPanel::updateitem});
  updateSelectList();
}

void ZhenrongSelectJuanzhouPanel::updateitem(Weak<SceneObject> go, Ref<entity::EquipItem> info) {
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = info->baseinfo();
  box->num = info->stack_num;
  ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(go, "itembox"), box);
  mygui_ext::SetData(go, info);
  go->name = Format("juanzhouitem{0}", info->equip_id);
  // The toggle follows the scroll's data, the same record by which OnChange tells turning off from
  // turning on.
  if (const Weak<Toggle> toggle = go->GetComponent<Toggle>()) toggle->SetDirect(Held(info) != nullptr, false);
  // This only draws the mark. Whether a scroll may be turned on is decided by SelectFunc in
  // OnPreChange.
  const bool limited = LimitFunc && LimitFunc(info);
  mygui_ext::SetActive(go, "limit", limited);
  if (limited) mygui_ext::SetSprite(go, "limit/icon_pz", AtlasNameUtils::GetEquipQualityIcon(QualityOf(info)));
}

void ZhenrongSelectJuanzhouPanel::updateSelectList() {
  const auto& bag = PluginMM::package->model;
  for (int i = 0; i < juanzhoulist.size(); ++i) {
    const Ref<ZhenrongJuanzhouInfo>& slot = juanzhoulist[i];
    // Widget names count from 1, so slot 0 is drawn in select_item1. A slot without a widget is
    // passed over.
    const Weak<SceneObject> widget = FindChild(Format("equipment/select_item{0}", i + 1), false, false);
    if (!widget) continue;
    mygui_ext::SetActive(widget, "add", !slot->base_info);
    mygui_ext::SetText(widget, "add/Text", i + 1);
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = slot->base_info;
    ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(widget, "itembox"), box);
    // The slot is its item box: the box's own ground, which it has just drawn plain, takes the bag's framed one.
    mygui_ext::SetSprite(widget, "itembox/bg",
                         AtlasNameUtils::GetItemBgb(slot->base_info ? slot->base_info->color_sort_id : 0));
    mygui_ext::SetText(widget, "bottombox/bottom1/num", "");
    mygui_ext::SetActive(widget, "bottombox2", slot->base_info != nullptr);
    mygui_ext::SetData(widget, slot);
    if (!slot->base_info) continue;
    // The count shown never exceeds the slot's limit: with max_num 5, a bag of 12 shows 5 and a
    // bag of 3 shows 3.
    const int64_t owned = std::min<int64_t>(bag->GetEquipNumberByID(slot->base_info->id), slot->max_num);
    mygui_ext::SetText(widget, "bottombox2/title", Lang::GetString("zhenrong_tip7", owned, slot->max_num));
    mygui_ext::SetText(widget, "bottombox2/info", slot->base_info->intro);
  }
}

Ref<ZhenrongJuanzhouInfo> ZhenrongSelectJuanzhouPanel::FreeSlot() const {
  return juanzhoulist->Find([](const Ref<ZhenrongJuanzhouInfo>& slot) { return !slot->base_info; });
}

void ZhenrongSelectJuanzhouPanel::OnPreChange(const std::string& id) {
  const Ref<entity::EquipItem> item = SenderData<entity::EquipItem>();
  // Turning one off is always allowed.
  if (!item || Held(item)) return;
  // Counts the scrolls already on, without the one being tapped. At 3 a fourth still passes if a
  // slot is free; at 4 the next is refused.
  const int chosen = static_cast<int>(
      std::ranges::count_if(canaddlist, [](const Ref<entity::EquipItem>& entry) { return Held(entry) != nullptr; }));
  // A slot may still name a scroll that left the bag: with no slot free, a further one is refused too.
  if (chosen > 3 || !FreeSlot()) {
    BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip8"));
    _cur_event_data->canceled = true;
    return;
  }
  // A refusal by the rule cancels the toggle without showing a tip here.
  if (SelectFunc && !SelectFunc(item)) _cur_event_data->canceled = true;
}

void ZhenrongSelectJuanzhouPanel::OnChange(const std::string& id) {
  const Ref<entity::EquipItem> item = SenderData<entity::EquipItem>();
  if (!item) return;
  if (const Ref<ZhenrongJuanzhouInfo> held = Held(item)) {
    // Slots are matched by juan_zhou_index, so the object in the scroll's data need not be the
    // very one in the list.
    if (const auto slot =
            juanzhoulist->Find([&](const auto& s) { return s->juan_zhou_index == held->juan_zhou_index; })) {
      slot->base_info = nullptr;
    }
    item->data = Value();
  } else {
    const int index = juanzhoulist->FindIndex([](const auto& slot) { return !slot->base_info; });
    if (index < 0) return;
    // A new object takes the first free place and keeps that place's juan_zhou_index, by which
    // turning the scroll off finds the slot again. The list and the scroll's data then share this
    // object.
    const auto slot = New<ZhenrongJuanzhouInfo>();
    slot->base_info = item->baseinfo();
    slot->juan_zhou_index = juanzhoulist[index]->juan_zhou_index;
    const ValueTable& values = slot->base_info ? slot->base_info->function_value2 : ValueTable();
    const Value* most = values ? values->Find("take_max_num") : nullptr;
    // A scroll whose table lacks "take_max_num" gets a limit of 0.
    slot->max_num = most ? most->To<int32_t>() : 0;
    (*juanzhoulist)[index] = slot;
    item->data = Value(slot);
  }
  // Only the slots are drawn again: the tapped toggle already shows its new state.
  updateSelectList();
  m_changeflag = true;
}

void ZhenrongSelectJuanzhouPanel::TakeOff(const Ref<ZhenrongJuanzhouInfo>& slot) {
  if (!slot->base_info) return;
  // The id is taken before base_info is cleared, as it is still needed to find the scroll in the
  // list.
  const int32_t scroll = slot->base_info->id;
  slot->base_info = nullptr;
  // The scroll may be absent from canaddlist; its slot is emptied all the same.
  if (const auto entry = canaddlist.Find([&](const auto& item) { return item->equip_id == scroll; })) {
    entry->data = Value();
  }
  m_changeflag = true;
  // Unlike OnChange, this redraws the scroll list too, because the toggle of the removed scroll
  // has to go off.
  updateview();
}

void ZhenrongSelectJuanzhouPanel::Confirm() {
  // Set before PlayHide, so that OnHide keeps the slots as edited. The callback runs only after a
  // change, and turning a scroll on and off again counts as one.
  _confirmed = true;
  if (m_changeflag && callback) callback();
  PlayHide();
}

void ZhenrongSelectJuanzhouPanel::OnHide() {
  // The flag is reset as it is read, so the next showing again needs its own confirmation.
  if (std::exchange(_confirmed, false)) return;
  // The slots were changed in place: leaving without confirming puts them back.
  for (int i = 0; i < juanzhoulist.size() && i < _shown_slots.size(); ++i) {
    (*juanzhoulist)[i]->base_info = _shown_slots[i]->base_info;
    (*juanzhoulist)[i]->max_num = _shown_slots[i]->max_num;
  }
}

void ZhenrongSelectJuanzhouPanel::OnHold(const std::string& id, bool is_start) {
  // The prefix is the one updateitem puts into each scroll's name; holds on other widgets, and the
  // end of a hold, are ignored.
  if (!is_start || !id.starts_with("juanzhouitem")) return;
  if (const Ref<entity::EquipItem> item = SenderData<entity::EquipItem>()) PluginMM::package->ShowTip(item->equip_id);
}

}  // namespace dravik
