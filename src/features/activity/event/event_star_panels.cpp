/*
 * Fills the windows that tell the chances of event stars and the one that confirms a roll paid
 * with a coin. The star windows take their rows from the event tables and read the group's current
 * star info from the model at each refresh, so what they draw follows the model and not the moment
 * they were opened. The full upgrade window also compares with the info from before the change,
 * and leads on to the list of the group's chances. The coin window knows nothing of the roll
 * itself: it holds an action from its caller and runs it on OK.
 */
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/event_tollgate_utils.h"
#include "features/activity/event_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

/// The coin window counts down once the offer ends within the hour.
constexpr int kCountdownFrom = 3600;

EventModel& StarEvents() { return *PluginMM::event_tollgate->model; }

/// The events of the row's star group, in table order.
Array<Ref<entity::EventBase>> GroupOf(const entity::EventBase& row) {
  return DB::EventBaseList.Where([&](const auto& each) {
    return each->star_group_id == row.star_group_id && each->event_group_id == row.event_group_id;
  });
}

/// The rewards of the event's last stage.
Array<Ref<ItemBoxInfo>> LastStageRewards(int eventid) {
  Ref<entity::EventTollgate> last;
  for (const Ref<entity::EventTollgate>& stage : DB::EventTollgateList) {
    // Keeps overwriting, so the stage furthest down the table wins, whatever its id. Stages at
    // positions 2, 3 and 9 give the one at 9.
    if (stage->event_id == eventid) last = stage;
  }
  // An event without stages, or a last stage without its base row, yields an empty list that
  // callers can draw as it is.
  const Ref<entity::TollgateBase> row = last ? last->tollgateinfo() : nullptr;
  return row ? EventTollgateUtils::StageRewards(*row) : Array<Ref<ItemBoxInfo>>{};
}

}  // namespace

EventStarTipPanel::EventStarTipPanel(Ref<entity::EventBase> baseinfo, bool showchange)
    : MyPanel2(Dialog("event_star_tip", {.closes_on = {CompId::OUTSIDE, "btn_sure"}})),
      baseinfo(std::move(baseinfo)),
      ShowChange(showchange) {
  RefreshOn(StarEvents().OnDataUpdate);
  RefreshOn(StarEvents().OnStarChange);
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

void EventStarTipPanel::OnRefresh() {
  // Must be set before the rows are drawn, because `updateItemg` reads it for each star's chance.
  starinfo = StarEvents().GetStarInfo(baseinfo->star_group_id);
  const Array<Ref<entity::EventBase>> rows = GroupOf(*baseinfo);
  if (!rows.empty()) SetText("titlebox/Text", rows[0]->title);
  _rows->UpdateItems(rows, {this, &EventStarTipPanel::updateItemg});
}

void EventStarTipPanel::updateItemg(Weak<SceneObject> item, Ref<entity::EventBase> row) {
  const Array<Ref<ItemBoxInfo>> rewards = LastStageRewards(row->id);
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox2x");
  mygui_ext::SetActive(box, !rewards.empty());
  if (!rewards.empty()) {
    EventEnterPanel::UpdateItemBox(box, rewards[0]);
    // `ClickOnData` in the constructor reads this data back to show the reward's tip.
    mygui_ext::SetData(box, Value(rewards[0]));
  }
  EventTollgateUtils::UpdateStar(mygui_ext::FindChild(item, "star_group"), row->star);
  // A star with a chance of 0 is drawn gray and without its description; from 1 percent up it has
  // its colours and its words.
  const int percent = starinfo->getStarRate(row->star);
  rect_ext::SetGrayAll(item, percent < 1, true, false);
  const Weak<SceneObject> desc = mygui_ext::FindChild(item, "desc");
  mygui_ext::SetActive(desc, percent > 0);
  const std::string words = EventTollgateUtils::GetEventStarDesc(percent);
  const int next = starinfo->Get_nextStar();
  if (!ShowChange) return mygui_ext::SetText(desc, words);
  // In change mode the suffix marks the two stars around the change. If the next star is 3, the
  // row of star 2 takes the first suffix and the row of star 3 the second.
  if (next == row->star + 1) {
    mygui_ext::SetTextAndActive(desc, words + "#588");
  } else if (next == row->star) {
    mygui_ext::SetTextAndActive(desc, words + "#587");
  }
}

EventUpgradePanelNew::EventUpgradePanelNew(Ref<EventStarInfo> last_starinfo, Ref<entity::EventBase> baseinfo)
    : MyPanel2(Dialog("event_cleared_panel", {.closes_on = {CompId::OUTSIDE, "btn_ok"}})),
      last_starinfo(std::move(last_starinfo)),
      baseinfo(std::move(baseinfo)) {}

void EventUpgradePanelNew::OnRefresh() {
  EventTollgateUtils::updateEventItem(_event, baseinfo, true);
  // Uses the group as it stands at this refresh, not `last_starinfo`.
  const Ref<EventStarInfo> info = StarEvents().GetStarInfo(baseinfo->star_group_id);
  SetText("text1/text", Lang::GetString("event_starpanel2", info->Get_nextStar(), baseinfo->desc));
}

// The parameters share the members' names and are moved from, so in the constructor's body
// `baseinfo` would mean the emptied parameter; use `this->` to reach the member there.
EventUpgradePanel::EventUpgradePanel(Ref<EventStarInfo> last_starinfo, Ref<entity::EventBase> baseinfo)
    : MyPanel2(
          Dialog("event_star_upgrade", {.closes_on = {CompId::OUTSIDE}, .background_color = Color{0, 0, 0, 0.9F}})),
      last_starinfo(std::move(last_starinfo)),
      baseinfo(std::move(baseinfo)) {
  ClickOn("btn_next", &EventUpgradePanel::ShowStars);
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

void EventUpgradePanel::OnRefresh() {
  const Array<Ref<entity::EventBase>> rows = GroupOf(*baseinfo);
  m_nowstarInfo = StarEvents().GetStarInfo(baseinfo->star_group_id);
  if (!rows.empty()) SetText("title/Text", Lang::GetString("event_starpanel1", rows[0]->title));
  const int upstar = m_nowstarInfo->Get_nextStar();
  SetText("tips", Lang::GetString("event_starpanel2", upstar));
  EventTollgateUtils::UpdateStar(_stars, upstar);
  // Both chances are for the same star, the one now reachable: with 20 before and 35 now, the text
  // joins the descriptions of 20 and 35 in that order.
  SetText("desc_text ", EventTollgateUtils::GetEventStarDesc(last_starinfo->getStarRate(upstar)) + "#584" +
                            EventTollgateUtils::GetEventStarDesc(m_nowstarInfo->getStarRate(upstar)));
  const Ref<entity::EventBase> at_star = DB::EventBaseList.Find(
      [&](const auto& row) { return row->star_group_id == m_nowstarInfo->star_group_id && row->star == upstar; });
  const Array<Ref<ItemBoxInfo>> rewards = at_star ? LastStageRewards(at_star->id) : Array<Ref<ItemBoxInfo>>{};
  _rewards->UpdateItems(rewards, [](Weak<SceneObject> item, Ref<ItemBoxInfo> reward) {
    item->name = Format("itembox{0}", reward->baseinfo->id);
    // Set before the box is drawn, so each reward appears as a single item whatever amount the
    // stage gives.
    reward->num = 1;
    ItemUtils::UpdateItemBoxBaseNoBorder(item, reward);
    mygui_ext::SetData(item, Value(reward));
  });
}

// `btn_next` isn't among the names that close the dialog, so the window hides itself before the
// next one opens.
void EventUpgradePanel::ShowStars() {
  PlayHide();
  PluginMM::event_tollgate->ShowEventStartipPanel(baseinfo, true);
}

EventUseCoinPanel::EventUseCoinPanel(Action<> okFun)
    : MyPanel2(Dialog("event_coin_ues_tips", {.closes_on = {CompId::OUTSIDE, "btn_no"}})),
      OnOkCallback(std::move(okFun)) {
  // A new offer moves the end time, so the window redraws while it is open.
  RefreshOn(StarEvents().OnChangeResp);
  RefreshOn(StarEvents().OnDataUpdate);
  ClickOn("btn_ok", &EventUseCoinPanel::Confirm);
}

Ref<EventUseCoinPanel> EventUseCoinPanel::showpanel(Action<> okFun) {
  return ShowNew<EventUseCoinPanel>(std::move(okFun));
}

void EventUseCoinPanel::OnRefresh() {
  const Ref<EventData>& data = StarEvents().event_data;
  // Without data the value lands one past the limit, 3601, which keeps the countdown hidden. An
  // offer with exactly 3600 seconds left shows it.
  const int64_t left = data ? data->timeout - TimeUtils::GetServerTimeSec() : kCountdownFrom + 1;
  const bool soon = left <= kCountdownFrom;
  SetActive("info", soon);
  // Looks the end up in the model at each call, so the countdown follows an offer that changes
  // under it; without data the end is 0.
  const auto end = [] {
    const Ref<EventData>& data = StarEvents().event_data;
    return data ? data->timeout : 0;
  };
  if (soon) StartTask("info", Countdown::Follow(_left_time, end, Countdown::InText("event_tip22")));
  SetText("title", Lang::GetString("event_tip21", EventData::GetNeedCoinNum()));
}

// The one path that runs the action: closing by `btn_no` or a tap outside spends nothing. An empty
// action is skipped and the window still hides.
void EventUseCoinPanel::Confirm() {
  if (OnOkCallback) OnOkCallback();
  PlayHide();
}

}  // namespace dravik
