/*
 * Builds the modal panel on the `championships_result3` tree; `ShowPanel` ignores the reward and
 * hands back null.
 */
#include "features/championship/championship_end_reward_panel.h"

namespace dravik {

ChampionshipEndRewardPanel::ChampionshipEndRewardPanel()
    : MyPanel2({.tree = "championships_result3", .mode = ShowMode::Modal}) {}

Ref<ChampionshipEndRewardPanel> ChampionshipEndRewardPanel::ShowPanel(const Ref<PackReward::Reward>& /*data*/) {
  return nullptr;
}

}  // namespace dravik
