#include "features/island/island_expore_toplist_panel.h"

namespace dravik {

IslandExporeToplistPanel::IslandExporeToplistPanel()
    : MyPanel2({.tree = "zhuzhan_toplist_panel", .background = BackgroundMode::SolidColor}) {}

}  // namespace dravik
