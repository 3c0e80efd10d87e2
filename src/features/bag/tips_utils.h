#pragma once

#include "base/base.h"

/// The questions that lead a player who lacks something to where it is had.
namespace dravik::TipsUtils {

// TODO(bag): ask to open the charge mall when gold is short.
inline void GoToMall() {}

/// Runs `callback` at once when `haveitemnum` covers the need.
// TODO(bag): else offer to cover the shortfall with the exchange items and gold.
inline void CheckItemIsOK(std::string needItemName, int needItemNum, int haveitemnum, int canExchangeItemid,
                          int moshiExchangeNum, const Action<>& callback, std::string predialogid) {
  if (haveitemnum >= needItemNum) callback();
}

}  // namespace dravik::TipsUtils
