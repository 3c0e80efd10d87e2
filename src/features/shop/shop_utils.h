#pragma once

#include "base/base.h"

namespace dravik::ShopUtils {

// TODO(shop): open the window that buys energy.
inline void ShowBuyVitEnterPanel() {}

}  // namespace dravik::ShopUtils
