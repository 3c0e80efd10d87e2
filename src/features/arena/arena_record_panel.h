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

  /// Set before each show.
  Ref<PackBuildings::BuildingsPositionDetail> building_info;
};

}  // namespace dravik
