/*
 * Gives the panel its UI tree, `championships_result2`, and the modal show mode through the base
 * constructor.
 */
#include "features/championship/championship_finish_panel.h"

namespace dravik {

ChampionshipFinishPanel::ChampionshipFinishPanel()
    : MyPanel2({.tree = "championships_result2", .mode = ShowMode::Modal}) {}

Ref<ChampionshipFinishPanel> ChampionshipFinishPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
