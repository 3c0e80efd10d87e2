/*
 * Compares a cost with what the player holds and picks the box to show: a confirmation, an offer
 * to make up the shortfall, or the way to the mall. Balances are read when a function is called,
 * and the answer to the box runs the caller's callback later. Shortfalls become whole units
 * through DivideUp. The parameter moshiExchangeNum has two meanings: units per diamond in
 * CheckItemIsOK, diamonds per unit in CheckItemOKAndBuy.
 */
#include "features/bag/tips_utils.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"

namespace dravik::TipsUtils {

namespace {

// Silver that one diamond buys; BuyCoin divides by it.
constexpr int32_t kSilverPerDiamond = 625;

/// Diamonds are the character's gold.
int64_t Gold() { return PluginMM::character->model->Character->gold; }

void GoTo(int32_t function_id) { PluginMM::funopen->GotoFunction(function_id); }

/// Runs the action, or leads to the mall when the diamonds noted as the box opened fall short: a box left open while
/// the diamonds change compares the old amount.
Action<> PayOrGoToMall(int64_t needgold, int64_t gold, Action<> callback) {
  // Everything is captured by value, since the box calls this after the function that opened it
  // has returned. A cost of 0 skips the comparison.
  return [needgold, gold, callback = std::move(callback)] {
    if (needgold > 0 && gold < needgold) return GoToMall();
    callback();
  };
}

}  // namespace

// Adding b - 1 before the truncating division rounds up: 1 of 625 gives 625 / 625 = 1, and 0 gives
// 624 / 625 = 0.
int64_t DivideUp(int64_t a, int64_t b) { return b <= 0 ? 0 : (a + b - 1) / b; }

std::string GetConsumeTips(int64_t gold, bool) { return Lang::GetString("consume_moshi", gold); }
std::string GetConsumeTipsIcon(int64_t gold, bool) { return Lang::GetString("consume_moshiicon", gold); }

void GoToMall() {
  CommonMessagePanel::ShowYesNo("", Lang::GetString("charge_moshibuzu"),
                                Unowned([] { GoTo(OpenFuncDefs::ID_SHOP_VOUCHER); }));
}

void BuyItem(int32_t needgold, Action<> callback, std::string dialogid) {
  if (Gold() < needgold) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("charge_moshibuzu"),
                                  Unowned([] { GoTo(OpenFuncDefs::ID_SHOP_VOUCHER); }), {}, std::move(dialogid));
    return;
  }
  CommonMessagePanel::ShowYesNo("", Lang::GetString("charge_xuyaoxiaohaoshifou", GetConsumeTips(needgold)),
                                std::move(callback), {}, std::move(dialogid));
}

void BuyCoin(int32_t needcoin, Action<int32_t> callback, std::string) {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  // Needing 10000 silver with 8000 held leaves 2000, and 2624 / 625 gives 4 diamonds, worth 2500
  // silver.
  const int64_t needgold = DivideUp(int64_t{needcoin} - role->silver, kSilverPerDiamond);
  // Enough silver makes the shortfall zero or negative, and DivideUp then gives zero or less, so
  // one test covers both.
  if (needgold < 1) return callback(0);
  // The second offer does not depend on the need: it is the diamonds that buy half of the player's
  // max_silver.
  const int64_t half = role->max_silver / 2;
  const int64_t maxgold = DivideUp(half, kSilverPerDiamond);
  CommonMessagePanel::ShowCustom3NoCancel(
      "", Lang::GetString("moneybar_tip11"), Lang::GetString("moneybar_tip12"),
      Lang::GetString("moneybar_tip13", needgold), Lang::GetString("moneybar_tip14", half, maxgold),
      Unowned([] { GoTo(OpenFuncDefs::ID_AREA); }), [callback, needgold] { callback(static_cast<int32_t>(needgold)); },
      [callback, maxgold] { callback(static_cast<int32_t>(maxgold)); });
}

void CheckItemIsOK(std::string needItemName, int needItemNum, int haveitemnum, int canExchangeItemid,
                   int moshiExchangeNum, const Action<>& callback, std::string predialogid) {
  const int64_t gold = Gold();
  if (haveitemnum >= needItemNum) return callback();
  const int64_t shortfall = needItemNum - haveitemnum;
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(canExchangeItemid);
  // The exchange item is looked up only when some are held; null sends the choice to the last
  // branch, which uses diamonds alone.
  const Ref<entity::EquipBase> exchange = held > 0 ? DB::EquipBaseDic[canExchangeItemid] : nullptr;
  // With 7 missing and 2 held items worth 3 each, 6 are covered and diamonds must buy the last 1.
  // An item worth 0 also lands here, as it covers nothing.
  if (exchange && held * exchange->function_value1 < shortfall) {
    const int64_t needgold = DivideUp(shortfall - held * exchange->function_value1, moshiExchangeNum);
    if (gold < needgold) return GoToMall();
    CommonMessagePanel::ShowYesNo("",
                                  Lang::GetString("college_new_tip7", needItemName, needgold, held, exchange->title),
                                  callback, {}, Format("{0}{1}moshi", predialogid, canExchangeItemid));
  } else if (exchange) {
    // The held items suffice here, so only as many as needed are named: 7 missing at 3 each takes
    // 3 items and no diamonds.
    const int64_t count = DivideUp(shortfall, exchange->function_value1);
    CommonMessagePanel::ShowYesNo("", Lang::GetString("college_new_tip8", needItemName, count, exchange->title),
                                  callback, {}, Format("{0}{1}", predialogid, canExchangeItemid));
  } else {
    // Here the diamonds are compared only after the player agrees, whereas the mixed offer above
    // goes to the mall before asking.
    const int64_t needgold = DivideUp(shortfall, moshiExchangeNum);
    CommonMessagePanel::ShowYesNo("", Lang::GetString("college_new_tip6", needItemName, needgold),
                                  PayOrGoToMall(needgold, gold, callback), {}, predialogid + "moshi");
  }
}

void CheckItemOKAndBuy(int32_t needitemid, int32_t needItemNum, int32_t moshiExchangeNum, std::string title,
                       const std::function<std::string(std::string)>& getDescFun, Action<> callback,
                       std::string dialogid) {
  const int64_t gold = Gold();
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(needitemid);
  const Ref<entity::EquipBase> item = DB::EquipBaseDic[needitemid];
  std::string text;
  // The bare callback stays in place when the items suffice; the two branches that cost diamonds
  // wrap it in the balance check.
  Action<> on_ok = callback;
  if (held == 0) {
    // Widened before multiplying, so a large count times its price does not overflow 32 bits.
    const int64_t needgold = int64_t{needItemNum} * moshiExchangeNum;
    text = getDescFun(GetConsumeTipsIcon(needgold));
    on_ok = PayOrGoToMall(needgold, gold, callback);
  } else if (held < needItemNum) {
    // Only the missing items are paid for: needing 5 with 2 held at 20 diamonds each costs 60, and
    // the text names the 2 items as well.
    const int64_t needgold = int64_t{moshiExchangeNum} * (needItemNum - held);
    const std::string part = Lang::GetString("sign_tip6", held, item->title);
    text = getDescFun(Lang::GetString("sign_tip7", GetConsumeTips(needgold), part));
    on_ok = PayOrGoToMall(needgold, gold, callback);
  } else {
    text = getDescFun(Lang::GetString("sign_tip6", needItemNum, item->title));
  }
  CommonMessagePanel::ShowYesNo(std::move(title), std::move(text), std::move(on_ok), {}, std::move(dialogid));
}

}  // namespace dravik::TipsUtils
