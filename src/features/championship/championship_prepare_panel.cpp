/*
 * Gives the panel its UI tree, `championships_apply_panel`, and the modal show mode through the
 * base constructor.
 */
#include "features/championship/championship_prepare_panel.h"

namespace dravik {

ChampionshipPreparePanel::ChampionshipPreparePanel()
    : MyPanel2({.tree = "championships_apply_panel", .mode = ShowMode::Modal}) {}

Ref<ChampionshipPreparePanel> ChampionshipPreparePanel::ShowPanel() { return nullptr; }

}  // namespace dravik
