/*
 * Shows one activity's score awards as a list of levels with a normal and a plus reward each,
 * beside a bar that fills with the player's score. Opening the window sends a request; the reply
 * changes the model, whose event runs OnRefresh, and that redraws everything from the model's
 * record. Each reward box carries its level as attached data, which is how a click finds what to
 * claim. A claim changes nothing locally: the new look comes with the server's reply, through the
 * same refresh.
 */
#include "features/activity/period/activity_award_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/activity/score_award_messages.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_control.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackScoreAward;

namespace {

constexpr float kEffectScale = 1.5F;

// Only the first item of a reward list is shown. The level is attached to it because ClickAward
// gets just the box from the sender and reads the level back from its Data.
Ref<ItemBoxInfo> FirstOf(const ValueList& rewards, const Ref<scoreAwardData>& level) {
  const auto items = ItemUtils::GetItemList(rewards);
  if (!items || items->empty()) return nullptr;
  const Ref<ItemBoxInfo> first = (*items)[0];
  first->Data = level;
  return first;
}

void PlayReadyEffect(const Weak<SceneObject>& box) {
  const Weak<ParticalInstance> effect =
      BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_REWARD, box->transform());
  // The effect manager may return no effect; the box is then drawn without one.
  if (!effect) return;
  effect->transform()->SetLocalScale(Vector3(kEffectScale, kEffectScale, kEffectScale));
  effect->BindUI();
}

}  // namespace

// The style picks the window's layout: a style of 2 opens "period_act_2_jifen". The activity id
// plays no part in that choice, so activities can share a look.
ActivityAwardPanel::ActivityAwardPanel(int activity_id, int style_id)
    : MyPanel2(Dialog(Format("period_act_{0}_jifen", style_id), {.closes_on = {CompId::OUTSIDE}})),
      activityid(activity_id) {
  // Three sources can change what is drawn: the activity's own data, the award records, and the
  // month card, which decides the plus column.
  RefreshOn(PluginMM::period_activity->model->EventSelfDataUpdate);
  RefreshOn(PluginMM::activity_award->model->OnDataUpdate);
  RefreshOn(PluginMM::charge->model->OnMonthUpdate);
  ClickOn("btn_yueka_buy", [] { ShowNew<MonthTip2Panel>(); });
  ClickOn("lock", [] { PluginMM::shop->showShop("menu_yueka"); });
  ClickOn("normal_item", &ActivityAwardPanel::ClickNormalAward);
  ClickOn("advance_item", &ActivityAwardPanel::ClickPlusAward);
}

// Data already held is asked for again, so the window catches up with the server each time it is
// shown.
void ActivityAwardPanel::OnShow() { PluginMM::activity_award->model->SendReq(activityid); }

void ActivityAwardPanel::OnRefresh() {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  m_activity_startTime = activities.GetActiveFuncStartTime(activityid, ActiveDefs::ACTiVE_SORT_ID_FOR_AWARD);
  m_activity_open = activities.IsActiveFuncStart(activityid, ActiveDefs::ACTiVE_SORT_ID_FOR_AWARD);
  m_datainfo = PluginMM::activity_award->model->GetAwardInfo(activityid);
  // Before the first reply there is no record. The refresh stops here, and the reply's event
  // starts it again.
  if (!m_datainfo) return Log::LogError("活动{0}奖励数据是空", activityid);
  // Until the rewards end while the activity runs, and until it starts before.
  StartTask("time_info", Countdown::Follow(_left_time, {this, [this]() -> int64_t {
    // The countdown calls this while it runs, so an end time that the model updates in the record
    // is picked up without restarting the task.
    return m_activity_open && m_datainfo ? m_datainfo->reward_end_time : m_activity_startTime;
  }}));

  const int score = m_datainfo->activity_score;
  SetText("jifen_info/number", score);
  const bool haveplus = PluginMM::charge->model->isPlusCardValid();
  SetActive("btn_yueka_buy", PluginMM::charge->model->isPlusCanBuy());
  const auto& levels = m_datainfo->rewardlist;
  // Levels whose table row is lacking are dropped here, which is why the code below uses
  // baseinfo() without a check. Positions in `shown` can therefore differ from those in `levels`.
  const Array<Ref<scoreAwardData>> shown =
      levels.Copy().Where([](const auto& level) { return level->baseinfo() != nullptr; });
  const Weak<List> list = _levels;
  list->UpdateItems(shown, [levels, score, haveplus](Weak<SceneObject> item, Ref<scoreAwardData> level) {
    const Ref<entity::ScoreAward> row = level->baseinfo();
    // The name uses the position in the full list: if the first level was dropped, the first
    // visible row is called "rewarditem1", not "rewarditem0".
    item->name = Format("rewarditem{0}", levels->IndexOf(level));
    mygui_ext::SetData(item, Value(level));
    const Weak<SceneObject> normal = mygui_ext::FindChild(item, "normal_item");
    const Weak<SceneObject> advance = mygui_ext::FindChild(item, "advance_item");
    // A level with no normal reward, or below with no plus reward, leaves that box as it was.
    if (const auto reward = FirstOf(row->normal_awards, level)) ItemUtils::UpdateItemBoxBaseNoBorder(normal, reward);
    if (const auto reward = FirstOf(row->month_card_plus_awards, level)) {
      ItemUtils::UpdateItemBoxBaseNoBorder(advance, reward);
    }
    mygui_ext::SetText(item, "icon_jifen/number", row->award_score);
    mygui_ext::SetSprite(item, "icon_jifen",
                         score < row->award_score ? "period_act_1/hd1_icon_jifen1" : "period_act_1/hd1_icon_jifen2");
    mygui_ext::SetActive(item, "lock", !haveplus);
    const int normal_state = level->get_normal_status(score);
    const int plus_state = level->get_plus_status(score, haveplus);
    mygui_ext::SetActive(item, "state_get1", normal_state == AWARD_STATE_CLAIMED);
    mygui_ext::SetActive(item, "state_get2", plus_state == AWARD_STATE_CLAIMED);
    mygui_ext::SetActive(item, "qipao1", normal_state != AWARD_STATE_CLAIMED);
    mygui_ext::SetActive(item, "qipao2", plus_state != AWARD_STATE_CLAIMED);
    // A row can still carry the loop from an earlier refresh. Without this, a claimed reward would
    // go on glowing and a ready one would gather a second effect.
    BaseMM::partical->ClearEffect(normal->transform());
    BaseMM::partical->ClearEffect(advance->transform());
    if (normal_state == AWARD_STATE_READY) PlayReadyEffect(normal);
    if (plus_state == AWARD_STATE_READY) PlayReadyEffect(advance);
  });

  // The row to scroll to, and the bar's length and fill, which rise with the rows up to the player's score.
  Weak<SceneObject> first_ready;
  // The first level whose normal reward lacks score, or whose plus reward does while the card is
  // valid.
  Weak<SceneObject> first_short;
  const Weak<SceneObject> last = shown.empty() ? nullptr : list->GetItem(shown.size() - 1);
  float filled = 0;
  float last_base = 0;
  bool progressing = true;
  // The threshold of the row before, which is the lower end of the current row's score segment.
  int previous = 0;
  for (int i = 0; i < shown.size(); ++i) {
    const Ref<scoreAwardData>& level = shown[i];
    const Ref<entity::ScoreAward> row = level->baseinfo();
    const Weak<SceneObject> item = list->GetItem(i);
    const int normal_state = level->get_normal_status(score);
    const int plus_state = level->get_plus_status(score, haveplus);
    // The first match is kept, so the list scrolls to the topmost claimable row.
    if (!first_ready && (normal_state == AWARD_STATE_READY || (plus_state == AWARD_STATE_READY && haveplus))) {
      first_ready = item;
    }
    if (!first_short && (normal_state == AWARD_STATE_SHORT ||
                         (normal_state != AWARD_STATE_SHORT && plus_state == AWARD_STATE_SHORT && haveplus))) {
      first_short = item;
    }
    if (progressing) {
      const float height = item->rectTransform()->Size().y;
      // The first segment is half a row high, because the bar starts at the list's top edge and a
      // row's threshold mark counts as its middle. Later segments run from one middle to the next,
      // a full row.
      const float base = previous == 0 ? height * 0.5F : height;
      last_base = base;
      // With rows 100 high, thresholds of 10, 20 and 30 and a score of 25, the rows add 50, then
      // 100, then half of 100, so `filled` ends at 200. A score of exactly 20 takes the other
      // branch at the second row, where the part is 1: the whole segment is added and the fill
      // stops there.
      if (score > row->award_score) {
        filled += base;
      } else {
        filled += base * ScoreSegmentPart(score, previous, row->award_score);
        // Just the fill ends here; the loop goes on, since a claimable or unreached row may still
        // follow.
        progressing = false;
      }
    }
    previous = row->award_score;
  }

  // A claimable row comes first, then the first one still out of reach, then the last. With no
  // rows all three are null and nothing scrolls.
  if (const Weak<SceneObject> target = first_ready ? first_ready : first_short ? first_short : last) {
    FindChild<ScrollRect>("scroll_rect")->MoveToTarget(target, true, false);
  }
  const float length = list->sceneObject()->rectTransform()->Size().y - 0.5F * last_base;
  _bar->rectTransform()->SetSize(1, length);
  _bar_border->rectTransform()->SetSize(1, length);
  // The fill is a share of the bar's length; the test avoids dividing by zero when the list has no
  // height.
  _bar->set_fillAmount(length > 0 ? filled / length : 0);
}

void ActivityAwardPanel::ClickAward(bool plus) {
  // The sender's data is the box that FirstOf prepared; a box that was given no reward has none,
  // and the click is dropped.
  const Ref<ItemBoxInfo> box = SenderData<ItemBoxInfo>();
  if (!box || !m_datainfo) return;
  const Ref<scoreAwardData> level = As<scoreAwardData>(box->Data);
  const Ref<entity::ScoreAward> row = level ? level->baseinfo() : nullptr;
  if (!row) return;
  const int score = m_datainfo->activity_score;
  const bool reached = score >= row->award_score;
  // The claim is judged again at the click, from the record's present score and statuses and the
  // card's validity, not from what was last drawn.
  const bool can_claim =
      plus ? PluginMM::charge->model->isPlusCardValid() && reached && level->plus_award_status != AWARD_STATE_CLAIMED
           : reached && level->normal_award_status != AWARD_STATE_CLAIMED;
  // A reward that is out of reach, already claimed, or a plus one without a valid card shows the
  // item's description instead.
  if (!can_claim) return PluginMM::package->ShowTip(box->baseinfo);
  // The request names the table row's award level, not the id by which the model matches levels.
  PluginMM::activity_award->model->SendGetReward(activityid, row->award_level,
                                                 plus ? AWARD_TYPE_PLUS : AWARD_TYPE_NORMAL);
}

}  // namespace dravik
