/*
 * Sets up the modal window for one log entry; ShowPanel opens nothing yet and returns null.
 */
#include "features/arena/arena_record_tips_panel.h"

namespace dravik {

ArenaRecordTipsPanel::ArenaRecordTipsPanel() : MyPanel2({.tree = "arena_record_tips_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaRecordTipsPanel> ArenaRecordTipsPanel::ShowPanel(const Ref<PackArena::ArenaPkLog>& /*data*/) {
  return nullptr;
}

}  // namespace dravik
