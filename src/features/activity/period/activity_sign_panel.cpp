/*
 * Draws the sign-in calendar and turns a tap on a day into a tip, a sign request or a make-up
 * question. OnRefresh reads the activity's times and the cached calendar first, since IsSigned and
 * IsLogged answer from those fields, then draws the days and starts the countdown. Each drawn item
 * carries its table row, which the tap handler gets back. Nothing is marked signed locally: a
 * request goes to the model, and the panel redraws when the model announces a new calendar.
 */
#include "features/activity/period/activity_sign_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "features/activity/activity_sign_messages.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/bag/tips_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace ActivitySignDefs;

namespace {

constexpr int32_t kToSignEffect = 404251;
constexpr int kDaySeconds = 24 * 3600;

bool Holds(const Repeated<int32_t>& days, int32_t day) { return days && days->Contains(day); }

}  // namespace

ActivitySignPanel::ActivitySignPanel(int activity_id, int style_id)
    : MyPanel2(Dialog(Format("period_act_{0}_sign", style_id), {.closes_on = {CompId::OUTSIDE}})),
      activityid(activity_id) {
  RefreshOn(PluginMM::activity_sign->model->OnSignUpdate);
  ClickOnData(&ActivitySignPanel::TapDay);
}

void ActivitySignPanel::UpdateItemBoxBaseNoBorder(const Weak<SceneObject>& item, const Ref<ItemBoxInfo>& info) {
  ItemUtils::UpdateItemBoxBase(item, info);
  // An item the tables lack has no colour to draw; the rest of the calendar is drawn.
  if (!info->baseinfo) return;
  mygui_ext::SetSprite(item, "bg", AtlasNameUtils::GetItemBg2(info->baseinfo->color_sort_id));
  mygui_ext::SetSprite(item, "shadow", "common/bg_item2");
}

bool ActivitySignPanel::IsSigned(entity::ActivitySign& row) const {
  return m_activity_open && m_signinfo && Holds(m_signinfo->signed_day, row.dayNum());
}

bool ActivitySignPanel::IsLogged(entity::ActivitySign& row) const {
  return m_activity_open && m_signinfo && Holds(m_signinfo->login_day, row.dayNum());
}

void ActivitySignPanel::OnRefresh() {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  int start = 0;
  int end = 0;
  activities.GetActiveFuncTimeInfo(activityid, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN, start, end);
  m_activity_startTime = start;
  // Only whole days count: a span of 604800 seconds gives 604800 / 86400 = 7 and picks
  // "signlist7". A remainder is dropped, and an empty or reversed span gives 0, which leaves the
  // panel without a calendar.
  const int days = end > start ? (end - start) / kDaySeconds : 0;
  m_activity_open = activities.IsActiveFuncOpen(activityid, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN);
  m_signinfo = PluginMM::activity_sign->model->GetSignInfo(activityid);
  if (const auto row = activities.GetAcitveDetail(activityid, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN)) {
    SetText("desc_text", row->desc);
  }

  const Array<Ref<entity::ActivitySign>> rows =
      DB::ActivitySignList.Where([&](const auto& row) { return row->active_id == activityid; });
  const Weak<SceneObject> box = _calendars;
  // All layouts are hidden first, so that one shown by an earlier refresh for another length does
  // not stay beside the new one.
  for (const Ref<SceneObject>& layout : box->Children()) layout->SetActive(false);
  have_redflag = false;
  if (days < 1) return SetActive("times", false);
  const Weak<SceneObject> layout = mygui_ext::FindChild(box, Format("signlist{0}", days));
  if (!layout) return SetActive("times", false);
  layout->SetActive(true);
  // Day n takes the row at index n - 1, so the activity's rows must stand in day order in the
  // table. The smaller count limits the loop: 7 days with 5 rows draw 5 items.
  for (int day = 1; day <= std::min(days, rows.size()); ++day) {
    if (updateItem(mygui_ext::FindChild(layout, Format("day{0}", day)), rows[day - 1], day)) have_redflag = true;
  }
  // Once the last row's day has begun there is no further day to count down to, so the time line
  // is hidden. This stays after the loop because CountTime reads the have_redflag that the loop
  // sets.
  const bool last_day_begun = !rows.empty() && rows.back()->SignDatetime() <= TimeUtils::GetServerTimeAsDateTime();
  SetActive("times", !last_day_begun);
  if (!last_day_begun) StartTask("time", CountTime());
}

bool ActivitySignPanel::updateItem(const Weak<SceneObject>& item, const Ref<entity::ActivitySign>& row, int day) {
  mygui_ext::SetData(item, Value(row));
  if (const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row->rewards)) {
    UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(item, "itembox"), reward);
  }
  mygui_ext::SetText(item, "days/number", day);
  const bool is_signed = IsSigned(*row);
  const bool logged = IsLogged(*row);
  mygui_ext::SetActive(item, "sign", is_signed);
  mygui_ext::SetActive(item, "icon_buqian", false);
  // The same item is drawn again at each refresh, so the glow from before a sign has to be cleared
  // before the state is decided anew.
  BaseMM::partical->ClearEffect(item->transform());
  // A logged-in day is tested before the make-up mark, so a past day on which the player logged in
  // glows as a free sign and never shows the make-up icon.
  if (!is_signed && logged) {
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kToSignEffect, item->transform())) {
      effect->BindUI();
    }
    return true;
  }
  if (!is_signed && row->SignDatetime() < TimeUtils::GetServerTimeAsDateTime()) {
    mygui_ext::SetActive(item, "icon_buqian", true);
  }
  return false;
}

Routine ActivitySignPanel::CountTime() {
  const Weak<SceneObject> label = _left_time;
  // A waiting day replaces the countdown with a fixed text, so the clock icon goes and the routine
  // ends without a wait.
  SetActive("times/icon_clock", !have_redflag);
  if (have_redflag) {
    mygui_ext::SetText(label, Lang::GetString("sign_tip9"));
  } else if (m_activity_open) {
    co_yield Task::Call(Countdown::RunToDaysEnd(label, Countdown::InText("sign_tip4", true)));
  } else {
    co_yield Task::Call(Countdown::Run(label, m_activity_startTime, Countdown::InText("sign_tip8", true)));
  }
}

void ActivitySignPanel::MakeUp(const Ref<entity::ActivitySign>& row) {
  // The answer comes later, when the panel may be gone. The callback is therefore bound to the
  // model and captures plain copies of the ids instead of the panel.
  const Weak<ActivitySignModel> sign = PluginMM::activity_sign->model;
  const int id = activityid;
  const int day = row->dayNum();
  // The make-up item goes before gold: with at least one in the bag the request carries use_equip
  // 1, and gold is offered only when there is none.
  if (PluginMM::package->model->GetEquipNumberByID(USE_EQUIP_ID) >= 1) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("sign_tip5", ItemUtils::TitleOf(USE_EQUIP_ID)),
                                  Action<>{sign, [sign, id, day] { sign->SendDaySign(id, day, 1); }});
    return;
  }
  // The gold is read as the box opens.
  const int64_t gold = PluginMM::character->model->Character->gold;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("sign_tip5", TipsUtils::GetConsumeTipsIcon(USE_GOLD_NUM, true)),
                                Action<>{sign, [sign, id, day, gold] {
    // Too little gold leads to the mall, and no request is sent.
    if (gold < USE_GOLD_NUM) return TipsUtils::GoToMall();
    sign->SendDaySign(id, day, 0);
  }});
}

void ActivitySignPanel::TapDay(const Ref<entity::ActivitySign>& row) {
  if (!m_activity_open || !m_signinfo) return;
  const bool begun = row->SignDatetime() <= TimeUtils::GetServerTimeAsDateTime();
  // Past this branch the day has begun and is unsigned. A logged-in day is then signed at once
  // without a question, and what remains is a missed day for MakeUp. The free sign and the gold
  // make-up both send use_equip 0; the difference on this side is the question asked first.
  if (IsSigned(*row) || !begun) {
    const Ref<ItemBoxInfo> reward = ItemUtils::FirstItem(row->rewards);
    if (reward && reward->baseinfo) PluginMM::package->ShowTip(reward->baseinfo->id);
    return;
  }
  if (IsLogged(*row)) return PluginMM::activity_sign->model->SendDaySign(activityid, row->dayNum(), 0);
  MakeUp(row);
}

}  // namespace dravik
