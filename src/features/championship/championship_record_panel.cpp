/*
 * Gives the panel its UI tree, `championships_diary_panel`, and the modal show mode through the
 * base constructor.
 */
#include "features/championship/championship_record_panel.h"

namespace dravik {

ChampionshipRecordPanel::ChampionshipRecordPanel()
    : MyPanel2({.tree = "championships_diary_panel", .mode = ShowMode::Modal}) {}

Ref<ChampionshipRecordPanel> ChampionshipRecordPanel::ShowPanel() { return nullptr; }

}  // namespace dravik
