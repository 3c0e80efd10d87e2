#include "features/championship/championship_enter_panel.h"

namespace dravik {

ChampionshipEnterPanel::ChampionshipEnterPanel()
    : MyPanel2({.tree = "championships_enter_panel", .mode = ShowMode::Modal}) {}

Ref<ChampionshipEnterPanel> ChampionshipEnterPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
