/*
 * Sets up a modal panel on its own tree, while ShowPanel returns null and creates nothing.
 */
#include "features/championship/championship_vs_panel.h"

namespace dravik {

ChampionshipVsPanel::ChampionshipVsPanel() : MyPanel2({.tree = "championships_vs_panel", .mode = ShowMode::Modal}) {}

Ref<ChampionshipVsPanel> ChampionshipVsPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
