#pragma once

// A typical panel. Its class name needs no declaring. "btn_exit", "btn_close", "btn_cancel", "btn_back" and the ids in
// `closes_on` close it without reaching `OnClick`; `ClickOn` gives a button its method; `OnRefresh` runs after `OnShow`
// and at each `RefreshOn` event while the panel is shown; a `Node` that its tree lacks is logged at its first showing.
//
//     class RenamePanel : public MyPanel2 {  // Opened by `ShowNew<RenamePanel>()`; the stack owns it until it hides.
//      public:
//       RenamePanel() : MyPanel2(Dialog("rename_panel", {.closes_on = {CompId::OUTSIDE}})) {
//         RefreshOn(PluginMM::character->model->EventCharacterUpdate);
//         ClickOn("btn_ok", &RenamePanel::Rename);
//       }
//
//      private:
//       void OnRefresh() override { _price->set_text(ToText(kRenamePrice)); }
//       void Rename() { PluginMM::character->model->ChangeName(GetText("name_input"), _gender); }
//
//       Node<Text> _price{this, "btn_ok/price"};
//       int32_t _gender = 0;
//     };
//
// What a window does as it closes, by its close button, the back key or a tap beside it, is in `OnHide`.
// A window opens with its arguments, which its constructor keeps, those that others read as `const` members, so that no
// caller fills it after opening. One that the game keeps between showings opens by `ShowOne<RenamePanel>(args)`, which
// hands the arguments to its `OpenWith(args)` at every call; `FindOne<RenamePanel>()` finds it and
// `HideOne<RenamePanel>()` plays its hide.

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {

class DownloadItem2;
class Graphic;
class MyPanel2;
class Screenshot;
class UIAnim;
class UIBundle3;

/// How a panel looks and behaves, given once to its constructor, by name:
/// `MyPanel2({.tree = "rename_panel", .mode = ShowMode::Modal, .closes_on = {CompId::OUTSIDE}})`.
struct PanelSettings {
  /// The tree is the file "ui_<tree>.da0". Without a name it is an empty root, built inside `Show`.
  std::string tree;
  int depth = PanelDepth::Normal;
  ShowMode mode = ShowMode::Normal;
  BackgroundMode background = BackgroundMode::None;
  ShowEffect effect = ShowEffect::None;
  /// The clicks that close the panel besides "btn_exit", "btn_close", "btn_cancel" and "btn_back"; `CompId::OUTSIDE`
  /// is a tap beside its root.
  Array<std::string> closes_on;
  /// A press on a panel lower in the stack closes it, unless it is on the object named `press_below_ignores`.
  bool closes_on_press_below = false;
  std::string press_below_ignores;
  HideFlag hide_flag = HideFlag::None;
  /// Stays fully visible when the panels above dim the UI.
  bool ignore_hide_ui = false;
  bool hide_when_leave_scene = true;
  bool mouse_enabled = true;
  /// The distance units the panel takes in the stack.
  int thickness = 1;
  /// Of a `SolidColor` layer, or the tint of a `Screenshot` one.
  Optional<Color> background_color;
  /// Of a `Texture` layer.
  std::string background_res_id = "bg_normal";
  ScreenshotType screenshot = ScreenshotType::Scene;
  /// Seconds each built-in effect takes.
  float effect_duration = 0.2F;
  bool effect_use_real_time = false;
  /// Plays the tree's own show and hide animations.
  bool ui_anim_autoplay = true;
  /// Builds without waiting for `DelayShow` or for a frame with time to spare.
  bool fastest = false;
  /// The tree is a template inside the package, built inside `Show`.
  bool local_tree = false;
  /// The canvas uses the portrait reference resolution.
  bool vertical_screen = false;
  /// Every `Hide` is a `HideAndClear`.
  bool clear_when_hide = false;
  /// The panel may be shown and hidden again at any pace. The framework keeps no minimum time between the two, so the
  /// setting is only kept, for the panels that ask for it.
  bool uncheck_show_hide_time = false;
};

/// A node of a panel's tree that the panel finds when its tree binds, so that a missing one is logged at the first
/// showing, and not only in the branch that touches it. Null while the panel is hidden.
class PanelNode {
 public:
  PanelNode(const PanelNode&) = delete;
  PanelNode& operator=(const PanelNode&) = delete;
  const std::string& path() const { return _path; }

 protected:
  PanelNode(MyPanel2* panel, std::string path);
  ~PanelNode() = default;
  void ReportMissing(const MyPanel2& panel, bool has_node) const;

 private:
  friend class MyPanel2;
  virtual void Resolve(const MyPanel2& panel) = 0;
  virtual void Clear() = 0;

  std::string _path;
};

/// A member of the panel: `Node<Text> tip{this, "tip"};`, then `tip->set_text(...)`.
template <class T>
class Node final : public PanelNode {
 public:
  Node(MyPanel2* panel, std::string path) : PanelNode(panel, std::move(path)) {}

  const Weak<T>& get() const { return _node; }
  operator const Weak<T>&() const { return _node; }
  T* operator->() const { return _node.operator->(); }
  explicit operator bool() const { return static_cast<bool>(_node); }

 private:
  void Resolve(const MyPanel2& panel) override;
  void Clear() override { _node = nullptr; }

  Weak<T> _node;
};

/// The base of every screen, dialog and overlay: the root logic of one UI tree, on a canvas of its own.
///
/// `Show` loads and builds the tree over at least one frame, and `Hide` gives its nodes back, which ends every `Weak`
/// to them. So each showing runs `OnInit` and `OnShow`, and each hiding `OnHide` and `OnTerm`.
class MyPanel2 : public UILogic, public IPanel, public IShow {
 public:
  static constexpr Color DEF_SOLID_COLOR{0, 0, 0, 0.68F};
  static constexpr Color DEF_SCREEN_SHOT_COLOR = Color::Gray();

  explicit MyPanel2(PanelSettings settings);
  /// The usual dialog, modal on a dimmed screen, with the other settings of `rest`:
  /// `MyPanel2(Dialog("rename_panel", {.closes_on = {CompId::OUTSIDE}}))`.
  static PanelSettings Dialog(std::string tree, PanelSettings rest = {});

  /// A panel that is shown or loading is hidden first, and built anew.
  void Show(bool show = true) final;
  /// The tree is built no earlier than that many scaled seconds from now.
  void DelayShow(float delay_time);
  /// At once.
  void Hide() final;
  /// After the hide animation or effect.
  void PlayHide();
  /// For good: every later `Show` is refused.
  void HideAndClear();
  void SetCantHide() { _cant_hide = true; }
  /// Stops the loading and every named task.
  void StopLoading();
  static void HideByLeaveScene();

  /// From `Show` to `Hide`, loading included; `Visible` is true only once the tree stands.
  bool IsShow() const final { return _show; }
  /// Its tree is still on the way.
  bool IsLoading() const { return _loading_task && _loading_task->IsRunning(); }
  /// Shown but not visible: its tree is on the way, or its root is switched off. Every wait for a panel to show waits
  /// while this holds, since a tree that cannot be built hides its panel, which ends the wait; `Visible` then tells
  /// whether it showed:
  ///
  ///     while (panel->IsComing()) co_yield 0;
  ///     if (!panel->Visible()) co_return;  // Its tree cannot be built, or it was hidden meanwhile.
  bool IsComing() const { return _show && !Visible(); }
  /// Its hide animation or effect plays. A second `PlayHide` would cut it short and hide the panel at once, so a panel
  /// that asks for its hide at each update asks only while this is false.
  bool IsHiding() const { return _show && _info && _info->is_closing; }
  void SetIsShow(bool show) { _show = show; }
  /// The panel's own kind, unlike `UILogic::IsTopActive`: whether it blocks the panels below.
  bool IsTopActive() const { return BlocksPanelsBelow(); }
  const std::string& res_name() const { return _settings.tree; }
  /// Takes effect at the next showing.
  void set_res_name(std::string tree) { _settings.tree = std::move(tree); }
  /// The clicks that close it besides the standard close buttons.
  const Array<std::string>& closes_on() const { return _settings.closes_on; }
  ShowEffect showEffect() const { return _settings.effect; }
  BackgroundMode backgroundMode() const { return _settings.background; }

  Ref<PanelInfo> info() const override { return _info; }
  int depth() const override { return _settings.depth; }
  /// Takes effect at the next showing; `ChangeDepth` does now.
  void set_depth(int depth) { _settings.depth = depth; }
  void ChangeDepth(int depth);
  int thickness() const override { return _settings.thickness; }
  bool ignore_hide_ui() const override { return _settings.ignore_hide_ui; }
  void set_ignore_hide_ui(bool ignore);
  bool mouseEnabled() const override { return _settings.mouse_enabled; }
  void set_mouseEnabled(bool enabled);
  ShowMode showMode() const override { return _settings.mode; }
  HideFlag hideFlag() const override { return _settings.hide_flag; }
  void set_hideFlag(HideFlag flag);
  float hideAlpha() const override { return _hide_alpha; }
  /// Ignored without a hide flag.
  void set_hideAlpha(float alpha);
  float selfAlpha() const override { return _self_alpha; }
  void set_selfAlpha(float alpha);
  bool hide_when_leave_scene() const { return _settings.hide_when_leave_scene; }
  void set_hide_when_leave_scene(bool hide) { _settings.hide_when_leave_scene = hide; }

  /// Replaces the layer of a shown panel; a hidden one has none to replace.
  void UpdateBackground(BackgroundMode mode, HideFlag hide_flag);
  Weak<SceneObject> GetBackGround() const { return _back_go; }
  void SetBackColor(const Color& color);

  /// An item that the panel holds until it hides. It may still be loading.
  Ref<DownloadItem2> AddTempItem(const std::string& res_id, LoadingSpeed speed);
  Weak<SceneObject> BuildByName(std::string_view name, const Weak<UIState>& parent) override;

  void OnClickBelow(const std::string& btn_id) override;
  bool OnPressBack() override;
  void Debug_OnClick(const std::string& id) { RunClick(id); }
  /// Clicks the visible control of that name, if there is one.
  bool Debug_Click(std::string_view id);

  /// Runs once, at the end of the next `Hide`.
  Multicast<> OnHideEvent;
  static inline Multicast<Ref<MyPanel2>> OnStartShowEvent;
  static inline Multicast<Ref<MyPanel2>> OnStartPlayHideEvent;
  static inline Multicast<Ref<MyPanel2>> OnStartHideEvent;
  /// The built-in effects of some panel have ended.
  static inline Multicast<> OnEffectEndEvent;

 protected:
  virtual void OnPlayHide() {}
  bool ProcessDefaultClick(const std::string& id) override;

  /// An effect that hides ends in `Hide`, however it ends.
  void PlayShowEffect(bool is_show, ShowEffect effect);
  /// A linear fade of `selfAlpha`, `hideAlpha` or both.
  Routine ChangeAlpha(float from, float to, float duration, bool use_real_time, bool self_alpha, bool hide_alpha);

  // Of the current showing.
  Ref<PanelInfo> _info;
  Weak<SceneObject> _go;
  /// The tree's own show and hide animations; absent when it has none.
  SharedArray<Weak<UIAnim>> _ui_anim;
  float _hide_alpha = 0;
  float _self_alpha = 0;

 private:
  friend class PanelNode;

  Routine ShowRoutine();
  void CreateCanvas();
  bool UsesLocalTree() const;
  std::string TreeName() const;
  Weak<SceneObject> BuildLocalRoot() const;
  void RequestResources();
  void Present(const Weak<SceneObject>& root);
  void TearDown();
  void ReleaseResources();

  void BuildBackground();
  void ClearBackground();
  Color ScreenColor() const;

  Routine PlayHideAnims();
  Routine PlayEffects(bool is_show, ShowEffect effect);
  Routine MoveRoot(bool is_show, Vector2 offset);

  PanelSettings _settings;
  Array<PanelNode*> _nodes;
  bool _show = false;
  bool _cant_hide = false;
  bool _has_invoke_hide_and_clear = false;
  /// Inside `Hide`, whose hooks may hide or show the panel again.
  bool _is_tearing_down = false;
  bool _show_after_tear_down = false;
  float _time_can_show = 0;
  Ref<Task> _loading_task;
  Ref<UIBundle3> _bundle3;
  Ref<UIResPack> _res_pack;
  Array<Ref<DownloadItem2>> _tmp_objs;
  Weak<SceneObject> _back_go;
  Weak<Graphic> _back_img;
  Ref<Screenshot> _back_screen;
};

template <class T>
void Node<T>::Resolve(const MyPanel2& panel) {
  const Weak<SceneObject> node = panel.FindChild(path(), false, false);
  if constexpr (std::is_same_v<T, SceneObject>) {
    _node = node;
  } else {
    _node = node ? node->GetComponent<T>() : nullptr;
  }
  if (!_node) ReportMissing(panel, static_cast<bool>(node));
}

namespace detail {
template <class Panel>
inline Ref<Panel> g_one_panel;
/// Remembers how to empty a slot, for `ForgetKeptPanels`.
void KeepOne(Action<> forget);
}  // namespace detail

/// Marks a slot that keeps a window for the rest of the run (a function's static, or a class's), just filled, so that
/// `ForgetKeptPanels` empties it too.
template <class Panel>
void KeepInSlot(Ref<Panel>& slot) {
  detail::KeepOne(Unowned([&slot] { slot = nullptr; }));
}

/// Lets go of the panels shown and of every window that a slot keeps (`KeptOne`, `ShowOne`, `KeepInSlot`), without
/// hiding them, as a new process starts, so that the next client in the process makes its own.
void ForgetKeptPanels();

template <class Panel>
const Ref<Panel>& KeptOne();

/// Shows the one instance of a window that the game keeps, made by the first call, and shown again (rebuilt, if it is
/// shown) by every later one. The arguments of each call go to the window's `OpenWith` before it shows.
template <class Panel, class... Args>
Ref<Panel> ShowOne(Args&&... args) {
  const Ref<Panel>& one = KeptOne<Panel>();
  if constexpr (sizeof...(Args) > 0) one->OpenWith(std::forward<Args>(args)...);
  one->Show();
  return one;
}

/// The instance that `ShowOne` keeps, made if need be but not shown: for a window that is written to before it
/// shows, or that a scene's entry shows and hides itself.
template <class Panel>
const Ref<Panel>& KeptOne() {
  Ref<Panel>& one = detail::g_one_panel<Panel>;
  if (!one) {
    one = New<Panel>();
    KeepInSlot(one);
  }
  return one;
}

/// The instance that `ShowOne` keeps, or null before its first call.
template <class Panel>
Ref<Panel> FindOne() {
  return detail::g_one_panel<Panel>;
}

/// Plays the hide of the instance that `ShowOne` keeps, if it is shown.
template <class Panel>
void HideOne() {
  if (const Ref<Panel>& one = detail::g_one_panel<Panel>) one->PlayHide();
}

/// Makes a panel from its arguments and shows it.
template <class Panel, class... Args>
Ref<Panel> ShowNew(Args&&... args) {
  Ref<Panel> panel = New<Panel>(std::forward<Args>(args)...);
  panel->Show();
  return panel;
}

}  // namespace dravik
