#pragma once

#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/logic/ui_logic_hooks.h"

namespace dravik {

/// What `ChilditemLogic::InputEvent` tells: a click's start and end, and a change.
NAMED_ENUM(ChilditemInputType, None = 0, ClickStart = 1, ClickEnd = 2, Change = 3);

/// The light form of a sub-view: it handles the events under one object that a window built itself, and turns them
/// into the hooks of a `UILogic`, without a tree, children or tasks of its own. It shows and hides with the object.
class ChilditemLogic : public UILogicHooks {
 public:
  /// Handles the object's events from now on; an active object shows the logic at once.
  void Bind(const Weak<SceneObject>& go);
  Weak<SceneObject> sceneObject() const { return _go2; }
  /// After the frame's updates: tells `VisibleChangeEvent` once when any item was shown or hidden.
  static void LateUpdate();

  static inline Multicast<Value> ShowTipsEvent;
  static inline Multicast<> VisibleChangeEvent;
  static inline Multicast<ChilditemInputType, Weak<UIBehaviour>> InputEvent;

 protected:
  void PostShow() override;
  void PostHide() override;
  void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;

 private:
  void Dispatch(std::string_view type, const std::string& id, const Ref<UIEventData>& data);

  Weak<SceneObject> _go2;
  static inline bool _visible_changed = false;
};

}  // namespace dravik
