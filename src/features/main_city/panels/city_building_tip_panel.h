#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Why a build or an upgrade cannot start, with the way out: the busy teams, the main building's level, or a store
/// too small for the cost.
class CityBuildingTipPanel : public MyPanel2 {
 public:
  enum class ShowType : int32_t { no_free_team = 0, mcity_level = 1, no_silver = 2, no_iron = 3 };

  CityBuildingTipPanel();

  /// Null when only a floating tip was shown.
  static Ref<CityBuildingTipPanel> ShowPanel(ShowType type);

  ShowType type() const { return _type; }

 private:
  ShowType _type = ShowType::no_free_team;
};

}  // namespace dravik
