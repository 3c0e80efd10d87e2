/*
 * Runs the individual steps of the player guides: one kind points at controls of an open panel,
 * another leads to a building position in the town, and two small kinds do next to nothing. A
 * pointer step is filled with click descriptions by the Register forms; its check then looks for a
 * panel that is ready, and its run looks the panel up again and walks the descriptions in the
 * order they were added. For each one PointAt finds the target, Point shows the arrow and
 * AfterPointer settles the outcome. The press handler only sets hasclick, which AfterPointer and
 * OnLeave read later. The town step picks one of three routines by location_type and polls the
 * town's data until the position reaches the wanted state. Both kinds put their cleanup in a leave
 * handler set during the run.
 */
#include "features/guide/guide_steps.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "data/defs/city_defs.h"
#include "data/entity/scene.h"
#include "features/guide/guide_group.h"
#include "features/guide/guide_helper.h"
#include "features/guide/guide_id.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/hero/card/hero_up_panel.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/task/task_guide_control.h"
#include "ui/widgets/list/list.h"

namespace dravik::task_guide {

namespace {

constexpr int32_t kSceneTown = 1;
constexpr int32_t kSceneMapWithoutTown = 5;
constexpr int32_t kTownPollMs = 200;
constexpr int32_t kDialogPlaceRetryMs = 100;
constexpr int32_t kDialogHideMs = 400;
/// The dialog of a town step: the first one, above the main screen.
constexpr int32_t kFirstDialog = 1;

/// The state of a town position, when the town has a building object there with its information's state.
Optional<int32_t> PositionState(const Weak<CityBuilding>& building) {
  // No object and no information both give an empty result, which is different from state 0.
  // Callers choose the meaning: value_or(0) treats it as the lowest state, while a direct
  // comparison with a state simply fails.
  if (!building || !building->GetBuildingInfo()) return std::nullopt;
  return building->GetBuildingInfo()->status;
}

Weak<CityBuilding> BuildingAt(int32_t position) { return PluginMM::mainCity->GetCityBuilding(position); }

/// The last item of the list whose data is that very value: an object by identity.
Weak<SceneObject> LastItemBoundTo(List& list, const Value& data) {
  // Searching from the end decides between duplicates: if items 1 and 4 carry the same data, item
  // 4 is returned. An index without an object is skipped, and no match gives null.
  for (int i = list.ItemCount() - 1; i >= 0; --i) {
    const Weak<SceneObject> item = list.GetItem(i);
    if (item && mygui_ext::GetData(item) == data) return item;
  }
  return nullptr;
}

}  // namespace

// With town_only set, only sort 1 fits; without it, sorts 1 and 5 do. A fitting scene that is
// still loading is refused too, so a step cannot start before its objects exist.
bool IsGuideScene(bool town_only) {
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  if (!scene) return false;
  const bool sort_fits =
      scene->scene_sort_id == kSceneTown || (!town_only && scene->scene_sort_id == kSceneMapWithoutTown);
  return sort_fits && PluginMM::scene->IsSceneLoaded();
}

// The pointer step.

ArrowClickGuide::ArrowClickGuide()
    : ignorelist({"adventure_panel", "mainui_panel", "unopen_headinfo_panel", "tollgate_map_panel_v1", "zhenrong",
                  "building_head_panel", "hero_select_panel", "hero_skill_up", "arena_enter_panel"}) {}

// All the public forms end here, so the order of calls is the order in which the controls are
// pointed at. The constructor takes its arguments by position, and the empty string between the
// dialog and the resource is a field that no form fills.
void ArrowClickGuide::Register(std::string comp_id, GuideShowType showtype, std::string dialog_id, std::string res_id,
                               int32_t dialog_dir, Action<std::string> callback, Callback<Value()> func,
                               std::string comp_add, bool updatevisible) {
  _register_list.push_back(New<RegisterClickInfo>(
      std::move(comp_id), GuideArrowType::Middle, showtype, std::move(dialog_id), std::string(), std::move(res_id),
      dialog_dir, std::move(callback), std::move(func), std::move(comp_add), updatevisible));
}

void ArrowClickGuide::RegisterClickA(std::string comp_id) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_A, {}, {}, 0, nullptr, nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickA(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                     PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_A, std::move(dialogid), std::move(res_id), dialog_dir, callback,
           nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickB(std::string comp_id) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, {}, {}, 0, nullptr, nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                     bool updatevisible) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, std::move(dialogid), std::move(res_id), dialog_dir, nullptr,
           nullptr, {}, updatevisible);
}
// For this show type the data function must return text, which PointAt appends to comp_id as a
// further path segment.
void ArrowClickGuide::RegisterClickB(std::string comp_id, DataFunc func, std::string comp_add) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, {}, {}, 0, nullptr, func, std::move(comp_add), false);
}
void ArrowClickGuide::RegisterClickB(std::string comp_id, DataFunc func, std::string comp_add, std::string dialogid,
                                     std::string res_id) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, std::move(dialogid), std::move(res_id), 0, nullptr, func,
           std::move(comp_add), false);
}
void ArrowClickGuide::RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                     DataFunc func) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, std::move(dialogid), std::move(res_id), dialog_dir, nullptr,
           func, {}, false);
}
void ArrowClickGuide::RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                     PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_B, std::move(dialogid), std::move(res_id), dialog_dir, callback,
           nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickC(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                     PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_C, std::move(dialogid), std::move(res_id), dialog_dir, callback,
           nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickC(std::string comp_id, PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_C, {}, {}, 0, callback, nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickD(std::string comp_id, std::string dialogid, std::string res_id,
                                     int32_t dialog_dir) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_D, std::move(dialogid), std::move(res_id), dialog_dir, nullptr,
           nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickE(std::string comp_id) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_E, {}, {}, 0, nullptr, nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickE(std::string comp_id, std::string dialogid, std::string res_id,
                                     int32_t dialog_dir) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_E, std::move(dialogid), std::move(res_id), dialog_dir, nullptr,
           nullptr, {}, false);
}
void ArrowClickGuide::RegisterClickE(std::string comp_id, PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_E, {}, {}, 0, callback, nullptr, {}, false);
}
// Despite the B in its name this records show type F, the value that sends PointAt into its list
// branch. There the data function may return any value, not only text.
void ArrowClickGuide::RegisterItemB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                    DataFunc func, std::string comp_add, PressAction callback) {
  Register(std::move(comp_id), GuideShowType::SHOWTYPE_F, std::move(dialogid), std::move(res_id), dialog_dir, callback,
           func, std::move(comp_add), false);
}
// Forwards unchanged, so both item forms behave the same and also record show type F.
void ArrowClickGuide::RegisterItemE(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                                    DataFunc func, std::string comp_add, PressAction callback) {
  RegisterItemB(std::move(comp_id), std::move(dialogid), std::move(res_id), dialog_dir, func, std::move(comp_add),
                callback);
}

Ref<MyPanel2> ArrowClickGuide::FindGuidePanel() const { return UIManager::FindPanel(panel_id); }

// The panel must not be null, since it is dereferenced when logic_id is set; both callers test it
// first.
Ref<UILogic> ArrowClickGuide::FindGuideLogic(const Ref<MyPanel2>& panel) const {
  if (logic_id.empty()) return panel;
  return panel->FindLogic(logic_id);
}

// Each test may rely on the ones before it: the panel is found before its sub-view, and the
// sub-view before the required child. Nothing is stored, so OnRun has to look the panel and the
// sub-view up again.
bool ArrowClickGuide::OnCheck() {
  const Ref<MyPanel2> panel = FindGuidePanel();
  if (!panel) return false;
  const Ref<UILogic> logic = FindGuideLogic(panel);
  if (!logic || !logic->Visible()) {
    // The text is built only when errors are recorded, which spares the string work on ordinary
    // failed checks.
    if (RecordsCheckErrors()) {
      SetCheckError("OnCheck, no logic, logic:{0}, pv:{1}, plv:{2}", logic ? logic->ToString() : "null",
                    panel->Visible(), panel->LocalVisible());
    }
    return false;
  }
  // ignorescene lifts only the limit on the kind of scene. The test after it still demands a
  // loaded scene, whichever kind it is.
  if (!ignorescene && !IsGuideScene(false)) return false;
  if (!PluginMM::scene->IsSceneLoaded()) return false;
  // The panel passes in one of three ways: its resource name is on the ignore list, it is the
  // active top panel, or the top one is the guide's own arrow panel. Without the last, an arrow
  // already on show would make the panel beneath it fail.
  if (!ignorelist.Contains(panel->res_name()) && !UIManager::IsTopActive(panel) &&
      !As<GuideArrowPanel>(UIManager::FindTopOnlyActive())) {
    return false;
  }
  if (!PluginMM::task_guide->CheckFirstShowPanel()) return false;
  if (!require_comp_id.empty() && !logic->FindChild(require_comp_id, true, false)) {
    SetCheckError("OnCheck, require_comp_id:{0}", require_comp_id);
    return false;
  }
  return true;
}

// A building_base_id of 1 or more takes precedence over area_id. If that building does not exist,
// the camera stays where it is, even when area_id holds a usable position.
void ArrowClickGuide::ShowTownPosition() {
  MainCityControl& town = *PluginMM::mainCity;
  if (building_base_id >= 1) {
    const Weak<CityBuilding> building = town.GetCityBuildingByBaseId(building_base_id);
    if (!building) return;
    // The position found is written back to the step, so it replaces the declared area_id from
    // here on.
    area_id = building->PostionID();
  } else if (area_id <= 0) {
    return;
  }
  if (needselect) {
    // Touched again, the selected building would send the camera to where it stands, whose arrival asks the guides
    // to choose again: a guide that is stopped at every choice would start over without end.
    if (town.GetCurrentSelectBuildingBaseID() != area_id) town.SelectBuilding(area_id, true);
  } else {
    town.CameraMoveTo(area_id);
  }
}

// The two early error exits come before the leave handler is set, so a run that never found its
// view does not go through OnLeave. The panel and sub-view are kept in members because PointAt and
// Point use them for the whole run.
Routine ArrowClickGuide::OnRun() {
  _panel = FindGuidePanel();
  if (!_panel) {
    const std::string error = "找不到界面, panel_id:" + panel_id;
    Log::LogError("{0}", error);
    co_yield Task::Call(OnError(error, false));
    co_return;
  }
  _logic = FindGuideLogic(_panel);
  if (!_logic || !_logic->Visible()) {
    const std::string error = "找不到界面, logic_id:" + logic_id;
    Log::LogError("{0}", error);
    co_yield Task::Call(OnError(error, false));
    co_return;
  }
  ShowTownPosition();
  Trace(std::string_view("OnRun"));
  Task::SetLeave({this, &ArrowClickGuide::OnLeave});
  // Both flags are cleared on each run, since a value left from an earlier one would end this run
  // after its first description.
  _end_quietly = _stop_pointing = false;
  for (const Ref<RegisterClickInfo>& info : _register_list) {
    // The two flags end the loop differently. Take three descriptions where the second fails: if
    // its data function names nothing, the routine ends at once and the town selection below is
    // untouched; if its control is missing, the third is skipped but the selection steps still
    // run.
    co_yield Task::Call(PointAt(info));
    if (_end_quietly) co_return;
    if (_stop_pointing) break;
  }
  // Clearing must come before selecting, or the building chosen for next_area_id would lose its
  // selection again.
  if (cancel_select) PluginMM::mainCity->ClearLastSelect();
  if (next_area_id > 0) PluginMM::mainCity->SelectBuilding(next_area_id, true);
  co_yield 0;
}

// The target is found in one of four ways, tried in this order: a list item for show type F, a
// path with '#', a path completed by the data function, and a plain path. Only the last three
// treat a missing target as an error.
Routine ArrowClickGuide::PointAt(Ref<RegisterClickInfo> info) {
  Weak<SceneObject> target;
  if (info->showtype == GuideShowType::SHOWTYPE_F) {
    co_yield 0;
    const Weak<List> list = _logic->FindChild<List>(info->comp_id, false, false);
    if (list) {
      const Value data = info->getdatafunc();
      if (data.IsNone()) {
        // No data means there is nothing to point at now, so the whole step ends without an error.
        // A missing list or item is milder: it only skips the arrow and goes on to AfterPointer.
        _end_quietly = true;
        co_return;
      }
      // Non-empty text is taken as a path below the list. Any other value, including empty text,
      // is compared with the data bound to the items.
      target = data.IsText() && !data.Text().empty()
                   ? mygui_ext::FindChild(list->sceneObject(), data.Text(), false, false)
                   : LastItemBoundTo(*list, data);
      // comp_add narrows the target to a child of the item. When that child is missing the target
      // becomes null, and no arrow is shown.
      if (target && !info->comp_add.empty()) target = mygui_ext::FindChild(target, info->comp_add, false, false);
    }
    if (target) co_yield Task::Call(Point(info, target));
    AfterPointer(*info);
    co_return;
  }
  if (const size_t hash = info->comp_id.find('#'); hash != std::string::npos) {
    // "list/#/path" and "list#path" both name the path inside the list's first item.
    std::string container_path = info->comp_id.substr(0, hash);
    // For "list/#/path" the cut gives "list/" and "/path", and trimming one slash from each leaves
    // "list" and "path". "list#path" needs no trimming and gives the same pair.
    std::string item_path = info->comp_id.substr(hash + 1);
    if (container_path.ends_with('/')) container_path.pop_back();
    if (item_path.starts_with('/')) item_path.erase(0, 1);
    const Weak<SceneObject> container = _logic->FindChild(container_path, false, false);
    if (container && item_path.empty()) {
      // With nothing after the '#', the first item itself is the target. An empty list gives null
      // and so ends in the error below.
      target = container->ChildCount() > 0 ? container->Child(0) : nullptr;
    } else if (container) {
      Weak<SceneObject> item;
      // The hero panel supplies its current item, which need not be the first child of the
      // container. Other panels use the first child.
      if (const Ref<HeroUpPanel> hero_up = As<HeroUpPanel>(_panel); panel_id == "HeroUpPanel" && hero_up) {
        item = hero_up->GetCurItem();
      } else if (container->ChildCount() > 0) {
        item = container->Child(0);
      }
      if (item) target = mygui_ext::FindChild(item, item_path, false, false);
    }
  } else if (info->getdatafunc) {
    const Value data = info->getdatafunc();
    // Here only non-empty text names a target; any other value ends the step quietly, before the
    // missing-target error can be raised.
    if (!data.IsText() || data.Text().empty()) {
      _end_quietly = true;
      co_return;
    }
    // A comp_id of "list" and the text "item_3" give "list/item_3". With an empty comp_id the text
    // is the whole path from the sub-view.
    const std::string path = info->comp_id.empty() ? data.Text() : info->comp_id + "/" + data.Text();
    target = _logic->FindChild(path, false, false);
  } else {
    target = _logic->FindChild(info->comp_id, false, false);
  }
  if (!target) {
    co_yield Task::Call(OnError(Format("guide_id {0} comp_id {1} not exist", ToInt(id), info->comp_id), true));
    _stop_pointing = true;
    co_return;
  }
  const bool copies = info->showtype == GuideShowType::SHOWTYPE_C || info->showtype == GuideShowType::SHOWTYPE_E;
  // Show types C and E get the panel's own click handler when none was registered. It is stored in
  // the shared description, so a later run finds it already set.
  if (!info->callback && copies) info->callback = {_panel, &MyPanel2::Debug_OnClick};
  info->panelid = _panel->res_name();
  co_yield Task::Call(Point(info, target));
  AfterPointer(*info);
}

// Hands the arrow this step's OnClick, the one place in the step where hasclick is set. PointAt
// resumes only when the arrow's routine has ended.
Routine ArrowClickGuide::Point(Ref<RegisterClickInfo> info, Weak<SceneObject> target) {
  co_yield Task::Call(
      GuideHelper::ShowGuideArrow(this, target, info, _panel, height, {this, &ArrowClickGuide::OnClick}));
}

void ArrowClickGuide::AfterPointer(const RegisterClickInfo& info) {
  // This runs after each description, not once per step, so a step with three controls can send up
  // to three times while complete_func stays false.
  if (sendremote && !complete_func()) PluginMM::task_guide->model->SendRsyncGuide(ToInt(id));
  // An arrow that ended without a press marks the step as failed, unless it may repeat or the
  // description is of show type D. Because hasclick is never reset here, a press on the first
  // control also covers the later ones.
  if (!can_repeat && !hasclick && info.showtype != GuideShowType::SHOWTYPE_D) SetComplete_Error(true);
}

// A press reports the whole guide, so that a window which the press opens and which ends the guide leaves it done. A
// press on an earlier step of a group leaves the report to the group's end: reported at once, the guide would count as
// done at the next choice and stop before its later steps.
void ArrowClickGuide::OnLeave() {
  if (hasclick && !ignorecancel && IsLastStep()) SetComplete_Remote();
}

// A step without a parent, or whose parent is not a group or is an empty one, counts as last. In a
// group of three, only the third gets true, compared by address.
bool ArrowClickGuide::IsLastStep() const {
  const auto* steps = parent ? dynamic_cast<const GuideGroup*>(parent.get()) : nullptr;
  return !steps || steps->GetSubGuideBases().empty() || steps->GetSubGuideBases().back().get() == this;
}

// The town step.

bool MainCityClickGuide::OnCheck() { return IsGuideScene(true); }

// The leave handler is set before the choice, so all three routines share the same cleanup. A
// location_type outside 0 to 3 just waits a frame.
Routine MainCityClickGuide::OnRun() {
  Trace(std::string_view("OnRun"));
  Task::SetLeave({this, &MainCityClickGuide::OnLeave});
  switch (location_type) {
    case 0: Log::LogError("building location_type not exist"); co_return;
    case 1: co_yield Task::Call(LeadToBuilding()); co_return;
    case 2: co_yield Task::Call(WaitForPosition()); co_return;
    case 3: co_yield Task::Call(HighlightPosition()); co_return;
    default: co_yield 0;
  }
}

// The building the step leads to, lit directly: the town's own highlight look-ups choose by kind or take the first
// empty plot, which need not be this one.
void MainCityClickGuide::Highlight(bool on) const {
  if (building) building->PlayGuideEffect(on);
}

Routine MainCityClickGuide::LeadToBuilding() {
  MainCityControl& town = *PluginMM::mainCity;
  // The building already stands, so there is nothing to lead the player to and the step ends at
  // once, without camera, highlight or dialog.
  if (const Weak<CityBuilding> built = town.GetCityBuildingByBaseId(building_base_id)) {
    building = built;
    co_return;
  }
  building = BuildingAt(area_id);
  // The declared position is kept unless it is 0 or already past the open state. A position
  // without information counts as 0, so it is kept and waited for below.
  if (area_id == 0 || PositionState(building).value_or(0) > BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN) {
    const Weak<CityBuilding> open = town.GetEmptyAreaId();
    // No free position is left, so the step ends without an error.
    if (!open || !open->GetBuildingInfo()) co_return;
    area_id = open->PostionID();
  }
  town.CameraMoveTo(area_id);
  for (;;) {
    // The object is fetched anew on each round because it may not exist yet or may have been
    // replaced. An empty state never equals the open one, so the wait simply goes on.
    building = BuildingAt(area_id);
    if (PositionState(building) == BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN) break;
    co_yield kTownPollMs;
  }
  if (!hideeffect) Highlight(true);
  if (!langid.empty()) {
    p = GuideTipPanel::ShowPanel(langid, res_id, static_cast<float>(height), kFirstDialog);
    co_yield Task::Call(PlaceDialogOverMainScreen());
  }
  // Waits for the building itself, looked up by its base id, so it may rise on any position. It
  // counts once its state is past open; a missing building reads as 0 and keeps the loop going.
  for (;;) {
    const Weak<CityBuilding> built = town.GetCityBuildingByBaseId(building_base_id);
    if (PositionState(built).value_or(0) > BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN) break;
    co_yield kTownPollMs;
  }
  if (!hideeffect) Highlight(false);
  // Dropped after the highlight is switched off, so that OnLeave has no building left to act on.
  building = nullptr;
  if (p) {
    p->PlayAnimation();
    co_yield kDialogHideMs;
    // Tested again because p is a public member that may have been cleared during the wait.
    if (p) p->PlayHide();
    p = nullptr;
  }
  co_yield 0;
}

// Returns only once the main screen is shown, since its depth is what the dialog is placed
// against: a main screen at depth 10 puts the dialog at 11. LeadToBuilding waits for this before
// it looks for the building.
Routine MainCityClickGuide::PlaceDialogOverMainScreen() {
  for (;;) {
    const Ref<MainUIPanel>& main = PluginMM::mainUI->mainui_panel;
    if (main && main->IsShow()) {
      if (p) p->ChangeDepth(main->depth() + 1);
      co_return;
    }
    co_yield kDialogPlaceRetryMs;
  }
}

// Waits until the state is at least the building one, so a position that has moved further between
// two polls also ends the wait.
Routine MainCityClickGuide::WaitForPosition() {
  for (;;) {
    building = BuildingAt(area_id);
    if (PositionState(building).value_or(0) >= BuildingsDefs::BUILDINGS_POSITION_STATUS_BUILDING) {
      if (!hideeffect) Highlight(true);
      co_return;
    }
    co_yield kTownPollMs;
  }
}

Routine MainCityClickGuide::HighlightPosition() {
  building = BuildingAt(area_id);
  if (!building) co_return;
  // Until the guide is stopped: the position's model may be rebuilt, which drops the highlight.
  for (;;) {
    if (!hideeffect) Highlight(true);
    co_yield kTownPollMs;
  }
}

// Covers an end in the middle of a routine as well as a normal one. After LeadToBuilding has
// finished, both members are already empty and nothing happens.
void MainCityClickGuide::OnLeave() {
  Highlight(false);
  if (p) p->PlayHide();
  p = nullptr;
}

// The kinds that no guide declares.

bool ZhenrongClickGuide::OnCheck() { return IsGuideScene(true); }

Routine ZhenrongClickGuide::OnRun() {
  Trace(std::string_view("OnRun"));
  Task::SetLeave([] {});
  co_yield 0;
}

Routine NopGuide::OnRun() {
  throw UsageError("NopGuide cannot run");
  // Never reached, but its presence makes the function a coroutine, as the Routine return type
  // needs.
  co_return;
}

}  // namespace dravik::task_guide
