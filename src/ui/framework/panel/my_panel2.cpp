/*
 * Runs a panel from request to release. `Show` ends an earlier showing and starts `ShowRoutine`,
 * which makes the canvas, builds the tree from a local template or a loaded bundle, and passes its
 * root to `Present` for binding and activation. `PlayHide` may play an animation or effect before
 * `Hide`, which undoes the showing in `TearDown`. Listeners and hooks run amid these steps and may
 * call `Show` or `Hide` themselves, so the code pins the panel, and compares `_info` or
 * `_loading_task` with what it held before it goes on.
 */
#include "ui/framework/panel/my_panel2.h"

#include "core/time/app_time.h"
#include "core/time/frame_time.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/panel/canvas_scaler.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/ui_bundle.h"
#include "ui/framework/ui_res_pack.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/raycasters.h"

namespace dravik {
namespace {

const Vector2 kVerticalResolution{640, 960};
constexpr const char* kSharedAtlas = "sa_common2";

/// The panels between `Show` and `Hide`, the oldest first.
Array<Ref<MyPanel2>> g_show_panel_list;
/// What empties each slot of `ShowOne` that has been filled.
Array<Action<>> g_kept_ones;

/// A showing whose tree cannot stand hides the panel, so that whoever waits for it to show, or to hide, sees that it
/// never will.
void FailShow(MyPanel2& panel, std::string_view reason) {
  Log::LogError("{0}", reason);
  panel.Hide();
}

}  // namespace

void detail::KeepOne(Action<> forget) { g_kept_ones.push_back(std::move(forget)); }

void ForgetKeptPanels() {
  g_show_panel_list.clear();
  // The list is swapped out first, so a slot filled while these run is recorded in the new list
  // and does not disturb the loop.
  for (const Action<>& forget : std::exchange(g_kept_ones, {})) forget();
}

// The panel keeps the node's plain address. That holds because a node is a member of its panel and
// cannot be copied.
PanelNode::PanelNode(MyPanel2* panel, std::string path) : _path(std::move(path)) { panel->_nodes.push_back(this); }

void PanelNode::ReportMissing(const MyPanel2& panel, bool has_node) const {
  if (has_node)
    Log::LogError("{0}: the node \"{1}\" lacks the component that its handle names", panel.TypeName(), _path);
  else Log::LogError("{0}: the tree has no node \"{1}\"", panel.TypeName(), _path);
}

PanelSettings MyPanel2::Dialog(std::string tree, PanelSettings rest) {
  // The tree, mode and background given in `rest` are overwritten; its other settings stand.
  rest.tree = std::move(tree);
  rest.mode = ShowMode::Modal;
  rest.background = BackgroundMode::SolidColor;
  return rest;
}

MyPanel2::MyPanel2(PanelSettings settings) : _settings(std::move(settings)) {}

bool MyPanel2::UsesLocalTree() const { return _settings.local_tree || _settings.tree.empty(); }

// Showing

void MyPanel2::DelayShow(float delay_time) {
  _time_can_show = AppTime::time + delay_time;
  Show();
}

void MyPanel2::Show(bool show) {
  if (!show) return Hide();
  if (_is_tearing_down) {
    // The teardown is half done, so the request is only noted, and `Hide` carries it out at its
    // end.
    _show_after_tear_down = true;
    return;
  }
  // One that cannot hide keeps its showing: the hide that a rebuild begins with would be refused.
  if (_show && _cant_hide) return;
  // `Hide` takes the panel off the list of shown ones, which may hold the last reference to it.
  const Ref<MyPanel2> pin = this;
  StopLoading();
  Hide();
  // A listener of that hiding has shown the panel itself.
  if (_show) return;
  // Tested after the `Hide` above, which sets the flag under `clear_when_hide`: such a panel
  // cannot be rebuilt by a `Show` while it is shown.
  if (_has_invoke_hide_and_clear) return Log::LogError("{0}.Show, 界面已经被清空, 无法继续显示!", TypeName());

  _show = true;
  g_show_panel_list.push_back(this);
  // Written back into the settings, so it outlasts this showing: `Texture` becomes `Screenshot`,
  // that forces `HideAll`, and the hide alpha below therefore starts at 1.
  if (_settings.background == BackgroundMode::Texture) _settings.background = BackgroundMode::Screenshot;
  if (_settings.background == BackgroundMode::Screenshot) _settings.hide_flag = HideFlag::HideAll;
  _hide_alpha = _settings.hide_flag == HideFlag::None ? 0 : 1;
  _self_alpha = 1;
  if (_settings.mode == ShowMode::Effect) _settings.mouse_enabled = false;

  const Ref<Task> task = _loading_task = New<Task>(true);
  OnStartShowEvent.InvokeGuarded(this);
  // A listener may have hidden the panel or shown it anew, which replaces `_loading_task`;
  // starting this task then would run a second load.
  if (_loading_task == task) task->Start(ShowRoutine());
}

Routine MyPanel2::ShowRoutine() {
  const int first_frame = AppTime::frameCount;
  CreateCanvas();
  if (UsesLocalTree()) {
    // A template that the package lacks fails the showing like a tree that cannot be built.
    Weak<SceneObject> root;
    try {
      root = BuildLocalRoot();
    } catch (const std::exception& error) {
      co_return FailShow(*this, error.what());
    }
    co_return Present(root);
  }
  if (!_is_fast_ui) co_return FailShow(*this, "MyPanel.show, unsupport!");

  RequestResources();
  while (!_bundle3->IsDone() || !_res_pack->IsDone()) co_yield 0;
  while (!_settings.fastest && (AppTime::time < _time_can_show || FrameTime::IsFrameTimeout())) co_yield 0;
  // Even with everything loaded already, a bundle's tree is not built in the frame of the `Show`,
  // so the caller can finish its setup first.
  if (AppTime::frameCount == first_frame) co_yield 0;

  const Weak<SceneObject> root = _bundle3->Build({}, _info->state);
  if (!root) co_return FailShow(*this, "_Show, build go failed!\n");
  root->name = TreeName();
  Present(root);
}

void MyPanel2::CreateCanvas() {
  _info = UIManager::CreatePanelInfo(TypeName(), this);
  if (_settings.vertical_screen) _info->scaler->set_referenceResolution(kVerticalResolution);
}

std::string MyPanel2::TreeName() const { return ToLower(Files::Path(_settings.tree).stem().string()); }

Weak<SceneObject> MyPanel2::BuildLocalRoot() const {
  Weak<SceneObject> root;
  if (_settings.tree.empty()) {
    root = SceneObject::CreateRect(TypeName(), _info->go);
    // Stays inactive until `Present` has bound it and switches it on.
    root->SetActive(false);
  } else {
    root = UIHelper::BuildLocal(_settings.tree, _info->state);
    root->name = TreeName();
  }
  root->GetOrAddComponent<UIState>();
  return root;
}

void MyPanel2::RequestResources() {
  _bundle3 = UIResPool::instance->res_loader->GetUIBundle(UIHelper::GetUIFname(TreeName()), this, LoadingSpeed::UI);
  _res_pack = New<UIResPack>(this, LoadingSpeed::UI);
  _res_pack->AddItem(kSharedAtlas);
  // The logics add what they need before the wait in `ShowRoutine`, which therefore covers their
  // resources too.
  ForeachLogic([this](UILogic& logic) { logic.OnCollectDepends(*_res_pack); });
}

void MyPanel2::Present(const Weak<SceneObject>& root) {
  // Hooks run from here on, and any of them may hide the panel or show it anew.
  const Ref<PanelInfo> showing = _info;
  if (_settings.background != BackgroundMode::None) BuildBackground();
  _go = root;
  _ui_anim = UIAnim::GetLastAnim();
  if (_settings.mouse_enabled) UIChain::InitMouseEnabled(root, _settings.mode);
  Bind1(root);
  for (PanelNode* node : _nodes) node->Resolve(*this);
  // A hide leaves `_info` null and a new showing gives it another value, so one comparison detects
  // both. Going on would show a canvas already given up.
  if (_info != showing) return;
  UIManager::ShowPanel(showing);
  UIHelper::InitComps(root);
  if (_info != showing) return;
  root->SetActive(true);
  // Switching the root on may have led to a `PlayHide`, over which no show animation must start.
  if (_info != showing || showing->is_closing) return;

  if (_ui_anim) {
    if (_settings.ui_anim_autoplay) UIAnim::PlayShow(_ui_anim);
  } else if (_settings.effect != ShowEffect::None) {
    PlayShowEffect(true, _settings.effect);
  }
}

// Hiding

void MyPanel2::StopLoading() {
  const Ref<MyPanel2> pin = this;
  // Taken first: stopping a hide animation hides the panel, whose listeners may start a new load.
  const Ref<Task> loading = std::exchange(_loading_task, nullptr);
  if (loading) loading->Stop();
  StopTasks();
}

void MyPanel2::PlayHide() {
  if (!_show || _cant_hide) return;
  const Ref<MyPanel2> pin = this;
  const Ref<PanelInfo> showing = _info;
  if (showing) {
    // Set before the listeners run, so that `IsHiding` is already true for them; the raycaster
    // goes off so that the closing panel takes no more hits.
    showing->is_closing = true;
    showing->ray->set_enabled(false);
  }
  OnStartPlayHideEvent.InvokeGuarded(this);
  Guarded([&] { OnPlayHide(); });
  StopLoading();
  // Stopping the tasks cuts short a hide animation already under way, which itself ends in `Hide`.
  if (_info != showing) return;

  // Nothing steps the tasks of a panel that is still loading, so its animation would never end.
  const bool has_anims = _ui_anim && _settings.ui_anim_autoplay;
  if (!Visible() || (!has_anims && _settings.effect == ShowEffect::None)) Hide();
  else if (has_anims) StartTask("ui_anim", PlayHideAnims());
  else PlayShowEffect(false, _settings.effect);
}

void MyPanel2::Hide() {
  // The last request made during a teardown wins: a hook that calls `Show` and then `Hide` leaves
  // the panel hidden, and the reverse order shows it again.
  _show_after_tear_down = false;
  if (!_show || _cant_hide || _is_tearing_down) return;
  const Ref<MyPanel2> pin = this;
  TearDown();
  if (_settings.clear_when_hide) _has_invoke_hide_and_clear = true;
  const bool show_again = std::exchange(_show_after_tear_down, false);
  // Swapped out before it runs, so a listener added meanwhile waits for the next hiding.
  std::exchange(OnHideEvent, {}).InvokeGuarded();
  if (show_again) Show();
}

void MyPanel2::TearDown() {
  // Turns away a nested `Hide`, such as the one that stopping a hide animation in `StopLoading`
  // causes.
  const ScopedValue tearing_down(_is_tearing_down, true);
  OnStartHideEvent.InvokeGuarded(this);
  StopLoading();
  _show = false;
  g_show_panel_list.Remove(this);
  // Unbinding and clearing the handles come before the tree is freed, so the logics let go of
  // nodes that still stand.
  Unbind1();
  for (PanelNode* node : _nodes) node->Clear();
  if (!UsesLocalTree()) UIBundle3::Free(_go);
  _go = nullptr;
  _ui_anim = nullptr;
  if (const Ref<PanelInfo> info = std::exchange(_info, nullptr)) UIManager::HidePanel(info);
  ClearBackground();
  ReleaseResources();
}

void MyPanel2::ReleaseResources() {
  objcleaner::Release(_res_pack);
  objcleaner::Release(_bundle3, this);
  for (const Ref<DownloadItem2> item : std::exchange(_tmp_objs, {})) item->Release(this);
}

void MyPanel2::HideAndClear() {
  const Ref<MyPanel2> pin = this;
  Hide();
  // Set even if the panel was hidden already, when `Hide` returns early.
  _has_invoke_hide_and_clear = true;
}

void MyPanel2::HideByLeaveScene() {
  // Walks a copy, because each `Hide` removes its panel from the list and hooks may show or hide
  // others. The references in the copy also keep the panels alive.
  for (const Ref<MyPanel2> panel : Array<Ref<MyPanel2>>(g_show_panel_list)) {
    if (panel->_settings.hide_when_leave_scene) Guarded([&] { panel->Hide(); });
  }
}

// Properties

void MyPanel2::ChangeDepth(int depth) {
  if (std::exchange(_settings.depth, depth) != depth) UIManager::UpdateOrder(_info);
}

void MyPanel2::set_ignore_hide_ui(bool ignore) {
  if (std::exchange(_settings.ignore_hide_ui, ignore) != ignore) UIManager::UpdateAlpha(_info);
}

void MyPanel2::set_mouseEnabled(bool enabled) {
  if (std::exchange(_settings.mouse_enabled, enabled) == enabled || !_info) return;
  // While the panel closes, the raycaster stays off whatever the setting, as `PlayHide` left it.
  _info->ray->set_enabled(enabled && !_info->is_closing);
  // The alpha pass decides whether the canvas's hits count, which follows this too.
  UIManager::UpdateAlpha(_info);
}

void MyPanel2::set_hideFlag(HideFlag flag) {
  if (std::exchange(_settings.hide_flag, flag) != flag) UIManager::UpdateAlpha(_info);
}

void MyPanel2::set_hideAlpha(float alpha) {
  if (_settings.hide_flag != HideFlag::None && std::exchange(_hide_alpha, alpha) != alpha)
    UIManager::UpdateAlpha(_info);
}

void MyPanel2::set_selfAlpha(float alpha) {
  if (std::exchange(_self_alpha, alpha) == alpha) return;
  UIManager::UpdateAlpha(_info);
  if (_settings.background == BackgroundMode::Screenshot) SetBackColor(ScreenColor());
}

// Resources

Ref<DownloadItem2> MyPanel2::AddTempItem(const std::string& res_id, LoadingSpeed speed) {
  // A second request for the same id returns the held item and ignores its `speed`, so
  // `ReleaseResources` releases each item once.
  Ref<DownloadItem2> item = _tmp_objs.Find([&](const Ref<DownloadItem2>& held) { return held->CacheKey() == res_id; });
  if (!item) _tmp_objs.push_back(item = UIResPool::instance->res_loader->GetUIItem(res_id, this, speed));
  return item;
}

Weak<SceneObject> MyPanel2::BuildByName(std::string_view name, const Weak<UIState>& parent) {
  // A panel with a local tree loads no bundle, so it gets the error and null.
  if (_bundle3) return _bundle3->Build(name, parent);
  Log::LogError("BuildByName 2, unsupport");
  return nullptr;
}

// Input

bool MyPanel2::ProcessDefaultClick(const std::string& id) {
  const bool closes = id == CompId::BTN_EXIT || id == CompId::BTN_BACK || id == CompId::BTN_CANCEL ||
                      id == CompId::BTN_CLOSE || _settings.closes_on.Contains(id);
  if (closes) PlayHide();
  // The click counts as handled even when `SetCantHide` makes `PlayHide` do nothing.
  return closes;
}

void MyPanel2::OnClickBelow(const std::string& btn_id) {
  if (_settings.closes_on_press_below && btn_id != _settings.press_below_ignores) PlayHide();
}

bool MyPanel2::OnPressBack() {
  PlayHide();
  return true;
}

bool MyPanel2::Debug_Click(std::string_view id) {
  // Looks among visible nodes and logs no miss, so a caller may probe for a control and go by the
  // result.
  const Ref<Selectable> control = FindChild<Selectable>(id, true, false);
  if (control) control->MakeClick();
  return control != nullptr;
}

}  // namespace dravik
