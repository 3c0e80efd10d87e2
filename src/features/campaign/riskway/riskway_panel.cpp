#include "features/campaign/riskway/riskway_panel.h"

namespace dravik {

RiskwayPanel::RiskwayPanel() : MyPanel2({.tree = "adventure_panel", .background = BackgroundMode::SolidColor}) {}

std::pair<int32_t, int32_t> RiskwayPanel::ParseHashTableAsEquipInfo(const ValueTable& table) {
  if (!table || table->empty()) return {0, 0};
  const auto& [key, value] = *table->begin();
  return {TryParse<int32_t>(key).value_or(0), TryParse<int32_t>(value.ToString()).value_or(0)};
}

}  // namespace dravik
