/*
 * Lists the town's buildings tab by tab, with their stock, output and possible actions, above or
 * beside a strip showing the building teams. UpdateUI turns the selected tab's kinds into rows,
 * and OnInitItem fills a list item for a row and stores the item's widgets in that row. A
 * repeating task then redraws stock and boost times through those stored widgets, so it is stopped
 * before the rows are replaced and started again afterwards. Taps travel the other way, from the
 * pressed button to its row and on to the row's building. The team strip keeps its own countdowns
 * and effects and can be redrawn without touching the rows.
 */
#include "features/main_city/panels/city_building_total_panel.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/time/countdown.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"
#include "util/math/math_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;
using PackBuildings::BuildingsPositionDetail;
using Row = CityBuildingTotalPanel::BuildingInfo;
using Type = CityBuildingTotalPanel::BuildInfoType;

constexpr int kTeamIdleEffect = 404219;
constexpr int kTeamWorkingEffect = 404218;
// The wait handed to co_yield between two redraws of the rows, so stock and boost times move twice
// a second.
constexpr int kTickMs = 500;
// Production figures are amounts for one step, and 360 steps to the hour make a step ten seconds
// long.
constexpr float kTotalStepsPerHour = 360;
constexpr Color kLockedTint{128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1};

// True for a finished building, idle or upgrading. A row of type exist may still be under its
// first construction, so callers test both the type and this before they read stock or level. Null
// gives false.
bool Built(const Ref<BuildingsPositionDetail>& detail) {
  return detail && ((detail->status == BUILDINGS_POSITION_STATUS_FREE) ||
                    (detail->status == BUILDINGS_POSITION_STATUS_LEVEL_UPING));
}

std::string Red(const std::string& text) { return Format("<color=red1>{0}</color>", text); }

// A step amount of 5 becomes 5 * 360 = 1800 before it is formatted.
std::string Hourly(float unit) { return LangUtils::GetNumStr(RoundToInt(unit * kTotalStepsPerHour)); }

void Tint(const Weak<SceneObject>& go, std::string_view name, const Color& color) {
  if (const Weak<Graphic> graphic = mygui_ext::FindChild<Graphic>(go, name)) graphic->set_color(color);
}

}  // namespace

CityBuildingTotalPanel::CityBuildingTotalPanel() : MyPanel2(Dialog("building_total_panel", {.depth = 2999})) {
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate);
  // A team's change redraws the teams' strip alone: it comes once for every building of an update, and the rows
  // are drawn again by the buildings' own update.
  RefreshOn(PluginMM::mainCity->EventTeamStatusUpdate, &CityBuildingTotalPanel::UpdateTeamInfo);
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Gold) | static_cast<int32_t>(MoneyMask::Silver) |
                      static_cast<int32_t>(MoneyMask::Iron));
  ClickOn("btn_collect_all", &CityBuildingTotalPanel::CollectAll);
  ClickOn("item1", &CityBuildingTotalPanel::TapTeam);
  ClickOn("item2", &CityBuildingTotalPanel::TapTeam);
  ClickOn("btn_go", &CityBuildingTotalPanel::Go);
  // A row's buttons open the town's windows of the row's building.
  ClickOn("btn_addres", Action<>{this, [this] {
    if (const auto info = ClickedBuilding()) PluginMM::mainCity->ShowAddResSpeedPanel(info);
  }});
  ClickOn("btn_build", Action<>{this, [this] {
    if (const auto info = ClickedBuilding()) PluginMM::mainCity->ShowBuilidngListPanel(info->position_id);
  }});
  ClickOn("btn_upgrade", Action<>{this, [this] {
    if (const auto info = ClickedBuilding()) PluginMM::mainCity->ShowUpgradePanel(info);
  }});
  ClickOn("btn_speedup", Action<>{this, [this] {
    if (const auto info = ClickedBuilding()) PluginMM::mainCity->ShowSpeedupPanel(info, BuildingSpeedUpSort::build);
  }});
}

// The order of the tabs is relied on elsewhere: indexes below 2 show the collect button and index
// 4 gets the go button on built rows. A tab inserted or moved here needs those tests changed too.
// Within a tab, the order of kinds decides which kind claims empty plots first.
const Array<int>& CityBuildingTotalPanel::TabKinds(int tab) {
  static const Array<Array<int>> kTabs = {
      {BUILDINGS_BASE_ID_MARKET, BUILDINGS_BASE_ID_BUSINESS_BAY},
      {BUILDINGS_BASE_ID_MINE_FIELD},
      {BUILDINGS_BASE_ID_GOLD_STORAGE},
      {BUILDINGS_BASE_ID_MINERAL_STORAGE},
      {BUILDINGS_BASE_ID_HEROIC_STATUE, BUILDINGS_BASE_ID_LIANJIN_HOUSE, BUILDINGS_BASE_ID_TRAINING,
       BUILDINGS_BASE_ID_DAXUE},
  };
  // An index outside the table falls to the nearest tab: -1 gives the first and 9 the last.
  return kTabs[std::clamp(tab, 0, static_cast<int>(kTabs.size()) - 1)];
}

void CityBuildingTotalPanel::OnShow() {
  if (_toggle_group) _toggle_group->SelectItemByIndex(_selected_index);
}

void CityBuildingTotalPanel::OnHide() {
  ClearTeamPartical();
  // Drops the rows along with the building records they hold. A tick that still comes finds an
  // empty list and does nothing.
  _building_list.clear();
}

void CityBuildingTotalPanel::OnChange(const std::string& id) {
  if (id != "menulist" || !_toggle_group) return;
  const int index = _toggle_group->GetSelectedItemIndex();
  // No selection and the tab already shown are both ignored, so reselecting the saved tab in
  // OnShow does not build the list again from here.
  if (index < 0 || index == _selected_index) return;
  _selected_index = index;
  UpdateUI();
}

void CityBuildingTotalPanel::UpdateUI() {
  // The ticking task is stopped before the rows change and restarted last, once the new rows are
  // in the list.
  StopTask("upitem");
  SetText("title/Text", Lang::GetString("mcity_dsd_level", PluginMM::mainCity->model->McityLevel));
  _building_list = CreateBuildingList(TabKinds(_selected_index));
  _list->UpdateItems(_building_list, {this, &CityBuildingTotalPanel::OnInitItem});
  // The first two tabs hold the market, the business bay and the mine field, the same kinds
  // CollectAll knows how to collect from.
  SetActive("btn_collect_all", _selected_index < 2);
  UpdateTeamInfo();
  StartTask("upitem", _UpdateItemTime());
}

// The rows come out in three groups: empty plots that a held item could fill, then the tab's own
// buildings, then at most one preview of a building still to come.
Array<Ref<Row>> CityBuildingTotalPanel::CreateBuildingList(const Array<int>& bbase_ids) {
  Array<Ref<Row>> rows;
  Array<Ref<Row>> can_build;
  Array<Ref<Row>> exist;
  for (const auto& [position, detail] : PluginMM::mainCity->model->BuildingDict) {
    if (!detail || detail->status.value_or(0) == BUILDINGS_POSITION_STATUS_CAN_OPEN) continue;
    const int kind = detail->buildings_base_id.value_or(0);
    const auto row = New<Row>();
    row->info = detail;
    // A building of the tab's kinds gets a row even while it is first being built. Any other
    // position matters only if it is an open plot, kept aside as a candidate; buildings of other
    // tabs are dropped.
    if (bbase_ids.Contains(kind)) {
      row->type = Type::exist;
      row->bbase_id = kind;
      exist.push_back(row);
    } else if ((detail->status == BUILDINGS_POSITION_STATUS_HAS_OPEN)) {
      row->type = Type::to_build;
      can_build.push_back(row);
    }
  }
  exist.Sort([](const Ref<Row>& a, const Ref<Row>& b) {
    if (a->bbase_id != b->bbase_id) return a->bbase_id < b->bbase_id;
    return a->info->position_id < b->info->position_id;
  });
  for (const int kind : bbase_ids) {
    if (can_build.empty()) break;
    const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap[kind];
    if (!base || base->equip_id < 1) continue;
    // Each held item claims one open plot, and a plot is claimed only once. With three plots, one
    // item of the first kind and five of the second, the first plot goes to the first kind and the
    // other two to the second. Plots left over when the items run out get no row.
    for (int64_t held = PluginMM::package->model->GetEquipNumberByID(base->equip_id); held > 0 && !can_build.empty();
         --held) {
      const Ref<Row> plot = can_build.front();
      can_build.RemoveAt(0);
      plot->bbase_id = kind;
      rows.push_back(plot);
    }
  }
  rows.Append(exist);
  const int passed = PluginMM::tollgate->model->PassedStage();
  const auto stage = DB::TollgateBaseList.Find(
      [&](const auto& row) { return row->id > passed && bbase_ids.Contains(row->building_base_id); });
  // The preview row carries no building record, so code that handles rows must check the type or
  // the record before reading it.
  if (stage) {
    const auto preview = New<Row>();
    preview->type = Type::next;
    preview->bbase_id = stage->building_base_id;
    preview->next_tollgate_id = stage->id;
    rows.push_back(preview);
  }
  return rows;
}

void CityBuildingTotalPanel::OnInitItem(Weak<SceneObject> item, Ref<BuildingInfo> info) {
  info->go = item;
  info->add_res_time = mygui_ext::FindChild<Text>(item, "time_info");
  info->progress_item = mygui_ext::FindChild(item, "progress_item");
  info->progress_full_pic = false;
  const Ref<entity::BuildingsBase> base = DB::BuildingsBaseMap[info->bbase_id];
  mygui_ext::SetText(item, "build_title", base ? base->title : "");
  mygui_ext::SetActive(item, "mask", info->type == Type::next);
  mygui_ext::SetActive(info->progress_item, false);
  const Weak<SceneObject> buttons = mygui_ext::FindChild(item, "buttons");
  // The row is attached to the buttons' container, not to each button. GetClickInfo looks at the
  // parent of the pressed button, so the buttons must stay direct children of this object.
  mygui_ext::SetData(buttons, info);
  // All buttons go off first and the branches below turn on what the row needs, so none stays on
  // from an earlier fill of the same item.
  for (const char* button : {"btn_go", "btn_build", "btn_upgrade", "btn_addres", "btn_speedup"}) {
    mygui_ext::SetActive(buttons, button, false);
  }
  mygui_ext::SetActive(item, "time_info", false);

  MainCityModel& town = *PluginMM::mainCity->model;
  const Ref<BuildingsPositionDetail>& detail = info->info;
  Ref<entity::BuildingsUpgrade> upgrade;
  // Shared by the rows that have no level to show. It takes the picture from the level 1 record,
  // so an unbuilt building appears as it will look when first finished.
  const auto plain = [&](const std::string& text, const char* button) {
    mygui_ext::SetActive(item, "building_level", false);
    mygui_ext::SetText(item, "build_info", text);
    mygui_ext::SetActive(buttons, button, true);
    upgrade = town.GetBuildingUpgradeInfo(info->bbase_id, 1);
  };
  // The type is tested before the status because a preview row has no record; the status is read
  // only for rows of type exist, which have one.
  if (info->type == Type::next) {
    const bool known = DB::TollgateBaseMap.HasKey(info->next_tollgate_id);
    const std::string stage = known ? DB::TollgateBaseMap[info->next_tollgate_id]->title : "";
    plain(Red(Lang::GetString("mcity_build_tips", stage)), "btn_go");
  } else if (info->type == Type::to_build) {
    plain(Red(Lang::GetString("mcity_wjz")), "btn_build");
  } else if ((detail->status == BUILDINGS_POSITION_STATUS_BUILDING)) {
    plain(Lang::GetString("mcity_dsajzz"), "btn_speedup");
  } else if (Built(detail)) {
    const int kind = info->bbase_id;
    const int level = detail->buildings_level.value_or(0);
    upgrade = town.GetBuildingUpgradeInfo(kind, level);
    mygui_ext::SetActive(item, "building_level", true);
    mygui_ext::SetText(item, "building_level/Text", level);
    // The business bay yields something too, but its figures come from its watch tower data, so it
    // is not counted as a producer and gets no boost button.
    const bool producer = kind == BUILDINGS_BASE_ID_MARKET || kind == BUILDINGS_BASE_ID_MINE_FIELD;
    if (producer) {
      mygui_ext::SetActive(buttons, "btn_addres", true);
      mygui_ext::SetSprite(buttons, "btn_addres",
                           kind == BUILDINGS_BASE_ID_MARKET ? "main_city/btn_building12" : "main_city/btn_building13");
    }
    const bool upgrading = (detail->status == BUILDINGS_POSITION_STATUS_LEVEL_UPING);
    // Needs an idle building and a record for the next level. At the top level that lookup finds
    // nothing and the button stays off.
    if (!upgrading && town.GetBuildingUpgradeInfo(kind, level + 1)) mygui_ext::SetActive(buttons, "btn_upgrade", true);
    if (upgrading) mygui_ext::SetActive(buttons, "btn_speedup", true);

    std::string text;
    if ((kind == BUILDINGS_BASE_ID_GOLD_STORAGE || kind == BUILDINGS_BASE_ID_MINERAL_STORAGE) && upgrade) {
      text = Lang::GetString("mcity_mxsrongliang", LangUtils::GetNumStr(upgrade->rong_liang));
    } else if (producer && upgrade) {
      std::string hourly = Hourly(upgrade->chan_liang);
      const auto& res = detail->data_res;
      // The boost is shown apart from the base rate instead of being summed into it: 5 a step with
      // a boost of 2 reads 1800 followed by +720 in green, before number formatting.
      if (res && res->add_value.value_or(0) > 0) {
        hourly = Format("{0}<color=green1>+{1}</color>", hourly, Hourly(*res->add_value));
      }
      text = Lang::GetString("mcity_mxschanl", hourly);
    } else if (kind == BUILDINGS_BASE_ID_BUSINESS_BAY) {
      // This rate is not multiplied by the steps in an hour here, and the cast drops any fraction.
      const auto hourly = static_cast<int64_t>(MainCityControl::GetTowerChanliang(detail->data_watch_tower));
      text = Lang::GetString("mcity_mxschanl", LangUtils::GetNumStr(hourly));
    }
    mygui_ext::SetText(item, "build_info", text);

    // Only makes the bar visible. Its value and number are filled in by the ticking task, which
    // reads the same stock data.
    const bool has_bar = (producer && detail->data_res && detail->data_res->cd_info) ||
                         (kind == BUILDINGS_BASE_ID_BUSINESS_BAY && detail->data_watch_tower);
    if (has_bar) {
      mygui_ext::SetActive(info->progress_item, true);
      mygui_ext::SetActive(info->progress_item, "times", false);
      mygui_ext::SetActive(info->progress_item, "btn_add", false);
      mygui_ext::SetSprite(info->progress_item, "icon",
                           kind == BUILDINGS_BASE_ID_MINE_FIELD ? "common/icon-570" : "common/icon-571");
    }
    if (_selected_index == 4) mygui_ext::SetActive(buttons, "btn_go", true);
  }

  if (upgrade) {
    // The two town styles use different picture ids, and the old one adds a suffix: a res_id of 12
    // gives icon_building12b. When no upgrade record was found the picture is left as it was.
    mygui_ext::SetRawImage(item, "builiding_info/icon",
                           App::config->OldMcity ? Format("icon_building{0}b", upgrade->res_id)
                                                 : Format("icon_building{0}", upgrade->new_res_id));
  }
}

// The cap must be above zero because it is the divisor, and both callers check that first. A stock
// of 300 with a cap of 1200 sets the bar to 0.25.
void CityBuildingTotalPanel::UpdateProgress(BuildingInfo& row, int current, int cap) {
  const Weak<SceneObject> bar = mygui_ext::FindChild(row.progress_item, "bar");
  if (!bar) return;
  bar->GetComponent<ClipSlider>()->SetValue(static_cast<float>(current) / static_cast<float>(cap));
  mygui_ext::SetText(row.progress_item, "Text", LangUtils::GetNumStr(current));
  const bool full = current >= cap;
  // The picture is swapped only when the stock reaches the cap or falls below it again, not on
  // each tick.
  if (full == row.progress_full_pic) return;
  row.progress_full_pic = full;
  mygui_ext::SetSprite(bar, full ? "common/img_money_progress2" : "common/img_money_progress1");
}

Routine CityBuildingTotalPanel::_UpdateItemTime() {
  // Redraws each building's stock and bar as well as its boost's time, which Countdown does not.
  while (true) {
    // Walks a copy, which keeps the rows alive and the loop valid even if the member list is
    // replaced meanwhile.
    for (const Ref<Row>& row : Array(_building_list)) {
      if (row->type != Type::exist || !Built(row->info)) continue;
      const Ref<BuildingsPositionDetail>& detail = row->info;
      if (row->bbase_id == BUILDINGS_BASE_ID_BUSINESS_BAY && detail->data_watch_tower) {
        const int cap = *detail->data_watch_tower->reward_max;
        if (cap >= 1) UpdateProgress(*row, MainCityControl::GetCurrentNumInTower(detail->data_watch_tower), cap);
      } else if ((row->bbase_id == BUILDINGS_BASE_ID_MARKET || row->bbase_id == BUILDINGS_BASE_ID_MINE_FIELD) &&
                 detail->data_res) {
        const auto& res = detail->data_res;
        // Without a timer record the cap is 0 and the bar is left alone, but the boost label below
        // is still brought up to date.
        const int cap = res->cd_info ? res->cd_info->max_value.value_or(0) : 0;
        if (cap > 0) UpdateProgress(*row, MainCityControl::GetCurrentNumByCdInfo(res->cd_info), cap);
        const bool boosted = res->add_value.value_or(0) > 0;
        mygui_ext::SetActive(row->add_res_time, boosted);
        if (boosted) {
          // Held at zero once the end has passed: an end of 1000 read at 1010 shows 0, not -10.
          // The label's visibility follows the boost amount, not this time.
          const int64_t left = std::max<int64_t>(0, res->end_time.value_or(0) - TimeUtils::GetServerTimeSec());
          mygui_ext::SetText(row->add_res_time, Lang::GetString("mcity_zcshjdjs", LangUtils::GetTimeStr(left)));
        }
      }
    }
    co_yield kTickMs;
  }
}

void CityBuildingTotalPanel::UpdateTeamInfo() {
  // The old effects are released before the handles are overwritten below; otherwise the looping
  // ones would play on with nothing left to stop them.
  ClearTeamPartical();
  // With every building at its top level the teams have no work left, so the strip is hidden and
  // the effects stay released.
  const bool all_max = PluginMM::mainCity->IsAllBuildingMaxLevel();
  SetActive("building_team", !all_max);
  if (all_max) return;
  const auto& teams = PluginMM::mainCity->GetBuildingTeamStatus();
  if (teams.size() >= 1) _team1_partical = UpdateTeamItem(_team1, teams[0]);
  if (teams.size() >= 2) _team2_partical = UpdateTeamItem(_team2, teams[1]);
}

Weak<ParticalInstance> CityBuildingTotalPanel::UpdateTeamItem(const Weak<SceneObject>& go,
                                                              const Ref<BuilddingTeamStatus>& info) {
  if (!go || !info) return nullptr;
  mygui_ext::SetData(go, info);
  const std::string task = "team_" + go->name;
  // An idle or locked team starts no new countdown, so an old one left running would write over
  // the label cleared below.
  StopTask(task);
  const Weak<ClipPlayer> rotation = mygui_ext::FindChild<ClipPlayer>(go, "pic");
  // Stops the turning picture and takes it back to its start, so a team that is no longer working
  // does not freeze at an angle.
  if (rotation) {
    rotation->Stop();
    rotation->Rewind();
  }
  const bool unopen = info->status == BuilddingTeamStatus::Status::unopen;
  mygui_ext::SetActive(go, "lock", unopen);
  mygui_ext::SetText(go, "Text", "");
  Tint(go, "icon", unopen ? kLockedTint : Color::White());
  Tint(go, "pic", unopen ? kLockedTint : Color::White());
  if (unopen) return nullptr;
  const bool working = info->status == BuilddingTeamStatus::Status::working;
  if (working) {
    StartTask(task, _UpdateTeamExipre(mygui_ext::FindChild(go, "Text"), info->expire));
    if (rotation) rotation->Play("icon_pic_rot");
  }
  // The effect lights the ring, which sits above the countdown: it stands at the ring's middle, not the slot's.
  const Weak<SceneObject> ring = mygui_ext::FindChild(go, "ring", false, false);
  // Takes the centre of the ring's rectangle through world space into the slot's own space.
  // Without a ring the effect stands at the slot's origin.
  const Vector3 middle = ring ? go->transform()->PointToLocal(ring->transform()->PointToWorld(
                                    Vector3(ring->rectTransform()->LocalRect().center(), 0)))
                              : Vector3(0);
  return BaseMM::partical->PlayLoopEffect(working ? kTeamWorkingEffect : kTeamIdleEffect, go->transform(), middle);
}

void CityBuildingTotalPanel::ClearTeamPartical() {
  // Goes through pointers so that the two member handles themselves are passed on, not copies of
  // them.
  for (Weak<ParticalInstance>* effect : {&_team1_partical, &_team2_partical}) {
    BaseMM::partical->ReleaseAndForget(*effect);
  }
}

// Once the work is due the label keeps the free speed-up's text, until the team's next status redraws it.
Routine CityBuildingTotalPanel::_UpdateTeamExipre(Weak<SceneObject> text, int expire) {
  return Countdown::Run(text, expire, [](std::string& out, int64_t left) {
    if (left < MainCityControl::FREE_SPEED_SECOND) {
      // The free text is appended to the buffer, so what it already holds has to be cleared first.
      out.clear();
      Lang::AppendStringList(out, "mcity_tip_free", {});
    } else {
      LangUtils::WriteTimeStr(out, left);
    }
  });
}

void CityBuildingTotalPanel::CollectAll() {
  MainCityModel& town = *PluginMM::mainCity->model;
  // A copy again, because the fetches below could lead to the list being rebuilt during the loop.
  for (const Ref<Row>& row : Array(_building_list)) {
    if (row->type != Type::exist || !Built(row->info)) continue;
    const Ref<BuildingsPositionDetail>& detail = row->info;
    if (row->bbase_id == BUILDINGS_BASE_ID_BUSINESS_BAY) {
      // The bay is collected by kind alone, with no look at its stock, while the other two need
      // their position and timer and are skipped when nothing has gathered.
      town.FectchTower(BUILDINGS_BASE_ID_BUSINESS_BAY);
    } else if ((row->bbase_id == BUILDINGS_BASE_ID_MARKET || row->bbase_id == BUILDINGS_BASE_ID_MINE_FIELD) &&
               detail->data_res && detail->data_res->cd_info &&
               MainCityControl::GetCurrentNumByCdInfo(detail->data_res->cd_info) > 0) {
      town.FetchResource(detail->position_id, row->bbase_id, detail->data_res->cd_info->cd_id);
    }
  }
}

Ref<Row> CityBuildingTotalPanel::GetClickInfo() const {
  if (!_cur_sender) return nullptr;
  const Weak<Transform> parent = _cur_sender->sceneObject()->transform()->Parent();
  return parent ? mygui_ext::GetData(parent->sceneObject()).As<Row>() : nullptr;
}

Ref<PackBuildings::BuildingsPositionDetail> CityBuildingTotalPanel::ClickedBuilding() const {
  const Ref<Row> row = GetClickInfo();
  // Null for a tap outside any row and for a preview row, so the button handlers have one check to
  // make.
  return row ? row->info : nullptr;
}

void CityBuildingTotalPanel::TapTeam() {
  const Ref<BuilddingTeamStatus> team = SenderData<BuilddingTeamStatus>();
  if (!team) return;
  PluginMM::mainCity->OnClickBuildingTeam(team);
  // Tapping a locked team leaves this window open; an idle or working one closes it.
  if (team->status != BuilddingTeamStatus::Status::unopen) Hide();
}

void CityBuildingTotalPanel::Go() {
  const Ref<Row> row = GetClickInfo();
  // The row matters only on the last tab. There a tap with no row just closes the window, which
  // also makes the row safe to read in the next test; a built row then selects its building in the
  // town. In the other tabs the go button belongs to preview rows, so it leads to the stages.
  if (_selected_index == 4 && !row) return Hide();
  if (_selected_index == 4 && row->info && row->type != Type::next) {
    PluginMM::mainCity->SelectBuilding(row->info->position_id, true);
  } else {
    PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  }
  Hide();
}

}  // namespace dravik
