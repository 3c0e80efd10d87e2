/*
 * Shows the modal unlock notice in a new window, which `btn_ok` closes.
 */
#include "features/arena/arena_notice_panel.h"

namespace dravik {

ArenaNoticePanel::ArenaNoticePanel()
    : MyPanel2({.tree = "arena_unlock_tips", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}) {}

Ref<ArenaNoticePanel> ArenaNoticePanel::ShowPanel() { return ShowNew<ArenaNoticePanel>(); }

}  // namespace dravik
