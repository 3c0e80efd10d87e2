#include "features/main_ui/strips/op_active_logic.h"

#include <set>
#include <string>

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "net/records/active.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kStageFunction = 8;
// The entrances' timers step every 300 ms, as the strip's own rule has it, not at Countdown's step.
constexpr int32_t kEntranceStepMs = 300;

PeriodActivityControl& Activities() { return *PluginMM::period_activity; }

/// The activities whose entrance row was found missing, in the program's run.
std::set<int32_t> unlisted;

bool IsOpen() { return Activities().model->ActiveList && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_Active); }

}  // namespace

OpActiveLogic::OpActiveLogic() {
  RefreshOn(Activities().model->EventActivityUpdate);
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
  ClickOnData<PackActive::ActiveList>(
      [](const Ref<PackActive::ActiveList>& record) { Activities().ShowActityPanel(record->active_id); });
  // Heard while hidden too: the stage lists are asked for once the activities are known.
  Activities().model->EventActivityUpdate.AddLisenter(this, &OpActiveLogic::FirstShowGetActiveTollgateInfo);
  PluginMM::funopen->model->OpenChangeEvent.AddLisenter(this, &OpActiveLogic::FirstShowGetActiveTollgateInfo);
  RefreshOn(Activities().EventReddotUpdate, &OpActiveLogic::UpdateRedDots);
}

void OpActiveLogic::OnRefresh() {
  if (!IsOpen()) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  Array<Ref<PackActive::ActiveList>> shown;
  for (const Ref<PackActive::ActiveList>& record : Activities().model->ActiveList) {
    if (!record->active_id || !record->start_time || !record->end_time || !record->entrace_time) continue;
    const int32_t left = record->left_time.value_or(0);
    const int32_t end = left >= 1 ? left : *record->end_time >= 1 ? *record->end_time : 0;
    if (now < end && *record->entrace_time < now) shown.push_back(record);
  }
  FindChild<List>("list")->UpdateItems(shown, {this, &OpActiveLogic::UpdateItem});
}

void OpActiveLogic::UpdateItem(Weak<SceneObject> item, Ref<PackActive::ActiveList> record) {
  const int32_t id = record->active_id;
  item->name = Format("active_{0}", id);
  // What a tap and the red dots read of the entrance.
  mygui_ext::SetData(item, record);
  const auto row = DB::ActiveEntraceBaseMap.Find(id);
  if (row && !row->pic_id.empty()) mygui_ext::SetSprite(item, "icon", "mainui/" + row->pic_id);
  // An item that another activity left keeps neither its title nor its effect.
  mygui_ext::SetText(item, "text", row ? row->title : std::string());
  BaseMM::partical->ClearEffect(item->transform());
  if (row && row->mainui_effect_id > 0) {
    if (const auto effect = BaseMM::partical->PlayLoopEffect(row->mainui_effect_id, item->transform()))
      effect->BindUI();
  }
  // Without its row the entrance still shows its timer and red dot at every refresh, and the gap is told once.
  if (!row && unlisted.insert(id).second) Log::LogError("ActiveEntraceBase has no row for the activity {0}", id);
  const std::string task = Format("_PlayEndTime{0}", id);
  StopTask(task);
  const int64_t now = TimeUtils::GetServerTimeSec();
  const bool running = *record->start_time <= now && now < *record->end_time;
  mygui_ext::SetActive(item, "timer", running);
  if (running)
    StartTask(task, Countdown::Run(mygui_ext::FindChild(item, "timer"), *record->end_time, this,
                                   &OpActiveLogic::OnRefresh, kEntranceStepMs));
  mygui_ext::SetActive(item, "redflag", Activities().HasRedDot(id));
}

void OpActiveLogic::UpdateRedDots() {
  const Weak<List> list = FindChild<List>("list");
  for (int index = 0; index < list->ItemCount(); ++index) {
    const Weak<SceneObject> item = list->GetItem(index);
    if (const auto record = mygui_ext::FindData<PackActive::ActiveList>(item)) {
      mygui_ext::SetActive(item, "redflag", Activities().HasRedDot(record->active_id));
    }
  }
}

void OpActiveLogic::FirstShowGetActiveTollgateInfo() {
  if (hasget || !IsOpen()) return;
  for (const Ref<PackActive::ActiveList>& record : Activities().model->ActiveList) {
    if (!Activities().GetAcitveDetail(record->active_id, kStageFunction)) continue;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_LIST(record->active_id, difficulty);
    }
  }
  hasget = true;
}

}  // namespace dravik
