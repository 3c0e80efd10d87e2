#include "features/island/island_yueka_tips_panel.h"

namespace dravik {

IslandYuekaTipsPanel::IslandYuekaTipsPanel(int32_t team_id)
    : MyPanel2({.tree = "island_yueka_stips_panel", .mode = ShowMode::Modal, .background = BackgroundMode::SolidColor}),
      TeamID(team_id) {}

}  // namespace dravik
