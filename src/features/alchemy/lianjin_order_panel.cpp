#include "features/alchemy/lianjin_order_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/alchemy/alchemy_control.h"
#include "features/bag/package_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"

namespace dravik {

namespace {
constexpr int32_t kSilverItem = 21011501;
constexpr int32_t kIronItem = 21011502;
}  // namespace

LianjinOrderPanel::LianjinOrderPanel(std::string tree)
    : MyPanel2({.tree = std::move(tree),
                .depth = 3000,
                .mode = ShowMode::Modal,
                .background = BackgroundMode::SolidColor,
                .closes_on = {"btn_exit"}}),
      _model(PluginMM::alchemy->model) {}

int64_t LianjinOrderPanel::Held(int32_t equip_id) {
  const entity::Character& purse = *PluginMM::character->model->Character;
  if (equip_id == kSilverItem) return purse.silver;
  if (equip_id == kIronItem) return purse.iron;
  return PluginMM::package->model->GetItemNum(equip_id);
}

Array<Ref<entity::EquipItem>> LianjinOrderPanel::PriceLines(int64_t silver, int64_t iron,
                                                            const Array<std::pair<int32_t, int32_t>>& materials) {
  Array<Ref<entity::EquipItem>> lines;
  const auto add = [&](int32_t id, int64_t amount) {
    lines.push_back(Make<entity::EquipItem>([&](auto& line) {
      line.equip_id = id;
      line.stack_num = static_cast<int32_t>(amount);
    }));
  };
  if (silver > 0) add(kSilverItem, silver);
  if (iron > 0) add(kIronItem, iron);
  for (const auto& [id, count] : materials) add(id, count);
  return lines;
}

int32_t LianjinOrderPanel::PositionId() const { return alchemy_info->position_id; }
int32_t LianjinOrderPanel::BaseId() const { return alchemy_info->buildings_base_id.value_or(0); }

}  // namespace dravik
