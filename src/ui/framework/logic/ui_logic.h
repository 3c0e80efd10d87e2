#pragma once

#include "core/event/my_event.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/framework/panel/panel_defs.h"
#include "ui/widgets/core/ui_behaviour.h"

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
/// Keep nodes and widgets in `Weak` fields: they end by themselves when the tree is freed. Its widget hooks are in
/// ui_logic_hooks.h, its tasks in ui_logic_tasks.h and its marks in ui_logic_flags.h.
class UILogic : public UILogicFlags {
 public:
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
  /// Forgets the logics of an earlier start of the game in the same process, as a new process starts: one whose
  /// window was still shown at its end may outlive it, and would be found before the new start's.
  static void ForgetAll();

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
  static void ShowTips(const Value& tips);

  /// Around every click, and before every change. The widget may be gone at the end of a click.
  static inline Multicast<InputType, Weak<UIBehaviour>> InputEvent;
  /// At most once a frame, when some logic was shown or hidden.
  static inline Multicast<> VisibleChangeEvent;
  /// A widget with tips was clicked.
  static inline Multicast<Value> ShowTipsEvent;
  static inline Callback<bool(int func_id)> GetFuncOpenHandler;

 protected:
  /// Once, right after construction, where virtual calls reach the derived class.
  virtual void PostConstruct() {}

  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;
  void PostShow() override;
  void PostHide() override;
  void PostUpdate() override;
  void PostTerm() override { ClearFlags(true); }

  /// The subtree comes from a UI-tree file.
  bool _is_fast_ui = true;
  /// A subtree that fills a placeholder is built anew each time that is shown.
  bool _destroy_when_hide = false;

 private:
  friend class UILogicLoader;

  enum class BindState { kUnbound, kTarget, kSubtree };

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
  std::string TranslateClickId(const std::string& id) const;

  BindState _bind_state = BindState::kUnbound;
  Weak<SceneObject> _go1;
  Weak<SceneObject> _go2;
  Optional<bool> _init_visible;
  Weak<UIEventListener> _listener;
  Weak<UILogicLoader> _loader;

  std::string _go_id;
  Weak<UILogic> _parent;
  Array<Ref<UILogic>> _children;
};

}  // namespace dravik
