/*
 * Draws an activity's timed gift offers in two forms, a month calendar and a row of tabs. Both
 * find the offer running at the server's time, look up its pack, and let the base class draw the
 * rewards, limit and buy button and run the countdown. The drawn pack is attached to the button,
 * and buying reads it back from there. When purchase counts change, the windows redraw the pack
 * from the offers they already hold.
 */
#include "features/gift/offers/active_gift_panels.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/gift.h"
#include "data/defs/shop_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/item.h"
#include "data/entity/store/gift.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gift/gift_control.h"
#include "features/gift/offers/offer_parts.h"
#include "features/shop/charge/charge_utils.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kDaysInWeek = 7;
/// A day's cell is named in one fixed form, not the device's short date, whose form varies and need not read back.
constexpr std::string_view kDayFormat = "yyyy-MM-dd";

// A missing pack is not free, and a gold cost of 0 counts only for packs sold for gold.
bool IsFree(const Ref<entity::GiftBase>& gift) {
  return gift && gift->sort_id == GiftDefs::SORT_ID_FOR_USE_GOLD && gift->cost_gold == 0;
}

}  // namespace

ActiveGiftPanelBase::ActiveGiftPanelBase(std::string tree, int active_id)
    : MyPanel2(Dialog(std::move(tree))), active_id(active_id) {
  ClickOnData<entity::EquipItem>(&GiftOffer::ShowRewardTip);
}

SharedArray<Ref<ActivityGiftInfo>> ActiveGiftPanelBase::ReadOffers() const {
  return PluginMM::period_activity->GetActivityGiftInfo(active_id);
}

// Returns the first offer that is running, or null. Both ends are excluded: an offer from 100 to
// 200 is current from 101 to 199.
Ref<ActivityGiftInfo> ActiveGiftPanelBase::CurrentOffer(const SharedArray<Ref<ActivityGiftInfo>>& offers, int now) {
  if (!offers) return nullptr;
  return offers->Find(
      [now](const Ref<ActivityGiftInfo>& offer) { return offer->start_time < now && now < offer->end_time; });
}

// Fills the parts that both windows share. `calendar` tells which window is drawing, as the two
// treat the award box and the button's grey state differently.
void ActiveGiftPanelBase::DrawGift(const Ref<entity::GiftBase>& gift, bool calendar) {
  _rewards->UpdateItems(GiftOffer::Rewards(gift), [](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
    TollgateUtils::UpdateEquipItemV2(cell, reward);
  });
  // Shows the purchases left and the limit: a limit of 3 with 1 bought gives 2 and 3.
  SetText("buy_limite", Lang::GetString("gift_buy_limit", gift->buy_times - gift->have_buy_num, gift->buy_times));
  if (calendar) SetActive("awardbox", !gift->add_reward_tip.empty());
  SetText("awardbox/Text", gift->add_reward_tip);
  const Weak<SceneObject> button = _buy;
  // `Buy` takes the pack from the button, so this must be renewed with each draw; otherwise the
  // player would pay for the pack drawn before.
  mygui_ext::SetData(button, gift);
  const bool sold_out = gift->buy_outtime();
  // The tabs show several packs on one button, so grey is set and also taken back there. In the
  // calendar the button is touched only when the pack is sold out.
  if (sold_out || !calendar) rect_ext::SetGrayAll(button, sold_out, true, false);
  mygui_ext::SetText(button, "Text", sold_out ? Lang::GetString("shop_tip11") : gift->GetBuyText());
}

// The running countdown is stopped first, or two tasks would write different times into the same
// text.
void ActiveGiftPanelBase::StartTime(int end_time) {
  StopTask("_UpdateTime");
  StartTask("_UpdateTime", GiftOffer::UpdateTime(mygui_ext::FindChild(_times.get(), "Text"), end_time,
                                                 GiftOffer::kCountdownStepMs, _times.get()));
}

// The calendar.

ActiveGiftCalenderPanel::ActiveGiftCalenderPanel(int active_id)
    : ActiveGiftPanelBase(Format("period_act_gift{0}_c", active_id), active_id) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &ActiveGiftCalenderPanel::HandleGiftUpdate);
  ClickOn("btn_get", &ActiveGiftCalenderPanel::Buy);
}

// Returns whole weeks, Sunday to Saturday, that cover the month. For a month of 30 days whose 1st
// is a Wednesday, 3 days lead, the last day is a Thursday and 2 days trail: 35 cells, five rows.
Array<DateTime> ActiveGiftCalenderPanel::CalendarDays(DateTime today) {
  const DateTime first(today.Year(), today.Month(), 1);
  const int days = DateTime::DaysInMonth(today.Year(), today.Month());
  const DateTime last = first.AddDays(days - 1);
  // A 1st on a Sunday gets the whole week before it.
  const int leading = first.DayOfWeek() == 0 ? kDaysInWeek : first.DayOfWeek();
  const int trailing = (kDaysInWeek - 1) - last.DayOfWeek();
  Array<DateTime> grid;
  // Negative steps reach back into the month before, and steps from `days` on run into the next.
  for (int i = -leading; i < days + trailing; ++i) grid.push_back(first.AddDays(i));
  return grid;
}

void ActiveGiftCalenderPanel::Draw(const SharedArray<Ref<ActivityGiftInfo>>& offers) {
  if (offers.empty()) return;
  // Kept for `HandleGiftUpdate`, which has no offers passed to it.
  _offers = offers;
  if (const Ref<entity::ActiveEntraceBase> entrance = DB::ActiveEntraceBaseMap.Find(active_id)) {
    SetText("title", entrance->title);
  }
  const DateTime today = TimeUtils::GetServerTimeAsDateTime().Date();
  const Weak<List> calendar = _calendar;
  calendar->RemoveAllItems();
  // Found once, before the cells are drawn, so that each cell can compare its offer with it.
  const Ref<ActivityGiftInfo> current = CurrentOffer(offers, TimeUtils::GetServerTimeSec());
  calendar->UpdateItems(CalendarDays(today), [this, today, offers, current](Weak<SceneObject> cell, DateTime day) {
    cell->name = day.ToString(kDayFormat);
    // A cell carries the parts for all states; all are hidden first, and only those that apply are
    // shown.
    mygui_ext::SetChildsActive(cell, false);
    const std::string number = ToText(day.Day());
    // Days of the neighbouring months get a number only; they cannot be tapped, and no offer is
    // looked up for them.
    if (day.Month() != today.Month() || day.Year() != today.Year()) {
      mygui_ext::SetActive(cell, "state_0", true);
      mygui_ext::SetText(cell, "state_0/number", number);
      mygui_ext::SetInteractable(cell, ".", false);
      return;
    }
    mygui_ext::SetInteractable(cell, ".", true);
    // Both dates are midnights, so they are equal exactly when the cell is today's.
    const std::string_view state = day < today ? "state_1" : day == today ? "state_on" : "state_gray";
    mygui_ext::SetActive(cell, state, true);
    mygui_ext::SetText(cell, Format("{0}/number", state), number);
    const int64_t from = TimeUtils::GetServerTimeSecByDateTime(day);
    const int64_t to = TimeUtils::GetServerTimeSecByDateTime(day.AddDays(1));
    // An offer belongs to the day on which it starts, and a start at midnight counts for the new
    // day. An offer that runs for several days therefore marks only its first cell.
    const Ref<ActivityGiftInfo> offer = offers->Find(
        [from, to](const Ref<ActivityGiftInfo>& entry) { return from <= entry->start_time && entry->start_time < to; });
    if (!offer) return;
    const Ref<entity::GiftBase> pack = GiftOffer::GiftRow(offer->gift_id);
    // The current offer's missing pack is logged below, once.
    if (!pack && offer != current) {
      Log::LogError(Format("activity {0}: no pack {1} for the offer of {2}", active_id, offer->gift_id, cell->name));
    }
    if (IsFree(pack)) mygui_ext::SetActive(cell, "free", true);
  });
  // Null covers two cases, no running offer and a pack that the table lacks; the parts below are
  // hidden for both.
  const Ref<entity::GiftBase> gift = current ? GiftOffer::GiftRow(current->gift_id) : nullptr;
  // An offer whose pack the table lacks is drawn as a day between offers.
  if (current && !gift) Log::LogError(Format("activity {0}: no pack {1} for its offer", active_id, current->gift_id));
  for (const std::string_view part : {"times", "reward_info", "buy_limite", "awardbox"})
    SetActive(part, gift != nullptr);
  if (!gift) return;
  DrawGift(gift, true);
  StartTime(current->end_time);
}

// Redraws only the pack, since a purchase changes its limit and button but no calendar day. The
// running offer is worked out again, because time has passed since the calendar was drawn; between
// offers nothing is done.
void ActiveGiftCalenderPanel::HandleGiftUpdate() {
  const Ref<ActivityGiftInfo> current = CurrentOffer(_offers, TimeUtils::GetServerTimeSec());
  if (const Ref<entity::GiftBase> gift = current ? GiftOffer::GiftRow(current->gift_id) : nullptr) DrawGift(gift, true);
}

void ActiveGiftCalenderPanel::Buy() {
  if (const auto gift = SenderData<entity::GiftBase>()) ChargeUtils::DoPay(gift, "");
}

// A day's cell is named by its date.
void ActiveGiftCalenderPanel::OnClick(const std::string& id) {
  // An id that is not a date belongs to some other control and is ignored.
  const Optional<DateTime> day = DateTime::TryParse(id);
  if (!day) return;
  // By the server's date, which the calendar is drawn by.
  const DateTime today = TimeUtils::GetServerTimeAsDateTime().Date();
  if (day->Year() != today.Year() || day->Month() != today.Month()) return;
  // Today's own cell matches neither test and gives no tip.
  if (*day > today) BaseMM::notice->ShowTip(Lang::GetString("gift_buy_notstart"));
  else if (*day < today) BaseMM::notice->ShowTip(Lang::GetString("gift_buy_end"));
}

// The tabs.

ActiveGiftListPanel::ActiveGiftListPanel(int active_id)
    : ActiveGiftPanelBase(Format("period_act_gift{0}", active_id), active_id) {
  RefreshOn(PluginMM::gift->model->OnGiftUpdate, &ActiveGiftListPanel::HandleGiftUpdate);
  ClickOn("btn_get", &ActiveGiftListPanel::Buy);
}

// Draws only when the activity list has arrived and contains this activity, because the start of
// the run is needed to sort out the offers.
void ActiveGiftListPanel::OnRefresh() {
  const auto& activities = PluginMM::period_activity->model->ActiveList;
  if (!activities) return;
  const Ref<PackActive::ActiveList> entry =
      activities->Find([this](const Ref<PackActive::ActiveList>& run) { return *run->active_id == active_id; });
  if (entry) Draw(ReadOffers(), *entry->start_time);
}

void ActiveGiftListPanel::Draw(const SharedArray<Ref<ActivityGiftInfo>>& offers, int entry_start) {
  if (offers.empty()) return;
  // Drops offers that began before the present run of the activity. With a run starting at 1000,
  // offers starting at 900, 1000 and 1100 leave the last two.
  const SharedArray<Ref<ActivityGiftInfo>> kept =
      offers->Where([entry_start](const Ref<ActivityGiftInfo>& offer) { return offer->start_time >= entry_start; });
  const int64_t now = TimeUtils::GetServerTimeSec();
  const Weak<List> tabs = _tabs;
  tabs->UpdateItems(kept, Unowned([now](Weak<SceneObject> tab, Ref<ActivityGiftInfo> offer) {
    // Attached to waiting tabs as well: `OnPreChange` needs the offer in order to refuse the tap.
    mygui_ext::SetData(tab, offer);
    // A tab still to come shows the time until its start in place of its icons.
    const bool waiting = now < offer->start_time;
    mygui_ext::SetChildsActive(tab, false);
    if (waiting) {
      mygui_ext::SetActive(tab, "state_gray", true);
      mygui_ext::SetText(tab, "state_gray/Text", LangUtils::GetTimeStr2(offer->start_time - now));
      return;
    }
    for (const std::string_view part : {"bg1", "icon1", "bg2", "icon2"}) mygui_ext::SetActive(tab, part, true);
  }));
  const Ref<ActivityGiftInfo> current = CurrentOffer(kept, now);
  if (!current) return;
  // The tabs were built from `kept` in the same order, so the position there is also the tab's
  // position. The unfiltered `offers` could give another one.
  const int index = kept->IndexOf(current);
  tabs->GetItem(index)->GetComponent<Toggle>()->set_isOn(true);
  // Drawn directly, so the content does not depend on whether switching the toggle raises a change
  // event.
  DrawOffer(current);
}

// Draws one offer, whichever tab it belongs to: the running one on refresh, the selected one after
// a tap or a purchase.
void ActiveGiftListPanel::DrawOffer(const Ref<ActivityGiftInfo>& offer) {
  if (const Ref<entity::ActiveEntraceBase> entrance = DB::ActiveEntraceBaseMap.Find(active_id)) {
    SetText("title", entrance->title);
  }
  const Ref<entity::GiftBase> gift = GiftOffer::GiftRow(offer->gift_id);
  if (!gift) return Log::LogError(Format("activity {0}: no pack {1} for its offer", active_id, offer->gift_id));
  SetRawImage("item_info/Image", gift->res_id);
  SetText("tips", gift->title);
  DrawGift(gift, false);
  StartTime(offer->end_time);
}

// The toggles themselves hold the selection, and the offer is read from the tab that is on. Null
// when no tab is on.
Ref<ActivityGiftInfo> ActiveGiftListPanel::SelectedOffer() const {
  const Weak<List> tabs = _tabs;
  for (int i = 0; i < tabs->ItemCount(); ++i) {
    const Weak<SceneObject> tab = tabs->GetItem(i);
    if (tab->GetComponent<Toggle>()->isOn()) return mygui_ext::FindData<ActivityGiftInfo>(tab);
  }
  return nullptr;
}

// Redraws the selected offer rather than the running one, so a purchase update does not move the
// player away from the tab being viewed.
void ActiveGiftListPanel::HandleGiftUpdate() {
  if (const Ref<ActivityGiftInfo> offer = SelectedOffer()) DrawOffer(offer);
}

Weak<Toggle> ActiveGiftListPanel::TappedTab() const {
  // The tabs' group sends the event; the tab itself is its item.
  return _cur_event_data ? As<Toggle>(_cur_event_data->item) : nullptr;
}

// Runs before the tab switches, so cancelling the event keeps the present tab and its content. A
// tab that is already on is let through unchecked.
void ActiveGiftListPanel::OnPreChange(const std::string& /*id*/) {
  const Weak<Toggle> toggle = TappedTab();
  const Ref<ActivityGiftInfo> offer = toggle ? mygui_ext::FindData<ActivityGiftInfo>(toggle) : nullptr;
  if (!offer || toggle->isOn()) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Both ends are allowed here: for an offer from 100 to 200, a tap at 99 or 201 is refused, while
  // 100 and 200 pass.
  if (now < offer->start_time) {
    BaseMM::notice->ShowTip(Lang::GetString("gift_buy_notstart"));
    _cur_event_data->canceled = true;
  } else if (offer->end_time < now) {
    BaseMM::notice->ShowTip(Lang::GetString("gift_buy_end"));
    _cur_event_data->canceled = true;
  }
}

void ActiveGiftListPanel::OnChange(const std::string& /*id*/) {
  const Weak<Toggle> toggle = TappedTab();
  const Ref<ActivityGiftInfo> offer = toggle ? mygui_ext::FindData<ActivityGiftInfo>(toggle) : nullptr;
  // Only a tab that is on after the change is drawn; one being switched off must not overwrite the
  // new content.
  if (offer && toggle->isOn()) DrawOffer(offer);
}

// Checks the time again at the moment of buying, because the window may have stayed open beyond
// the end of the offer it shows.
void ActiveGiftListPanel::Buy() {
  const auto gift = SenderData<entity::GiftBase>();
  const SharedArray<Ref<ActivityGiftInfo>> offers = ReadOffers();
  if (!gift || !offers) return;
  // The button carries only the pack, so its offer, with the times, is found again by the pack's
  // id. Without a match nothing is paid.
  const Ref<ActivityGiftInfo> offer =
      offers->Find([&](const Ref<ActivityGiftInfo>& entry) { return entry->gift_id == gift->id; });
  if (!offer) return;
  const int64_t now = TimeUtils::GetServerTimeSec();
  // An offer still to come is refused as its tab is: the pack would otherwise be sold before its time.
  if (now < offer->start_time) return BaseMM::notice->ShowTip(Lang::GetString("gift_buy_notstart"));
  if (offer->end_time < now) return BaseMM::notice->ShowTip(Lang::GetString("gift_tip8"));
  ChargeUtils::DoPay(gift, "");
}

}  // namespace dravik
