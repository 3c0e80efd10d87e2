#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Every building of the town with its work, the two teams, and collecting everything at once.
class CityBuildingTotalPanel : public MyPanel2 {
 public:
  CityBuildingTotalPanel();
};

}  // namespace dravik
