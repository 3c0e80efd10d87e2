/*
 * Builds a modal window on the tree "arena_first_reward_panel"; its ShowPanel returns null to
 * every caller.
 */
#include "features/arena/arena_daily_reward_panel.h"

namespace dravik {

ArenaDailyRewardPanel::ArenaDailyRewardPanel()
    : MyPanel2({.tree = "arena_first_reward_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaDailyRewardPanel> ArenaDailyRewardPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
