#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "tests/features/main_city/town_records.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

using namespace town_records;

constexpr int kDaxuePlot = 22;
constexpr int32_t kKaelCharter = 21013001;

/// The town hall at level 3 and the university at `level`; iron for the next level but one short.
MainCityModel::Detail SampleTown(int level) {
  const auto town = Main({Building(1, 1, 3), Building(kDaxuePlot, 27, level)}, 1, 1);
  OpcodeMap::DispatchProbuf(ToInt(town->kOpcode), town);
  const auto role = New<entity::Character>();
  role->silver = role->max_silver = role->max_iron = 100000;
  role->iron = 2999;
  PluginMM::character->model->Character = role;
  return PluginMM::mainCity->model->GetBuildingDetail(kDaxuePlot);
}

/// Level 2 to 3: two new figures, the recipe of level 3, ten more courses, the iron short in red.
PANEL_ROW(DaxueUpgradePanel) { return DaxueUpgradePanel::ShowPanel(SampleTown(2)); }

/// At the top there is no next level: the current one alone, without the upgrade.
PANEL_ROW(DaxueUpgradePanel_Top) { return DaxueUpgradePanel::ShowPanel(SampleTown(3)); }

PANEL_ROW(DaxueMessagePanel) { return DaxueMessagePanel::ShowPanel(kKaelCharter, 0, 0); }

}  // namespace
}  // namespace dravik
