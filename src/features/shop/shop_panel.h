#pragma once

#include "base/base.h"

namespace dravik {

/// The shop window.
class ShopPanel {
 public:
  // TODO(shop): add or remove the red dot of the tab.
  static void AddLeftFlags(std::string_view btn_id, bool add) {}
};

}  // namespace dravik
