/*
 * Builds the modal panel on the `championships_result1` tree; `ShowPanel` hands its caller a null
 * reference.
 */
#include "features/championship/championship_day_summary_panel.h"

namespace dravik {

ChampionshipDaySummaryPanel::ChampionshipDaySummaryPanel()
    : MyPanel2({.tree = "championships_result1", .mode = ShowMode::Modal}) {}

Ref<ChampionshipDaySummaryPanel> ChampionshipDaySummaryPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
