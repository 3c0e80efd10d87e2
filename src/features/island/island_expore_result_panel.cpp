#include "features/island/island_expore_result_panel.h"

namespace dravik {

IslandExporeResultPanel::IslandExporeResultPanel()
    : MyPanel2({.tree = "gang_expedition_result", .background = BackgroundMode::SolidColor}) {}

}  // namespace dravik
