/*
 * Gates the boards by sort id, opens their panels and answers whether a reward waits to be
 * claimed. OnAppInit hooks the first scene entered, at which the reward entries of the open boards
 * are requested through the model. The red dots' later questions read those entries back from the
 * model. The loops here run from one sort id to another, so the ids must stay consecutive.
 * GetTollgateDesc needs no control state: it works from the stage tables alone.
 */
#include "features/toplist/toplist_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/tollgate.h"
#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_messages.h"
#include "features/toplist/toplist_reward_panel.h"
#include "resource/managers/performance_manager.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

constexpr int32_t kMainChapter = 1;
constexpr int32_t kClaimable = 1;

bool IsOpen(int32_t func_id) { return PluginMM::funopen->IsFuncOpen(func_id); }

}  // namespace

void ToplistControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &ToplistControl::OnFirstEnterScene);
  PerformanceManager::AddFullScreenPanel({this, &ToplistControl::IsToplistPanelVisable});
}

bool ToplistControl::IsBoardOpen(int32_t sort_id) {
  if (sort_id == kCampaign) return IsOpen(OpenFuncDefs::ID_TOLLGATE_RANK);
  if (sort_id == kTower) return IsOpen(OpenFuncDefs::ID_DOUMAN);
  if (sort_id >= kFirstColour && sort_id <= kLastColour) return IsOpen(OpenFuncDefs::ID_COLOUR_RANK);
  if (sort_id == kGuild) return IsOpen(OpenFuncDefs::ID_GANG_RANK);
  // The arena has no unlock of its own and is open from the start; an id outside 201 to 209 ends
  // here too and counts as closed.
  return sort_id == kArena;
}

void ToplistControl::OnFirstEnterScene() {
  for (int32_t sort_id = kCampaign; sort_id <= kGuild; ++sort_id) {
    if (IsBoardOpen(sort_id)) model->GetRewardInfo(sort_id);
  }
}

void ToplistControl::ShowToplist(int32_t sort_id) { ShowOne<ToplistDetailPanel>(sort_id); }

void ToplistControl::ShowRewardPanel(int32_t sort_id) {
  model->GetRewardInfo(sort_id);
  ShowOne<ToplistRewardPanel>(sort_id);
}

bool ToplistControl::IsToplistPanelVisable() const {
  const Ref<ToplistDetailPanel> panel = FindOne<ToplistDetailPanel>();
  return panel && panel->Visible();
}

bool ToplistControl::HasUnFecthReward(int32_t sort_id) const {
  // Counted before the unlock check, so an ask made while the rewards are closed is measured too.
  ++_reward_asks;
  if (!IsOpen(OpenFuncDefs::ID_RANK_REWARD)) return false;
  for (const auto& award : model->RewardsOf(sort_id)) {
    // An entry without a status counts as 0, not claimable.
    if (award->status.value_or(0) == kClaimable) return true;
  }
  return false;
}

bool ToplistControl::HasUnFecthReward() const {
  for (int32_t sort_id = kCampaign; sort_id <= kLastColour; ++sort_id) {
    if (HasUnFecthReward(sort_id)) return true;
  }
  return false;
}

std::string ToplistControl::GetTollgateDesc(std::string_view desc) {
  // A player who has passed no stage yet.
  if (desc == "0") return "";
  try {
    Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(ConvertUtils::ToInt(desc));
    if (!stage) throw UsageError(Format("no stage {0}", desc));
    // Each step goes back one stage, so a walk longer than the table has gone round a loop of predecessors.
    for (int steps = 0; stage->sort_id != kMainChapter && stage->pre_tollgate_id >= 1; ++steps) {
      if (steps >= DB::TollgateBaseList.size()) throw UsageError(Format("the stages before {0} go round", desc));
      // Kept apart because stage is overwritten by the lookup, and the error must still name the
      // missing id.
      const int32_t before = stage->pre_tollgate_id;
      stage = DB::TollgateBaseMap.Find(before);
      if (!stage) throw UsageError(Format("no stage {0} before {1}", before, desc));
    }
    // The walk also ends at a stage whose pre_tollgate_id is below 1, and then that stage's title
    // is returned even outside the main chapter.
    return stage->title;
  } catch (const std::exception& error) {
    Log::LogError(error.what());
    return "";
  }
}

}  // namespace dravik
