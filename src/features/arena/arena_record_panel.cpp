#include "features/arena/arena_record_panel.h"

namespace dravik {

// TODO(arena): the record and the tower's earnings.
ArenaRecordPanel::ArenaRecordPanel() : MyPanel2({.tree = "arena_record_panel", .mode = ShowMode::Modal}) {}

}  // namespace dravik
