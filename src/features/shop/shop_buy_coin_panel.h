#pragma once

#include "base/base.h"

namespace dravik {

// TODO(shop): the window that buys silver or iron.
class ShopBuyCoinPanel {
 public:
  /// Closes an open one and opens that of the shop type (1 silver, 2 iron).
  static void ShowPanel(int32_t shoptype) {}
  /// Closes the open one, if any.
  static void hidepanel() {}
};

}  // namespace dravik
