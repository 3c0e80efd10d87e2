/*
 * Finds the line-up for a mode and opens the one shared editor together with its equipment and
 * scroll pickers. An opening runs `InitParam` first, which replaces the hooks held by the editor's
 * view, and only then shows the panel, so the view starts from the new mode's settings. A line-up
 * lookup tries the player's mode map and falls back on a default from the model. The scroll picker
 * works on a list gathered here from the bag, each entry tied to the line-up slot that already
 * holds it.
 */
#include "features/lineup/zhenrong_control.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/notice_control.h"

namespace dravik {

void ZhenrongControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_ZHENRONG, {this, [this](int32_t /*param1*/) {
    // No `Btn1_callback` is given, so on this path the fight button just saves and closes.
    ShowMain({.Wanfaid = WanFaDefs::WANFA_SORT_ID_ARENA, .Btn1_text = Lang::GetString("btn_ok")});
  }});
  PerformanceManager::AddFullScreenPanel({this, &ZhenrongControl::IsZhenrongPanelVisable});
}

Ref<ZhenRongDetail> ZhenrongControl::GetZhenrongByWanfa(int32_t zhenrongtype, int32_t wanfaid) {
  // 0 is what `ZhenrongHooks::Wanfaid` holds when an opener names no mode, so it can't be looked
  // up.
  if (wanfaid == 0) {
    Log::LogError("wanfaid 是0");
    return nullptr;
  }
  if (const Ref<ZhenRongDetail> mapped = model->zhenrongData->GetZhenrong(zhenrongtype, wanfaid)) return mapped;
  // Only the championship and the activity bosses ask the model for a default with `emptyhero`
  // set.
  const bool emptyhero = ZhenrongUtils::is_champion(wanfaid) || ZhenrongUtils::isActivityBoss(wanfaid);
  return model->GetDefaultZhenrong(wanfaid, emptyhero);
}

Ref<ZhenrongPanel> ZhenrongControl::ShowMain(ZhenrongHooks hooks) {
  InitParam(std::move(hooks));
  zhenrongpanel->Show();
  return zhenrongpanel;
}

void ZhenrongControl::InitParam(ZhenrongHooks hooks) {
  if (!zhenrongpanel) zhenrongpanel = New<ZhenrongPanel>();
  // The panel outlives each opening, so the last opener's close action is dropped here. A caller
  // must set its own after `ShowMain` returns; set earlier, it would be lost.
  zhenrongpanel->OncloseCallback = {};
  ZhenrongHooks& view = *zhenrongpanel->ZhenrongView;
  // Must come before the assignment below, which overwrites the old stage. After an opening with
  // stage 101030, one that leaves the stage unset gets 101030 again, while an explicit 0 counts as
  // set and replaces it.
  if (!hooks.tollgateid) hooks.tollgateid = view.tollgateid;
  view = std::move(hooks);
}

void ZhenrongControl::HideZhenrongPanel() {
  if (zhenrongpanel) zhenrongpanel->Hide();
}

bool ZhenrongControl::IsZhenrongPanelVisable() const { return zhenrongpanel && zhenrongpanel->IsShow(); }

void ZhenrongControl::ShowEquipSelect(const Array<Ref<PackChItemPackage::ItemPackage>>& equiplist,
                                      const Ref<ZhenrongEquipInfo>& curinfo, const Ref<ZhenRongDetail>& teaminfo,
                                      const Action<const Ref<PackChItemPackage::ItemPackage>&>& callback) {
  ShowNew<ZhenrongSelectEquipPanel>(equiplist, curinfo, teaminfo, callback);
}

Ref<ZhenrongSelectJuanzhouPanel> ZhenrongControl::ShowJuanzhouSelect(
    const SharedArray<Ref<ZhenrongJuanzhouInfo>>& juanzhoulist, const Action<>& callback,
    const Callback<bool(const Ref<entity::EquipItem>&)>& LimitFunc,
    const Callback<bool(const Ref<entity::EquipItem>&)>& SelectFunc) {
  // The bag's scrolls, one for each item with the stacks' counts added.
  Array<Ref<entity::EquipItem>> scrolls;
  for (const auto& stack : PluginMM::package->model->ItemList) {
    const Ref<entity::EquipBase> base = stack->equipbase();
    if (!base || stack->stack_num <= 0 || base->equip_sort_id != EquipDefs::EQIIP_SORT_ID_SKILL) continue;
    // Stacks of one scroll merge by item id: stacks of 3 and 5 become a single entry with a count
    // of 8.
    Ref<entity::EquipItem> item =
        scrolls.Find([&](const Ref<entity::EquipItem>& known) { return known->equip_id == base->id; });
    if (item) {
      item->stack_num += static_cast<int32_t>(stack->stack_num);
      continue;
    }
    item = scrolls.emplace_back(New<entity::EquipItem>());
    item->equip_id = base->id;
    item->stack_num = static_cast<int32_t>(stack->stack_num);
    // The entry points at the line-up's own slot, not at a copy, and at none when no slot holds
    // this scroll.
    item->data = juanzhoulist->Find(
        [&](const Ref<ZhenrongJuanzhouInfo>& slot) { return slot->base_info && slot->base_info->id == base->id; });
  }
  // Returning here leaves `juanzhoupanel` as it was, so it may still hold the picker of an earlier
  // opening.
  if (scrolls.empty()) {
    BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip6"));
    return nullptr;
  }
  juanzhoupanel =
      ShowNew<ZhenrongSelectJuanzhouPanel>(juanzhoulist, callback, std::move(scrolls), LimitFunc, SelectFunc);
  return juanzhoupanel;
}

}  // namespace dravik
