#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The element pool's advert, shown at the first entry into the town.
class YuansuAdsPanel : public MyPanel2 {
 public:
  YuansuAdsPanel();

  // TODO(summon): the advert.
};

}  // namespace dravik
