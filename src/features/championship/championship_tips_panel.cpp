/*
 * Gives the page its UI tree, `championships_tips`, and a solid-colour background.
 */
#include "features/championship/championship_tips_panel.h"

namespace dravik {

ChampionshipTipsPanel::ChampionshipTipsPanel()
    : MyPanel2({.tree = "championships_tips", .background = BackgroundMode::SolidColor}) {}

}  // namespace dravik
