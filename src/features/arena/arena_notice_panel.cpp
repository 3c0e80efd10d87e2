#include "features/arena/arena_notice_panel.h"

namespace dravik {

ArenaNoticePanel::ArenaNoticePanel() : MyPanel2({.tree = "arena_unlock_tips", .mode = ShowMode::Modal}) {}

Ref<ArenaNoticePanel> ArenaNoticePanel::ShowPanel() { return nullptr; }

}  // namespace dravik
