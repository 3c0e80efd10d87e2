/*
 * Works out a month card's daily gold, level and renewal from its purchase dates and the amounts
 * in ChargeModel, and builds the field tables of the charge records.
 */
#include "features/shop/charge/charge_messages.h"

#include "core/module/plugin_mm.h"
#include "features/shop/charge/charge_control.h"
#include "features/summon/summon_messages.h"
#include "util/time/time_utils.h"

namespace dravik::PackMonthCard {
namespace {

constexpr int kNormalCard = 1;

}  // namespace

int month_card_info::BuyCount() const { return arr_buy_date ? static_cast<int>(arr_buy_date->size()) : 0; }

int month_card_info::get_moshi_num(bool next) const {
  const ChargeModel& charge = *PluginMM::charge->model;
  if (card_sort_id == kNormalCard) return charge.month_normal_gold;
  const int bought = BuyCount();
  const int levels = charge.month_plus_gold ? static_cast<int>(charge.month_plus_gold->size()) : 0;
  if (levels == 0) return 0;
  // Levels count from 1, and purchases beyond the last keep its rate. With three levels and two
  // purchases, `next` gives level 3; with three purchases it is cut from 4 to 3.
  const int k = next || bought == 0 ? bought + 1 : bought;
  return (*charge.month_plus_gold)[std::min(k, levels) - 1];
}

bool month_card_info::can_xufei() const {
  if (card_sort_id == kNormalCard || !haveCard) return false;
  const ChargeModel& charge = *PluginMM::charge->model;
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  // Renewal opens late in the month, and only if the card expires within a month and a higher
  // level remains.
  if (now.Day() < charge.xufei_day) return false;
  if (ExpireTime > now.AddMonths(1)) return false;
  const int levels = charge.month_plus_gold ? static_cast<int>(charge.month_plus_gold->size()) : 0;
  return BuyCount() < levels;
}

int month_card_info::get_level() const {
  const ChargeModel& charge = *PluginMM::charge->model;
  const int levels = charge.month_plus_gold ? static_cast<int>(charge.month_plus_gold->size()) : 0;
  return std::min(BuyCount(), levels);
}

}  // namespace dravik::PackMonthCard

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_CHARGE_MESSAGES_RECORDS);
