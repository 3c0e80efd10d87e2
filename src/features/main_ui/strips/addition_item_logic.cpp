/*
 * Shows the running bonus award as an item with a countdown and explains it on a tap. OnRefresh
 * and Explain both look the award up afresh through CurrentAward, so neither relies on a record
 * that a newer list has replaced. The item is redrawn when a new award list arrives and again
 * after the countdown ends, which hides it or moves on to another running award.
 */
#include "features/main_ui/strips/addition_item_logic.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kStageBonus = 2;
// The award's time left steps every 200 ms, as the strip's own rule has it, not at Countdown's step.
constexpr int32_t kAdditionStepMs = 200;
constexpr int kRedrawAfterEndMs = 200;

MailBoxModel& Mailbox() { return *PluginMM::mailbox->model; }

/// The first bonus of the second kind that runs now, or null.
Ref<PackReward::AwardAdditionList> CurrentAward() {
  const auto& awards = Mailbox().addition_award_list;
  if (!awards) return nullptr;
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<PackReward::AwardAdditionList>& award : awards->award_addition_list) {
    // Both ends are inclusive: an award from 100 to 200 counts at 100 and at 200, but not at 201.
    if (award && award->type == kStageBonus && *award->start_time <= now && *award->end_time >= now) return award;
  }
  return nullptr;
}

}  // namespace

AdditionItemLogic::AdditionItemLogic() {
  RefreshOn(Mailbox().RecvAdditionAward);
  ClickOn("item1", &AdditionItemLogic::Explain);
}

void AdditionItemLogic::OnRefresh() {
  const Ref<PackReward::AwardAdditionList> award = CurrentAward();
  SetActive("item1", award != nullptr);
  if (award) StartTask("_UpdateTime", _UpdateTime(FindChild("item1/Text"), award->end_time));
}

Routine AdditionItemLogic::_UpdateTime(Weak<SceneObject> text, int32_t end_time) {
  co_yield Task::Call(Countdown::Run(text, end_time, {}, kAdditionStepMs));
  co_yield kRedrawAfterEndMs;
  // CurrentAward still accepts the second of the end itself, so a refresh within that second finds
  // the same award and starts the task again.
  OnRefresh();
}

void AdditionItemLogic::Explain() {
  const Ref<PackReward::AwardAdditionList> award = CurrentAward();
  // The award may have ended since the item was drawn, or name no known equipment; the tap then
  // shows nothing.
  if (!award || !award->equip_id || !DB::EquipBaseDic.HasKey(*award->equip_id)) return;
  const auto item = DB::EquipBaseDic[*award->equip_id];
  const int64_t left = award->end_time - TimeUtils::GetServerTimeSec();
  CommonTipPanel2::ShowTip(
      Lang::GetString("addition_award_tips", item->title, item->intro, LangUtils::GetTimeStr(left)),
      _cur_sender->sceneObject());
}

}  // namespace dravik
