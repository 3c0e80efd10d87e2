#include "features/arena/arena_record_panel.h"

#include "ui/common/notice_control.h"

namespace dravik {

// TODO(arena): the record and the tower's earnings.
ArenaRecordPanel::ArenaRecordPanel() : MyPanel2({.tree = "arena_record_panel", .mode = ShowMode::Modal}) {}

Ref<ArenaRecordPanel> ArenaRecordPanel::ShowPanel(Ref<PackBuildings::BuildingsPositionDetail> /*building_info*/) {
  // TODO(arena): ShowOne, given the building, once "arena_record_panel" is laid out; until then a show would only log
  // the missing tree.
  NoticeControl::ShowComingTip();
  return nullptr;
}

}  // namespace dravik
