/*
 * Holds two dialogs: a sorted list of equipment, and the choice of one reward from a gift, made in
 * two steps. In the second, updateview draws either the choice or its confirmation, as m_showFinal
 * says. Select copies the marked choice into m_selectItem and moves on to the confirmation, Back
 * returns to the choice, and Use sends the gift with the number and the chosen id. The number
 * stays in the input between the steps, so the confirmation must leave the input alone.
 */
#include "features/bag/gift_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/equip/equip_control.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"

namespace dravik {

GiftEquipListPanel::GiftEquipListPanel(Array<Ref<entity::EquipItem>> equiplist)
    : MyPanel2(Dialog("gift_equip_list_panel", {.closes_on = {"btn_ok", CompId::OUTSIDE}})),
      equiplist(std::move(equiplist)) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<GiftEquipListPanel> GiftEquipListPanel::ShowPanel(Array<Ref<entity::EquipItem>> equiplist) {
  return ShowNew<GiftEquipListPanel>(std::move(equiplist));
}

void GiftEquipListPanel::OnRefresh() {
  // Highest rank weight first; an item without a row counts as weight 0. The panel's own array is
  // sorted in place.
  equiplist.Sort([](const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
    const int32_t rank_a = a->baseinfo() ? a->baseinfo()->rank_weight : 0;
    const int32_t rank_b = b->baseinfo() ? b->baseinfo()->rank_weight : 0;
    return rank_a > rank_b;
  });
  _rewards->UpdateItems(equiplist, [](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
    TollgateUtils::UpdateEquipItemV2(cell, item);
  });
}

GiftEquipSelectPanel::GiftEquipSelectPanel(const Ref<PackChItemPackage::ItemPackage>& info)
    : MyPanel2(Dialog("gift_select_panel")), baginfo(info) {
  ClickOn("btn_select", &GiftEquipSelectPanel::Select);
  ClickOn("btn_no", &GiftEquipSelectPanel::Back);
  ClickOn("btn_addten", &GiftEquipSelectPanel::AddTen);
  ClickOn("btn_delten", &GiftEquipSelectPanel::TakeTen);
  ClickOn("btn_ok", &GiftEquipSelectPanel::Use);
}

Ref<GiftEquipSelectPanel> GiftEquipSelectPanel::ShowPanel(const Ref<PackChItemPackage::ItemPackage>& info) {
  return ShowNew<GiftEquipSelectPanel>(info);
}

void GiftEquipSelectPanel::OnInit() {
  m_selectGroup = FindChild("select_box/itemlist")->GetComponent<ToggleGroup>();
  // Lets the group have no toggle on, and the next line keeps it from choosing one itself. Chosen
  // can then return null until the player picks, which Select relies on.
  m_selectGroup->allowSwitchOff = true;
  m_selectGroup->selectDefault = false;
}

// A showing starts on the choice, before its confirmation.
void GiftEquipSelectPanel::OnShow() { m_showFinal = false; }

void GiftEquipSelectPanel::updateview() {
  SetActive("select_box", !m_showFinal);
  SetActive("sure_box", m_showFinal);
  const Ref<entity::EquipBase> gift = baginfo->equipbase();
  const ValueList offered = gift->function_value2 ? gift->function_value2->Get("get_equips").AsList() : nullptr;
  m_canselectitems = ItemUtils::GetItemList(offered);
  // The confirmation returns before the input and the choices are touched, so Use can still read
  // the number picked.
  if (m_showFinal) {
    SetText("Text", Lang::GetString("bag_gift_select_tip2"));
    const Weak<List> summary = FindChild<List>("sure_box/itemlist");
    summary->UpdateItems(Array{m_selectItem}, [](Weak<SceneObject> cell, Ref<ItemBoxInfo> info) {
      ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(cell, "itembox"), info);
      mygui_ext::SetActive(cell, "select", false);
    });
    return;
  }
  const int64_t stack = baginfo->stack_num;
  // A single gift needs no number: the input is hidden, and Select and Use both fall back to one.
  SetActive("input_bar", stack >= 2);
  if (stack >= 2) {
    // Zero can be entered here, so Select has to refuse it.
    m_input_go->SetMinValue(0);
    m_input_go->SetMaxValue(static_cast<int32_t>(std::min<int64_t>(stack, std::numeric_limits<int32_t>::max())));
    m_input_go->ClickStep = 1;
    m_input_go->RepeatStep = 1;
    // Starts at 1 at each drawing of the choice, so coming Back from the confirmation loses the
    // earlier number.
    m_input_go->set_value(1);
    SetText("Text", Lang::GetString("bag_gift_select_tip4", stack, m_canselectitems.size()));
  } else {
    SetText("Text", Lang::GetString("bag_gift_select_tip1", m_canselectitems.size()));
  }
  FindChild<List>("select_box/itemlist")->UpdateItems(m_canselectitems, {this, &GiftEquipSelectPanel::FillChoice});
  // After the list is filled, so that its toggles are there to clear; a choice marked before this
  // drawing does not stay on.
  m_selectGroup->SetAllTogglesOff();
}

void GiftEquipSelectPanel::FillChoice(Weak<SceneObject> cell, Ref<ItemBoxInfo> info) {
  ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(cell, "itembox"), info);
  mygui_ext::SetData(cell, info);
  mygui_ext::SetActive(cell, "select", true);
}

Ref<ItemBoxInfo> GiftEquipSelectPanel::Chosen() const {
  const Weak<List> choices = FindChild<List>("select_box/itemlist");
  for (int i = 0; i < choices->ItemCount(); ++i) {
    const Weak<SceneObject> cell = choices->GetItem(i);
    // The data is the object that FillChoice put on the cell, so callers can compare it by
    // identity. With no toggle on, the result is null.
    if (cell->GetComponent<Toggle>()->isOn()) return mygui_ext::FindData<ItemBoxInfo>(cell);
  }
  return nullptr;
}

void GiftEquipSelectPanel::OnPreChange(const std::string& id) {
  // The group sends the change, so the tapped choice is the event's toggle, not its sender.
  const Ref<ItemBoxInfo> tapped =
      _cur_event_data->item ? mygui_ext::FindData<ItemBoxInfo>(_cur_event_data->item) : nullptr;
  // A first tap on a choice, or a tap on another, goes on and changes the selection. Only a tap on
  // the choice already on passes this test: it shows the item's tip, and the cancel below keeps
  // the choice from being switched off.
  if (!tapped || tapped != Chosen()) return;
  // A choice of no row, which its drawing logged, has no tip.
  if (tapped->baseinfo) PluginMM::package->ShowTip(tapped->baseinfo->id);
  _cur_event_data->canceled = true;
}

void GiftEquipSelectPanel::Select() {
  const bool stack = baginfo->stack_num >= 2;
  const Ref<ItemBoxInfo> chosen = Chosen();
  if (!chosen) return BaseMM::notice->ShowTip(Lang::GetString("bag_gift_select_tip3"));
  if (stack && m_input_go->value() == 0) return BaseMM::notice->ShowTip(Lang::GetString("bag_gift_select_tip5"));
  // A new box, so that multiplying leaves the offered one at its amount for one gift: 3 pieces a
  // gift and 4 gifts show 12 in the confirmation.
  m_selectItem = New<ItemBoxInfo>();
  m_selectItem->baseinfo = chosen->baseinfo;
  m_selectItem->num = stack ? chosen->num * m_input_go->value() : chosen->num;
  // Set after m_selectItem, since updateview now draws that item as the summary.
  m_showFinal = true;
  updateview();
}

void GiftEquipSelectPanel::Back() {
  m_showFinal = false;
  updateview();
}

void GiftEquipSelectPanel::AddTen() {
  // Clamped at the limit instead of dropped: with 15 gifts, 11 goes to 15.
  m_input_go->set_value(std::min(m_input_go->value() + 10, m_input_go->MaxValue()));
}

void GiftEquipSelectPanel::TakeTen() {
  // Goes down to zero at the least, so 5 becomes 0, which Select then turns away.
  m_input_go->set_value(std::max(m_input_go->value() - 10, m_input_go->MinValue()));
}

void GiftEquipSelectPanel::Use() {
  m_showFinal = false;
  // The number of gifts to open, not the multiplied amount held in m_selectItem.
  const int32_t count = baginfo->stack_num >= 2 ? m_input_go->value() : 1;
  // A choice of no row cannot be named to the server: the gift stays closed.
  if (!m_selectItem || !m_selectItem->baseinfo) {
    Log::LogError(Format("gift {0}: the choice has no row", *baginfo->equip_id));
  } else {
    PluginMM::equip->model->SendUse(baginfo, count, m_selectItem->baseinfo->id);
  }
  // Closes in both cases, whether or not the use was sent.
  Hide();
}

}  // namespace dravik
