#pragma once

#include "base/base.h"

namespace dravik {

/// An exchange-shop group open now, and the days it is open: from 00:00 of the first to 00:00 of the last.
struct ExchangeShopConfig : Object {
  int32_t groupid = 0;
  DateTime starttime;
  DateTime endtime;
};

}  // namespace dravik
