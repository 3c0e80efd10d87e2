#pragma once

#include "core/task/task_runners.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/flag_info.h"
#include "ui/framework/panel/panel_defs.h"
#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/ui_event_handler.h"

namespace dravik {

class CanvasGroup;
class MyPanel2;
class UIEventListener;
class UILogicLoader;
class UIResPack;

NAMED_ENUM(InputType, None = 0, ClickStart = 1, ClickEnd = 2, Change = 3);

/// Runs one part of a screen: a panel, or a sub-view that a panel or another sub-view adds with `AddChild`. It hears
/// the widgets of its subtree by their names, except those of its own sub-views.
///
/// Keep nodes and widgets in `Weak` fields: they end by themselves when the tree is freed.
class UILogic : public UIEventHandler {
 public:
  /// Seconds that a delayed call by name waits.
  static constexpr float DELAY_TIME = 0.2F;

  /// The root of its subtree; null while there is none.
  Weak<SceneObject> sceneObject() const { return _go2; }
  Weak<RectTransform> cachedRectTransform() const { return _go2->rectTransform(); }
  /// Added when it is missing.
  Weak<CanvasGroup> cachedCanvasGroup() const;
  Weak<Image> cachedBackground() const;
  /// The own active flag of its target object. It may be set before that exists, and holds for every binding.
  bool LocalVisible() const;
  void SetLocalVisible(bool visible);
  /// Shown, and no panel above blocks its panel.
  bool IsTopActive() const;
  bool IsCanvasEnabled() const;

  // Nodes by name or path, searched as `mygui_ext::FindChild` does. A missing one is logged and skipped.
  Weak<SceneObject> FindChild(std::string_view id, bool check_visible = false, bool raise_error = true) const;
  template <class T>
  Weak<T> FindChild(std::string_view id, bool check_visible = false, bool raise_error = true) const {
    const Weak<SceneObject> child = FindChild(id, check_visible, raise_error);
    return child ? child->GetComponent<T>() : nullptr;
  }
  void SetActive(std::string_view id, bool active) const;
  std::string GetText(std::string_view id) const;
  /// A text, or a number or anything else that `Format` takes.
  void SetText(std::string_view id, const FormatArg& value) const;
  /// An empty text hides the node.
  void SetTextAndActive(std::string_view id, const FormatArg& value) const;
  /// Fills the placeholders of the text that the layout gives the node.
  void SetTextByArgs(std::string_view id, const auto&... args) const {
    mygui_ext::SetChildTextByArgs(_go2, id, args...);
  }
  /// "atlas/sprite", of an atlas that is loaded.
  void SetSprite(std::string_view id, std::string_view sprite_id) const { mygui_ext::SetSprite(_go2, id, sprite_id); }
  void SetRawImage(std::string_view id, std::string_view res_id) const { mygui_ext::SetRawImage(_go2, id, res_id); }
  void SetInteractable(std::string_view id, bool on) const { mygui_ext::SetInteractable(_go2, id, on); }
  void SetAlpha(float alpha) const;
  /// No names mean the root and its default clip.
  void PlayAnim(std::string_view go_name = {}, std::string_view anim_name = {}) const;
  void MoveCanvasFront(std::string_view go_id, int order) const;
  static bool IsFuncOpen(int func_id) { return GetFuncOpenHandler(func_id); }
  /// Shows the node if the feature is unlocked, and tells whether it is.
  bool SetFuncOpen(std::string_view comp_id, int func_id) const;

  /// A sub-view on the node `go_id`. An empty node is filled, when it is first shown, from the sub-tree of its name in
  /// the panel's file.
  template <class T, class... Args>
  Ref<T> AddChild(std::string_view go_id, Args&&... args) {
    Ref<T> child = New<T>(std::forward<Args>(args)...);
    Adopt(child, go_id);
    return child;
  }
  Weak<UILogic> GetParentLogic() const { return _parent; }
  Weak<UILogic> GetRootLogic() const;
  /// Null when the root is no panel.
  Weak<MyPanel2> GetPanel() const;
  /// This one, then its descendants depth first.
  void ForeachLogic(const std::function<void(UILogic&)>& visit);
  /// The first of exactly that class in the same order; this one for no name.
  Ref<UILogic> FindLogic(std::string_view class_name);
  /// The logic that hears the object.
  static Ref<UILogic> FindLogic(const Weak<SceneObject>& go);
  /// The oldest `T` that exists, shown or not.
  template <class T>
  static Ref<T> FindLogic() {
    return As<T>(GetAllLogics().Find(Is<T>));
  }
  /// The `T` nearest to the root.
  template <class T>
  Ref<T> FindLogicInPanel() const {
    return As<T>(FindFromRoot(Is<T>));
  }
  static Array<Ref<UILogic>> GetAllLogics();

  // Named tasks are stepped while the logic is shown, and stopped when it hides. Starting a name again replaces it.
  Ref<Task> StartTask(std::string_view name, Routine routine) { return _tasks.AddTask(name, std::move(routine)); }
  Ref<Task> GetTask(std::string_view name) { return _tasks.GetTask(name, false); }
  bool IsTaskRuning(std::string_view name);
  void StopTask(std::string_view name) { _tasks.Stop(name); }
  void StopTasks() { _tasks.Stop(); }
  /// A named task that first waits `delay` milliseconds.
  Ref<Task> DelayCall(int delay, std::string_view name, Routine routine);
  Ref<Task> DelayCall(int delay, std::string_view name, Action<> action);
  /// Makes a burst of requests one call: the last one's, `DELAY_TIME` after the first. A hidden logic drops them.
  ///
  ///     DelayCall("updateview", {this, &TeamPanel::updateview});
  void DelayCall(std::string_view func_name, Action<> call);
  void _StopDelayCall() { _dc_list.clear(); }

  // Marks are registered as "ClassName/path", whether or not such a logic exists, and each one that is shown wears
  // them.
  static void AddFlag(std::string_view id, FlagType type, Value param, bool click_hide, float offx, float offy);
  /// A plain red dot.
  static void AddFlag(std::string_view id, float offx, float offy) {
    AddFlag(id, FlagType::RedDot, {}, false, offx, offy);
  }
  static void RemoveFlag(std::string_view id);
  static void RemoveFlagsAll(std::string_view id_prefix);
  static bool HasFlag(std::string_view id) { return GetFlagInfo(id) != nullptr; }
  static Ref<FlagInfo> GetFlagInfo(std::string_view id);
  /// Whether a path of that class's marks contains `content`.
  static bool ContainFlag(std::string_view logic_name, std::string_view content);
  static void ResetFlags();
  /// Appends the visible objects that such an id names.
  static void FindVisibleNodes(std::string_view id, Array<Weak<SceneObject>>& nodes);
  void UpdateFlags();
  /// Destroys all marks, or those that the last refresh did not confirm.
  void ClearFlags(bool clear_all);

  /// Binds the target object. Unless that is an empty placeholder, it is the subtree too.
  void Bind1(const Weak<SceneObject>& go);
  /// Binds the subtree, and the sub-views to their targets in it.
  void Bind2(const Weak<SceneObject>& go);
  bool IsBound() const { return _bind_state != BindState::kUnbound; }
  void UnBind2();
  void Unbind1();
  /// Builds a sub-tree of the panel's file, inactive. Null when there is none.
  virtual Weak<SceneObject> BuildByName(std::string_view name, const Weak<UIState>& parent);
  /// Before the panel is built: `pack.AddItem("sa_chatface")` for what the layout does not name.
  virtual void OnCollectDepends(UIResPack& pack) {}

  /// The application calls it late in every frame.
  static void LateUpdate();
  static void ShowTips(const Value& tips) { ShowTipsEvent.Invoke(tips); }

  /// Around every click, and before every change. The widget may be gone at the end of a click.
  static inline Multicast<InputType, Weak<UIBehaviour>> InputEvent;
  /// At most once a frame, when some logic was shown or hidden.
  static inline Multicast<> VisibleChangeEvent;
  /// A widget with tips was clicked.
  static inline Multicast<Value> ShowTipsEvent;
  static inline Callback<bool(int func_id)> GetFuncOpenHandler;

 protected:
  // Beside `OnInit`, `OnShow`, `OnUpdate`, `OnHide` and `OnTerm`. `id` is the name of the widget's object.
  virtual void OnClick(const std::string& id) {}
  virtual void OnRepeat(const std::string& id) {}
  virtual void OnHold(const std::string& id, bool is_start) {}
  virtual void OnDown(const std::string& id) {}
  virtual void OnUp(const std::string& id, bool is_same_go) {}
  /// `_cur_event_data->canceled` refuses the change.
  virtual void OnPreChange(const std::string& id) {}
  virtual void OnChange(const std::string& id) {}
  /// The only one that also reaches a hidden logic.
  virtual void OnInitComp(const std::string& id) {}
  virtual void OnScrollReachEdge(const std::string& id, MoveDirection dir) {}
  virtual void OnScrollStart(const std::string& id) {}
  virtual void OnScrollStop(const std::string& id) {}
  virtual void OnCountDownEnd(const std::string& id) {}
  virtual void OnBeginDrag(const std::string& id) {}
  virtual void OnDrag(const std::string& id) {}
  virtual void OnEndDrag(const std::string& id) {}
  virtual void OnDrop(const Weak<SceneObject>& from, const Weak<SceneObject>& to) {}
  virtual void OnGridLayout(const std::string& id, int horz_count) {}
  virtual void OnRectChange() {}
  /// True keeps the click from `OnClick`.
  virtual bool ProcessDefaultClick(const std::string& id) { return false; }
  /// At construction and before every refresh of the marks, shown or not.
  virtual void ModifyFlags(const FlagList& flags) {}

  /// Inside a hook: the `T` attached to the widget, or to the list item that it lies in.
  template <class T>
  auto SenderData() const {
    return mygui_ext::FindData<T>(_cur_sender);
  }
  /// Inside `OnChange`: the data of the toggle that changed, or none.
  Value OnChange_GetToggleData() const;
  std::string TranslateClickId(const std::string& id) const;

  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;
  void PostShow() override;
  void PostHide() override;
  void PostUpdate() override;
  void PostTerm() override { ClearFlags(true); }

  // Of the event that is being handled; null otherwise.
  Weak<UIBehaviour> _cur_sender;
  Ref<UIEventData> _cur_event_data;
  /// The subtree comes from a UI-tree file.
  bool _is_fast_ui = true;
  /// A subtree that fills a placeholder is built anew each time that is shown.
  bool _destroy_when_hide = false;

 private:
  friend class UILogicLoader;

  enum class BindState { kUnbound, kTarget, kSubtree };
  struct DelayCallUnit {
    std::string func_name;
    Action<> call;
    float time_run;
  };
  /// A mark that is shown.
  struct Flag {
    Ref<FlagInfo> info;
    Weak<SceneObject> target_go;
    Weak<SceneObject> flag_go;
    /// The refresh that last confirmed it.
    int time;
  };

  template <class T>
  static bool Is(const Ref<UILogic>& logic) {
    return As<T>(logic) != nullptr;
  }

  void OnConstructed() final;
  void Adopt(const Ref<UILogic>& child, std::string_view go_id);
  Ref<UILogic> FindFromRoot(bool (*test)(const Ref<UILogic>&)) const;
  void BindChildren();
  void BindChild(UILogic& child);
  void UnbindChildren();
  void OnLoader_Load(const Weak<SceneObject>& go) { Bind2(go); }
  void OnLoader_Hide();

  void Dispatch(std::string_view type, const std::string& id, const Ref<UIEventData>& data);
  void DispatchClick(const std::string& id);
  void RunDueCalls();

  static void RefreshFlagsOf(std::string_view class_name);
  void ShowFlag(const Ref<FlagInfo>& info);
  void DestroyFlags(const std::function<bool(const Flag&)>& test);

  BindState _bind_state = BindState::kUnbound;
  Weak<SceneObject> _go1;
  Weak<SceneObject> _go2;
  Optional<bool> _init_visible;
  Weak<UIEventListener> _listener;
  Weak<UILogicLoader> _loader;

  std::string _go_id;
  Weak<UILogic> _parent;
  Array<Ref<UILogic>> _children;

  TaskGroup _tasks;
  Array<DelayCallUnit> _dc_list;
  Array<Flag> _added_flags;
  int _flag_time = 0;
};

}  // namespace dravik
