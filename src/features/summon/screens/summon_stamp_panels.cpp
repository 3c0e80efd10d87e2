#include "features/summon/screens/summon_stamp_panels.h"

namespace dravik {

HeroSummonStampPanel::HeroSummonStampPanel(std::string tree)
    : MyPanel2(
          {.tree = std::move(tree), .depth = 3000, .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {
}

HeroSummonStampResultPanel::HeroSummonStampResultPanel(std::string tree)
    : MyPanel2(
          {.tree = std::move(tree), .depth = 3000, .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}) {
}

}  // namespace dravik
