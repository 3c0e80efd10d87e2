#pragma once

#include "base/base.h"

namespace dravik {

namespace entity {
struct BuildingsLianJinHouse;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
}

// TODO(alchemy): the windows of the alchemy house and the daxue.
/// The alchemy house of a building.
struct AlchemyMainPanel {
  static void ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& detail) {}
};

/// The daxue of a building.
struct DaxueMainPanel {
  static void ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& detail) {}
};

/// The daxue's crafting of a recipe.
struct DaxueCreatePanel {
  static void ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& detail,
                        const Ref<entity::BuildingsLianJinHouse>& row) {}
};

struct DaxueUpgradePanel {
  static void ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& detail) {}
};

}  // namespace dravik
