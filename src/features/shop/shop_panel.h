#pragma once

#include "base/base.h"

namespace dravik {

/// The shop window.
class ShopPanel {
 public:
  /// The page that the tabs select at the next showing, set by `ShopControl::showShop`.
  static inline std::string selectID = "menu_shop";
  // TODO(shop): add or remove the red dot of the tab.
  static void AddLeftFlags(std::string_view btn_id, bool add) {}
};

}  // namespace dravik
