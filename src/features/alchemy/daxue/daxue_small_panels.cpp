/*
 * Draws two dialogs of the daxue: what the next level brings and costs, and the result of a
 * claimed research. The upgrade dialog keeps no figures of its own: each refresh takes the level
 * from Buildinfo, finds the table rows of that level and the one above, and draws from them. A
 * missing row above is what marks the top level. The message dialog is fixed by its constructor
 * arguments, plays its effect when shown and draws its text on refresh.
 */
#include "features/alchemy/daxue/daxue_small_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"

namespace dravik {

namespace {

using namespace BuildingsDefs;

constexpr float kCompleteEffectSeconds = 3;

// Gives null when the table has no such level. updateview relies on that to know the top, so the
// table's last daxue row decides how far the building goes.
Ref<entity::BuildingsUpgrade> UpgradeRow(int32_t level) {
  return DB::BuildingsUpgradeList.Find(
      [&](const auto& row) { return row->buildings_base_id == BUILDINGS_BASE_ID_DAXUE && row->level == level; });
}

}  // namespace

DaxueUpgradePanel::DaxueUpgradePanel(const Ref<PackBuildings::BuildingsPositionDetail>& data)
    : MyPanel2(Dialog("daxue_building_upgrade_panel", {.closes_on = {CompId::OUTSIDE}})), Buildinfo(data) {
  ClickOn("btn_upgrade", &DaxueUpgradePanel::Upgrade);
}

Ref<DaxueUpgradePanel> DaxueUpgradePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& data) {
  return ShowNew<DaxueUpgradePanel>(data);
}

void DaxueUpgradePanel::OnRefresh() { updateview(); }

// At level 4 with a row for 5, the title gets 4 and 5, the figures and the recipe are those of 5,
// and the courses are the gain from 4 to 5. With no row for 5, the title gets 4 alone and the
// figures come from row 4.
void DaxueUpgradePanel::updateview() {
  const int32_t level = *Buildinfo->buildings_level;
  const Ref<entity::BuildingsUpgrade> current = UpgradeRow(level);
  const Ref<entity::BuildingsUpgrade> next = UpgradeRow(level + 1);
  // At the top there is no next level to show: the current one stands alone, without the upgrade.
  const bool top = !next;
  mygui_ext::SetText(_title.get(), top ? Lang::GetString("daxue_upgrade_title_top", level)
                                       : Lang::GetString("daxue_upgrade_title", level, level + 1));
  const Ref<entity::BuildingsUpgrade> shown = top ? current : next;
  // Both pictures are read by index below, so a row with fewer than two ids hides the whole block.
  // At the top the current row can be missing too, hence the null test.
  const bool figures = shown && shown->res_id_list.size() >= 2;
  SetActive("info/hero_info", figures);
  if (figures) {
    SetRawImage("info/hero_info/hero_font", AtlasNameUtils::GetHeadCardImage(shown->res_id_list[0].To<int32_t>()));
    SetRawImage("info/hero_info/hero_back", AtlasNameUtils::GetHeadCardImage(shown->res_id_list[1].To<int32_t>()));
  }
  // Matches the next level exactly, not up to it, so a recipe opened by an earlier level is not
  // announced again.
  const Ref<entity::BuildingsLianJinHouse> recipe =
      top ? nullptr : DB::BuildingsLianJinHouseList.Find([&](const auto& row) {
    return row->buildings_base_id == BUILDINGS_BASE_ID_DAXUE && row->buildings_level == level + 1;
  });
  SetActive("info/text_pz", recipe != nullptr);
  if (recipe) {
    // A product that the tables lack (its look-up logs it) goes unnamed, and the rest of the level is drawn.
    const Ref<entity::EquipBase> product = DB::EquipBaseDic[recipe->equip_id];
    SetActive("info/text_pz/icon", false);
    SetText("info/text_pz/Text", product ? product->title : std::string());
  }
  SetActive("info/text_tips", top);
  if (top) SetText("info/text_tips", Lang::GetString("daxue_upgrade_top"));
  // The gain needs both rows: volumes of 120 and 150 show 30. Without the current row the line is
  // hidden rather than given the full volume.
  SetActive("info/text_course", !top && current);
  if (!top && current) {
    SetText("info/text_course", Lang::GetString("daxue_upgrade_course", next->course_volume - current->course_volume));
  }
  SetActive("time_info", !top);
  _upgrade->SetActive(!top);
  // Hidden before the return below, so a cap notice from an earlier refresh cannot stay on at the
  // top level.
  _situation->SetActive(false);
  if (top) return;
  SetText("times", PluginMM::mainCity->GetUpgradeTimeStr(Buildinfo).value_or(""));
  MainCityModel& town = *PluginMM::mainCity->model;
  // The cost is looked up by the present level, not by the one to reach. Without a cost the price
  // text is left as it was.
  if (const auto cost =
          town.GetBuildingUpgradeInfo(Buildinfo->buildings_base_id.value_or(BUILDINGS_BASE_ID_DAXUE), level)) {
    // Holding exactly the cost counts as enough: for a cost of 500, 499 turns the price red and
    // 500 leaves it white.
    const bool short_of_iron = PluginMM::character->model->Character->iron < cost->cost_iron;
    SetText("btn_upgrade/price",
            Format(short_of_iron ? "#570<color=red1>{0}</color>" : "#570<color=white2>{0}</color>", cost->cost_iron));
  }
  // The daxue may not pass McityLevel: at 5 with a McityLevel of 5, the notice names level 6. It
  // is only a notice, and the upgrade button stays shown.
  const bool capped = level >= town.McityLevel;
  _situation->SetActive(capped);
  if (capped) mygui_ext::SetText(_situation.get(), Lang::GetString("mcity_level_limit", level + 1));
}

// Goes through the upgrade routine shared with the other city buildings. The red price and the cap
// notice are display only and do not stop the tap here.
void DaxueUpgradePanel::Upgrade() { CityBuildingUpgradePanel::Upgrade(Buildinfo, Ref<MyPanel2>(this)); }

DaxueMessagePanel::DaxueMessagePanel(int32_t equip_id, int32_t type, int32_t num)
    : MyPanel2({.tree = "daxue_message_panel", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}),
      equip_id(equip_id),
      type(type),
      num(num) {}

Ref<DaxueMessagePanel> DaxueMessagePanel::ShowPanel(int32_t equip_id, int32_t type, int32_t num) {
  return ShowNew<DaxueMessagePanel>(equip_id, type, num);
}

// Kept apart from OnRefresh, so that redrawing the text does not start the effect again.
void DaxueMessagePanel::OnShow() {
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_ALCHEMY_COMPLETE, _item->transform(), {}, kCompleteEffectSeconds);
}

// The product comes from the server: one that the tables lack (its look-up logs it) shows no picture, badge or name,
// and the message.
void DaxueMessagePanel::OnRefresh() {
  const Ref<entity::EquipBase> product = DB::EquipBaseDic[equip_id];
  SetRawImage("item/head/icon", product ? AtlasNameUtils::GetItemIcon(product) : std::string());
  SetActive("item/text_pz/icon", product != nullptr);
  if (product) SetSprite("item/text_pz/icon", AtlasNameUtils::GetHeroQuality(product->quality));
  SetText("item/text_pz/Text", product ? product->title : std::string());
  // The title goes into the badge's text above, so the separate name node stays hidden.
  SetActive("name", false);
  SetText("text1/Text", Lang::GetString(type != 0 ? "alchemy_create_message" : "alchemy_research_message"));
}

}  // namespace dravik
