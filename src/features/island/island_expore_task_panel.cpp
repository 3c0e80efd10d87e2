#include "features/island/island_expore_task_panel.h"

namespace dravik {

IslandExporeTaskPanel::IslandExporeTaskPanel(int32_t island_id, int32_t team_id)
    : MyPanel2({.tree = "gang_expedition_panel", .background = BackgroundMode::SolidColor}),
      IslandID(island_id),
      TeamID(team_id) {}

}  // namespace dravik
