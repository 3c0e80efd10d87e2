#include "features/task/lantu_control.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/task/season/lantu_messages.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackLantu;

namespace {

/// Daily cards have an order above this, round cards one below.
constexpr int32_t kDailyOrder = 10;

bool HasRewards(const ValueList& rewards) { return rewards && !rewards.empty(); }

}  // namespace

void LantuControl::OnAppInit() {
  // Before any view's listeners of the same events.
  model->OnRecvDailyVision.AddLisenter(this, &LantuControl::HandleRecvVision);
  model->OnRecvReward.AddLisenter(this, &LantuControl::HandleRecvReward);
  model->OnRecvStarReward.AddLisenter(this, &LantuControl::HandleRecvStarReward);
  model->OnRecvLantuInfo.AddLisenter(this, &LantuControl::HandleRecvLantuInfo);
  model->OnRecvLantuUpdate.AddLisenter(this, &LantuControl::HandleRecvLantuUpdate);
}

bool LantuControl::IsVisionBuy() const {
  const auto& info = model->_lantu_info;
  return info && info->vision->is_vision_buy.value_or(0) == 1;
}

int LantuControl::GetRewardRedflagCount() const {
  const auto& info = model->_lantu_info;
  if (!info) return 0;
  const VisionInfo& vision = *info->vision;
  const bool bought = vision.is_vision_buy.value_or(0) == 1;
  const auto& rows = DB::LantuVisionBaseList;
  const Ref<entity::LantuVisionBase> unreached =
      rows.Find([&](const auto& row) { return row->star_num > vision.star; });
  const int32_t first_unreached = unreached ? unreached->level : 0;  // 0: every level reached.
  int count = 0;
  for (const Ref<entity::LantuVisionBase>& row : rows) {
    if (first_unreached != 0 && row->level >= first_unreached) continue;
    if (row->level > vision.reward_level && HasRewards(row->common_rewards)) ++count;
    if (bought && row->level > vision.vision_reward_level && HasRewards(row->vision_rewards)) ++count;
  }
  return count;
}

std::pair<int, int> LantuControl::GetTiaozhanCount() const {
  const auto& info = model->_lantu_info;
  if (!info || TimeUtils::GetServerTimeSec() > info->end_time) return {0, 0};
  int done = 0;
  int daily = 0;
  for (const Ref<LantuTask>& card : info->tasks) {
    if (card->status == 1) ++done;
    if (card->order > kDailyOrder && (card->status == 1 || (card->status == 0 && checkDailyTask))) ++daily;
  }
  return {done, daily};
}

void LantuControl::UpdateRedFlag(bool check_panel) {
  const int levels = GetRewardRedflagCount();
  // TODO(task): the season window's reward tab count, when `check_panel` and the window is shown.
  const auto [done, daily] = GetTiaozhanCount();
  const Ref<LeftBottomLogic> bar = PluginMM::mainUI ? PluginMM::mainUI->leftbottom : nullptr;
  if (!bar || !bar->LocalVisible()) return;
  LeftBottomLogic::AddRedFlags(LeftBottomMenuType::Lantu, false);
  if (done + levels >= 1) {
    bar->SetActive("lantu/number", true);
    bar->SetText("lantu/number/Text", done + levels);
    return;
  }
  bar->SetActive("lantu/number", false);
  if (daily >= 1 && checkDailyTask) LeftBottomLogic::AddRedFlags(LeftBottomMenuType::Lantu, true);
}

// TODO(task): the wish card's window plays its hide once the pass is bought.
void LantuControl::HandleRecvLantuInfo() { UpdateRedFlag(true); }

// TODO(task): the claimed card's stars fly into the bar.
void LantuControl::HandleRecvReward(int32_t id) {}

// TODO(task): the daily stars of the bought track fly into the bar.
void LantuControl::HandleRecvVision() {}

void LantuControl::StopTask() {}

Ref<MyPanel2> LantuMainPanel::ShowPanel() {
  NoticeControl::ShowComingTip();
  return nullptr;
}

}  // namespace dravik
