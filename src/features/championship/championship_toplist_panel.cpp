/*
 * Sets up a modal panel on its own tree, while ShowPanel ignores its tag and returns null.
 */
#include "features/championship/championship_toplist_panel.h"

namespace dravik {

ChampionshipToplistPanel::ChampionshipToplistPanel()
    : MyPanel2({.tree = "championships_toplist_panel", .mode = ShowMode::Modal}) {}

Ref<ChampionshipToplistPanel> ChampionshipToplistPanel::ShowPanel(std::string /*tag*/) { return nullptr; }

}  // namespace dravik
