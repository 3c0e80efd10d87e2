#include "features/island/island_expore_help_panel.h"

namespace dravik {

IslandExporeHelpPanel::IslandExporeHelpPanel()
    : MyPanel2({.tree = "gang_expedition_zhuzhan_panel", .background = BackgroundMode::SolidColor}) {}

}  // namespace dravik
