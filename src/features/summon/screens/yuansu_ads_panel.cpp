#include "features/summon/screens/yuansu_ads_panel.h"

namespace dravik {

YuansuAdsPanel::YuansuAdsPanel() : MyPanel2({.tree = "element_pool_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

}  // namespace dravik
