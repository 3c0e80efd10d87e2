/*
 * Builds a modal window on the tree "arena_jicheng"; its ShowPanel returns null.
 */
#include "features/arena/arena_jicheng_panel.h"

namespace dravik {

ArenaJichengPanel::ArenaJichengPanel() : MyPanel2({.tree = "arena_jicheng", .mode = ShowMode::Modal}) {}

Ref<ArenaJichengPanel> ArenaJichengPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
