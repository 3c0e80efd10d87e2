/*
 * Draws two windows that list reward items: one with a claim button and an optional reveal, and a
 * modal one with just a title, a text and the items. Each gets its content when it is built and
 * draws it in OnRefresh, where the list hands each item to a method that fills its box. In the
 * claim window _answered links the ways out: Confirm sets it, and OnPlayHide reads it to decide
 * whether the close callback runs. In both, a tap on an item shows that item's tip.
 */
#include "ui/common/reward/common_reward_panel.h"

#include "core/module/plugin_mm.h"
#include "features/bag/item_utils.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

CommonRewardPanel::CommonRewardPanel(CommonRewardSetup setup)
    : MyPanel2(Dialog("common_reward_panel")), setup(std::move(setup)) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  ClickOn("btn_ok", &CommonRewardPanel::Confirm);
}

Ref<CommonRewardPanel> CommonRewardPanel::ShowPanel(CommonRewardSetup setup) {
  return ShowNew<CommonRewardPanel>(std::move(setup));
}

void CommonRewardPanel::OnRefresh() {
  mygui_ext::SetText(go_title.get(), setup.title);
  mygui_ext::SetTextAndActive(go_desc.get(), setup.desc);
  SetActive("btn_exit", setup.showclose);
  // In state 1 the button shows gray and cannot be pressed, in 2 it can, and in 3 it gives way to
  // "got", which then takes buttonstr. The default 0 skips the block.
  if (setup.get_status >= kNotClaimable && setup.get_status <= kClaimed) {
    SetActive("btn_group/btn_ok", setup.get_status != kClaimed);
    SetActive("btn_group/got", setup.get_status == kClaimed);
    SetText(setup.get_status == kClaimed ? "btn_group/got/Text" : "btn_group/btn_ok/Text", setup.buttonstr);
    const Weak<SceneObject> ok = FindChild("btn_group/btn_ok");
    SetInteractable("btn_group/btn_ok", setup.get_status == kClaimable);
    rect_ext::SetGrayAll(ok, setup.get_status == kNotClaimable, true, true);
  }
  // Cleared before the test for an empty list, so that no row of an earlier drawing stays when
  // there is nothing to list.
  _list->RemoveAllItems();
  if (setup.equiplist.empty()) return;
  _list->UpdateItems(setup.equiplist, {this, &CommonRewardPanel::UpdateReward});
  // The reveal plays over the rows just drawn, which no event draws again: so it starts here, once a showing.
  if (setup.showanim) StartTask("PlayListAnim", TollgateControl::_PlayListAnim(_list.get(), false, 8));
}

void CommonRewardPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "item");
  TollgateUtils::UpdateEquipItemV2(box, data);
  // The reveal shows it.
  if (setup.showanim) box->SetActive(false);
}

void CommonRewardPanel::Confirm() {
  // Set before the callback, so that Callback_Close stays out even if the callback itself closes
  // the window.
  _answered = true;
  setup.callback_ok();
  Hide();
}

void CommonRewardPanel::OnPlayHide() {
  if (!_answered) setup.Callback_Close();
}

bool CommonRewardPanel::OnPressBack() {
  PlayHide();
  return false;
}

CommonRewardAndTipsPanel::CommonRewardAndTipsPanel(std::string title, std::string desc,
                                                   SharedArray<Ref<entity::EquipItem>> equipItems)
    : MyPanel2({.tree = "gang_pvp_tips",
                .mode = ShowMode::Modal,
                .closes_on = {CompId::OUTSIDE},
                .hide_when_leave_scene = true}),
      title(title),
      desc(desc),
      equipItems(equipItems) {
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<CommonRewardAndTipsPanel> CommonRewardAndTipsPanel::ShowPanel(std::string title, std::string desc,
                                                                  SharedArray<Ref<entity::EquipItem>> equipItems) {
  return ShowNew<CommonRewardAndTipsPanel>(title, desc, equipItems);
}

void CommonRewardAndTipsPanel::UpdateUI() {
  SetText("title", title);
  SetText("content", desc);
  _items->UpdateItems(equipItems, &CommonRewardAndTipsPanel::UpdateEquips);
}

void CommonRewardAndTipsPanel::UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  TollgateUtils::UpdateEquipItemV2(item, data);
}

}  // namespace dravik
