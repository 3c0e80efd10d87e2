/*
 * Holds the charge state that the server sends: product purchase counts, first charge, month
 * cards, charge achievements and the gold bag. The Send methods only post requests; replies come
 * back through the handlers registered in OnAppInit, which store the message or merge it into the
 * held one, refresh red dots where they depend on it, and then raise an event for listeners. Query
 * methods work out their answers from that state and the server's clock. The held messages are
 * null until their first reply and again after OnRestart. Store prices take a separate path, from
 * the SDK's text answer into googleBillDic.
 */
#include "core/app/app.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/equip.h"
#include "data/entity/store/shop.h"
#include "features/mail/mail_box_control.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackVoucherMall;
using namespace PackVoucherAchieve;
using namespace PackMonthCard;
using namespace PackGoldBag;

namespace {

// The two card sorts serve as card_sort_id and also as the sort_id by which ApplyCardRule finds
// the card's product row.
constexpr int kModelNormalCard = 1;
constexpr int kPlusCard = 2;
// CheckAchieveChargeReddot compares both the final hero's status and each achievement's status
// with this value.
constexpr uint8_t kReady = 1;

/// Whole days from one midnight to another.
int64_t DaysBetween(DateTime from, DateTime to) { return (to - from).Days(); }

// Midnight of the server's current day, so a wrong clock on the device does not shift the day
// counts.
DateTime Today() { return TimeUtils::GetServerTimeAsDateTime().Date(); }

}  // namespace

// Each callback is tied to its message by the handler's parameter type. The handlers that merge
// changes rely on a full message having come first, which is why achievements and the gold bag are
// requested as soon as the character is online.
void ChargeModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ChargeModel::RecvMallMain);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvMallUpdate);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvFirstCharge);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvMonthInfo);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvMonthReward);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvAchieveMain);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvAchieveReward);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvAchieveUpdate);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvGetHero);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvGoldBagAward);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvGoldBagInfo);
  OpcodeMap::AddCallback(this, &ChargeModel::RecvUseGoldBagEquip);
  App::sdk->OnGoolgeProductCallback.Add(this, &ChargeModel::ONGetBillRes);
  PluginMM::character->model->EventOnlined.AddLisenter(this, &ChargeModel::SendC2M_VOUCHER_ACHIEVE_MAIN);
  // Whether gold can be collected depends on the day, so the bag is asked for again when the day
  // changes, not only at login.
  PluginMM::timer->DayZeroChangeEvent.Add(this, &ChargeModel::SendGetGoldBagInfo);
  PluginMM::character->model->EventOnlined.AddLisenter(this, &ChargeModel::SendGetGoldBagInfo);
}

// Clears what belongs to the account that is leaving. The query methods treat a null message as
// nothing owned, apart from GetLeftDay and todayGetFlag, which need a gold bag.
void ChargeModel::OnRestart() {
  voucher_achieve_info = nullptr;
  first_reward_info = nullptr;
  goldbaginfo = nullptr;
  // The next account's replies name only what it bought and holds: nothing of this one's may stay behind.
  month_normalinfo = nullptr;
  month_plusinfo = nullptr;
  // The table rows outlive the account, and ApplyCounts touches only the rows that the server
  // names, so an old count would survive without this reset.
  for (const auto& row : DB::VoucherMallBaseList) row->total_buy_cnt = 0;
}

void ChargeModel::SendGetInfo() { Network::SendProbuf<C2M_VOUCHER_MALL_MAIN>(); }
void ChargeModel::SendC2M_FIRST_VOUCHER_AWARD() { Network::SendProbuf<C2M_FIRST_VOUCHER_AWARD>(); }
void ChargeModel::SendGetMonthInfo() { Network::SendProbuf<C2M_MONTHCARD_GET_INFO>(); }

// The card must have passed through RecvMonthInfo, which sets card_sort_id. Sort 1 sends is_plus
// 0; any other value, even the default 0, sends 1.
void ChargeModel::SendGetMonthReward(const Ref<month_card_info>& cardinfo) {
  Network::SendProbuf(
      Make<C2M_MONTHCARD_GET_REWARD>([&](auto& r) { r.is_plus = cardinfo->card_sort_id == kModelNormalCard ? 0 : 1; }));
}

void ChargeModel::SendC2M_VOUCHER_ACHIEVE_MAIN() { Network::SendProbuf<C2M_VOUCHER_ACHIEVE_MAIN>(); }

void ChargeModel::SendC2M_VOUCHER_ACHIEVE_REWARD(int id) {
  Network::SendProbuf(Make<C2M_VOUCHER_ACHIEVE_REWARD>([&](auto& r) { r.id = id; }));
}

void ChargeModel::SendC2M_VOUCHER_ACHIEVE_GET_HERO() { Network::SendProbuf<C2M_VOUCHER_ACHIEVE_GET_HERO>(); }
void ChargeModel::SendGetGoldBagInfo() { Network::SendProbuf<C2M_GOLD_BAG_INFO>(); }
void ChargeModel::SendGetGoldBagReward() { Network::SendProbuf<C2M_GET_GOLD_BAG_AWARD>(); }

// Without the server's amounts or the plus card's data nothing can be bought. A player without the
// card may buy on any day; a holder only from day xufei_day of the month on. With xufei_day 25,
// the 24th gives false and the 25th true.
bool ChargeModel::isPlusCanBuy() const {
  if (!month_plus_gold || !month_plusinfo) return false;
  if (!month_plusinfo->haveCard) return true;
  return TimeUtils::GetServerTimeAsDateTime().Day() >= xufei_day;
}

// Looks at the plus card alone; the normal card's count has no part in it.
bool ChargeModel::haveRewardCanget() const { return month_plusinfo && month_plusinfo->can_get_reward_num > 0; }

// A bag counts while its function is open, gold is left in it and its time has not passed. The
// expiry second itself still counts.
bool ChargeModel::HaveGoldBag() const {
  return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_GEMSBAG) && goldbaginfo &&
         goldbaginfo->get_gold < goldbaginfo->total_gold && goldbaginfo->expire_time >= TimeUtils::GetServerTimeSec();
}

// Days on which gold can still be collected, today included if it has not been collected yet. With
// today the 7th and the expiry on the 10th, the result is 4 before today's collection and 3 after
// it. It reads goldbaginfo unchecked, so call it only when HaveGoldBag holds.
int ChargeModel::GetLeftDay() const {
  const DateTime today = Today();
  const int64_t left = DaysBetween(today, TimeUtils::GetStartTime(goldbaginfo->expire_time));
  return static_cast<int>(todayGetFlag() ? left : left + 1);
}

bool ChargeModel::todayGetFlag() const { return TimeUtils::GetStartTime(goldbaginfo->award_last_time) == Today(); }

// Compares calendar days, not 24-hour spans: a collection at 23:59 yesterday allows the next one
// just after midnight. HaveGoldBag comes first because it also guards against a null goldbaginfo.
bool ChargeModel::HaveGoldBagGet() const {
  return HaveGoldBag() && DaysBetween(TimeUtils::GetStartTime(goldbaginfo->award_last_time), Today()) >= 1;
}

SharedArray<Ref<entity::VoucherMallBase>> ChargeModel::GetItemList(int sortid) const {
  return DB::VoucherMallBaseList.Where([sortid](const auto& row) { return row->sort_id == sortid; });
}

// Null when the SDK has not yet answered for this sku; callers then use the table's price.
Ref<googleBillInfo> ChargeModel::GetGoogleBill(std::string_view sku) const {
  const auto found = googleBillDic.find(sku);
  return found != googleBillDic.end() ? found->second : nullptr;
}

// True when the final hero or at least one achievement is ready to be taken. The list itself may
// be null, so it is tested before the search.
bool ChargeModel::CheckAchieveChargeReddot() const {
  if (!voucher_achieve_info) return false;
  if (voucher_achieve_info->get_hero_status == kReady) return true;
  const auto& datas = voucher_achieve_info->datas;
  return datas && datas->Any([](const auto& entry) { return entry->status == kReady; });
}

// While the month card function is closed the method returns early and leaves the flag as it was.
void ChargeModel::UpdateRedDot() const {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_MONTHCARD)) return;
  ShopPanel::AddLeftFlags("menu_yueka", haveRewardCanget());
}

// Asks for the whole product table in one request; rows without a store id are left out.
void ChargeModel::GetGoogleBillFromShopitemsFromSdk() {
  Array<std::string> ids;
  for (const auto& row : DB::VoucherMallBaseList) {
    std::string id = row->google_play_id();
    if (!id.empty()) ids.push_back(std::move(id));
  }
  GetListBillInfoFromSdk(ids);
}

// An id that already has a record is not asked for again. The answer arrives later in
// ONGetBillRes.
void ChargeModel::GetOneBillInfoFromSdk(std::string_view googleplayid) {
  if (googleplayid.empty() || GetGoogleBill(googleplayid)) return;
  App::sdk->Call("GetGoogleProductInfo", {std::string(googleplayid)});
}

// The request is empty when every id is blank or already known, and then the SDK is not called.
void ChargeModel::GetListBillInfoFromSdk(const SharedArray<std::string>& needids) {
  if (!needids || needids->empty()) return;
  const std::string request = FormatReqStr(needids);
  if (!request.empty()) App::sdk->Call("GetGoogleProductInfo", {request});
}

// Joins the ids still to be asked for, dropping blanks, known ones and repeats. With b already
// known, the list a, b, a, c becomes "a|c".
std::string ChargeModel::FormatReqStr(const SharedArray<std::string>& needids) const {
  Array<std::string> asked;
  if (needids) {
    for (const std::string& id : *needids) {
      if (!id.empty() && !GetGoogleBill(id) && !asked.Contains(id)) asked.push_back(id);
    }
  }
  return Join(asked, "|");
}

// Parses records that end in ']' and hold name=value parts separated by '&'. For example
// "sku=a&price=5&currencycode=X]sku=b&price=6]" gives two records, the second with an empty
// currency code. Only the first '=' splits a part, so a value may contain more of them. Parts
// without a name and names not listed here are ignored.
void ChargeModel::ONGetBillRes(const std::string& res) {
  Log::LogInfo("ONGetBillRes res:{0}", res);
  for (const std::string& piece : Split(res, ']', EmptyPieces::kDrop)) {
    const auto bill = New<googleBillInfo>();
    for (const std::string& part : Split(piece, '&')) {
      const size_t equals = part.find('=');
      if (equals == std::string::npos || equals == 0) continue;
      const std::string_view name = std::string_view(part).substr(0, equals);
      std::string value = part.substr(equals + 1);
      if (name == "price") {
        bill->price = std::move(value);
      } else if (name == "currencycode") {
        bill->currencycode = std::move(value);
      } else if (name == "sku") {
        bill->sku = std::move(value);
      }
    }
    // A record without a sku could never be looked up, and for a repeated sku the first record
    // stays.
    if (bill->sku.empty() || googleBillDic.contains(bill->sku)) continue;
    googleBillDic.emplace(bill->sku, bill);
  }
  // Raised even when the answer added no record.
  OnGoogleBillUpdate.Invoke();
}

// Writes the counts straight into the shared product rows. The server sends totals, so they
// replace the old count instead of being added to it, and applying a message twice does no harm.
void ChargeModel::ApplyCounts(const SharedArray<Ref<VoucherMallInfo>>& data) const {
  if (!data) return;
  for (const auto& entry : *data) {
    // An id that the table lacks is reported by its look-up, and the other entries still count.
    const Ref<entity::VoucherMallBase>& row = DB::VoucherMallBaseMap[entry->id];
    if (!row) continue;
    row->id = entry->id;
    row->total_buy_cnt = entry->total_buy_cnt;
  }
}

// The full list also starts the store price request where store prices are in use; RecvMallUpdate
// changes only the counts.
void ChargeModel::RecvMallMain(const Ref<M2C_VOUCHER_MALL_MAIN>& msg) {
  ApplyCounts(msg->data);
  if (ChargeUtils::isSupportGooglePlayBill()) GetGoogleBillFromShopitemsFromSdk();
  OndataUpdate.Invoke();
}

void ChargeModel::RecvMallUpdate(const Ref<M2C_VOUCHER_MALL_UPDATE>& msg) {
  ApplyCounts(msg->data);
  OndataUpdate.Invoke();
}

void ChargeModel::RecvFirstCharge(const Ref<M2C_FIRST_VOUCHER_INFO>& msg) {
  first_reward_info = msg;
  OnReceiveFirstCharge.Invoke();
}

// Fills the fields that the server does not send. card_sort_id must be set before the call,
// because the product look-up and the error texts use it. The time is read once so that all the
// fields agree on the same moment.
void ChargeModel::ApplyCardRule(month_card_info& card) {
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const int year_month = card.expire_year_month;
  // A last month that is no month, or the calendar's last with none after it, counts as none bought.
  const int year = year_month / 100;
  const int month = year_month % 100;
  const Optional<DateTime> last = year_month < 1 ? std::nullopt : DateTime::TryMake(year, month, 1);
  // The division and remainder carry December into the next year: 202412 gives 2024 + 1 and 12 %
  // 12 + 1, so January 2025, while 202405 gives June 2024.
  const Optional<DateTime> next = last ? DateTime::TryMake(year + month / 12, month % 12 + 1, 1) : std::nullopt;
  if (year_month >= 1 && !next) {
    Log::LogError(Format("month card {0}: no month {1} or none after it", card.card_sort_id, year_month));
  }
  // A card never bought gets a date long past, so the comparison below finds it expired without a
  // special case.
  card.ExpireTime = next.value_or(DateTime(2000, 1, 1));
  card.baseinfo = DB::VoucherMallBaseList.Find([&](const auto& row) { return row->sort_id == card.card_sort_id; });
  if (!card.baseinfo) Log::LogError(Format("商店没有sortid={0}的商品", card.card_sort_id));
  // ExpireTime is the first moment no longer covered, so the card ends exactly at that midnight.
  card.haveCard = card.ExpireTime > now;
  // Only a player without the card gets these two counts. On 10 June pass_day is 10 and remain_day
  // is 20, so today belongs to the passed days.
  card.pass_day = card.haveCard ? 0 : now.Day();
  card.remain_day = card.haveCard ? 0 : DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
}

// Both cards, the amounts and the renewal day are stored before the event, so that listeners never
// see one card new and the other old.
void ChargeModel::RecvMonthInfo(const Ref<M2C_MONTHCARD_GET_INFO>& msg) {
  month_normalinfo = msg->normal;
  month_normalinfo->card_sort_id = kModelNormalCard;
  month_normal_gold = msg->normal_gold;
  xufei_day = msg->plus_xufei_day;
  month_plus_gold = msg->plus_gold;
  ApplyCardRule(*month_normalinfo);
  month_plusinfo = msg->plus;
  month_plusinfo->card_sort_id = kPlusCard;
  ApplyCardRule(*month_plusinfo);
  OnMonthUpdate.Invoke();
  UpdateRedDot();
}

void ChargeModel::RecvMonthReward(const Ref<M2C_MONTHCARD_GET_REWARD>& /*msg*/) {
  BaseMM::notice->ShowTip(Lang::GetString("month_card_tip11"));
}

void ChargeModel::UpdateAchieveRedDot() const {
  LeftBottomLogic::AddRedFlags(LeftBottomMenuType::ChargeAchieve, CheckAchieveChargeReddot());
}

void ChargeModel::RecvAchieveMain(const Ref<M2C_VOUCHER_ACHIEVE_MAIN>& msg) {
  voucher_achieve_info = msg;
  UpdateAchieveRedDot();
  OnRecvVoucherAchieveInfo.Invoke();
}

// Dropped when the main message has not arrived, as there is no list to change. An id missing from
// the list still updates the score and raises the event.
void ChargeModel::RecvAchieveReward(const Ref<M2C_VOUCHER_ACHIEVE_REWARD>& msg) {
  if (!voucher_achieve_info) return;
  voucher_achieve_info->cur_score = msg->cur_score;
  const auto& datas = voucher_achieve_info->datas;
  const Ref<VoucherDetail> entry = datas ? datas->Find([&](const auto& e) { return e->id == msg->id; }) : nullptr;
  // When the reply carries new data, the entry takes it over in place, so holders of the same
  // entry see the change. Without data the achievement is finished and only its status changes.
  if (entry && msg->data) {
    entry->id = msg->data->id;
    entry->status = msg->data->status;
    entry->target = msg->data->target;
    entry->reset_time = msg->data->reset_time;
    entry->value = msg->data->value;
  } else if (entry) {
    entry->status = VoucherAchieveDefs::STATUS_HAS_AWARD;
  }
  UpdateAchieveRedDot();
  OnRecvVoucherReward.Invoke(msg->id);
}

// Merges one change into the held message. An achievement that the list lacks is not added.
void ChargeModel::RecvAchieveUpdate(const Ref<M2C_VOUCHER_ACHIEVE_UPDATE>& msg) {
  if (!voucher_achieve_info) return;
  const auto& datas = voucher_achieve_info->datas;
  if (msg->data && datas) {
    if (const Ref<VoucherDetail> entry = datas->Find([&](const auto& e) { return e->id == msg->data->id; })) {
      entry->status = msg->data->status;
      entry->target = msg->data->target;
      entry->reset_time = msg->data->reset_time;
      entry->value = msg->data->value;
    }
  }
  // These fields are optional: a present 0 is written, while an absent field keeps the held value.
  if (msg->is_open) voucher_achieve_info->is_open = *msg->is_open;
  if (msg->get_hero_status) voucher_achieve_info->get_hero_status = *msg->get_hero_status;
  if (msg->cur_score) voucher_achieve_info->cur_score = *msg->cur_score;
  UpdateAchieveRedDot();
  OnRecvVoucherAchieveUpdate.Invoke();
}

// Passes the hero on without touching get_hero_status, which changes through RecvAchieveUpdate or
// a new main message.
void ChargeModel::RecvGetHero(const Ref<M2C_VOUCHER_ACHIEVE_GET_HERO>& msg) { OnRecvGetHero.Invoke(msg->hero_data); }

// The reply has no fields; the collected gold shows once RecvGoldBagInfo replaces goldbaginfo.
void ChargeModel::RecvGoldBagAward(const Ref<M2C_GET_GOLD_BAG_AWARD>& /*msg*/) {}

void ChargeModel::RecvGoldBagInfo(const Ref<M2C_GOLD_BAG_INFO>& msg) {
  goldbaginfo = msg;
  OnGoldBagUpdate.Invoke();
  UpdateRedDot();
}

// The dialog depends on the bag held at this moment, so a bag message handled earlier suppresses
// it. The tip is shown in either case.
void ChargeModel::RecvUseGoldBagEquip(const Ref<M2C_USE_GOLD_BAG_EQUIP>& msg) {
  if (!HaveGoldBag()) {
    // An equip id that the table lacks puts 0 into the text instead of stopping the dialog.
    const Ref<entity::EquipBase>& item = DB::EquipBaseDic[msg->equip_id];
    CommonMessagePanel::ShowCustom1({}, Lang::GetString("goldbag_tip4", item ? item->function_value1 : 0),
                                    Lang::GetString("goldbag_tip5"), {[] { PluginMM::mailbox->ShowFriendPanel(); }});
  }
  BaseMM::notice->ShowTip(Lang::GetString("charge_goldbag_tip1"));
}

}  // namespace dravik
