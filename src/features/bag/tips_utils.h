#pragma once

#include "base/base.h"

/// The confirmations that stand before spending, and the questions that lead a player who lacks something to where
/// it is had. None sends anything: the caller's action does, once the cost is accepted.
namespace dravik::TipsUtils {

/// A diamond cost as a text, and with the diamond's icon.
std::string GetConsumeTips(int64_t gold, bool buyFlag = false);
std::string GetConsumeTipsIcon(int64_t gold, bool buyFlag = false);
/// Confirms a payment of diamonds, or leads to the charge mall when they are short.
void BuyItem(int32_t needgold, Action<> callback, std::string dialogid = {});
void GoToMall();
/// Offers diamonds for a silver shortfall; the callback gets the diamonds chosen, 0 when silver suffices.
void BuyCoin(int32_t needcoin, Action<int32_t> callback, std::string dialogid = {});
/// Runs `callback` at once when `haveitemnum` covers the need; else offers to cover the shortfall with the exchange
/// items, of which each gives the exchange item's `function_value1`, and with diamonds, each of which buys
/// `moshiExchangeNum`.
void CheckItemIsOK(std::string needItemName, int needItemNum, int haveitemnum, int canExchangeItemid,
                   int moshiExchangeNum, const Action<>& callback, std::string predialogid);
/// Confirms the cost in items, with diamonds, `moshiExchangeNum` each, for those that are missing.
void CheckItemOKAndBuy(int32_t needitemid, int32_t needItemNum, int32_t moshiExchangeNum, std::string title,
                       const std::function<std::string(std::string)>& getDescFun, Action<> callback,
                       std::string dialogid);
/// ⌈a ÷ b⌉ for a positive divisor; 0 for a divisor of 0, which can buy nothing.
int64_t DivideUp(int64_t a, int64_t b);

}  // namespace dravik::TipsUtils
