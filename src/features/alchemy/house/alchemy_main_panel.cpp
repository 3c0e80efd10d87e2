/*
 * Sets up the shared recipe list of LianjinMainPanel for one alchemy house. It supplies the tree,
 * the text keys and the rows, and opens the house's own dialogs for a recipe's details, its
 * research and its crafting. The base draws the rows, attaches each recipe to its item and handles
 * collecting, speeding up and the add and reduce buttons. The handlers here get the tapped recipe
 * back through SenderData and open nothing when there is none.
 */
#include "features/alchemy/house/alchemy_main_panel.h"

#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/house/alchemy_order_panels.h"
#include "features/alchemy/house/alchemy_tips_panels.h"
#include "features/main_city/main_city_messages.h"
#include "ui/widgets/list/list.h"

namespace dravik {

// With ignore_after_hold_ms at 500, the base drops a tap on add or reduce 499 ms after a hold ends
// and takes one at 500 ms, so letting go of a held button does not count as a further click.
AlchemyMainPanel::AlchemyMainPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info)
    : LianjinMainPanel(
          {.tree = "alchemy_main_panel",
           .building_base_id = BuildingsDefs::BUILDINGS_BASE_ID_LIANJIN_HOUSE,
           .money_mask = MoneyMask(int32_t(MoneyMask::Gold) | int32_t(MoneyMask::Silver) | int32_t(MoneyMask::Iron)),
           .ignore_after_hold_ms = 500,
           .speed_sort = BuildingSpeedUpSort::lianjian,
           .creating_num = "alchemy_creating_num",
           .decrease_resfull = "alchemy_create_decrease_resfull",
           .decrease_zero = "alchemy_create_decrease_zero",
           .create_done = "alchemy_create_done"},
          alchemy_info) {
  ClickOn("builiding_info", &AlchemyMainPanel::ShowRecipe);
  ClickOn("btn_research", &AlchemyMainPanel::Research);
  ClickOn("btn_create", &AlchemyMainPanel::Create);
}

Ref<AlchemyMainPanel> AlchemyMainPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info) {
  return ShowNew<AlchemyMainPanel>(alchemy_info);
}

// The unlocked recipes, and the next two to unlock.
Array<Ref<entity::BuildingsLianJinHouse>> AlchemyMainPanel::Rows() const {
  Array<Ref<entity::BuildingsLianJinHouse>> rows;
  int previews = 0;
  for (const auto& row : DB::BuildingsLianJinHouseList) {
    if (row->buildings_base_id != _lianjin.building_base_id) continue;
    // A record without a level counts as locked for every recipe, which leaves just the two
    // previews.
    const bool unlocked = alchemy_info->buildings_level && *alchemy_info->buildings_level >= row->buildings_level;
    // The counter moves only for locked rows, as the test stops at an unlocked one. At level 3,
    // recipes of levels 1, 3, 5, 7 and 9 give 1, 3, 5 and 7. The previews are the first two locked
    // rows in table order, so the table has to be sorted by level for them to be the next two.
    if (unlocked || previews++ < 2) rows.push_back(row);
  }
  return rows;
}

void AlchemyMainPanel::ShowRecipe() {
  if (const auto data = SenderData<Row>()) AlchemyTipsPanel::ShowPanel(alchemy_info, data);
}

void AlchemyMainPanel::Research() {
  if (const auto data = SenderData<Row>()) AlchemyResearchPanel::ShowPanel(alchemy_info, data);
}

void AlchemyMainPanel::Create() {
  if (const auto data = SenderData<Row>()) AlchemyCreatePanel::ShowPanel(alchemy_info, data);
}

// Every need of the count, the short ones among them; its buttons do nothing more.
void AlchemyMainPanel::ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) {
  AlchemyMaterialShortPanel::ShowPanel(LianjinOrderPanel::CraftLines(*data, count), {});
}

}  // namespace dravik
