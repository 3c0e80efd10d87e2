/*
 * Decides from the model's records whether a feature is open, explains to the player why one is
 * not, and leads to its screen. The other answers build on the record's open flag and its task or
 * stage limit. GotoFunction puts them together: lock test, clearing the view, counting the visit,
 * then the opener registered through AddDestination.
 */
#include "core/unlock/func_open_control.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/tollgate.h"
#include "features/main_city/main_city_control.h"
#include "features/task/title/task_control.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

/// The player may look at these buildings before they can be used.
constexpr std::array kShownWhileLocked{ID_GONGYEGANG_UP_LEVEL, ID_HERO_DIAOXIANG_UP_LEVEL, ID_TEMPLE_UP_LEVEL,
                                       ID_SHANGYEGANG_UP_LEVEL, ID_LIANJINGONGFANG};
constexpr std::array kUnderCampaignMap{
    ID_HERO_DIAOXIANG_UP_LEVEL, ID_TEMPLE_UP_LEVEL, ID_SHANGYEGANG_UP_LEVEL, ID_BUILD, ID_XUEYUAN,
    ID_LIANJINGONGFANG,         ID_ZHUCHENG};
/// Opening these screens counts as a visit for the title tasks, under the feature's own id or the guild's.
constexpr std::array<std::pair<int32_t, int32_t>, 6> kVisits{{
    {ID_AREA, ID_AREA},
    {ID_GANG, ID_GANG},
    {ID_GANG_ZUJI, ID_GANG},
    {ID_EVENT, ID_EVENT},
    {ID_DOUMAN, ID_DOUMAN},
    {ID_WORLD_BOSS, ID_WORLD_BOSS},
}};

}  // namespace

// Lets the UI framework ask about locks through a handler instead of depending on this class.
void FuncOpenControl::OnAppInit() { UILogic::GetFuncOpenHandler = {this, &FuncOpenControl::IsFuncOpen}; }

void FuncOpenControl::AddDestination(int32_t id, Action<int32_t> open) { _destinations.Add(id, std::move(open)); }

bool FuncOpenControl::IsFuncOpenAndTip(int32_t id) const {
  if (IsFuncOpen(id)) return true;
  ShowFuncNotOpenTip(id);
  return false;
}

bool FuncOpenControl::IsFuncOpenForArea(int32_t id, bool is_show_tip) const {
  // Only the record's existence counts, so a locked feature passes. An id of 0 fails here, though
  // GetFuncOpenState calls it open.
  if (model->GetInfo(id)) return true;
  if (is_show_tip) BaseMM::notice->ShowTip(Lang::GetString("common_fun_nodata"));
  return false;
}

FuncOpenState FuncOpenControl::GetFuncOpenState(int32_t id) const {
  // Must precede the lookup, which has no record for id 0 and would make it Unknown.
  if (id < 1) return FuncOpenState::Open;
  const Ref<FuncOpenInfo> info = model->GetInfo(id);
  if (!info) return FuncOpenState::Unknown;
  if (info->is_open) return FuncOpenState::Open;
  // A closed feature is Lock only if some limit can still be met. One that the server has closed
  // without a task or stage limit is Disabled, like one marked kNever.
  const bool has_task = info->task_limit > 0 && info->task_limit != FuncOpenInfo::kNever;
  return has_task || info->guanka_limit > 0 ? FuncOpenState::Lock : FuncOpenState::Disabled;
}

int32_t FuncOpenControl::GetTasklLimit(int32_t id) const {
  const Ref<FuncOpenInfo> info = model->GetInfo(id);
  // A result of 0 can mean no record or no task limit; kNever is passed on as it is.
  return info ? info->task_limit : 0;
}

int32_t FuncOpenControl::GetGuankaLimit(int32_t id) const {
  const Ref<FuncOpenInfo> info = model->GetInfo(id);
  return info ? info->guanka_limit : 0;
}

std::string FuncOpenControl::GetFuncNotOpenTip(int32_t id) const {
  const Ref<FuncOpenInfo> info = model->GetInfo(id);
  if (!info) return Lang::GetString("common_fun_nodata");
  if (info->is_open) return "";
  // Tested ahead of the general task limit, so that a feature that never opens does not get the
  // text of one that can.
  if (info->task_limit == FuncOpenInfo::kNever) return Lang::GetString("func_open_tip2");
  if (info->task_limit > 0) return Lang::GetString("func_open_not_open");
  if (info->guanka_limit > 0) return Lang::GetString("func_open_tip1", DB::TollgateBaseMap[info->guanka_limit]->title);
  // Closed without a limit to name: ShowFuncNotOpenTip then stays silent, and IsFuncOpenAndTip
  // returns false without a message.
  return "";
}

void FuncOpenControl::ShowFuncNotOpenTip(int32_t id) const {
  if (const std::string tip = GetFuncNotOpenTip(id); !tip.empty()) BaseMM::notice->ShowTip(tip);
}

void FuncOpenControl::GotoFunction(int32_t id, int32_t param1) const {
  // The listed buildings skip the lock test entirely, so no tip appears for them either.
  if (std::ranges::count(kShownWhileLocked, id) == 0 && !IsFuncOpenAndTip(id)) return;
  // The campaign map would otherwise stay on top of the building the player is being led to.
  if (std::ranges::count(kUnderCampaignMap, id) > 0 && PluginMM::mainCity->IsTollgatePanelVisable()) {
    PluginMM::mainCity->HideTollgatePanel(false);
  }
  // Comes after the lock test, so a refused visit does not count for the tasks.
  if (const auto visit = std::ranges::find(kVisits, id, &std::pair<int32_t, int32_t>::first); visit != kVisits.end()) {
    PluginMM::task->model->ClientFinishTask(visit->second);
  }
  // A feature that is not there yet has no screen to open.
  _destinations.Get(id)(param1);
}

}  // namespace dravik
