/*
 * Works out product prices and starts purchases. A price comes from the store's record in the
 * charge model when there is one, and otherwise from the product row. The purchase overloads for
 * products, ids and gifts build an order tag and end in the DoPay that takes a finished tag, which
 * checks the function lock and the SDK before calling "doPay"; gifts of sort 1 go through the gift
 * model instead. The month card reminder keeps its last showing in the player preferences, per
 * character and card sort.
 */
#include "features/shop/charge/charge_utils.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/gift/gift_control.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik::ChargeUtils {
namespace {

/// Before this stage the month card's reminder never shows.
constexpr int32_t kReminderStage = 103101;
/// The last arguments of "doPay" in the world-store build and in the others.
constexpr int32_t kWorldStoreMark = 26;
constexpr int32_t kOtherStoreMark = 10;

/// The store's record of the product, when its price comes from there.
Ref<googleBillInfo> StoreBill(const entity::VoucherMallBase& info) {
  // Null also covers a product without a store id and a store answer that has not come yet, so
  // every caller needs its fallback to the table.
  if (!isSupportGooglePlayBill()) return nullptr;
  const std::string id = info.google_play_id();
  return id.empty() ? nullptr : PluginMM::charge->model->GetGoogleBill(id);
}

/// Null, and reported by the table, for an id that it lacks.
Ref<entity::VoucherMallBase> ProductOf(int Voucherid) { return DB::VoucherMallBaseMap[Voucherid]; }

// The character's key is part of the name, so characters sharing a device do not silence each
// other's reminders.
std::string ReminderKey(int sortid) {
  return Format("{0}show_monthcard_tips{1}", PluginMM::character->model->Character->unique_key, sortid);
}

// Before the month card data arrives this counts as not holding the card.
bool HoldsPlusCard() {
  const Ref<PackMonthCard::month_card_info>& plus = PluginMM::charge->model->month_plusinfo;
  return plus && plus->haveCard;
}

void BuyWithGift(int giftid) { PluginMM::gift->model->SenBuyItem(giftid); }

}  // namespace

std::string GetPriceStr(const Ref<entity::VoucherMallBase>& info) {
  // A product the table lacks has no price to show; the table has already reported the id.
  if (!info) return {};
  // The store's text is shown unchanged. Otherwise the amount is in hundredths: 499 gives the
  // prefix and 4.99, and 500 gives 5, since G15 writes no trailing zeros.
  if (const Ref<googleBillInfo> bill = StoreBill(*info)) return bill->price;
  return Format("{0}{1:G15}", info->PricePrefix(), info->price_amount() / 100.0);
}

std::string GetPriceStr(int Voucherid) {
  const Ref<entity::VoucherMallBase> info = ProductOf(Voucherid);
  return info ? GetPriceStr(info) : std::string();
}

// Unlike GetPriceStr, this and GetPriceNum need a product that is not null.
std::string GetPricePreStr(const Ref<entity::VoucherMallBase>& info) {
  if (const Ref<googleBillInfo> bill = StoreBill(*info)) return bill->currencycode;
  return info->PricePrefix();
}

float GetPriceNum(const Ref<entity::VoucherMallBase>& info) {
  if (const Ref<googleBillInfo> bill = StoreBill(*info)) {
    // Takes the currency out of the store's text: "USD4.99" with the code "USD" becomes " 4.99"
    // and is trimmed to "4.99". With an empty code there is nothing to replace, and the text is
    // used as it is.
    const std::string number = bill->currencycode.empty() ? bill->price : Replace(bill->price, bill->currencycode, " ");
    return Parse<float>(Trim(number));
  }
  return static_cast<float>(info->price_amount()) / 100.0f;
}

bool isSupportGooglePlayBill() { return DefaultSdk::IsSupported() && BuilderConfig::IsEurope(); }

// For a product with id 12 and sort_id 3 and both parameters empty, the tag is
// "sort_id:3|param:12|unique_key:K|param2:", where K is the character's key. The character must
// already be loaded.
std::string getMarkStr(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2) {
  const std::string first = param1.empty() ? ToText(info->id) : std::string(param1);
  return Format("sort_id:{0}|param:{1}|unique_key:{2}|param2:{3}", info->sort_id, first,
                PluginMM::character->model->Character->unique_key, param2);
}

void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view markstr) {
  if (!info) return Log::LogError("dopay: no product, markstr:{0}", markstr);
  Log::LogDebug("dopay:{0} markstr:{1}", info->ToString(), markstr);
  // A closed function tells the player, while a build without the SDK returns silently. Both tests
  // come before the two reports, so a start is reported only when the "doPay" call follows.
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_VOUCHER_SDK)) {
    BaseMM::notice->ShowTip(Lang::GetString("charge_tip1"));
    return;
  }
  if (!DefaultSdk::IsSupported()) return;
  App::sdk->AppsflyerEvent("charge_start");
  ReportManager::Instance()->ReportAction("docharge", markstr);
  const int32_t amount = info->price_amount();
  // The two builds pass different argument lists: only this one includes the store item id and the
  // goods type. The order of the arguments is part of the call.
  if (BuilderConfig::IsEurope()) {
    App::sdk->Call("doPay", {info->name, info->sdk_itemid(), ToText(info->goods_type), amount, std::string(markstr),
                             kWorldStoreMark});
  } else {
    App::sdk->Call("doPay", {info->name, amount, std::string(markstr), kOtherStoreMark});
  }
}

void DoPay0(const Ref<entity::VoucherMallBase>& info) { DoPay(info, std::string_view{}, std::string_view{}); }

// DoPay with a product and one string takes that string as the finished tag. A single parameter
// must go through DoPay1 or DoPay2 so that a tag is built around it.
void DoPay1(const Ref<entity::VoucherMallBase>& info, std::string_view param1) { DoPay(info, param1, {}); }

void DoPay2(const Ref<entity::VoucherMallBase>& info, std::string_view param2) { DoPay(info, {}, param2); }

void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2) {
  // Without its product row there is no order tag to build: the payment stops with its log line.
  DoPay(info, info ? getMarkStr(info, param1, param2) : std::string());
}

void DoPay(int Voucherid) {
  if (const Ref<entity::VoucherMallBase> info = ProductOf(Voucherid)) DoPay0(info);
}

// The gift itself must not be null; a gift without a product ends here with no payment.
void DoPay(const Ref<entity::DiyGiftDetail>& info, std::string_view param) {
  if (const Ref<entity::VoucherMallBase> product = info->chargeinfo()) DoPay1(product, param);
}

// Checks run in order: plus card, validity, purchase deadline, and then the way of paying. Sort 1
// with cost_gold 0 is bought at once, sort 1 with cost_gold 50 asks first, and any other sort goes
// to the store even if its cost_gold is 0.
void DoPay(const Ref<entity::GiftBase>& info, std::string_view param2) {
  const bool is_free = info->sort_id == 1 && info->cost_gold == 0;
  if (info->only_monthcard_plus == 1 && !HoldsPlusCard()) {
    // The static actions capture nothing, so every gift can share them, and they outlive this call
    // while the dialog waits for an answer.
    static const Action<> open_cards{[] { PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_MONTHCARD); }};
    static const Action<> cancel{[] {}};
    CommonMessagePanel::ShowCustom1({}, Lang::GetString(is_free ? "gift_plus_buy2" : "gift_plus_buy3", info->title),
                                    Lang::GetString("gift_plus_buy1"), open_cards, cancel);
    return;
  }
  if (!info->is_avalid()) {
    BaseMM::notice->ShowTip(Lang::GetString("gift_tip8"));
    return;
  }
  if (info->buy_outtime()) {
    BaseMM::notice->ShowTip(Lang::GetString("gift_tip7"));
    return;
  }
  if (info->sort_id != 1) {
    const Ref<entity::VoucherMallBase> product = info->Charge_info();
    if (!product) return Log::LogError(Format("礼包{0}没有商品", info->id));
    // The tag's param carries the gift's id instead of the product's default, so the order names
    // the gift that was bought.
    DoPay(product, getMarkStr(product, ToText(info->id), param2));
    return;
  }
  const int giftid = info->id;
  if (is_free) return BuyWithGift(giftid);
  // The player answers after this function has returned, so the action captures the plain id and
  // not the gift.
  CommonMessagePanel::ShowYesNo({}, Lang::GetString("gift_tip4", info->cost_gold, info->title),
                                Unowned([giftid] { BuyWithGift(giftid); }));
}

void updateMonthIcon(const Ref<SceneObject>& iconmonth, int level) {
  if (level < 1) {
    iconmonth->SetActive(false);
    return;
  }
  // An earlier call with a level below 1 may have hidden the node, so it is shown again before the
  // image is set.
  iconmonth->SetActive(true);
  mygui_ext::SetRawImage(iconmonth, Format("icon_monhts{0}", level));
}

// True means that no reminder is due. Below the reminder stage it is true at once, a stored 0
// means never shown, and a showing yesterday or earlier no longer counts.
bool TodayHaveShowMonthTip(int sortid) {
  if (PluginMM::character->model->Character->max_tollgate_id < kReminderStage) return true;
  const int32_t shown = MyPlayerPrefs::GetInt(ReminderKey(sortid));
  if (shown == 0) return false;
  return !TimeUtils::isBeforeToday(shown);
}

void SetShowMonthTip(int sortid) {
  // Stores the server's time, and the entry is saved at once so that a restart on the same day
  // does not repeat the reminder.
  MyPlayerPrefs::SetInt(ReminderKey(sortid), TimeUtils::GetServerTimeSec());
  MyPlayerPrefs::Save();
}

}  // namespace dravik::ChargeUtils
