/*
 * Draws the tip of one piece from the EquipTipSetup fields that the opener fills, and runs the
 * action button's callback. Each refresh goes through updateview, which redraws everything from
 * those fields, so a change to them shows at the next call. When a synthesis succeeds, the model's
 * event starts mixeffect, which swaps the fragment for the finished piece, fades the parts and
 * finally removes the button. While that task runs, PressButton ignores presses.
 */
#include "features/equip/equip_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "features/bag/item_utils.h"
#include "features/chat/chat_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/other/other_player_control.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/tip/common_tips.h"
#include "util/tween/tween_utils.h"

namespace dravik {

namespace {

constexpr int kNameColour = 302;
constexpr int kLegendaryColour = 701;
// The task's name: StartTask and IsTaskRuning must use the same one, or presses during the effect
// would no longer be held back.
constexpr std::string_view kMixEffect = "mixeffect";

/// The node's opacity group, added when it has none.
Weak<CanvasGroup> GroupOf(const Weak<SceneObject>& node) {
  Weak<CanvasGroup> group = node->GetComponent<CanvasGroup>();
  return group ? group : node->AddComponent<CanvasGroup>();
}

}  // namespace

EquipTipPanel::EquipTipPanel() : MyPanel2(Dialog("equip_tips", {.closes_on = {CompId::OUTSIDE}})) {
  // For the life of the panel, and heard only while it is shown.
  RefreshOn(PluginMM::equip->model->OnEquipUpdate);
  RefreshOn(PluginMM::other->model->OnOtherEquipChange);
  RefreshOn(PluginMM::equip->model->OnEquipMixOk, &EquipTipPanel::MixOk);
  ClickOn("btn1", &EquipTipPanel::PressButton);
  ClickOn("btn_buy", &EquipTipPanel::PressButton);
  ClickOn("btn_share", &EquipTipPanel::Share);
  ClickOn("name_info", &EquipTipPanel::ShowWearers);
}

void EquipTipPanel::updateview() {
  if (!chinfo) return;
  const Ref<entity::EquipBase> own = chinfo->baseinfo();
  // For a fragment, the tip shows the piece it makes, looked up from the fragment's own row
  // whatever the opener supplied. For other items, a mix_baseinfo from the opener still takes
  // precedence over the item's own row.
  if (ItemUtils::isEquipChip(own)) mix_baseinfo = DB::EquipBaseDic[own->chip_mix_eid];
  const Ref<entity::EquipBase> shown = mix_baseinfo ? mix_baseinfo : own;
  if (!shown) return;  // The look-up has logged the missing row; the opener shows no such piece.

  const auto box = New<ItemBoxInfo>();
  box->baseinfo = shown;
  ItemUtils::UpdateItemBoxBase(FindChild("topbox/itembox"), box);
  const bool legendary = shown->is_legendary == 1;
  mygui_ext::SetTextAndStyle(FindChild("topbox/name"), shown->title, legendary ? kLegendaryColour : kNameColour);
  SetActive("topbox/pic_zhengrong", zhenrongFlag);
  SetActive("topbox/buwei", false);
  SetText("topbox/juewei", "");
  SetActive("topbox/btn_share", ShowShare);
  m_intro_go->SetActive(legendary);
  if (legendary) mygui_ext::SetText(m_intro_go.get(), Lang::GetString("equip_tip11"));

  m_power_go->SetActive(false);
  mygui_ext::SetActive(m_contentgo.get(), "base_attrib", false);
  mygui_ext::SetActive(m_contentgo.get(), "suit_attrib", false);
  const Weak<SceneObject>& extra = m_extattr_go.get();
  // Level 0 marks a bare record, which includes a piece whose details are still on their way. It
  // shows a text for now; the server's answer invokes OnEquipUpdate, and the redraw puts the
  // attributes here.
  const bool bare = chinfo->level < 1;
  mygui_ext::SetActive(extra, "empty", bare);
  mygui_ext::SetActive(extra, "value", !bare);
  if (bare) {
    mygui_ext::SetText(extra, "empty", Lang::GetString(shown->quality < 2 ? "equip_tip8" : "equip_tip7"));
  } else {
    EquipUtils::updateEquipExtAttrib(mygui_ext::FindChild(extra, "value"), chinfo);
  }

  m_buttonList->SetActive(!Button_text1.empty());
  // Both buttons are hidden before one is chosen, so a panel that is reopened doesn't keep the
  // button of its last showing. A caption with a price shows btn_buy, a caption alone btn1.
  m_btnbuy_go->SetActive(false);
  m_btn1_go->SetActive(false);
  if (!Button_text1.empty()) {
    const bool buy = !Button_pricetext.empty();
    const Weak<SceneObject>& button = buy ? m_btnbuy_go.get() : m_btn1_go.get();
    button->SetActive(true);
    mygui_ext::SetText(button, "Text", Button_text1);
    if (buy) mygui_ext::SetText(button, "price", Button_pricetext);
  }
  SetActive("lock_tips", !lock_text.empty());
  if (!lock_text.empty()) SetText("lock_tips/Text", lock_text);
}

bool EquipTipPanel::IsMixing() { return IsTaskRuning(kMixEffect); }

void EquipTipPanel::MixOk(int32_t ch_equipid, int32_t equipid) {
  StartTask(kMixEffect, mixeffect(ch_equipid, equipid));
}

Routine EquipTipPanel::mixeffect(int32_t ch_equipid, int32_t equipid) {
  // GetEquip returns the new piece's record, or a placeholder that the server's answer fills
  // later. Clearing mix_baseinfo then makes updateview draw the piece by its own row.
  chinfo = PluginMM::equip->model->GetEquip(ch_equipid, equipid);
  mix_baseinfo = nullptr;
  // The button's fields are cleared at the end, not the start, because the button must still be
  // drawn in order to fade out. The weak reference covers a panel that is gone by then.
  Task::SetLeave([self = Weak<EquipTipPanel>(this)] {
    if (!self) return;
    self->Button_text1.clear();
    self->Button_pricetext.clear();
    self->Button_callback1 = nullptr;
    // The effect also ends as the tip hides, which leaves nothing to draw.
    if (self->Visible()) self->updateview();
  });
  updateview();
  const Weak<CanvasGroup> extra = GroupOf(m_extattr_go.get());
  const Weak<CanvasGroup> power = GroupOf(m_power_go.get());
  // Both groups start transparent, or the second would stand fully visible while the first fades
  // in.
  extra->alpha = 0;
  power->alpha = 0;
  co_yield Task::Call(TweenUtils0::ChangeAlpha2(extra, 0, 1, 0.3F, false, nullptr));
  co_yield Task::Call(TweenUtils0::ChangeAlpha2(power, 0, 1, 0.3F, false, nullptr));
  co_yield Task::Call(TweenUtils::ChangeAlpha(m_btn1_go.get(), 1, 0, 0.5F, false, nullptr));
}

void EquipTipPanel::PressButton() {
  if (IsMixing()) return;
  if (Button_callback1) Button_callback1(chinfo);
  // With AutoHide off, the tip stays open after the press, which the synthesis effect needs: its
  // event is heard only while the panel is shown.
  if (AutoHide) Hide();
}

void EquipTipPanel::Share() {
  // The menu's callback keeps its own reference, as chinfo may be replaced while the menu is open,
  // by a new setup or by mixeffect.
  const Ref<entity::ChEquip> piece = chinfo;
  // The tip's own two-entry menu, guild always offered and chat not checked first, and not the chat's share menu.
  CommonMenuPanel::Show(
      {New<SimpleMenuItem>(Lang::GetString("chat_world"), 1), New<SimpleMenuItem>(Lang::GetString("chat_gang"), 2)},
      [piece](const Ref<SimpleMenuItem>& entry) {
    PluginMM::chat->SendItemShare(entry->data.To<int32_t>(), piece->equip_id, piece->id);
  }, FindChild("topbox/btn_share"));
}

void EquipTipPanel::ShowWearers() {
  const auto wearing = PluginMM::zhenrong->model->zhenrongData->GetAllZhenrongBuEquip(chinfo);
  if (wearing.empty()) return;
  std::string names;
  // Each name brings its own line break in front, so the first also starts on a new line below the
  // heading text.
  for (const auto& lineup : wearing) names += "\n" + lineup->nick();
  CommonTipPanel2::ShowZhenrongEquipTip(Lang::GetString("equip_tip12", names), FindChild("topbox/name_info"));
}

}  // namespace dravik
