/*
 * Builds the modal panel on the `championships_defence_tips` tree; `ShowPanel` ignores the line-up
 * and hands back null.
 */
#include "features/championship/championship_defence_tip_panel.h"

namespace dravik {

ChampionshipDefenceTipPanel::ChampionshipDefenceTipPanel()
    : MyPanel2({.tree = "championships_defence_tips", .mode = ShowMode::Modal}) {}

Ref<ChampionshipDefenceTipPanel> ChampionshipDefenceTipPanel::ShowPanel(const Ref<ZhenRongDetail>& /*data*/) {
  return nullptr;
}

}  // namespace dravik
