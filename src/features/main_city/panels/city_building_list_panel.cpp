/*
 * Fills the window that offers building kinds for an empty plot, and sends the build that the
 * player picks. BuildRows gathers the offers from the tables, the bag and the stage progress;
 * OnRefresh hands them to the list, and OnInitItem draws a row and attaches its BuildInfo to it. A
 * tap brings that data to Choose, which passes it with PostionID to the static Build, where the
 * checks and the price question sit. A non-empty tollaget_title is what marks a row as locked, for
 * the drawing and for the tap alike.
 */
#include "features/main_city/panels/city_building_list_panel.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr int kNextKindFunction = 44;
constexpr int kFunctionBuildingSort = 1;

}  // namespace

CityBuildingListPanel::CityBuildingListPanel() : MyPanel2({.tree = "building_list_panel"}) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver) |
                      static_cast<int32_t>(MoneyMask::Iron));
  ClickOnData(&CityBuildingListPanel::Choose);
}

Array<Ref<BuildInfo>> CityBuildingListPanel::BuildRows() {
  Array<Ref<BuildInfo>> rows;
  for (const Ref<entity::BuildingsBase>& base : DB::BuildingsBaseList) {
    if (base->equip_id < 1) continue;
    const int64_t held = PluginMM::package->model->GetEquipNumberByID(base->equip_id);
    if (held <= 0) continue;
    const auto row = New<BuildInfo>();
    row->build_base = base;
    row->equip_num = held;
    rows.push_back(row);
  }
  // The locked row is added only once this function is open; until then the player sees just the
  // kinds whose items are in the bag.
  if (!PluginMM::funopen->IsFuncOpen(kNextKindFunction)) return rows;
  const int passed = PluginMM::tollgate->model->PassedStage();
  // A stage whose building kind has no row is logged and passed over, rather than drawn as a row without a kind.
  const auto stage = DB::TollgateBaseList.Find([&](const auto& row) {
    // Stages up to the last passed one are behind the player: with 12 passed, the first id that
    // can match is 13. Stages that unlock no building are skipped, and the first match in table
    // order wins.
    if (row->id <= passed || row->building_base_id <= 0) return false;
    if (DB::BuildingsBaseMap.HasKey(row->building_base_id)) return true;
    Log::LogError("BuildingsBase has no row for the kind {0} of the stage {1}", row->building_base_id, row->id);
    return false;
  });
  if (stage) {
    const auto row = New<BuildInfo>();
    row->build_base = DB::BuildingsBaseMap[stage->building_base_id];
    row->tollaget_title = stage->title;
    rows.push_back(row);
  }
  return rows;
}

void CityBuildingListPanel::OnShow() {
  // The key is tested before the row is read, so a position that the table does not know leaves
  // the window open.
  const bool known = DB::BuildingsPositionMap.HasKey(PostionID);
  if (known && DB::BuildingsPositionMap[PostionID]->sort_id == kFunctionBuildingSort) {
    Log::LogError("功能建筑不需要建造");
    PlayHide();
  }
}

void CityBuildingListPanel::OnRefresh() { _list->UpdateItems(BuildRows(), {this, &CityBuildingListPanel::OnInitItem}); }

void CityBuildingListPanel::OnInitItem(Weak<SceneObject> item, Ref<BuildInfo> info) {
  // Attached before the early return for locked rows, so both sorts of row carry their data.
  mygui_ext::SetData(item, info);
  const entity::BuildingsBase& base = *info->build_base;
  mygui_ext::SetActive(item, "building_level", false);
  mygui_ext::SetText(item, "text_title", base.title);
  mygui_ext::SetText(item, "desc/Text", base.desc);
  // The picture is that of level 1. Without an upgrade row for it the icon is left untouched.
  if (const Ref<entity::BuildingsUpgrade> first = PluginMM::mainCity->model->GetBuildingUpgradeInfo(base.id, 1)) {
    mygui_ext::SetRawImage(item, "builiding_info/icon",
                           App::config->OldMcity ? Format("icon_building{0}b", first->res_id)
                                                 : Format("icon_building{0}", first->new_res_id));
  }
  // Each part is set both ways, shown or hidden, so an item drawn before in the other state still
  // comes out right.
  const bool locked = !info->tollaget_title.empty();
  mygui_ext::SetActive(item, "mask", locked);
  mygui_ext::SetActive(item, "btn_go", false);
  mygui_ext::SetActive(item, "time_info", !locked);
  mygui_ext::SetActive(item, "text_price", !locked);
  mygui_ext::SetActive(item, "conditon", locked);
  if (locked) {
    mygui_ext::SetText(item, "conditon", Lang::GetString("mcity_build_tips", info->tollaget_title));
    return;
  }
  mygui_ext::SetText(item, "conditon", "");
  mygui_ext::SetActive(item, "text_time", true);
  // Every money that the build takes, both for a kind that costs silver and iron, on purpose rather than the silver
  // alone: a price that named the silver only took the iron unannounced. The upgrade window shows both the same way.
  std::string price;
  if (base.cost_silver >= 1) price = "#571" + LangUtils::GetNumStr(base.cost_silver);
  if (base.cost_iron >= 1) price += (price.empty() ? "#570" : " #570") + LangUtils::GetNumStr(base.cost_iron);
  // A kind that costs neither money still gets a figure, its iron cost, instead of an empty price.
  mygui_ext::SetText(item, "text_price", price.empty() ? "#570" + LangUtils::GetNumStr(base.cost_iron) : price);
  mygui_ext::SetText(item, "text_time", LangUtils::GetTimeStr(base.need_cd));
}

// True means that the request was sent or the question was put, not that the building stands.
// Choose closes the window on it, even if the player then answers no.
bool CityBuildingListPanel::Build(int postion_id, const Ref<entity::BuildingsBase>& kind) {
  if (!PluginMM::mainCity->CheckCanBuildingOrUpgrade()) return false;
  const entity::Character& role = *PluginMM::character->model->Character;
  // The storage limits come before the amounts held: a cost above what the player can ever store
  // is refused outright, and no gold is offered for it.
  if (role.max_silver < kind->cost_silver) {
    BaseMM::notice->ShowTip(Lang::GetString("mcity_max_silver_notenough"));
    return false;
  }
  if (role.max_iron < kind->cost_iron) {
    BaseMM::notice->ShowTip(Lang::GetString("mcity_max_iron_notenough"));
    return false;
  }
  std::string label;
  if (kind->cost_silver >= 1 && role.silver < kind->cost_silver) label += Lang::GetString("mcity_silver");
  if (kind->cost_iron >= 1) label += Lang::GetString("mcity_iron");
  // Both shortfalls become one gold sum. Below 1 the build goes out at once without gold; from 1
  // up the player is asked first.
  const int gold = CityBuildingUpgradePanel::ShortfallGold(kind->cost_silver, role.silver, kind->cost_iron, role.iron);
  // The answer may come much later, so the callback keeps a weak reference to the model and does
  // nothing once it is gone.
  const Weak<MainCityModel> town = PluginMM::mainCity->model;
  const int building_base_id = kind->id;
  if (gold < 1) {
    town->Build(postion_id, building_base_id, false);
  } else {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("mcity_res_notenough", label, gold), [=] {
      if (town) town->Build(postion_id, building_base_id, true);
    });
  }
  return true;
}

void CityBuildingListPanel::Choose(const Ref<BuildInfo>& info) {
  if (!info->tollaget_title.empty()) return;
  if (Build(PostionID, info->build_base)) PlayHide();
}

}  // namespace dravik
