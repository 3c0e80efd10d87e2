#include "features/arena/arena_help_panel.h"

namespace dravik {

ArenaHelpPanel::ArenaHelpPanel() : MyPanel2({.tree = "arena_help_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaHelpPanel> ArenaHelpPanel::ShowPanel(int32_t /*sel_index*/) { return nullptr; }

}  // namespace dravik
