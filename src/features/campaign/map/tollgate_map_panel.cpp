/*
 * Joins the campaign map view to the menus, the chapter strip and the model's events. Openings
 * come in through ShowContent, which hands its arguments to the view before asking it to draw. Map
 * events go through HandleMapEvent to a short routine that stores the chapter and difficulty, then
 * shows either the strip or the bottom menu. Reward, difficulty and progress handlers reuse those
 * two stored values, so they act on the chapter last reported by the map. Entrance animations pass
 * through PlayShown, which skips parts that are not on screen.
 */
#include "features/campaign/map/tollgate_map_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/tollgate_control.h"
#include "features/championship/championship_control.h"
#include "features/chat/chat_logic.h"
#include "features/gang/gang_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/shop/shop_control.h"
#include "features/task/daily/daily_task_logic.h"
#include "features/task/task_guide_control.h"
#include "features/task/title/task_control.h"
#include "features/toplist/toplist_control.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

// The strip has the nodes star1 to star5, and flags beyond the fifth are not drawn.
constexpr int kMapStars = 5;
// A scene sort, compared with SceneSort() when the window is shown.
constexpr int kMapHomeWithoutTown = 5;
// The least time between two replays of the entrance, measured on the server clock.
constexpr int64_t kReplayGapMs = 1000;
/// Silver, iron, energy and the course's points.
constexpr int32_t kMoneyMask = 78;

void PlayClick() { BaseMM::sound->PlayUISound("click"); }

/// A bottom button: its click, and the feature's window once the feature is open.
template <int32_t kFeature>
void OpenFeature(void (*open)()) {
  // The click sounds even when the feature is still closed, since the open check comes after it.
  PlayClick();
  if (PluginMM::funopen->IsFuncOpenAndTip(kFeature)) open();
}

// Gives 0 while there is no scene module or no scene, so callers can compare the result without
// null checks of their own.
int SceneSort() {
  const auto& base = PluginMM::scene ? PluginMM::scene->model->SceneBase : nullptr;
  return base ? base->scene_sort_id : 0;
}

/// Switches a layout group off and on, which lays it out again.
void Relayout(const Weak<SceneObject>& node) {
  // A missing node is ignored. Groups on the node itself are switched, not those of its children,
  // which is why the callers name each nested node separately.
  if (!node) return;
  for (const Ref<Component>& component : node->Components()) {
    if (const Ref<LayoutGroup> group = As<LayoutGroup>(component)) {
      group->set_enabled(false);
      group->set_enabled(true);
    }
  }
}

}  // namespace

// Builds the child logics, subscribes to the campaign and feature events and binds the buttons.
// The scene object is not needed for this, so a handler that can run before it exists has to check
// for it, as HandleFuncChange does.
TollgateMapPanel::TollgateMapPanel()
    : MyPanel2({.tree = "tollgate_map_panel_v1", .mode = ShowMode::Modal, .hide_when_leave_scene = false}) {
  _big_map1 = AddChild<TollgateBigMap2>("ViewStack/map1");
  _big_map2 = AddChild<TollgateBigMap2>("ViewStack/map2");
  top_right_info = AddChild<TopRightLogic>("topright");
  // This hears panels begin to hide, whichever they are; CheckMainUI picks out those that matter
  // to the map.
  RefreshOn(MyPanel2::OnStartHideEvent, &TollgateMapPanel::CheckMainUI);
  const Ref<TollgateModel> model = PluginMM::tollgate->model;
  model->EventMapStatus.AddLisenter(this, &TollgateMapPanel::HandleMapEvent);
  model->EventMapMenuShow.AddLisenter(this, &TollgateMapPanel::HandleMapMenuEvent);
  model->EventTollgateRewardGet.AddLisenter(this, &TollgateMapPanel::HandleGetReward);
  model->EventTollgateUpdate.AddLisenter(this, &TollgateMapPanel::HandleProgress);
  PluginMM::funopen->model->OpenChangeEvent.AddLisenter(this, &TollgateMapPanel::HandleFuncChange);
  chat = AddChild<ChatLogic>("bottom_info/chat_info");
  task = AddChild<TaskListLogic>("bottom_info/tasklist");
  dailytask = AddChild<DailyTaskLogic>("topleft/dailytask");
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kMoneyMask);
  ClickOn("btn_leave", &TollgateMapPanel::Leave);
  ClickOn("btn_change", &TollgateMapPanel::Change);
  ClickOn("btn_exchange", &TollgateMapPanel::Exchange);
  ClickOn("gang", [] {
    PlayClick();
    // The task report and the red dot come before the open check, so a tap counts for both even
    // when the gang feature is still closed and no window opens.
    PluginMM::task->model->ClientFinishTask(ID_GANG);
    if (PluginMM::gang->HasGang()) BottomLogic::AddRedFlags(BottomMenuType::Gang, false);
    if (PluginMM::funopen->IsFuncOpenAndTip(ID_GANG)) PluginMM::gang->ShowGangPanel();
  });
  ClickOn("bag", [] {
    PlayClick();
    PluginMM::package->ShowPackagePanel();
  });
  ClickOn("return_home", [] {
    PlayClick();
    PluginMM::mainCity->HideTollgatePanel(false);
  });
  ClickOn("shop", [] {
    // The shop opens on the month card's tab once that feature is open, and on the ordinary shop
    // tab before.
    OpenFeature<ID_SHOP_VOUCHER>(
        [] { PluginMM::shop->showShop(PluginMM::funopen->IsFuncOpen(ID_MONTHCARD) ? "menu_yueka" : "menu_shop"); });
  });
  // This button opens the hero window and asks for ID_HERO, while ShowItems shows or hides it by
  // ID_MAOXIAN. A change to one condition does not carry over to the other.
  ClickOn("friend", [] { OpenFeature<ID_HERO>([] { PluginMM::hero->ShowMain(); }); });
  ClickOn("tiplist", [] { OpenFeature<ID_PAIHANGBANG>([] { PluginMM::toplist->ShowMainPanel(); }); });
  ClickOn("mail", [] {
    PlayClick();
    PluginMM::mailbox->ShowPanel();
  });
  ClickOn("task", [] { OpenFeature<ID_TASK>([] { PluginMM::task->ShowTaskPanel(true); }); });
}

// Before the scene object exists the answer is the base class's mode, so only an object that is
// present and switched off counts as Normal.
ShowMode TollgateMapPanel::showMode() const {
  const Weak<SceneObject> object = sceneObject();
  return object && !object->IsActiveSelf() ? ShowMode::Normal : MyPanel2::showMode();
}

// The object starts switched off, so building the window puts nothing on screen. The three
// top-right entries closed here are not opened again by this class.
void TollgateMapPanel::OnInit() {
  sceneObject()->SetActive(false);
  for (const TopRightMenuType type :
       {TopRightMenuType::Sign, TopRightMenuType::Activity, TopRightMenuType::Custom_gift}) {
    top_right_info->SetLogicOpen(type, false);
  }
}

// Once, as the town builds the window: the map draws at each opening by ShowContent, and what this sets comes from no
// model.
void TollgateMapPanel::OnShow() {
  // This is decided once, from the scene at the time of the build, and later scene changes do not
  // alter it.
  set_ignore_hide_ui(SceneSort() == kMapHomeWithoutTown);
  HideChat();
  UpdateUI();
}

// Returns the panel's own parts to their starting state, so a strip left from an earlier visit is
// gone. Choosing the first toggle brings back the world's view. The toggle lookups are checked one
// by one, so a layout lacking them is left as it is.
void TollgateMapPanel::UpdateUI() {
  SetActive("stage_info", false);
  SetActive("money_bar", true);
  if (const Weak<ToggleGroup> menus = FindChild<ToggleGroup>("menus", false, false)) {
    if (const Weak<SceneObject> first = FindChild("menus/map1", false, false)) {
      if (const Weak<Toggle> toggle = first->GetComponent<Toggle>()) toggle->set_isOn(true);
    }
  }
}

void TollgateMapPanel::HideChat() {
  if (const Ref<ChatLogic> strip = chat.Lock()) strip->SetLocalVisible(false);
}

// Without the map view nothing happens, and even the menus are left alone.
void TollgateMapPanel::ShowContent(bool auto_seek, int32_t chapter_id, bool enter_by_click) {
  const Ref<TollgateBigMap2> view = _big_map1;
  if (!view) return;
  // The three values must be on the view before its UpdateUI runs below. If the view is hidden at
  // this moment they stay set on it for a later draw.
  view->auto_seek = auto_seek;
  view->auto_island = chapter_id;
  view->enter_by_click = enter_by_click;
  // This is the panel's own reset, not the view's. It comes first because choosing the first
  // toggle can affect whether the view is shown.
  UpdateUI();
  // The map's view draws only while it is shown.
  if (view->LocalVisible()) view->UpdateUI();
  if (const Ref<TopRightLogic> bar = top_right_info.Lock()) bar->HandleRiskWay();
  ShowItems();
}

void TollgateMapPanel::HideContent() {
  if (const Ref<TollgateBigMap2> view = _big_map1) view->initMap();
}

// Static, so callers need no panel: it is found through the town. A missing town, panel or view
// makes the tap do nothing.
void TollgateMapPanel::ClickTollgate(int32_t tollgate_id) {
  const Ref<TollgateMapPanel> panel = PluginMM::mainCity ? PluginMM::mainCity->tollgate_map_panel() : nullptr;
  const Ref<TollgateBigMap2> view = panel ? panel->_big_map1.Lock() : nullptr;
  if (view) view->ClickTollgate(tollgate_id);
}

void TollgateMapPanel::AddRedFlags(BottomMenuType type, bool add) {
  // BottomMenuType::Gang gives the id "TollgateMapPanel/gang". Adding and removing must build the
  // same id, so both go through here.
  const std::string id = "TollgateMapPanel/" + ToLower(EnumName(type));
  if (add) AddFlag(id, -40, -30);
  else RemoveFlag(id);
}

// Runs at each opening and again when a feature opens, so a button can appear while the map is on
// screen. The friend, gang and shop buttons share one condition, ID_MAOXIAN.
void TollgateMapPanel::ShowItems() {
  if (const Ref<TaskListLogic> strip = task.Lock()) strip->SetLocalVisible(IsFuncOpen(ID_TOLLGATE_PROCESS));
  const Weak<SceneObject> menu = FindChild("bottom/menu");
  mygui_ext::SetActive(menu, "return_home", true);
  mygui_ext::SetActive(menu, "risk", false);
  mygui_ext::SetActive(menu, "friend", IsFuncOpen(ID_MAOXIAN));
  mygui_ext::SetActive(menu, "task", IsFuncOpen(ID_TASK));
  mygui_ext::SetActive(menu, "gang", IsFuncOpen(ID_MAOXIAN));
  mygui_ext::SetActive(menu, "shop", IsFuncOpen(ID_MAOXIAN));
}

void TollgateMapPanel::HandleMapEvent(int32_t chapter_id, int32_t status, int32_t difficulty, bool show_menu) {
  // The work is left to the routine, so choose_chapter_id and difficulty still hold their old
  // values when this returns.
  StartTask("HandleMapEvent", _HandleMapEvent(chapter_id, status, difficulty, show_menu));
}

Routine TollgateMapPanel::_HandleMapEvent(int32_t chapter_id, int32_t status, int32_t new_difficulty, bool show_menu) {
  // Waits 100 ms before touching the fields or the layout.
  co_yield 100;
  difficulty = new_difficulty;
  choose_chapter_id = chapter_id;
  // Status 1 means a chapter is being shown. Any other status takes the strip away, and show_menu
  // has a say only in that case.
  if (status == 1) {
    ShowChapterStrip();
  } else {
    SetActive("stage_info", false);
    if (show_menu) {
      // The menu has to be switched on before PlayShown, which plays nothing for an inactive node.
      _bottommenu->SetActive(true);
      PlayShown("bottom");
      HideChat();
      Relayout(FindChild("bottom_info"));
      Relayout(FindChild("bottom_info/chat_info"));
    }
  }
  // Comes last so that it overrides a strip just drawn above. The strip's contents are filled in
  // all the same.
  if (hidestage) SetActive("stage_info", false);
}

// Draws from choose_chapter_id and difficulty, which must be stored beforehand. The strip takes
// the place of the bottom menu, which is switched off here and comes back through the map events.
void TollgateMapPanel::ShowChapterStrip() {
  const TollgateControl& control = *PluginMM::tollgate;
  const TollgateCurInfo& cur = control.model->curInfo;
  const Ref<entity::TollgateChapterBase> chapter =
      DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == choose_chapter_id; });
  SetActive("stage_info", true);
  _bottommenu->SetActive(false);
  HideChat();
  Relayout(FindChild("bottom_info"));

  // One flag belongs to each star of the chapter. Flags {1, 0, 1} show star1 to star3 with star2
  // grey, and hide star4 and star5.
  const Array<int32_t> flags = control.GetAchiveCnt(choose_chapter_id, difficulty);
  const Weak<SceneObject> starbox = FindChild("stage_info/starbox");
  for (int i = 1; i <= kMapStars; ++i) {
    const Weak<SceneObject> star = mygui_ext::FindChild(starbox, Format("star{0}", i));
    if (!star) continue;
    star->SetActive(flags.size() >= i);
    if (flags.size() >= i) rect_ext::SetGrayAll(star, flags[i - 1] == 0, true, false);
  }
  SetSprite("stage_info/icon", difficulty == 1 ? "tollgate/icon_normal" : "tollgate/icon_hard");
  // A chapter that is not in the table shows 0 instead of failing.
  SetText("stage_info/stage_name", chapter ? chapter->order_by : 0);

  const bool has_hard = DB::TollgateBaseList.Any(
      [&](const auto& stage) { return stage->difficulty == 2 && stage->chapter_id == choose_chapter_id; });
  // The switch to the hard stages needs hard stages in the chapter, the open feature and a
  // finished chapter. With chapter 4 current, chapter 3 can switch, while chapter 4 itself has to
  // wait for tollgate_all_pass.
  const bool exchange =
      has_hard && IsFuncOpen(ID_TOLLGATE_HARD) && (cur.tollgate_all_pass || choose_chapter_id < cur.cur_chapter_id);
  SetActive("stage_info/btn_exchange", exchange);
  if (exchange) PluginMM::task_guide->RecvGuideUpdate.Invoke();  // The hard stages' lesson waits for the switch.

  // Both difficulties draw into the normal progress node, and the hard one stays off.
  SetActive("stage_info/hard_progress", false);
  SetActive("stage_info/normal_progress", true);
  const auto [total, won] = control.GetChapterSummonCoin(choose_chapter_id, difficulty);
  // With 6 won out of 24 the bar is filled to 0.25 and the text ends in "6/24". A total of 0 gives
  // an empty bar instead of a division by zero.
  const float fill = total > 0 ? static_cast<float>(won) / static_cast<float>(total) : 0;
  if (const Weak<ClipSlider> bar = FindChild<ClipSlider>("stage_info/normal_progress/bar/pic")) bar->SetValues(0, fill);
  SetText("stage_info/normal_progress/Text",
          Format("{0}{1}/{2}", choose_chapter_id <= TollgateDefs::LAST_OLD_COIN_CHAPTER ? "#599" : "#632", won, total));
}

void TollgateMapPanel::HandleMapMenuEvent() {
  _bottommenu->SetActive(true);
  PlayShown("bottom");
}

// A reward for a stage outside the chosen chapter changes nothing on the strip, so it is dropped.
// The key is checked first because the id comes from an event.
void TollgateMapPanel::HandleGetReward(int32_t tollgate_id) {
  if (!DB::TollgateBaseMap.HasKey(tollgate_id)) return;
  if (DB::TollgateBaseMap[tollgate_id]->chapter_id != choose_chapter_id) return;
  const Ref<TollgateBigMap2> view = _big_map1;
  if (!view) return;
  view->UpdateTollgateList(choose_chapter_id, difficulty);
  // The stages are refreshed at once, but the strip follows 100 ms later through the routine. A
  // set hidestage keeps it hidden here too.
  HandleMapEvent(choose_chapter_id, 1, difficulty, true);
  view->needChapterUpdate = true;
}

void TollgateMapPanel::HandleFuncChange() {
  // The feature event can arrive before the window has its object, and then there are no buttons
  // to switch.
  if (sceneObject()) ShowItems();
}

void TollgateMapPanel::HandleProgress() {
  const Ref<TollgateBigMap2> view = _big_map1;
  const Weak<SceneObject> object = sceneObject();
  // A redraw needs a view still waiting for progress and a map that is on screen, so ordinary
  // progress updates do not redraw the map.
  if (!view || !view->awaits_progress || !object || !object->IsActiveSelf() || !view->LocalVisible()) return;
  view->UpdateUI();
}

Routine TollgateMapPanel::_PlayChange() {
  // The fade lasts half a second and the 500 ms wait matches it, so the stages are exchanged once
  // the screen is black.
  BlackScreenPanel::ShowPanel(0, 1, 0.5F);
  co_yield 500;
  // Flips between 1 and 2. It must happen before the two calls below, which pass the new value on.
  difficulty = difficulty == 1 ? 2 : 1;
  HandleMapEvent(choose_chapter_id, 1, difficulty, true);
  if (const Ref<TollgateBigMap2> view = _big_map1) view->UpdateTollgateList(choose_chapter_id, difficulty);
  // The strip is redrawn 100 ms into this wait, so it is finished before the black screen lifts. A
  // shorter wait than that would let the old strip show.
  co_yield 500;
  BlackScreenPanel::ShowPanel(1, 0, 0.5F);
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

void TollgateMapPanel::OnClick(const std::string& id) {
  // Stage buttons are named "pass" and the stage id: "pass12" gives stage 12. What follows the
  // prefix must be a number, as std::stoi throws otherwise.
  if (!id.starts_with("pass")) return;
  PlayClick();
  if (const Ref<TollgateBigMap2> view = _big_map1) view->ClickTollgate(std::stoi(id.substr(4)));
}

// The view decides what leaving means at the moment; the panel does not close itself here.
void TollgateMapPanel::Leave() {
  if (const Ref<TollgateBigMap2> view = _big_map1) view->OutClick("btn_leave");
}

void TollgateMapPanel::Change() {
  PlayClick();
  UpdateUI();
}

void TollgateMapPanel::Exchange() {
  PlayClick();
  StartTask("PlayChange", _PlayChange());
}

// Without a panel, outside the town's scene or for a panel not listed in containPanel, the closing
// is ignored.
void TollgateMapPanel::CheckMainUI(const Ref<MyPanel2>& panel) {
  if (SceneSort() != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY || !panel || !containPanel.Contains(panel->res_name()))
    return;
  PlayMainUIAnim();
}

void TollgateMapPanel::PlayMainUIAnim() {
  if (!sceneObject() || !sceneObject()->IsActiveInHierarchy()) return;
  const int64_t now = TimeUtils::GetServerTimeMs();
  // After a replay at 10000, a closing at 10600 is skipped and one at 11000 plays. lasttime moves
  // only when a replay goes through, so a quick run of closings cannot put the next one off for
  // ever.
  if (now - lasttime < kReplayGapMs) return;
  lasttime = now;
  PlayShown("money_bar");
  PlayShown("bottom");
}

void TollgateMapPanel::PlayShown(std::string_view part) const {
  const Weak<SceneObject> node = FindChild(part, false, false);
  // The check covers the parents too, so a part inside a switched-off map does not play.
  if (node && node->IsActiveInHierarchy()) PlayAnim(part);
}

}  // namespace dravik
