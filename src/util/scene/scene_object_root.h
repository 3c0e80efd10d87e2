#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// A named root object of the active scene, found or made whenever it is needed and missing.
class SceneObjectRoot {
 public:
  SceneObjectRoot(std::string_view name, bool has_rt, bool enabled) : _name(name), _has_rt(has_rt), _enabled(enabled) {}

  static Array<Weak<SceneObject>> RootObjects();
  /// `rect` and `enabled` apply only to a root that is made.
  static Weak<SceneObject> FindRoot(std::string_view name, bool create_new, bool rect, bool enabled);
  static void DestroyRoot(std::string_view name);
  static void DestroyRootByPrefix(std::string_view prefix);

  Weak<SceneObject> sceneObject();
  Weak<Transform> transform() { return sceneObject()->transform(); }
  /// The child stays where it is in the world, unless it is aligned to the root.
  void Add(const Weak<Transform>& child, bool align_to_zero);
  void Add(const Weak<SceneObject>& child, bool align_to_zero) { Add(child->transform(), align_to_zero); }
  void Clear();

 private:
  Weak<SceneObject> _root;
  std::string _name;
  bool _has_rt;
  bool _enabled;
};

}  // namespace dravik
