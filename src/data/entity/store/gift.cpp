/*
 * Decides whether a gift pack is on offer, how its price reads and when its limit or offer ends.
 * `is_avalid` passes a gift through its switch, sale days and stage range, and leaves the activity
 * check to `IsActivityRunning`, which asks either the open-activity list or the gift's period
 * activity. `GetNextRefreshTime` draws on the same sources for the end time. Linked rows and the
 * period offer are looked up on first use and then kept in the record, while the open state and
 * the clock are read afresh on each call.
 */
#include "data/entity/store/gift.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/shop.h"
#include "data/defs/activity_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/character.h"
#include "data/entity/day_number.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "util/collections/hashtable_utils.h"
#include "util/time/time_utils.h"

namespace dravik::entity {
namespace {

/// The entry of the open-activity list that a gift depends on.
struct OpenEntry {
  // The pair is the key of the entry: rookie gifts share one entry with item 0, while an activity
  // gift uses its own id as the item.
  int sort_id;
  int item_id;

  bool IsOpen() const { return PluginMM::activity_open->model->IsActivityOpen(sort_id, item_id); }
  DateTime EndTime() const {
    return TimeUtils::GetServerTimeAsDateTime_AtSec(
        PluginMM::activity_open->model->GetActivityEndTime(sort_id, item_id));
  }
};

constexpr OpenEntry kRookieEntry{ActivityOpenDef::ACTIVITY_OPEN_SORT_ROOKIE_GIFT5, 0};

OpenEntry GiftEntry(int gift_id) { return {ActivityOpenDef::ACTIVITY_OPEN_SORT_GIFT, gift_id}; }

}  // namespace

Ref<VoucherMallBase> GiftBase::Charge_info() {
  if (!_charge_info) _charge_info = DB::VoucherMallBaseMap[voucher_mall_id];
  return _charge_info;
}

Ref<ActivityGiftInfo> GiftBase::active_giftinfo() {
  // An `activity_id` below 1 means no period activity. A null result is not remembered as an
  // answer, so the next call searches again and can find an offer that has arrived since.
  if (_active_giftinfo || activity_id < 1) return _active_giftinfo;
  if (const auto offers = PluginMM::period_activity->GetActivityGiftInfo(activity_id)) {
    _active_giftinfo = offers->Find([this](const auto& offer) { return offer->gift_id == id; });
  }
  return _active_giftinfo;
}

int GiftBase::tip_item_bg_color() const {
  const int color = HashtableUtils::GetInt(gift_type_info, "tip_item_bg");
  // A 0 in the table counts as unset, so the table cannot ask for colour 0 when `bg_color` is
  // something else.
  return color != 0 ? color : bg_color;
}

int GiftBase::TuPoLevel() const { return HashtableUtils::GetInt(gift_type_info, "tupo_level"); }

int GiftBase::EquipQuality() const { return HashtableUtils::GetInt(gift_type_info, "equip_quality"); }

const std::string& GiftBase::PanelStyle() {
  if (_panel_style.empty() && gift_type_info) _panel_style = HashtableUtils::GetString(gift_type_info, "panel_style");
  // The fallback is stored too, so after the first call the style is fixed and later changes to
  // `gift_type_info` do not reach it. The returned reference points into this record and must not
  // outlive it.
  if (_panel_style.empty()) _panel_style = "gift_tips";
  return _panel_style;
}

std::string GiftBase::GetBuyText() {
  constexpr std::string_view kGoldIcon = "#572";
  if (sort_id != GiftDefs::SORT_ID_FOR_USE_GOLD) return ChargeUtils::GetPriceStr(Charge_info());
  // A gold cost of 300 gives "#572300", the icon code directly followed by the amount; a cost of 0
  // gives a text instead of a number.
  return cost_gold == 0 ? Lang::GetString("gift_tip6") : Format("{0}{1}", kGoldIcon, cost_gold);
}

bool GiftBase::isWeekOpen(int weekday) const {
  constexpr int kSunday = 7;
  if (open_week_day[0].To<int>() == 0) return true;
  // Callers count Sunday as 0 but the list stores it as 7. With a list of 6 and 7, weekday 0
  // becomes 7 and is open, while weekday 1 is not.
  const int day = weekday == 0 ? kSunday : weekday;
  return open_week_day->Any([day](const Value& open_day) { return open_day.To<int>() == day; });
}

bool GiftBase::is_avalid() {
  // Counted before the first check, so calls that are turned down at once are included.
  ++avalid_calls;
  if (is_open != 1) return false;
  // The window applies only when both days are set; with just one of them, this check is skipped.
  if (open_start_day > 0 && open_end_day > 0) {
    // A gift whose days are no dates is not on sale.
    const Optional<DateTime> start = TryFromDayNumber(open_start_day);
    const Optional<DateTime> end = TryFromDayNumber(open_end_day);
    if (!start || !end) {
      Log::LogError(Format("gift {0}: no sale days {1} to {2}", id, open_start_day, open_end_day));
      return false;
    }
    const DateTime now = TimeUtils::GetServerTimeAsDateTime();
    if (now < *start || now > *end) return false;
  }
  // Both limits are inclusive and both must be set: with 10 and 20, a player who has reached 20
  // passes and one at 21 does not.
  if (min_tollgate_id > 0 && max_tollgate_id > 0) {
    const int reached = PluginMM::character->model->Character->max_tollgate_id;
    if (reached < min_tollgate_id || reached > max_tollgate_id) return false;
  }
  return IsActivityRunning();
}

bool GiftBase::IsActivityRunning() {
  if (gift_type == kRookieGift) return kRookieEntry.IsOpen();
  if (gift_type == GiftDefs::GIFT_SORT_ID_FOR_ACTIVITY) return GiftEntry(id).IsOpen();
  // Types other than the three handled here depend on no activity, so the earlier checks alone
  // decide.
  if (gift_type != GiftDefs::GIFT_SORT_ID_FOR_PEROID_ACTIVITY) return true;
  const Ref<ActivityGiftInfo> offer = active_giftinfo();
  const int64_t now = TimeUtils::GetServerTimeSec();
  // Times are server seconds, and both the first and the last second count. Without an offer the
  // gift is not running.
  return offer && offer->start_time <= now && now <= offer->end_time;
}

DateTime GiftBase::GetNextRefreshTime() {
  // The order matters: a valid end day wins over everything, then the end of the open-activity
  // entry, and `buy_type` is consulted only for the gifts that remain.
  if (open_end_day >= 1) {
    // An end day that is no date is logged, and the offer refreshes as one without it.
    if (const Optional<DateTime> end = TryFromDayNumber(open_end_day)) return *end;
    Log::LogError(Format("gift {0}: no end day {1}", id, open_end_day));
  }
  if (gift_type == kRookieGift) return kRookieEntry.EndTime();
  if (gift_type == GiftDefs::GIFT_SORT_ID_FOR_ACTIVITY) return GiftEntry(id).EndTime();

  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  switch (buy_type) {
    case GiftDefs::BUY_TYPE_ID_FOR_ONE_DAY:
    case GiftDefs::BUY_TYPE_ID_FOR_ACTIVITY_ONE_DAY: return TimeUtils::GetNextDay(now);
    case GiftDefs::BUY_TYPE_ID_FOR_ONE_WEEK: return TimeUtils::GetNextWeek(now);
    case GiftDefs::BUY_TYPE_ID_FOR_ONE_MONTH: return TimeUtils::GetNextYear(now);
    case GiftDefs::BUY_TYPE_ID_FOR_ACTIVITY_TOTAL:
      // With no offer to take an end from, the current time is returned, as for an unknown
      // `buy_type`; callers then get a moment that is already reached.
      return active_giftinfo() ? TimeUtils::GetServerTimeAsDateTime_AtSec(active_giftinfo()->end_time) : now;
    case GiftDefs::BUY_TYPE_ID_FOR_ACTIVITY_OPEN: return GiftEntry(id).EndTime();
    default: return now;
  }
}

int64_t GiftBase::GetNextFreshTimeSec() { return TimeUtils::GetServerTimeSecByDateTime(GetNextRefreshTime()); }

Ref<DiyGiftEvent> DiyGiftDetail::evntinfo() {
  if (!_evntinfo) _evntinfo = DB::DiyGiftEventMap[event_id];
  return _evntinfo;
}

Ref<VoucherMallBase> DiyGiftDetail::chargeinfo() {
  if (!_chargeinfo) _chargeinfo = DB::VoucherMallBaseMap[voucher_id];
  return _chargeinfo;
}

Ref<GiftBase> AdsConfig::adsBeforeGiftbase() {
  // An id below 1 means no gift on this side, so null is returned without a lookup.
  if (!_before_gift && before_gift_id >= 1) _before_gift = DB::GiftBaseMap[before_gift_id];
  return _before_gift;
}

Ref<GiftBase> AdsConfig::adsAfterGiftbase() {
  if (!_after_gift && after_gift_id >= 1) _after_gift = DB::GiftBaseMap[after_gift_id];
  return _after_gift;
}

}  // namespace dravik::entity

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ENTITY_GIFT_RECORDS);
