/*
 * Builds a modal window on the tree "arena_levelup_panel"; its ShowPanel returns null.
 */
#include "features/arena/arena_level_up_panel.h"

namespace dravik {

ArenaLevelUpPanel::ArenaLevelUpPanel() : MyPanel2({.tree = "arena_levelup_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaLevelUpPanel> ArenaLevelUpPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
