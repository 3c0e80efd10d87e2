#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class UILogic;

/// Sits on the empty target of a sub-view, and builds the sub-view's tree into it when it is first shown.
class UILogicLoader final : public Component {
 public:
  /// Throws `UsageError` while it serves another logic.
  void Init(Weak<UILogic> logic);
  void Clear();
  /// The next showing builds a new tree in place of the old one.
  void Unload() { _is_loaded = false; }

  /// The object's name, unless the view stack above it gives the page another sub-tree.
  static std::string GetSubTreeName(const SceneObject& placeholder);

 private:
  void OnEnable() override { StartLoad(); }
  void OnDisable() override;
  void StartLoad();

  Weak<UILogic> _logic;
  Weak<SceneObject> _built;
  bool _is_loaded = false;
};

}  // namespace dravik
