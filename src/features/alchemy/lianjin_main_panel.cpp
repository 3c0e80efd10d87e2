#include "features/alchemy/lianjin_main_panel.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/lianjin_order_panel.h"
#include "features/bag/package_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "features/role/character_control.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "util/time/time_utils.h"

namespace dravik {

using enum AlchemyScrollStatus;
using namespace LianJinHouseDefs;

namespace {

// A hold is timed on the device's own clock: the server's, set again by its answers, can step back or forward under a
// finger.
int64_t HoldClockMs() { return static_cast<int64_t>(HostClock::RealTime() * 1000.0); }

constexpr std::string_view kTimeSetDown = "TimeSetDown";
constexpr std::string_view kClickTask = "_UpdateClickNum";
constexpr std::string_view kHoldTask = "HoldButton";
constexpr std::array<std::string_view, 6> kButtons = {"text",     "btn_research", "btn_create",
                                                      "btn_skip", "btn_done",     "btn_collect"};

const entity::Character& MainPurse() { return *PluginMM::character->model->Character; }

std::string CollectTask(const entity::BuildingsLianJinHouse& data) {
  return Format("TimeCollected_{0}", data.equip_id);
}

/// Hides every action of the row, and makes each one that a state shows interactable again.
void HideButtons(const Weak<SceneObject>& item) {
  for (const std::string_view name : kButtons) {
    mygui_ext::SetActiveAndInteractable(item, Format("btnlist/{0}", name), false, true);
  }
}

void ShowButton(const Weak<SceneObject>& item, std::string_view name, bool interactable = true) {
  mygui_ext::SetActiveAndInteractable(item, Format("btnlist/{0}", name), true, interactable);
}

/// Which of "state1" (the recipe), "state2" (a finished work) and "state3" (the work in progress) the row shows.
void ShowState(const Weak<SceneObject>& item, int state) {
  for (int i = 1; i <= 3; ++i) mygui_ext::SetActive(item, Format("state{0}", i), i == state);
}

/// Store full: taking `units` off would give back more than the store holds.
bool StoreFull(int64_t held, int64_t cost, int64_t units, int64_t max_value) { return held - cost * units > max_value; }

}  // namespace

LianjinMainPanel::LianjinMainPanel(LianjinSettings settings, Ref<PackBuildings::BuildingsPositionDetail> alchemy_info)
    : MyPanel2({.tree = settings.tree, .mode = ShowMode::Modal}),
      alchemy_info(std::move(alchemy_info)),
      _lianjin(std::move(settings)),
      _model(PluginMM::alchemy->model) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(_lianjin.money_mask);
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &LianjinMainPanel::HandleAlchemyUpdate);
  RefreshOn(_model->OnRecvUpdate);
  ClickOn("btn_done", &LianjinMainPanel::FinishResearch);
  ClickOn("btn_skip", &LianjinMainPanel::SpeedUp);
  ClickOn("btn_collect", &LianjinMainPanel::Collect);
  ClickOn("btn_add", &LianjinMainPanel::TapAdd);
  ClickOn("btn_reduce", &LianjinMainPanel::TapReduce);
}

int32_t LianjinMainPanel::CalculateNumber(int64_t timems) {
  const float t = static_cast<float>(timems);
  const float count = timems <= 2000 ? 1.0F + 10.0F * t / 1000.0F : 11.0F + 30.0F * (t - 2000.0F) / 1000.0F;
  return TruncToInt(count);
}

// A timer without a step length, or not yet settled, has no count left.
Optional<int32_t> LianjinMainPanel::UnitsLeft(const PackBuildings::BuildingsCdInfo& cd_info, int32_t now) {
  if (!cd_info.updated || cd_info.cd.value_or(0) <= 0 || !cd_info.max_value) return {};
  const int64_t periods = (int64_t{now} - *cd_info.updated) / *cd_info.cd;
  const int64_t made = int64_t{TruncToInt(cd_info.unit.value_or(0))} * periods;
  const int64_t total = std::min<int64_t>(
      int64_t{cd_info.has_get_num.value_or(0)} + cd_info.collected.value_or(0) + made, *cd_info.max_value);
  return static_cast<int32_t>(*cd_info.max_value - total);
}

Optional<int32_t> LianjinMainPanel::UnitsLeft() const {
  const auto& work = alchemy_info ? alchemy_info->data_lianjin : nullptr;
  if (!work || !work->cd_info) return {};
  return UnitsLeft(*work->cd_info, TimeUtils::GetServerTimeSec());
}

int32_t LianjinMainPanel::JobEnd() const {
  const auto& work = alchemy_info ? alchemy_info->data_lianjin : nullptr;
  return work && work->cd_info ? work->cd_info->end_time.value_or(0) : 0;
}

void LianjinMainPanel::OnShow() {
  holdstarttime = 0;
  ishold = false;
  _model->SendC2M_LIAN_JIN_HOUSE_MAIN();
}

// Only the shown building's record is taken: the town publishes every building's.
void LianjinMainPanel::HandleAlchemyUpdate(Ref<PackBuildings::BuildingsPositionDetail> data) {
  if (!data->data_lianjin || !alchemy_info || data->position_id != alchemy_info->position_id) return;
  alchemy_info = data;
  click_end_time = 0;
  click_now_num = 0;
  UpdateUI();
}

void LianjinMainPanel::UpdateUI() {
  StopTask(kTimeSetDown);
  _job_shown = {};
  _rows = Rows();
  DrawRowsInPlace(*go_list.get(), _rows, {this, &LianjinMainPanel::UpdateItem});
}

void LianjinMainPanel::UpdateItem(Weak<SceneObject> item, Ref<Row> data) { DrawItem(item, data); }

void LianjinMainPanel::DrawHead(const Weak<SceneObject>& item, int32_t equip_id,
                                const Ref<entity::EquipBase>& product) {
  mygui_ext::SetRawImage(item, "builiding_info/icon", AtlasNameUtils::GetEquipIcon(equip_id));
  mygui_ext::SetText(item, "builiding_info/title", product ? product->title : std::string());
  mygui_ext::SetTextAndActive(item, "builiding_info/number", ToText(PluginMM::package->model->GetItemNum(equip_id)));
  mygui_ext::SetActive(item, "builiding_info/number", true);
}

AlchemyScrollStatus LianjinMainPanel::DrawItem(const Weak<SceneObject>& item, const Ref<Row>& data) {
  StopTask(CollectTask(*data));
  item->name = Format("item_{0}", data->equip_id);
  const AlchemyScrollStatus state = PluginMM::alchemy->CheckStatus(alchemy_info, data);
  mygui_ext::SetData(item, data);
  // A product that the tables lack (its look-up logs it) leaves its picture, name and description empty, and the row
  // its state and actions.
  const Ref<entity::EquipBase>& product = DB::EquipBaseDic[data->equip_id];

  mygui_ext::SetText(item, "sn/number", data->order_by);
  DrawHead(item, data->equip_id, product);
  mygui_ext::SetActive(item, "black_color", false);
  HideButtons(item);
  const auto recipe_view = [&] {
    ShowState(item, 1);
    mygui_ext::SetText(item, _lianjin.intro, product ? product->intro : std::string());
  };
  const auto state3 = [&](bool job) {
    ShowState(item, 3);
    for (const std::string_view name : {"btn_add", "btn_reduce", "tip"}) {
      mygui_ext::SetActive(item, Format("state3/{0}", name), job);
    }
    StartTask(kTimeSetDown, TimeSetDown(mygui_ext::FindChild(item, "state3/time")));
    ShowButton(item, "btn_skip");
  };
  const auto finished = [&](const std::string& key, std::string_view button) {
    ShowState(item, 2);
    mygui_ext::SetText(item, "state2", Lang::GetString(key));
    ShowButton(item, button);
  };
  switch (state) {
    case ALCHEMY_STATUS_LOCK:
      recipe_view();
      mygui_ext::SetTextAndActive(item, "btnlist/text", Lang::GetString("alchemy_lock_level", data->buildings_level));
      mygui_ext::SetActive(item, "black_color", true);
      mygui_ext::SetActive(item, "builiding_info/number", false);
      break;
    case ALCHEMY_STATUS_UNLOCK:
      recipe_view();
      ShowButton(item, "btn_research");
      break;
    case ALCHEMY_STATUS_RESEARCHING:
      mygui_ext::SetText(item, "state3/title", Lang::GetString("alchemy_researching"));
      state3(false);
      break;
    case ALCHEMY_STATUS_RESEARCH_DONE: finished("alchemy_research_done", "btn_done"); break;
    case ALCHEMY_STATUS_BEFORE_CREATE:
      recipe_view();
      ShowButton(item, "btn_create");
      break;
    case ALCHEMY_STATUS_CREATING:
      state3(true);
      mygui_ext::SetText(item, "state3/tip/value", AlchemyControl::CalculateMaxCreateNumber(data));
      StartTask(CollectTask(*data), TimeCollect(mygui_ext::FindChild(item, "state3/title")));
      break;
    case ALCHEMY_STATUS_CREATE_DONE: finished(_lianjin.create_done, "btn_collect"); break;
    case ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE: {
      recipe_view();
      const auto scroll = _model->FindScroll(data->equip_id);
      const bool researched =
          scroll && *scroll->status != JUANZHOU_STATUS_UNLOCK && *scroll->status != JUANZHOU_STATUS_HAS_LOCK;
      ShowButton(item, researched ? "btn_create" : "btn_research", false);
      mygui_ext::SetActive(item, "black_color", true);
      break;
    }
  }
  return state;
}

Ref<LianjinMainPanel::Row> LianjinMainPanel::TappedRow() const { return alchemy_info ? SenderData<Row>() : nullptr; }

void LianjinMainPanel::FinishResearch() {
  if (const Ref<Row> data = TappedRow()) {
    _model->SendC2M_LIAN_JIN_HOUSE_YANJIU_DONE(alchemy_info->position_id, alchemy_info->buildings_base_id.value_or(0),
                                               data->equip_id);
  }
}

void LianjinMainPanel::SpeedUp() {
  if (TappedRow()) PluginMM::mainCity->ShowSpeedupPanel(alchemy_info, _lianjin.speed_sort);
}

void LianjinMainPanel::Collect() {
  if (!TappedRow()) return;
  const auto& work = alchemy_info->data_lianjin;
  if (work && work->cd_info) {
    PluginMM::mainCity->model->FetchResource(alchemy_info->position_id, alchemy_info->buildings_base_id.value_or(0),
                                             work->cd_info->cd_id);
  }
}

void LianjinMainPanel::TapAdd() {
  const Ref<Row> data = SenderData<Row>();
  if (!data) return;
  OnAddTapped();
  if (alchemy_info) ClickAdd(data);
}

void LianjinMainPanel::TapReduce() {
  if (const Ref<Row> data = TappedRow()) ClickReduce(data);
}

bool LianjinMainPanel::IgnoresClick() const {
  return ishold || HoldClockMs() - holdendtime < _lianjin.ignore_after_hold_ms;
}

int32_t LianjinMainPanel::ShortMaterial(const Row& data, int32_t count) {
  for (const auto& [id, each] : AlchemyControl::Materials(data)) {
    if (PluginMM::package->model->GetItemNum(id) < int64_t{each} * count) return id;
  }
  return 0;
}

// The price is what `count` units lack, each resource rounded up on its own.
bool LianjinMainPanel::OfferGoldFor(const Ref<Row>& data, int32_t count) {
  const entity::Character& purse = MainPurse();
  const int64_t silver_need = int64_t{data->zhizao_cost_silver} * count;
  const int64_t iron_need = int64_t{data->zhizao_cost_iron} * count;
  const auto offer = AlchemyGoldOffer::For(data->zhizao_cost_silver != 0 ? silver_need - purse.silver : 0,
                                           data->zhizao_cost_iron != 0 ? iron_need - purse.iron : 0);
  if (offer.kind == 0) return false;
  // The yes orders one unit more than the clicks not yet sent. A request of the one unit alone would lose those
  // clicks: the request clears the count, so the collecting routine would have nothing left to send.
  const int32_t equip_id = data->equip_id;
  AlchemyControl::AskGold(offer, "", {this, [this, equip_id] { UpdateDataToServer(equip_id, click_now_num + 1); }});
  return true;
}

void LianjinMainPanel::ClickAdd(const Ref<Row>& data) {
  if (IgnoresClick()) return;
  const int32_t count = click_now_num + 1;
  if (_lianjin.materials_first) {
    if (const int32_t id = ShortMaterial(*data, count)) return ShowMaterialShort(data, count, id);
  }
  if (OfferGoldFor(data, count)) return;
  if (const int32_t id = ShortMaterial(*data, count)) return ShowMaterialShort(data, count, id);
  CollectClick(data, 1);
}

std::string LianjinMainPanel::ResFullText(bool iron_full) const {
  return Lang::GetString(_lianjin.decrease_resfull, Lang::GetString(iron_full ? "alchemy_iron" : "alchemy_silver"));
}

// The yes takes one unit more off than the clicks not yet sent. A request of the one unit alone would lose those
// clicks: the request clears the count, so the collecting routine would have nothing left to send.
void LianjinMainPanel::AskReduce(const Ref<Row>& data, const std::string& text) {
  const int32_t equip_id = data->equip_id;
  CommonMessagePanel::ShowYesNo("", text,
                                {this, [this, equip_id] { UpdateDataToServer(equip_id, click_now_num - 1); }});
}

void LianjinMainPanel::ClickReduce(const Ref<Row>& data) {
  if (IgnoresClick()) return;
  const entity::Character& purse = MainPurse();
  const bool iron_full = StoreFull(purse.iron, data->zhizao_cost_iron, click_now_num, purse.max_iron);
  const bool silver_full = StoreFull(purse.silver, data->zhizao_cost_silver, click_now_num, purse.max_silver);
  if (iron_full || silver_full) return AskReduce(data, ResFullText(iron_full));
  const auto left = UnitsLeft();
  if (left && *left + click_now_num == 1) return AskReduce(data, Lang::GetString(_lianjin.decrease_zero));
  CollectClick(data, -1);
}

void LianjinMainPanel::StopRowTasks(const Row& data) {
  StopTask(CollectTask(data));
  StopTask(kTimeSetDown);
}

void LianjinMainPanel::CollectClick(const Ref<Row>& data, int32_t step) {
  click_end_time = TimeUtils::GetServerTimeSec() + 1;
  click_now_num += step;
  StopRowTasks(*data);
  if (!IsTaskRuning(kClickTask)) StartTask(kClickTask, _UpdateClickNum(data));
}

Weak<SceneObject> LianjinMainPanel::ItemOf(const Ref<Row>& data) const {
  if (!go_list) return nullptr;
  // The item of the job shown last, without a walk through the list each frame.
  if (_job_shown.item) {
    const auto shown = mygui_ext::FindData<Row>(_job_shown.item);
    if (shown && shown->id == data->id) return _job_shown.item;
  }
  const int count = go_list->ItemCount();
  for (int i = 0; i < count; ++i) {
    const Weak<SceneObject> item = go_list->GetItem(i);
    const auto shown = mygui_ext::FindData<Row>(item);
    if (shown && shown->id == data->id) return item;
  }
  return nullptr;
}

void LianjinMainPanel::ShowJob(const Weak<SceneObject>& item, int32_t shown, int64_t seconds_left, int32_t affordable) {
  if (!item) return;
  if (_job_shown.item != item) _job_shown = {.item = item};
  if (_job_shown.shown != shown) {
    _job_shown.shown = shown;
    mygui_ext::SetText(item, "state3/title", Lang::GetString(_lianjin.creating_num, shown));
  }
  if (_job_shown.seconds_left != seconds_left) {
    _job_shown.seconds_left = seconds_left;
    mygui_ext::SetText(item, "state3/time", LangUtils::GetTimeStr(seconds_left));
  }
  if (_job_shown.affordable != affordable) {
    _job_shown.affordable = affordable;
    mygui_ext::SetText(item, "state3/tip/value", affordable);
  }
}

Routine LianjinMainPanel::_UpdateClickNum(Ref<Row> data) {
  const int32_t equip_id = data->equip_id;
  Task::SetLeave({this, [this, equip_id] {
    if (click_now_num != 0) UpdateDataToServer(equip_id, click_now_num);
  }});
  const auto materials = AlchemyControl::Materials(*data);
  // Each frame redraws the work that the taps change, until the taps' pause ends and they are sent.
  while (true) {
    const int64_t now = TimeUtils::GetServerTimeSec();
    if (click_end_time < now) {
      UpdateDataToServer(equip_id, click_now_num);
      co_return;
    }
    const int32_t most = AlchemyControl::CalculateMaxCreateNumber(*data, materials);
    ShowJob(ItemOf(data), UnitsLeft().value_or(0) + click_now_num,
            int64_t{JobEnd()} + int64_t{click_now_num} * data->zhizao_need_cd - now, std::max(0, most - click_now_num));
    co_yield 0;
  }
}

void LianjinMainPanel::OnHold(const std::string& id, bool is_start) {
  const auto data = SenderData<Row>();
  if (!data) return;
  StopRowTasks(*data);
  StopTask(kClickTask);
  if (id != "btn_add" && id != "btn_reduce") return;
  if (is_start) {
    ishold = true;
    holdstarttime = HoldClockMs();
    StartTask(kHoldTask, _HoldButton(data, id == "btn_add"));
  } else {
    holdstarttime = 0;
    ishold = false;
    holdendtime = HoldClockMs();
  }
}

Routine LianjinMainPanel::_HoldButton(Ref<Row> data, bool isadd) {
  const auto materials = AlchemyControl::Materials(*data);
  bool material_short = false;
  bool iron_full = false;
  bool silver_full = false;
  bool to_zero = false;
  int32_t change = 0;
  // Each frame of a held button counts the units and redraws the work, until the hold ends.
  while (ishold) {
    const int64_t now = TimeUtils::GetServerTimeSec();
    const int32_t count = CalculateNumber(HoldClockMs() - holdstarttime);
    const int32_t left = UnitsLeft().value_or(0);
    const int32_t most = AlchemyControl::CalculateMaxCreateNumber(*data, materials);
    int32_t shown = 0;
    if (isadd) {
      // A frame may pass more than one unit beyond what can be paid: the count stops at the first unpaid one.
      change = count;
      if (most < count) {
        material_short = true;
        change = std::min(count, most + 1);
      }
      shown = left + change - (material_short ? 1 : 0);
    } else {
      if (count < left - 1) {
        change = -count;
      } else {
        // Down to the last unit, and never past none.
        change = std::min(0, 1 - left);
        to_zero = true;
      }
      shown = left + change;
      const entity::Character& purse = MainPurse();
      iron_full = StoreFull(purse.iron, data->zhizao_cost_iron, change, purse.max_iron);
      silver_full = StoreFull(purse.silver, data->zhizao_cost_silver, change, purse.max_silver);
      if (shown == 1) to_zero = true;
    }
    ShowJob(ItemOf(data), shown, int64_t{JobEnd()} + int64_t{change} * data->zhizao_need_cd - now,
            std::max(0, most - change));
    if (material_short || iron_full || silver_full || to_zero) break;
    co_yield 0;
  }
  ishold = false;
  const int32_t equip_id = data->equip_id;
  if (iron_full || silver_full) {
    // One unit less is taken off than the store cannot hold; with none or one taken off, nothing is sent.
    if (change < -1) UpdateDataToServer(equip_id, change + 1);
    else UpdateUI();
    AskReduce(data, ResFullText(iron_full));
  } else if (to_zero) {
    if (change != 0) UpdateDataToServer(equip_id, change);
    else UpdateUI();
    AskReduce(data, Lang::GetString(_lianjin.decrease_zero));
  } else if (material_short) {
    if (change > 1) UpdateDataToServer(equip_id, change - 1);
    else UpdateUI();
    // Priced by what the held units lack, not by one unit's cost less what is held: that is nothing whenever the silver
    // pays for one unit, an offer of no gold for a unit that cannot be paid.
    if (!OfferGoldFor(data, change)) ShowMaterialShort(data, change, ShortMaterial(*data, change));
  } else if (change != 0) {
    UpdateDataToServer(equip_id, change);
  }
  co_yield 0;
}

// A new record of the work redraws the rows, which starts this again for its end.
Routine LianjinMainPanel::TimeSetDown(Weak<SceneObject> go) {
  co_yield Task::Call(Countdown::Run(go, JobEnd()));
  mygui_ext::SetText(go, "");
}

Routine LianjinMainPanel::TimeCollect(Weak<SceneObject> go) {
  Optional<int32_t> shown;
  bool first = true;
  // Counts the units made, not a time.
  while (true) {
    const auto& work = alchemy_info->data_lianjin;
    if (!work || !work->cd_info) {
      co_yield 0;
      co_return;
    }
    const auto left = UnitsLeft(*work->cd_info, TimeUtils::GetServerTimeSec());
    if (first || left != shown) {
      first = false;
      shown = left;
      mygui_ext::SetText(go, Lang::GetString(_lianjin.creating_num, left ? ToText(*left) : std::string()));
    }
    // Done once every unit is made: no count left, or neither a count nor a total.
    const auto& timer = *work->cd_info;
    const bool has_total = timer.updated && timer.cd.value_or(0) > 0;
    const bool done = left ? *left == 0 : !timer.max_value && !has_total;
    co_yield 0;
    if (done) co_return;
  }
}

void LianjinMainPanel::UpdateDataToServer(int32_t equip_id, int32_t num) {
  if (num == 0) return;
  _model->SendC2M_LIAN_JIN_HOUSE_ZHIZAO(alchemy_info->position_id, alchemy_info->buildings_base_id.value_or(0),
                                        equip_id, num);
  click_now_num = 0;
}

}  // namespace dravik
