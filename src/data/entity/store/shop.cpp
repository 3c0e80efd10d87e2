/*
 * Supplies store product ids and prices for the build's platform, decides whether a shop entry is
 * shown, and drives the growth funds' unlock state and red flags. A fund's id selects both its
 * unlock function and its shop tab, and its `sort_id` selects its goals. Whether a fund page was
 * seen lives in the player preferences, while `finish` and `havereward` must already be set when
 * `updateRedFlag` runs.
 */
#include "data/entity/store/shop.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/day_number.h"
#include "features/role/character_control.h"
#include "features/shop/shop_panel.h"
#include "util/collections/hashtable_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik::entity {
namespace {

/// The other fund follows the temple's level.
constexpr int kTollgateFundId = 1;

}  // namespace

std::string VoucherMallBase::google_play_id() const {
  return HashtableUtils::GetString(shop_item_id, "google_play_id");
}

std::string VoucherMallBase::app_store_id() const { return HashtableUtils::GetString(shop_item_id, "app_store_id"); }

std::string VoucherMallBase::sdk_itemid() const { return BuilderConfig::is_ios ? app_store_id() : google_play_id(); }

int VoucherMallBase::price_amount() const {
  // Both prices sit in one table, so a row needs a value under "ios" and one under "android".
  return HashtableUtils::GetInt(voucher_amount, BuilderConfig::is_ios ? "ios" : "android");
}

std::string VoucherMallBase::PricePrefix() const { return BuilderConfig::IsEurope() ? "$" : "￥"; }

Ref<EquipBase> ShopEquipBasic::baseinfo() {
  if (!_baseinfo) _baseinfo = DB::EquipBaseDic[equip_id];
  return _baseinfo;
}

bool ShopEquipBasic::Canshow() const {
  // The switch wins over any dates. With it on, an end day below 1 means the entry is shown
  // without a time limit.
  if (is_show == 0) return false;
  if (show_end_time < 1) return true;
  // A sale whose days are no dates is not shown.
  const Optional<DateTime> start = show_start_time < 1 ? DateTime() : TryFromDayNumber(show_start_time);
  const Optional<DateTime> end = TryFromDayNumber(show_end_time);
  if (!start || !end) {
    Log::LogError(Format("shop entry {0}: no sale days {1} to {2}", id, show_start_time, show_end_time));
    return false;
  }
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  return now >= *start && now <= *end;
}

Ref<VoucherMallBase> FundBase::chargebase() {
  if (!_chargebase) _chargebase = DB::VoucherMallBaseMap[voucher_id];
  return _chargebase;
}

SharedArray<Ref<FundTask>> FundBase::tasklist() {
  if (!_tasklist)
    _tasklist = DB::FundTaskList.Where([this](const auto& task) { return task->fund_sort_id == sort_id; });
  // Goals are matched on the fund's `sort_id`, not its `id`. The filtered list is kept, so callers
  // share one list and see each other's reordering.
  return _tasklist;
}

int FundBase::function_id() const {
  // Any id other than 1 is treated as the temple fund, here and in `shop_menu`, so a third fund
  // needs a case in both.
  return id == kTollgateFundId ? OpenFuncDefs::ID_TOLLGATE_FUND : OpenFuncDefs::ID_TEMPLE_FUND;
}

bool FundBase::isOpen() const { return PluginMM::funopen->IsFuncOpen(function_id()); }

std::string FundBase::shop_menu() const { return id == kTollgateFundId ? "menu_fund1" : "menu_fund2"; }

std::string FundBase::SeenKey() const {
  // The character's key keeps the marks of different characters apart: key "abc" and fund 2 give
  // "abc_fundshow2". Changing this format would make pages already seen count as new.
  return Format("{0}_fundshow{1}", PluginMM::character->model->Character->unique_key, id);
}

bool FundBase::firstOpen() const { return isOpen() && !MyPlayerPrefs::GetBoolean(SeenKey()); }

void FundBase::set_firstOpen(bool /*value*/) { MyPlayerPrefs::SetBoolean(SeenKey(), true); }

void FundBase::updateRedFlag() {
  // The flag is cleared first because the next line only ever sets it; without this, a flag would
  // stay after its reward was taken.
  ShopPanel::AddLeftFlags(shop_menu(), false);
  if (isOpen() && !finish && (firstOpen() || havereward)) ShopPanel::AddLeftFlags(shop_menu(), true);
}

}  // namespace dravik::entity

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ENTITY_SHOP_RECORDS);
