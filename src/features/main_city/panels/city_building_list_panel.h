#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// What can be built on an empty plot.
class CityBuildingListPanel : public MyPanel2 {
 public:
  CityBuildingListPanel();

  /// Set before each show.
  int PostionID = 0;
};

}  // namespace dravik
