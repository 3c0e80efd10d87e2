#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The arena's record, with the watch tower's earnings.
class ArenaRecordPanel : public MyPanel2 {
 public:
  ArenaRecordPanel();
  /// The watch tower's way in. Null while the window has no layout: a tip says that it is coming.
  static Ref<ArenaRecordPanel> ShowPanel(Ref<PackBuildings::BuildingsPositionDetail> building_info);

  /// Set before each show.
  Ref<PackBuildings::BuildingsPositionDetail> building_info;
};

}  // namespace dravik
