#include "features/alchemy/daxue/daxue_main_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/daxue/daxue_order_panels.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/task/task_guide_control.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/partical_def.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {

using enum AlchemyScrollStatus;

namespace {

constexpr std::string_view kBannerScroll = "scroll_rect_banner";
constexpr std::string_view kCosts = "state1/item_info/scroll_rect_item/content";
constexpr int32_t kBannerSeconds = 5;
/// A drag holds the slide back this long, until its end sets the next slide.
constexpr int32_t kBannerHeldSeconds = 100;
// The banner's slide is looked for at this step: it shows no time, so it is no Countdown.
constexpr int32_t kBannerStepMs = 100;
/// The tutorial that points at the add button of a job in work.
constexpr int32_t kAddGuide = 66;

}  // namespace

DaxueMainPanel::DaxueMainPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info)
    : LianjinMainPanel({.tree = "daxue_panel",
                        .building_base_id = BuildingsDefs::BUILDINGS_BASE_ID_DAXUE,
                        .money_mask = MoneyMask(int32_t(MoneyMask::Gold) | int32_t(MoneyMask::Silver) |
                                                int32_t(MoneyMask::Guoshi) | int32_t(MoneyMask::Course)),
                        .ignore_after_hold_ms = 300,
                        .speed_sort = BuildingSpeedUpSort::daxue,
                        .creating_num = "daxue_creating_num",
                        .decrease_resfull = "daxue_create_decrease_resfull",
                        .decrease_zero = "daxue_create_decrease_zero",
                        .create_done = "daxue_create_done",
                        .intro = "state1/state1",
                        .materials_first = true},
                       alchemy_info) {
  // A cost entry lies inside its row: it is asked for first.
  ClickOnData<entity::EquipItem>(
      [](const Ref<entity::EquipItem>& line) { PluginMM::package->ShowTip(line->equip_id); });
  ClickOn("btn_research", &DaxueMainPanel::Research);
  ClickOn("btn_create", &DaxueMainPanel::Create);
}

Ref<DaxueMainPanel> DaxueMainPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info) {
  return ShowNew<DaxueMainPanel>(alchemy_info);
}

void DaxueMainPanel::OnShow() {
  _main_status = -1;
  LianjinMainPanel::OnShow();
  UpdateBanner();  // Once a showing: drawn at each refresh, the banner would go back to its first page mid-slide.
}

// The unlocked levels, then the next level and two further ones that show what is to come.
Array<Ref<entity::BuildingsLianJinHouse>> DaxueMainPanel::Rows() const {
  Array<Ref<entity::BuildingsLianJinHouse>> rows;
  if (!alchemy_info->buildings_level) return rows;
  const int32_t level = *alchemy_info->buildings_level;
  std::set<int32_t> previews;
  if (level <= 3) previews = {level + 1, 5, 20};
  else if (level <= 9) previews = {level + 1, 11, 20};
  else if (level <= 17) previews = {level + 1, 19, 20};
  else previews = {level + 1, level + 2};
  for (const auto& row : DB::BuildingsLianJinHouseList) {
    if (row->buildings_base_id != _lianjin.building_base_id) continue;
    if (row->buildings_level <= level || previews.contains(row->buildings_level)) rows.push_back(row);
  }
  return rows;
}

void DaxueMainPanel::UpdateUI() {
  _main_status = -1;
  _jump_id = 0;
  LianjinMainPanel::UpdateUI();
  if (_main_status == -1) _main_status = 0;
  if (_main_status > 0) {
    const Ref<Row> row = _rows.Find([&](const Ref<Row>& each) { return each->id == _jump_id; });
    if (row) {
      go_list->MoveToItem(row, true, false);
      const bool point = _main_status == LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO &&
                         AlchemyControl::CalculateMaxCreateNumber(row) > 0 &&
                         !PluginMM::task_guide->model->IsGuideComplete(kAddGuide) &&
                         PluginMM::character->model->Character->isCoursetOverLimit();
      const Weak<SceneObject> add = point ? mygui_ext::FindChild(ItemOf(row), "state3/btn_add") : nullptr;
      if (add) BaseMM::partical->PlayLoopEffect(ParticalDef::ID_TASK_GUIDE_ARROW, add->transform());
    }
  }
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void DaxueMainPanel::UpdateItem(Weak<SceneObject> item, Ref<Row> data) {
  const AlchemyScrollStatus state = DrawItem(item, data);
  // The price shows with the recipe, but not beside a research button: neither when it is open nor when it waits.
  const bool other = state == ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE;
  const bool costs = state == ALCHEMY_STATUS_LOCK || state == ALCHEMY_STATUS_BEFORE_CREATE ||
                     (other && mygui_ext::FindChild(item, "btnlist/btn_create")->IsActiveSelf());
  mygui_ext::SetActive(item, "state1/item_info", costs);
  if (costs) {
    DrawRowsInPlace(*mygui_ext::FindChild<List>(item, kCosts), LianjinOrderPanel::CraftLines(*data, 1),
                    {this, &DaxueMainPanel::UpdateEquips});
  }
  int32_t work = 0;
  switch (state) {
    case ALCHEMY_STATUS_RESEARCHING: work = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU; break;
    case ALCHEMY_STATUS_RESEARCH_DONE: work = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; break;
    case ALCHEMY_STATUS_CREATING: work = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO; break;
    case ALCHEMY_STATUS_CREATE_DONE: work = LianJinHouseDefs::LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE; break;
    default: break;
  }
  if (work != 0) {
    _main_status = work;
    _jump_id = data->id;
  }
}

void DaxueMainPanel::DrawHead(const Weak<SceneObject>& item, int32_t equip_id, const Ref<entity::EquipBase>& product) {
  mygui_ext::SetRawImage(item, "builiding_info/head/icon", AtlasNameUtils::GetEquipIcon(equip_id));
  mygui_ext::SetText(item, "builiding_info/img/hero_name", product ? product->title : std::string());
  const bool quality = product && product->quality >= 1;
  mygui_ext::SetActive(item, "builiding_info/img/icon_pz", quality);
  if (quality)
    mygui_ext::SetSprite(item, "builiding_info/img/icon_pz", AtlasNameUtils::GetHeroQuality(product->quality));
}

void DaxueMainPanel::UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  mygui_ext::SetData(item, data);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(data->equip_id));
  mygui_ext::SetText(item, "number", LangUtils::GetNumStr(data->stack_num));
}

// Before the test of a hold: even a click that is ignored counts for the tutorial.
void DaxueMainPanel::OnAddTapped() {
  if (_cur_sender) BaseMM::partical->ClearEffect(_cur_sender->sceneObject()->transform());
  PluginMM::task_guide->model->SendRsyncGuide(kAddGuide);
}

void DaxueMainPanel::Research() {
  if (const auto data = SenderData<Row>()) DaxueResearchPanel::ShowPanel(alchemy_info, data);
}

void DaxueMainPanel::Create() {
  if (const auto data = SenderData<Row>()) DaxueCreatePanel::ShowPanel(alchemy_info, data);
}

// The short material's sources, with the way back to this daxue: the daxue's own rule, where the alchemy house lists
// what the order needs in its material-short window.
void DaxueMainPanel::ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) {
  if (short_id == 0) return;
  const auto info = New<DaxuePanelInfo>();
  info->build_position_id = alchemy_info->position_id;
  PluginMM::equip->ShowItemGet(short_id, ItemGetPanel::FROM_DAXUE, info);
}

void DaxueMainPanel::UpdateBanner() {
  _banner->UpdateItems(DB::CollegeNoticeTipsList, {this, &DaxueMainPanel::UpdateBannerPage});
  StartTask("_UpdateBanner", _UpdateBanner());
}

void DaxueMainPanel::UpdateBannerPage(Weak<SceneObject> item, Ref<entity::CollegeNoticeTips> page) {
  mygui_ext::SetData(item, page);
  mygui_ext::SetRawImage(item, "npc", page->pic);
  mygui_ext::SetText(item, "Text", page->des);
}

// The first step already slides: `next_slide_time` starts at 0. An empty banner never slides. Not a `Countdown`: it
// shows no time, and a drag moves its moment while it runs.
Routine DaxueMainPanel::_UpdateBanner() {
  // Slides, and counts nothing down.
  while (true) {
    const auto& pages = DB::CollegeNoticeTipsList;
    const int64_t now = TimeUtils::GetServerTimeSec();
    if (!pages.empty() && _next_slide_time < now) {
      _next_slide_time = now + kBannerSeconds;
      _banner_index = (_banner_index + 1) % static_cast<int32_t>(pages.size());
      _banner->MoveToItem(pages[_banner_index], true, true);
    }
    co_yield kBannerStepMs;
  }
}

void DaxueMainPanel::OnScrollStart(const std::string& id) {
  if (id == kBannerScroll) _next_slide_time += kBannerHeldSeconds;
}

// The page nearest the snap is the current one, by its place in the list.
void DaxueMainPanel::OnScrollStop(const std::string& id) {
  if (id != kBannerScroll) return;
  _next_slide_time = TimeUtils::GetServerTimeSec() + kBannerSeconds;
  const Weak<RectTransform> nearest = _banner_scroll ? _banner_scroll->GetNearestSnapItem() : nullptr;
  if (!nearest) return;
  const int index = DB::CollegeNoticeTipsList.IndexOf(mygui_ext::GetData(nearest).As<entity::CollegeNoticeTips>());
  if (index >= 0) _banner_index = index;
}

}  // namespace dravik
