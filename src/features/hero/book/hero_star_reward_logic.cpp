/*
 * Shows the star milestones as a list and claims those reached. Showing the page asks the server
 * for the state; the hero model's two events then run updateview, which writes a status and a
 * first reward item into the shared rows of DB::HeroStarBaseList, sorts them and hands them to the
 * list, which draws them through UpdateItem. UpdateItem attaches the row to its node, so that
 * OnClick can get it back from the pressed control. A row's status is only as fresh as the last
 * updateview; the red flag check reads the model directly instead.
 */
#include "features/hero/book/hero_star_reward_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/attrib_utils.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

constexpr int32_t kClaimableEffect = 404098;

HeroModel& Heroes() { return *PluginMM::hero->model; }

}  // namespace

HeroStarRewardLogic::HeroStarRewardLogic() {
  RefreshOn(Heroes().OnHeroTujianUpdate, &HeroStarRewardLogic::netrep);
  RefreshOn(Heroes().OnHeroTujianGetReward, &HeroStarRewardLogic::getreward);
}

// With 45 total stars, a milestone of 30 that is missing from got_award_list lights the flag and
// one of 60 does not. A closed function reports false before the table is read.
bool HeroStarRewardLogic::HaveGetRewardRedFlag() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_REWARD_JIXING)) return false;
  for (const auto& row : DB::HeroStarBaseList) {
    if (row->need_star <= Heroes().total_star && !Heroes().got_award_list.Contains(row->need_star)) return true;
  }
  return false;
}

bool HeroStarRewardLogic::HaveRedFlag() { return HaveGetRewardRedFlag() || PluginMM::tujian->HasTujianReddot(); }

void HeroStarRewardLogic::OnInit() { m_list = FindChild<List>("list"); }

void HeroStarRewardLogic::OnShow() { Heroes().SendGetTujianinfo(); }

void HeroStarRewardLogic::updateview(bool move) {
  Ref<entity::HeroStarBase> next_goal;
  Ref<entity::HeroStarBase> first_claimable;
  for (const auto& row : DB::HeroStarBaseList) {
    const auto items = row->equips ? ItemUtils::GetItemList(row->equips) : nullptr;
    if (!row->equips) return Log::LogError("itemlist is null  starid:{0}", row->id);
    if (!items || items->empty()) return;
    row->rewardinfo = (*items)[0];
    // Claimed is tested before the star count, so a claimed milestone stays 2 whatever the total
    // is. With 45 stars, 30 claimed, 40 unclaimed and 60 still ahead, the statuses are 2, 1 and 0.
    if (Heroes().got_award_list.Contains(row->need_star)) {
      row->status = 2;
    } else if (Heroes().total_star < row->need_star) {
      row->status = 0;
      if (!next_goal) next_goal = row;
    } else {
      row->status = 1;
      if (!first_claimable) first_claimable = row;
    }
  }
  DB::HeroStarBaseList.Sort([](const auto& a, const auto& b) { return a->need_star < b->need_star; });
  m_list->UpdateItems(DB::HeroStarBaseList, {this, &HeroStarRewardLogic::UpdateItem});
  // A waiting claim goes before the next goal as the place to scroll to; with all milestones
  // claimed both are null and the list stays where it is.
  const Ref<entity::HeroStarBase> focus = first_claimable ? first_claimable : next_goal;
  if (move && focus) m_list->MoveToItem(focus, true, true);
}

void HeroStarRewardLogic::UpdateItem(Weak<SceneObject> item, Ref<entity::HeroStarBase> row) {
  item->transform()->SetLocalScale({1, 1, 1});
  item->name = Format("rewarditem{0}", row->id);
  const int32_t total = Heroes().total_star;
  mygui_ext::SetText(item, "starbox/Text",
                     total < row->need_star ? Format("{0}/{1}", total, row->need_star) : ToText(row->need_star));
  mygui_ext::SetTextByArgs(mygui_ext::FindChild(item, "title"), row->need_star);
  mygui_ext::SetText(item, "addtext", AttribUtils::GetEffectString(Value(row->get_attr), ""));
  const Weak<SceneObject> itembox = mygui_ext::FindChild(item, "itembox");
  row->rewardinfo->gray = false;
  ItemUtils::UpdateItemBoxBase(itembox, row->rewardinfo);
  const Weak<SceneObject> starbox = mygui_ext::FindChild(item, "starbox");
  // A row that was claimable may now be claimed on the same node, so the old loop effect is
  // cleared before status 1 plays a new one.
  BaseMM::partical->ClearEffect(itembox->transform());
  BaseMM::partical->ClearEffect(starbox->transform());
  if (row->status == 1) BaseMM::partical->PlayLoopEffect(kClaimableEffect, starbox->transform(), {0, 0, 250});
  mygui_ext::SetData(item, row);
  mygui_ext::SetActive(item, "got", row->status == 2);
}

// By name as well as by data: only a row's box and its rewards claim, and a route by its data would take every tap on
// the row.
void HeroStarRewardLogic::OnClick(const std::string& id) {
  if (id != "itembox" && !id.starts_with("rewarditem")) return;
  if (const Ref<entity::HeroStarBase> row = SenderData<entity::HeroStarBase>()) Click(*row);
}

void HeroStarRewardLogic::Click(const entity::HeroStarBase& row) {
  // The row keeps status 1 until updateview runs again; nothing is marked claimed here.
  if (row.status == 1) return Heroes().SendGetTujianReward(row.need_star);
  if (row.rewardinfo && row.rewardinfo->baseinfo) PluginMM::package->ShowTip(row.rewardinfo->baseinfo);
}

}  // namespace dravik
