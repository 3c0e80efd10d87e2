/*
 * Sets up the modal window that precedes an attack; both ways in open nothing yet and return null,
 * which callers must allow for.
 */
#include "features/arena/arena_vs_panel.h"

namespace dravik {

ArenaVsPanel::ArenaVsPanel() : MyPanel2({.tree = "arena_vs_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaVsPanel> ArenaVsPanel::ShowPanel() { return nullptr; }

Ref<ArenaVsPanel> ArenaVsPanel::ShowVsPanel(const Ref<PackArena::ArenaEnemy>& /*enemy*/,
                                            const Ref<PackArena::FanjiInfo>& /*fanji*/, bool /*isrefight*/) {
  return nullptr;
}

}  // namespace dravik
