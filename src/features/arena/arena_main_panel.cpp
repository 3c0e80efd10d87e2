#include "features/arena/arena_main_panel.h"

namespace dravik {

ArenaMainPanel::ArenaMainPanel() : MyPanel2({.tree = "arena_enter_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaMainPanel> ArenaMainPanel::ShowPanel() { return nullptr; }

void ArenaMainPanel::HandleSetDefence(const Ref<ZhenRongDetail>& /*data*/) {}

}  // namespace dravik
