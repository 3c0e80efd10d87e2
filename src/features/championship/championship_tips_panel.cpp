#include "features/championship/championship_tips_panel.h"

namespace dravik {

ChampionshipTipsPanel::ChampionshipTipsPanel() : MyPanel2({.tree = "championships_tips", .mode = ShowMode::Modal}) {}

Ref<ChampionshipTipsPanel> ChampionshipTipsPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
