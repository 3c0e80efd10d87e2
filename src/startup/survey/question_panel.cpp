/*
 * Presents the mailbox's questionnaire offer with its countdown, its rewards and one of two
 * buttons: one opens the questionnaire, the other claims the reward. The panel holds no copy of
 * the offer. It redraws when the mailbox raises its update event, and its buttons read the offer
 * again when clicked.
 */
#include "startup/survey/question_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Compared with the integer status of the offer, so the order fixes the values 0, 1 and 2.
enum Status { kNotAnswered, kClaimable, kClaimed };

MailBoxModel& Mailbox() { return *PluginMM::mailbox->model; }

void UpdateReward(Weak<SceneObject> itemgo, Ref<entity::EquipItem> data) {
  // An item that the equipment table lacks leaves its cell untouched.
  if (!DB::EquipBaseDic.HasKey(data->equip_id)) return;
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = DB::EquipBaseDic[data->equip_id];
  box->num = data->stack_num;
  ItemUtils::UpdateItemBoxBase(itemgo, box);
  mygui_ext::SetData(itemgo, data);
}

}  // namespace

QuestionPanel::QuestionPanel() : MyPanel2(Dialog("qs_reward_tips", {.closes_on = {CompId::OUTSIDE}})) {
  RefreshOn(Mailbox().OnQuestionupdate);
  // The id is read at the click, not captured here, so it belongs to the offer held at that
  // moment.
  ClickOn("btn_go", [] { PluginMM::sdk->OpenMorvaneQuestion(*Mailbox().questionData->question_id, ""); });
  ClickOn("btn_get", [] { Mailbox().SendQuestionReward(*Mailbox().questionData->question_id); });
}

Ref<QuestionPanel> QuestionPanel::ShowPanel() {
  // Cleared on opening, so the pending request to show the panel is used up even if the player
  // closes it unanswered.
  Mailbox().needShowQuestionFlag = false;
  return ShowOne<QuestionPanel>();
}

void QuestionPanel::updateview() {
  const auto offer = Mailbox().questionData;
  StartTask("countdown",
            Countdown::RunWithClock(FindChild("timeout/Text"), offer->over_time, FindChild("timeout/icon_clock")));
  SetText("tip", Lang::GetString("questiong_tip1"));
  FindChild<List>("rewards/list")->UpdateItems(ItemUtils::ToEquipItems(offer->equips), UpdateReward);

  const int32_t status = offer->status;
  // Status 0 shows "btn_go"; 1 shows "btn_get"; 2 keeps "btn_get" visible but grey, with another
  // caption. Any other value hides both.
  SetActive("btn_go", status == kNotAnswered);
  SetActive("btn_get", status == kClaimable || status == kClaimed);
  SetText("btn_get/Text", Lang::GetString(status == kClaimed ? "questiong_tip3" : "questiong_tip2"));
  rect_ext::SetButtonGray(FindChild("btn_get"), status == kClaimed);
}

}  // namespace dravik
