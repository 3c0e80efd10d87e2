/*
 * Draws what floats over one town building, on a panel node borrowed from the main city control
 * while the head is shown. Show borrows the node and Hide gives it back; in between, UpdateHead
 * redraws the status part (lock, progress bar, collect bubble) and UpdateAttrib the title, level
 * and buttons, both from the shared `_building_info`. Waiting is done by named routines in
 * `_tasks`, which StepTasks advances and which write straight to the node. UpdateHead therefore
 * stops them all before it redraws, and Hide stops them before it lets go of the node. The button
 * handlers at the end only pass the record on to the controls that open panels or send requests.
 */
#include "features/main_city/building/city_building_head_info.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/task/task.h"
#include "core/task/task_runners.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/tollgate.h"
#include "features/alchemy/alchemy_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/college/college_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "net/records/character.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace BuildingsDefs;
using namespace LianJinHouseDefs;

constexpr int32_t kGuideArrow = 404102;
constexpr std::string_view kBob = "icon_node_updown";
// OnMailUpdate is overloaded, so its bare name would be ambiguous as a listener. The typed member
// pointers pick the overload that fits each event's signature.
constexpr void (CityBuildingHeadInfo::*kOnMail)() = &CityBuildingHeadInfo::OnMailUpdate;
constexpr void (CityBuildingHeadInfo::*kOnMailSort)(uint32_t) = &CityBuildingHeadInfo::OnMailUpdate;

// A null part is passed over, so the drawing code can name parts of the node without testing each
// one first.
void SetShown(const Weak<SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}
template <class T>
void SetShown(const Weak<T>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

void PutSprite(const Weak<SceneObject>& object, std::string_view sprite) {
  if (object) mygui_ext::SetSprite(object, sprite);
}
template <class T>
void PutSprite(const Weak<T>& widget, std::string_view sprite) {
  if (widget) mygui_ext::SetSprite(widget->sceneObject(), sprite);
}

// Kinds without a case of their own share the default picture. The business bay and the industrial
// port, which do get this button in UpdateAttrib, are among them.
std::string_view FunctionSprite(int kind) {
  switch (kind) {
    case BUILDINGS_BASE_ID_BIG_TEMPLE: return "main_city/btn_building14";
    case BUILDINGS_BASE_ID_HEROIC_STATUE: return "main_city/btn_building10";
    case BUILDINGS_BASE_ID_MARKET: return "main_city/btn_building";
    case BUILDINGS_BASE_ID_MINE_FIELD: return "main_city/btn_building7";
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE: return "main_city/btn_building9";
    case BUILDINGS_BASE_ID_TRAINING: return "main_city/btn_building11";
    case BUILDINGS_BASE_ID_DAXUE: return "main_city/btn_building4";
    default: return "main_city/btn_building3";
  }
}

// True only while research or making is still running. The two DONE states and a missing record
// give false, so a finished job counts as idle for the buttons and as collectable for the bubble.
bool Working(const Ref<PackBuildings::BuildingsLianJinHouse>& work) {
  return work && (work->status == LIAN_JIN_HOUSE_STATUS_YANJIU || work->status == LIAN_JIN_HOUSE_STATUS_ZHIZAO);
}

}  // namespace

// The building must be alive here, as its record is read at once. The head keeps its own reference
// to the record, which UpdateBuildingInfo replaces later.
CityBuildingHeadInfo::CityBuildingHeadInfo(const Weak<CityBuilding>& building)
    : _building(building), _building_info(building->GetBuildingInfo()) {}
CityBuildingHeadInfo::~CityBuildingHeadInfo() = default;

// A null detail keeps the record held so far and merely redraws. While the head is hidden the new
// record is still stored, and the next Show draws from it.
void CityBuildingHeadInfo::UpdateBuildingInfo(Detail detail) {
  if (detail) _building_info = std::move(detail);
  UpdateHead();
  UpdateAttrib();
}

void CityBuildingHeadInfo::Show() {
  // A head shows and hides as the camera's target passes its building: added and removed each time, the listeners
  // copied their events' lists at every pass.
  if (!std::exchange(_listening, true)) {
    PluginMM::mailbox->EventMailReadFlagUpdate.AddLisenter(this, kOnMail);
    PluginMM::mailbox->model->EventUpdate.AddLisenter(this, kOnMailSort);
    PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &CityBuildingHeadInfo::OnPackageUpdate);
    PluginMM::zhenrong->model->OnZhenrongUpdate.AddLisenter(this, &CityBuildingHeadInfo::OnPackageUpdate);
    PluginMM::mainCity->model->EventBuildingTeamUpdate.AddLisenter(this, &CityBuildingHeadInfo::UpdateUI);
  }
  _visible = true;
  _panel_node = PluginMM::mainCity->GetHeadPanelNode();
  if (!_panel_node) return;
  // A position without a building gets base 0: position 12 is named "node_pos12_base0".
  _panel_node->go->name =
      Format("node_pos{0}_base{1}", _building_info->position_id, _building_info->buildings_base_id.value_or(0));
  // The node's buttons call back into this head through this reference. Hide clears it before the
  // node is released, so that a node waiting for its next building no longer points here.
  _panel_node->InitButtonData(Ref<Object>(this));
  _free_ten = false;
  _cd_info = nullptr;
  UpdateHead();
  UpdateAttrib();
}

void CityBuildingHeadInfo::Hide() {
  // The tasks go first: the check routines use `_panel_node` without a test, and it becomes null a
  // few lines below.
  StopAllTask();
  _visible = false;
  if (_panel_node) {
    _panel_node->InitButtonData(nullptr);
    PluginMM::mainCity->ReleaseHeadPanelNode(_panel_node);
    _panel_node = nullptr;
  }
  // The arrow hangs under the node's head part, so it must not stay behind when the node goes on
  // to another building.
  ParticalInstance::ReleaseAndForget(_guide_effect);
}

void CityBuildingHeadInfo::SetVisible(bool visible) {
  if (_visible == visible) return;
  visible ? Show() : Hide();
}

// Hides only a head that is showing, so a second call finds nothing to release.
void CityBuildingHeadInfo::Destroy() {
  if (IsVisable()) Hide();
}

void CityBuildingHeadInfo::UpdateUI() {
  UpdateHead();
  UpdateAttrib();
}

// Rebuilds the status part from nothing: tasks stopped, parts hidden, then only what the present
// status and kind call for is shown again. The node may have served another building before, so a
// part left out of the reset would keep that building's look.
void CityBuildingHeadInfo::UpdateHead() {
  if (!IsVisable()) return;
  StopAllTask();
  _free_ten = false;
  _cd_info = nullptr;
  auto& node = *_panel_node;
  for (const auto& part : {node.lock_obj, node.progress, node.collect, node.btn_free}) SetShown(part, false);
  SetShown(node.equip_icon, false);
  SetShown(node.collect_val, false);
  if (node.collect_anim) {
    // Stopping leaves the pose where the bob had lifted it: the clip's first pose puts the bubble and the free finish
    // back where the next building's head expects them.
    node.collect_anim->Stop();
    // The pose is sampled only if the clip did start; a node without that clip is left as it
    // stands.
    if (node.collect_anim->Play(kBob)) {
      node.collect_anim->Sample();
      node.collect_anim->Stop();
    }
  }

  const auto& info = *_building_info;
  const Ref<entity::BuildingsPosition> row = DB::BuildingsPositionMap.Find(info.position_id);
  const int status = info.status.value_or(-100);
  bool lock_effect = false;
  switch (status) {
    case BUILDINGS_POSITION_STATUS_CAN_OPEN:
      // A lot of kSortLot that can be opened shows no lock. Other positions show it together with
      // the effect that marks them as ready to open.
      if (row && row->sort_id != MainCityControl::kSortLot) {
        SetShown(node.lock_obj, true);
        lock_effect = true;
      }
      break;
    case BUILDINGS_POSITION_STATUS_HAS_OPEN: ShowNextPlotHint(); break;
    case BUILDINGS_POSITION_STATUS_BUILDING:
    case BUILDINGS_POSITION_STATUS_LEVEL_UPING:
      SetShown(node.progress, true);
      PutSprite(node.slider_icon, "main_city/icon_bd");
      // CountDown reads `_cd_info` and `_free_ten` from the head instead of taking them as
      // arguments, so both are set before the task starts.
      _cd_info = info.cd_info;
      _free_ten = true;
      StartTask("timer", CountDown());
      break;
    case BUILDINGS_POSITION_STATUS_FREE:
      // A free building may still be busy with alchemy or research. It then gets the same bar and
      // timer, but `_free_ten` stays false, so no free finish is offered for that work.
      if (Working(info.data_lianjin)) {
        _cd_info = info.data_lianjin->cd_info;
        SetShown(node.progress, true);
        PutSprite(node.slider_icon, info.buildings_base_id.value_or(0) == BUILDINGS_BASE_ID_DAXUE
                                        ? "main_city/icon_daxue"
                                        : "main_city/icon_medicine");
        StartTask("timer", CountDown());
      }
      break;
    case -1:
      // Not open yet: the lock appears only on positions with sort_id 1, and without the effect.
      if (row && row->sort_id == 1) SetShown(node.lock_obj, true);
      break;
    default:
      Log::LogError("错误的状态 pos {0}, status {1}", info.position_id, info.status ? ToText(*info.status) : "none");
  }
  if (node.lock_obj) SetLockText("");
  // Called for every status, with false as well, so that an effect left from an earlier drawing is
  // switched off.
  node.PlayLockEffect(lock_effect);
  // What follows concerns collecting from a standing building. A building being upgraded passes
  // too, so its bubble can show beside the progress bar; one under first construction stops here.
  if (status != BUILDINGS_POSITION_STATUS_FREE && status != BUILDINGS_POSITION_STATUS_LEVEL_UPING) return;

  switch (info.buildings_base_id.value_or(0)) {
    case BUILDINGS_BASE_ID_EMAIL: OnMailUpdate(); break;
    case BUILDINGS_BASE_ID_PACKAGE: OnPackageUpdate(); break;
    case BUILDINGS_BASE_ID_BUSINESS_BAY:
    case BUILDINGS_BASE_ID_INDUSTRIAL_PORT:
      SetShown(node.collect_icon, true);
      PutSprite(node.collect_icon,
                info.buildings_base_id == BUILDINGS_BASE_ID_BUSINESS_BAY ? "common/icon-571" : "common/icon-570");
      // The routine decides from the stock whether the bubble shows. Without a tower record there
      // is nothing to watch and the bubble stays hidden.
      if (info.data_watch_tower) {
        StartTask("check_tower", CheckTower(info.data_watch_tower));
      } else {
        StopTask("check_tower");
        SetShown(node.collect, false);
      }
      break;
    case BUILDINGS_BASE_ID_MARKET:
    case BUILDINGS_BASE_ID_MINE_FIELD:
      SetShown(node.collect_icon, true);
      PutSprite(node.collect_icon,
                info.buildings_base_id == BUILDINGS_BASE_ID_MARKET ? "common/icon-571" : "common/icon-570");
      if (info.data_res && info.data_res->cd_info) {
        StartTask("check_res", CheckResource(info.data_res->cd_info));
      } else {
        StopTask("check_res");
        SetShown(node.collect, false);
      }
      break;
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE:
    case BUILDINGS_BASE_ID_DAXUE: {
      const bool alchemy = info.buildings_base_id == BUILDINGS_BASE_ID_LIANJIN_HOUSE;
      const std::string name = alchemy ? "check_lianjian" : "check_daxue";
      // One of the two icons, whatever the node's last building showed.
      SetShown(node.equip_icon, alchemy);
      SetShown(node.collect_icon, !alchemy);
      const auto& work = info.data_lianjin;
      // No item means no job: an absent equip_id counts as 0 and hides the bubble.
      if (!work || work->equip_id.value_or(0) < 1) {
        StopTask(name);
        SetShown(node.collect, false);
        break;
      }
      if (alchemy) {
        mygui_ext::SetRawImage(node.equip_icon, AtlasNameUtils::GetEquipIcon(*work->equip_id));
      } else {
        PutSprite(node.collect_icon, "main_city/icon-daxue");
      }
      // A finished job can be collected at once. Making still in progress waits in a routine for
      // its first piece, while research in progress shows no bubble, only the bar drawn above.
      if (work->status == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE || work->status == LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE) {
        SetShown(node.collect, true);
        PutSprite(node.collect, "main_city/bg_gain1");
      } else if (work->status == LIAN_JIN_HOUSE_STATUS_ZHIZAO) {
        StartTask(name, CheckLainjing(work->cd_info));
      }
      break;
    }
    case BUILDINGS_BASE_ID_TRAINING:
      SetShown(node.collect_icon, false);
      SetShown(node.equip_icon, false);
      break;
    default: break;
  }
}

// Needs a node with a lock object; UpdateHead tests for it before calling. The text is cleared
// there so that the words of the node's last building do not remain.
void CityBuildingHeadInfo::SetLockText(std::string_view text) {
  if (const auto label = _panel_node->lock_obj->Find("Text")) {
    if (const auto widget = label->GetComponent<Text>()) widget->set_text(std::string(text));
  }
}

// Invites the player to build: the bubble bobs over the plot that is next in line, once progress
// is past stage 101060 (101060 itself is not enough, 101061 is) and the bag holds the item of at
// least one building. The first such building ends the search, as the hint does not say which one
// it is.
void CityBuildingHeadInfo::ShowNextPlotHint() {
  const auto& city = PluginMM::mainCity->model;
  const auto& progress = PluginMM::tollgate->model->tollgote_info;
  if (city->NextBuildPostionID != _building_info->position_id || !progress || progress->pass_tollgate_id <= 101060) {
    return;
  }
  for (const auto& row : DB::BuildingsBaseList) {
    if (row->equip_id >= 1 && PluginMM::package->model->GetEquipNumberByID(row->equip_id) > 0) {
      SetShown(_panel_node->collect, true);
      ShowBubbleIcon("main_city/icon-building_tips");
      if (_panel_node->collect_anim) _panel_node->collect_anim->Play(kBob);
      return;
    }
  }
}

void CityBuildingHeadInfo::UpdateAttrib() {
  if (!IsVisable()) return;
  const auto& node = *_panel_node;
  // Set anew at each redraw, since OpenSpeedup passes it on. It stays invalid unless the speed-up
  // button is shown further down.
  _speed_sort = BuildingSpeedUpSort::invalid;
  SetShown(node.title, false);
  SetShown(node.level_go, false);
  SetShown(node.can_uplevel, false);
  SetShown(node.button_list, false);
  const auto& info = *_building_info;
  const int status = info.status.value_or(-1);
  const int kind = info.buildings_base_id.value_or(0);
  // The key test also covers the look-ups by kind after it, including the one in
  // CheckButtonOnIdle, which does not test again.
  if (status < BUILDINGS_POSITION_STATUS_BUILDING || !DB::BuildingsBaseMap.HasKey(kind)) return;
  const auto& base = DB::BuildingsBaseMap[kind];
  // These kinds get no title, level or buttons at all, even when selected.
  if (kind == BUILDINGS_BASE_ID_TOWER || kind == BUILDINGS_BASE_ID_HOT_BALLON || kind == BUILDINGS_BASE_ID_OTHER_ONE ||
      kind == BUILDINGS_BASE_ID_OTHER_TWO || (App::config->OldMcity && kind == BUILDINGS_BASE_ID_EMAIL)) {
    return;
  }
  PutSprite(node.btn_func, FunctionSprite(kind));
  const int level = info.buildings_level.value_or(0);
  if (level > 0 && base->can_up_level == 1) {
    SetShown(node.level_go, true);
    if (node.level) node.level->set_text(ToText(level));
  }
  // Some kinds carry their title at all times, the others only while selected.
  if (_is_selected || base->show_title == 1) {
    SetShown(node.title, true);
    if (node.title) node.title->set_text(Format("-{0}-", base->title));
  }
  const auto& city = PluginMM::mainCity->model;
  // The top level is the one with no upgrade row after it: at level 5, a missing row for level 6
  // means top.
  const bool top_level = !city->GetBuildingUpgradeInfo(kind, level + 1);
  if (status == BUILDINGS_POSITION_STATUS_FREE && !top_level) {
    // The price of the next step stands in the row of the present level; the row of the next level
    // only tells whether there is one.
    const auto row = city->GetBuildingUpgradeInfo(kind, level);
    const auto& character = PluginMM::character->model->Character;
    const bool affordable =
        row && character && character->silver > row->cost_silver && character->iron >= row->cost_iron;
    const bool busy =
        (kind == BUILDINGS_BASE_ID_LIANJIN_HOUSE || kind == BUILDINGS_BASE_ID_DAXUE) && Working(info.data_lianjin);
    // The mark for a possible upgrade also needs a level below the town's: with McityLevel 5, a
    // building at 4 may show it and one at 5 may not. The big temple is left out, and so is a
    // house whose work is still running.
    if (affordable && kind != BUILDINGS_BASE_ID_BIG_TEMPLE && level < city->McityLevel && !busy) {
      SetShown(node.can_uplevel, true);
    }
  }
  // Title, level and upgrade mark are drawn for unselected buildings too; from here on it is about
  // the buttons, which belong to the selected one.
  if (!_is_selected) return;
  if (kind == BUILDINGS_BASE_ID_EMAIL || kind == BUILDINGS_BASE_ID_PACKAGE || kind == BUILDINGS_BASE_ID_YIJI) return;
  if (status < BUILDINGS_POSITION_STATUS_FREE) return;
  SetShown(node.button_list, true);
  SetShown(node.btn_addres, kind == BUILDINGS_BASE_ID_MARKET || kind == BUILDINGS_BASE_ID_MINE_FIELD);
  if (kind == BUILDINGS_BASE_ID_MARKET || kind == BUILDINGS_BASE_ID_MINE_FIELD) {
    PutSprite(node.btn_addres,
              kind == BUILDINGS_BASE_ID_MARKET ? "main_city/btn_building12" : "main_city/btn_building13");
  }
  // The alchemy house and the college of BUILDINGS_BASE_ID_DAXUE lose their function button during
  // an upgrade; the other kinds listed keep it.
  const bool has_function = kind == BUILDINGS_BASE_ID_BIG_TEMPLE || kind == BUILDINGS_BASE_ID_BUSINESS_BAY ||
                            kind == BUILDINGS_BASE_ID_INDUSTRIAL_PORT || kind == BUILDINGS_BASE_ID_MARKET ||
                            kind == BUILDINGS_BASE_ID_MINE_FIELD || kind == BUILDINGS_BASE_ID_TRAINING ||
                            ((kind == BUILDINGS_BASE_ID_LIANJIN_HOUSE || kind == BUILDINGS_BASE_ID_DAXUE) &&
                             status != BUILDINGS_POSITION_STATUS_LEVEL_UPING);
  SetShown(node.btn_func, has_function);
  // Beyond the row of the other buttons: the college's growth window, which pages through its heroes' cards, has no
  // other way in than this button.
  SetShown(node.btn_growth, kind == BUILDINGS_BASE_ID_TRAINING);
  // During an upgrade the speed-up takes the place of upgrading and moving. The return matters, as
  // CheckButtonOnIdle would set the same three buttons again by its own rules.
  if (status == BUILDINGS_POSITION_STATUS_LEVEL_UPING) {
    _speed_sort = BuildingSpeedUpSort::build;
    SetShown(node.btn_upgrade, false);
    SetShown(node.btn_speedup, true);
    SetShown(node.btn_move, false);
    return;
  }
  CheckButtonOnIdle(top_level);
}

// Sets the move, upgrade and speed-up buttons of a building that is not being upgraded. Each is
// written on every path, because the node keeps what its last building showed.
void CityBuildingHeadInfo::CheckButtonOnIdle(bool is_max_level) {
  const auto& node = *_panel_node;
  const auto& info = *_building_info;
  const int kind = info.buildings_base_id.value_or(0);
  // Moving is offered only at the top level, where the upgrade button is gone, and only for kinds
  // that allow it.
  SetShown(node.btn_move, is_max_level && DB::BuildingsBaseMap[kind]->can_move == 1);
  // Running work swaps upgrading for speeding up, and `_speed_sort` records which of the two
  // houses the speed-up is for.
  if (Working(info.data_lianjin) && (kind == BUILDINGS_BASE_ID_LIANJIN_HOUSE || kind == BUILDINGS_BASE_ID_DAXUE)) {
    _speed_sort = kind == BUILDINGS_BASE_ID_LIANJIN_HOUSE ? BuildingSpeedUpSort::lianjian : BuildingSpeedUpSort::daxue;
    SetShown(node.btn_speedup, true);
    SetShown(node.btn_upgrade, false);
    return;
  }
  SetShown(node.btn_upgrade, !is_max_level);
  SetShown(node.btn_speedup, false);
}

// Selection changes only the attribute part. UpdateHead is left out, so the countdown and the
// stock checks run on undisturbed.
void CityBuildingHeadInfo::SetSelected(bool selected) {
  if (_is_selected == selected) return;
  _is_selected = selected;
  UpdateAttrib();
}

void CityBuildingHeadInfo::OpenFunction() {
  PluginMM::mainCity->ShowFunctionPanel(_building_info->buildings_base_id.value_or(0), _building_info);
}

void CityBuildingHeadInfo::OpenUpgrade() { PluginMM::mainCity->ShowUpgradePanel(_building_info); }

void CityBuildingHeadInfo::OpenSpeedup() { PluginMM::mainCity->ShowSpeedupPanel(_building_info, _speed_sort); }

// The free finish sits in the head part and can be tapped while the building is not selected, when
// `_speed_sort` is still invalid. The sort is therefore fixed to build, the only timer for which
// CountDown shows this button.
void CityBuildingHeadInfo::OpenFreeSpeedup() {
  PluginMM::mainCity->ShowSpeedupPanel(_building_info, BuildingSpeedUpSort::build);
}

void CityBuildingHeadInfo::OpenAddRes() { PluginMM::mainCity->ShowAddResSpeedPanel(_building_info); }

void CityBuildingHeadInfo::OpenMove() { PluginMM::mainCity->ShowBuildMovePanel(_building_info); }

// A closed position answers with a tip naming the stage that opens it; one that can be opened or
// already is open asks the model to open the area. Any other status, a missing one included, does
// nothing.
void CityBuildingHeadInfo::TapLock() {
  const auto& city = PluginMM::mainCity;
  const Ref<entity::BuildingsPosition> row = DB::BuildingsPositionMap.Find(_building_info->position_id);
  const int tollgate_id = row ? row->tollgate_id : 0;
  const int status = _building_info->status.value_or(-100);
  if (status == -1) {
    // A stage that the table lacks is logged by the look-up; the tip goes without its title. A place without a stage
    // (0) has none to name.
    const Ref<entity::TollgateBase> stage = tollgate_id >= 1 ? DB::TollgateBaseMap[tollgate_id] : nullptr;
    const std::string title = stage ? stage->title : "";
    BaseMM::notice->ShowTip(Lang::GetString("mcity_open_tips", title));
  } else if (status == BUILDINGS_POSITION_STATUS_CAN_OPEN || status == BUILDINGS_POSITION_STATUS_HAS_OPEN) {
    city->model->OpenEmptyArea(tollgate_id);
  }
}

void CityBuildingHeadInfo::OnClickGrowthButton() { PluginMM::college->ShowGrowth(_building_info); }

void CityBuildingHeadInfo::OnClickCollectButton() {
  const auto& city = PluginMM::mainCity;
  const auto& info = _building_info;
  const int position = info->position_id;
  // An open plot has no building to collect from, so its bubble opens the list of buildings. This
  // path leaves before the report at the end.
  if (info->status.value_or(-1) == BUILDINGS_POSITION_STATUS_HAS_OPEN) return city->ShowBuilidngListPanel(position);
  const int kind = info->buildings_base_id.value_or(0);
  switch (kind) {
    case BUILDINGS_BASE_ID_EMAIL:
      if (!App::config->OldMcity) PluginMM::mailbox->ShowPanel();
      break;
    case BUILDINGS_BASE_ID_PACKAGE:
      PluginMM::package->ShowPackagePanel();
      // The bubble goes at the tap itself; a later package update brings it back if there is still
      // something new.
      SetShown(_panel_node ? _panel_node->collect : nullptr, false);
      break;
    case BUILDINGS_BASE_ID_HEROIC_STATUE:
    case BUILDINGS_BASE_ID_MARKET:
    case BUILDINGS_BASE_ID_MINE_FIELD:
      if (info->data_res && info->data_res->cd_info)
        city->model->FetchResource(position, kind, info->data_res->cd_info->cd_id);
      break;
    case BUILDINGS_BASE_ID_BUSINESS_BAY:
    case BUILDINGS_BASE_ID_INDUSTRIAL_PORT: city->ShowArenaPanel(info); break;
    case BUILDINGS_BASE_ID_LIANJIN_HOUSE:
    case BUILDINGS_BASE_ID_DAXUE:
      if (!info->data_lianjin) break;
      // Finished research is sent with its item id, whereas made goods are fetched like any other
      // stock, by the id of their timer.
      if (info->data_lianjin->status == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE) {
        PluginMM::alchemy->SendResearch(info, info->data_lianjin->equip_id.value_or(0));
      } else if (info->data_lianjin->cd_info) {
        city->model->FetchResource(position, kind, info->data_lianjin->cd_info->cd_id);
      }
      break;
    case BUILDINGS_BASE_ID_TRAINING: PluginMM::college->ShowTrain(info); break;
    default: Log::LogError("未处理的建筑类型，base_id {0}", kind);
  }
  if (info->buildings_base_id) {
    ReportManager::Instance()->ReportAction("click_building_collect",
                                            Format("postion:{0},base_id:{1}", position, kind));
  }
}

// Head and attribute parts are placed separately. While hidden there is no node, and the position
// is dropped instead of being kept for the next Show.
void CityBuildingHeadInfo::SetHeadPostion(Vector2 position) {
  if (_panel_node && _panel_node->head_obj) _panel_node->head_obj->rectTransform()->SetAnchoredPosition(position);
}

void CityBuildingHeadInfo::SetAttribPostion(Vector2 position) {
  if (_panel_node && _panel_node->attrib_obj) _panel_node->attrib_obj->rectTransform()->SetAnchoredPosition(position);
}

// Turning it on twice keeps the one arrow. Turning it on while no node is held does nothing, so it
// has to be asked for again after a Show.
void CityBuildingHeadInfo::PlayGuideEffect(bool on) {
  if (!on) {
    ParticalInstance::ReleaseAndForget(_guide_effect);
    return;
  }
  if (!_guide_effect && _panel_node && _panel_node->head_obj) {
    _guide_effect = BaseMM::partical->PlayLoopEffect(kGuideArrow, _panel_node->head_obj->transform());
  }
}

Weak<SceneObject> CityBuildingHeadInfo::GetHeadObject() const { return _panel_node ? _panel_node->go : nullptr; }
Weak<SceneObject> CityBuildingHeadInfo::GetHeadIconObject() const {
  return _panel_node ? _panel_node->collect : nullptr;
}

void CityBuildingHeadInfo::SetHeadPanelIndex(int index) {
  if (!_panel_node)
    return Log::LogError("设置建筑头顶文字出错，当前建筑头顶文字没显示 {0}", _building_info->position_id);
  _panel_node->SetHeadPanelIndex(index);
}

void CityBuildingHeadInfo::SetHeadPanelLastIndex() {
  if (_panel_node) _panel_node->SetHeadPanelLastIndex();
}

// The group is created with the first task, so a head that never waits for anything has none; the
// other task methods accept its absence.
Ref<Task> CityBuildingHeadInfo::StartTask(std::string_view name, Routine routine) {
  if (!_tasks) _tasks = std::make_unique<TaskGroup>();
  return _tasks->AddTask(name, std::move(routine));
}

void CityBuildingHeadInfo::StopTask(std::string_view name) {
  if (_tasks) _tasks->Stop(name);
}

Ref<Task> CityBuildingHeadInfo::GetTask(std::string_view name) {
  return _tasks ? _tasks->GetTask(name, false) : nullptr;
}

void CityBuildingHeadInfo::StopAllTask() {
  if (_tasks) _tasks->Stop();
}

void CityBuildingHeadInfo::StepTasks() {
  if (_tasks) _tasks->Update();
}

// Runs the bar for building, upgrading, alchemy and research. At the end it fills the bar, clears
// the text and stops; the bar itself stays until UpdateHead draws the next status.
Routine CityBuildingHeadInfo::CountDown() {
  const auto node = _panel_node;
  SetShown(node->btn_free, false);
  if (!_cd_info) {
    Log::LogError("没有时间信息");
    co_return;
  }
  // Missing times count as 0, so a record without an end time is finished on the first pass.
  const int start = _cd_info->begin_time.value_or(0);
  const int end = _cd_info->end_time.value_or(0);
  bool free_shown = false;
  // The time is counted in whole seconds: the text is written again only when it changes, into the same string.
  int shown_left = -1;
  std::string time_text;
  // The time moves the bar and shows the free speed-up as well as the text, which Countdown does not.
  while (true) {
    const int64_t now = TimeUtils::GetServerTimeSec();
    if (now >= end) {
      if (node->slider) node->slider->SetValue(1);
      if (node->slider_text) node->slider_text->set_text("");
      SetShown(node->btn_free, false);
      co_return;
    }
    // The first pass writes in any case, as at least one second is left here and `shown_left`
    // begins at -1. With start 100, end 160 and now 115, the bar stands at 15 / 60 = 0.25. An end
    // not after the start gives 0 and avoids dividing by zero.
    if (end - now != std::exchange(shown_left, end - now)) {
      if (node->slider) node->slider->SetValue(end > start ? static_cast<float>(now - start) / (end - start) : 0);
      if (node->slider_text) {
        LangUtils::WriteTimeStr(time_text, end - now);
        node->slider_text->set_text(time_text);
      }
    }
    // The time left only shrinks, so once shown the button needs no further call until the end
    // hides it.
    if (end - now <= MainCityControl::FREE_SPEED_SECOND && _free_ten && !free_shown) {
      SetShown(node->btn_free, true);
      free_shown = true;
    }
    co_yield 0;
  }
}

// The bubble appears when more than a tenth of the maximum is in stock: with a maximum of 200, 20
// is not enough and 21 is. At 200 the background changes to the full one. Without a maximum it is
// never ready, which also guards the dereference two lines on.
Routine CityBuildingHeadInfo::CheckResource(Ref<PackBuildings::BuildingsCdInfo> cd) {
  while (true) {
    const int count = MainCityControl::GetCurrentNumByCdInfo(cd);
    const bool ready = cd->max_value && count > *cd->max_value * 0.1;
    SetShown(_panel_node->collect, ready);
    if (ready) PutSprite(_panel_node->collect, count >= *cd->max_value ? "main_city/bg_gain2" : "main_city/bg_gain1");
    co_yield 1000;
  }
}

// Same tenth as for resources, but the tower's cd_time must have passed as well: with reward_max
// 50, a stock of 6 shows the bubble only after that time, and 50 gives the full background.
Routine CityBuildingHeadInfo::CheckTower(Ref<PackWatchTower::WatchTower> tower) {
  // Watches the stock to collect, and shows no time.
  while (true) {
    const int count = MainCityControl::GetCurrentNumInTower(tower);
    const bool ready = count > tower->reward_max * 0.1 && TimeUtils::GetServerTimeSec() >= tower->cd_time;
    SetShown(_panel_node->collect, ready);
    if (ready) PutSprite(_panel_node->collect, count < tower->reward_max ? "main_city/bg_gain1" : "main_city/bg_gain2");
    co_yield 1000;
  }
}

// Waits for the first finished piece, shows the bubble once and ends. UpdateHead has hidden the
// bubble before starting it, so nothing needs hiding while it waits.
Routine CityBuildingHeadInfo::CheckLainjing(Ref<PackBuildings::BuildingsCdInfo> cd) {
  while (MainCityControl::GetCurrentNumByCdInfo(cd) < 1) co_yield 1000;
  SetShown(_panel_node->collect, true);
  PutSprite(_panel_node->collect, "main_city/bg_gain1");
}

void CityBuildingHeadInfo::OnMailUpdate() {
  if (!IsVisable()) return;
  if (App::config->OldMcity) return SetShown(_panel_node->collect, false);
  // Each head that has been shown listens for mail, whatever its building, so the kind is tested
  // before the bubble is set by the unread mail.
  if (_building_info->buildings_base_id.value_or(0) != BUILDINGS_BASE_ID_EMAIL) return;
  const bool unread = PluginMM::mailbox->HasUnReadMail();
  SetShown(_panel_node->collect, unread);
  if (unread) ShowBubbleIcon("common/icon-586");
}

// Serves both the bag's and the line-up's update event, since either may change the count of new
// items. Heads of other buildings ignore it and keep their own bubble.
void CityBuildingHeadInfo::OnPackageUpdate() {
  if (!IsVisable() || _building_info->buildings_base_id.value_or(0) != BUILDINGS_BASE_ID_PACKAGE) return;
  const bool fresh = PluginMM::package->model->GetChItemNoticeCount(0) >= 1;
  SetShown(_panel_node->collect, fresh);
  if (fresh) ShowBubbleIcon("common/icon-589");
}

void CityBuildingHeadInfo::ShowBubbleIcon(std::string_view sprite) {
  // The node may come from the college, which hides the icon, or from the alchemy house, which shows its item.
  SetShown(_panel_node->equip_icon, false);
  SetShown(_panel_node->collect_icon, true);
  PutSprite(_panel_node->collect_icon, sprite);
  PutSprite(_panel_node->collect, "main_city/bg_gain1");
}

}  // namespace dravik
