/*
 * Shows one reward addition, joining its table row (title, text, gift) with the server's entry of
 * the same id (end time). OnRefresh fills the window and starts the countdown, and HandleGiftGet
 * picks the button by whether the gift is sold out. A gift update runs only that last step.
 */
#include "features/shop/addition_award_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/entity/activities/activity.h"
#include "data/entity/store/gift.h"
#include "features/gift/gift_control.h"
#include "features/mail/mail_box_control.h"
#include "features/shop/charge/charge_control.h"
#include "net/records/reward.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kCampaign = 32;

}  // namespace

AdditionAwardPanel::AdditionAwardPanel(int id)
    : MyPanel2(Dialog("resoure_activity")), act_id(id), charge(PluginMM::charge->model) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &AdditionAwardPanel::HandleGiftGet);
  ClickOn("btn_get", &AdditionAwardPanel::GoToCampaign);
}

void AdditionAwardPanel::OnRefresh() {
  const auto& list = PluginMM::mailbox->model->addition_award_list;
  // Without the server's list, the table row or the matching entry, the refresh stops and leaves
  // the window as it was.
  if (!list) return;
  addition_info = DB::AwardAdditionList.Find([&](const auto& row) { return row->id == act_id; });
  const auto entries = list->award_addition_list;
  const Ref<PackReward::AwardAdditionList> entry =
      entries ? entries->Find([&](const auto& e) { return e->active_id == act_id; }) : nullptr;
  if (!addition_info || !entry) return;
  mygui_ext::SetText(_title.get(), addition_info->title);
  SetText("tips", addition_info->intro);
  // The picture lies on its own node inside the dialog's frame, not on the window's root.
  SetRawImage("pic", Format("resource_activity{0}", act_id));
  // The task's name is the guard: a further refresh does not start a second countdown on the same
  // label.
  if (!IsTaskRuning("_UpdateTime")) StartTask("_UpdateTime", _UpdateTime(_time.get(), entry->end_time));
  // The buttons follow the pack from the first drawing, not only from the next gift change.
  HandleGiftGet();
}

// Parameters are taken by value because the routine outlives the call that starts it. The label is
// weak and tested, as it may be gone by the first step. "times" holds the label, so it is shown
// before the countdown and hidden once that ends.
Routine AdditionAwardPanel::_UpdateTime(Weak<Text> label, int32_t end) {
  SetActive("times", true);
  co_yield Task::Call(Countdown::Run(label ? label->sceneObject() : nullptr, end));
  SetActive("times", false);
}

void AdditionAwardPanel::HandleGiftGet() {
  // A gift update can come before a refresh has found the row, so the null test is needed here
  // too.
  if (!addition_info || !DB::GiftBaseMap.HasKey(addition_info->gift_id)) return;
  const bool sold_out = DB::GiftBaseMap[addition_info->gift_id]->buy_outtime();
  SetActive("btn_recharge", !sold_out);
  SetActive("btn_reward", sold_out);
}

void AdditionAwardPanel::GoToCampaign() {
  PluginMM::funopen->GotoFunction(kCampaign, 0);
  PlayHide();
}

}  // namespace dravik
