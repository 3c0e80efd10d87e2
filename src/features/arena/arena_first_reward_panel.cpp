/*
 * Builds a modal window on the tree "arena_first_reward_panel"; its ShowPanel returns null to
 * every caller.
 */
#include "features/arena/arena_first_reward_panel.h"

namespace dravik {

ArenaFirstRewardPanel::ArenaFirstRewardPanel()
    : MyPanel2({.tree = "arena_first_reward_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaFirstRewardPanel> ArenaFirstRewardPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
