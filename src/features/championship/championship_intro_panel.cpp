#include "features/championship/championship_intro_panel.h"

namespace dravik {

ChampionshipIntroPanel::ChampionshipIntroPanel() : MyPanel2({.tree = "introduce_tips", .mode = ShowMode::Modal}) {}

Ref<ChampionshipIntroPanel> ChampionshipIntroPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
