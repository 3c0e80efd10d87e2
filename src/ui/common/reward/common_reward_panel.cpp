#include "ui/common/reward/common_reward_panel.h"

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

/// The item under the tap opens its tip; true when there was one.
template <class Item>
bool ShowTipOf(const Ref<Item>& item) {
  if (!item) return false;
  PluginMM::package->ShowTip(item->equip_id);
  return true;
}

}  // namespace

CommonRewardPanel::CommonRewardPanel() : MyPanel2(Dialog("common_reward_panel")) {
  ClickOn(CompId::BTN_EXIT, &CommonRewardPanel::Close);
}

Ref<CommonRewardPanel> CommonRewardPanel::ShowPanel(std::string title, std::string desc, std::string button_str,
                                                    SharedArray<Ref<entity::EquipItem>> equiplist, int32_t get_status,
                                                    Action<> callback_ok, Action<> Callback_Close, bool showclose,
                                                    bool show_anim) {
  const auto panel = ShowNew<CommonRewardPanel>();
  panel->title = std::move(title);
  panel->desc = std::move(desc);
  panel->buttonstr = std::move(button_str);
  panel->equiplist = std::move(equiplist);
  panel->get_status = get_status;
  panel->callback_ok = std::move(callback_ok);
  panel->Callback_Close = std::move(Callback_Close);
  panel->showclose = showclose;
  panel->showanim = show_anim;
  return panel;
}

void CommonRewardPanel::OnShow() {
  mygui_ext::SetText(go_title.get(), title);
  mygui_ext::SetTextAndActive(go_desc.get(), desc);
  SetActive("btn_exit", showclose);
  if (get_status >= kNotClaimable && get_status <= kClaimed) {
    SetActive("btn_group/btn_ok", get_status != kClaimed);
    SetActive("btn_group/got", get_status == kClaimed);
    SetText(get_status == kClaimed ? "btn_group/got/Text" : "btn_group/btn_ok/Text", buttonstr);
    const Weak<SceneObject> ok = FindChild("btn_group/btn_ok");
    SetInteractable("btn_group/btn_ok", get_status == kClaimable);
    rect_ext::SetGrayAll(ok, get_status == kNotClaimable, true, true);
  }
  _list->RemoveAllItems();
  if (equiplist.empty()) return;
  _list->UpdateItems(equiplist, {this, &CommonRewardPanel::UpdateReward});
  if (showanim) StartTask("PlayListAnim", TollgateControl::_PlayListAnim(_list.get(), false, 8));
}

void CommonRewardPanel::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "item");
  TollgateUtils::UpdateEquipItemV2(box, data);
  // The reveal shows it.
  if (showanim) box->SetActive(false);
}

void CommonRewardPanel::OnClick(const std::string& id) {
  if (ShowTipOf(SenderData<entity::EquipItem>())) return;
  if (id == "btn_ok") {
    callback_ok();
    Hide();
  }
}

void CommonRewardPanel::Close() {
  Callback_Close();
  Hide();
}

bool CommonRewardPanel::OnPressBack() {
  Close();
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
      equipItems(equipItems) {}

Ref<CommonRewardAndTipsPanel> CommonRewardAndTipsPanel::ShowPanel(std::string title, std::string desc,
                                                                  SharedArray<Ref<entity::EquipItem>> equipItems) {
  return ShowNew<CommonRewardAndTipsPanel>(title, desc, equipItems);
}

void CommonRewardAndTipsPanel::UpdateUI() {
  SetText("title", title);
  SetText("content", desc);
  FindChild<List>("reward_info/item_group")->UpdateItems(equipItems, &CommonRewardAndTipsPanel::UpdateEquips);
}

void CommonRewardAndTipsPanel::UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  TollgateUtils::UpdateEquipItemV2(item, data);
}

void CommonRewardAndTipsPanel::OnClick(const std::string& id) { ShowTipOf(SenderData<entity::EquipItem>()); }

}  // namespace dravik
