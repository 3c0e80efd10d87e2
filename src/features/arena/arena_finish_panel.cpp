/*
 * Builds a modal window on the tree "arena_finish_panel"; its ShowPanel returns null.
 */
#include "features/arena/arena_finish_panel.h"

namespace dravik {

ArenaFinishPanel::ArenaFinishPanel() : MyPanel2({.tree = "arena_finish_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaFinishPanel> ArenaFinishPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
