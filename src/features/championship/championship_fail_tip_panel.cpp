/*
 * Gives the panel its UI tree, `championships_defeat_tips`, and the modal show mode through the
 * base constructor.
 */
#include "features/championship/championship_fail_tip_panel.h"

namespace dravik {

ChampionshipFailTipPanel::ChampionshipFailTipPanel()
    : MyPanel2({.tree = "championships_defeat_tips", .mode = ShowMode::Modal}) {}

Ref<ChampionshipFailTipPanel> ChampionshipFailTipPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
