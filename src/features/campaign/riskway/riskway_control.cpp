/*
 * Works out what the milestones and the timed chain still have to give, from the model's two
 * records, the tables and the campaign's progress. Both records are requested on the first scene
 * entry, and until they arrive nothing counts as ready or as finished. The milestones' red dot is
 * kept in a flag that news of the milestones or the campaign recomputes, while the timed reward is
 * checked against the server's clock on each call.
 */
#include "features/campaign/riskway/riskway_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {

using entity::RiskWay;

void RiskwayControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &RiskwayControl::OnFirstEneterScene);
  model->EventRiskwayInfoUpdate.AddLisenter(this, &RiskwayControl::UpdateRiskReddot);
  PluginMM::tollgate->model->EventTollgateUpdate.AddLisenter(this, &RiskwayControl::UpdateRiskReddot);
}

void RiskwayControl::OnFirstEneterScene() {
  model->GetRiskwayInfo();
  model->GetTimeRewardInfo();
}

Ref<RiskwayPanel> RiskwayControl::ShowMainPanel() { return ShowOne<RiskwayPanel>(); }

int32_t RiskwayControl::FetchedRiskId() const {
  int32_t fetched = 0;
  if (!model->RiskWayInfo || !model->RiskWayInfo->rewarded_ids) return fetched;
  // The ids may come in any order: 3, 7, 5 gives 7.
  for (const int32_t id : *model->RiskWayInfo->rewarded_ids) fetched = std::max(fetched, id);
  return fetched;
}

Ref<RiskWay> RiskwayControl::NextRewardRow(int32_t fetched_id) {
  // Takes the first match in table order, so the rows have to stand in ascending id. With rewards
  // on rows 3 and 5, a fetched id of 3 leads to 5. Rows below the fetched id are never offered
  // again.
  return DB::RiskWayList.Find([&](const Ref<RiskWay>& row) { return row->id > fetched_id && row->has_reward == 1; });
}

int32_t RiskwayControl::LastTimeRewardId() { return DB::TimeRewardList.empty() ? 0 : DB::TimeRewardList.back()->id; }

bool RiskwayControl::AllRewardFetch() const {
  // A missing record gives false, so rewards not yet known don't pass for fetched ones.
  if (!model->RiskWayInfo || NextRewardRow(FetchedRiskId())) return false;
  return model->TimeRewardInfo && model->TimeRewardInfo->rewarded_id >= LastTimeRewardId();
}

int32_t RiskwayControl::GetTimeRewardExpire() const {
  const auto& info = model->TimeRewardInfo;
  if (!info || info->rewarded_id >= LastTimeRewardId()) return 0;
  return info->cd_expire;
}

bool RiskwayControl::HasReddot() const {
  const auto& info = model->TimeRewardInfo;
  // Read live because a wait runs out without any event to announce it.
  if (info && info->cd_expire < TimeUtils::GetServerTimeSec() && info->rewarded_id < LastTimeRewardId()) return true;
  return _has_risk_red_dot;
}

void RiskwayControl::UpdateRiskReddot() {
  // Cleared first, so each early return below leaves the dot off.
  _has_risk_red_dot = false;
  if (!model->RiskWayInfo) return;
  const Ref<RiskWay> next = NextRewardRow(FetchedRiskId());
  if (!next || next->id < 1) return;
  const auto& progress = PluginMM::tollgate->model->tollgote_info;
  _has_risk_red_dot = progress && progress->pass_tollgate_id >= next->tollgate_id;
}

Ref<entity::HeroBase> RiskwayControl::RewardHero(const RiskWay& row) {
  // The first reward's item leads to its equip row, whose `function_value1` is the hero's id.
  const int32_t item = RiskwayPanel::ParseHashTableAsEquipInfo(row.rewards).first;
  const Ref<entity::EquipBase> reward = DB::EquipBaseDic.Find(item);
  return reward ? DB::HeroBaseMap.Find(reward->function_value1) : nullptr;
}

void RiskwayControl::DrawRewardHero(const Weak<SceneObject>& head, const RiskWay& row) {
  // A reward whose item or hero is missing leaves the head bare.
  if (const Ref<entity::HeroBase> hero = RewardHero(row)) {
    mygui_ext::SetRawImage(head, "icon", AtlasNameUtils::GetHeroHeadPic(hero->res_id));
  }
}

void RiskwayControl::SetMainUIRiskIcon(const Weak<SceneObject>& icon) {
  const auto& progress = PluginMM::tollgate->model->tollgote_info;
  // Goes by the stage passed and not by what was claimed, so a reached but unclaimed milestone is
  // no longer shown here.
  const Ref<RiskWay> ahead =
      progress
          ? DB::RiskWayList.Find([&](const Ref<RiskWay>& row) { return row->tollgate_id > progress->pass_tollgate_id; })
          : nullptr;
  // Exactly one of the three nodes is on: "icon" with no milestone ahead or no progress yet,
  // "head" for one with a reward, "run_box" for one without.
  mygui_ext::SetActive(icon, "icon", !ahead);
  mygui_ext::SetActive(icon, "run_box", ahead && ahead->has_reward != 1);
  mygui_ext::SetActive(icon, "head", ahead && ahead->has_reward == 1);
  if (!ahead) return;
  if (ahead->has_reward == 1) DrawRewardHero(mygui_ext::FindChild(icon, "head"), *ahead);
  else mygui_ext::SetRawImage(icon, "run_box/icon", ahead->left_pic);
}

}  // namespace dravik
