#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace dravik {

/// A clip's tracks with their targets in one tree looked up, so that posing it searches nothing.
class ClipBinding final : public Object {
 public:
  ClipBinding(Ref<const AnimationClip> clip, SceneObject& root);

  /// False once a target has gone, or one that was missing may have come.
  bool IsCurrent() const;
  void Apply(float time) const;

 private:
  struct Target {
    int track;
    Weak<Component> component;
    /// Null unless the property is a number in a field.
    const FieldInfo* field;
    int index;
  };

  void Write(const Target& target, Component& component, float time) const;

  Ref<const AnimationClip> _clip;
  Array<Target> _targets;
  Array<Weak<Component>> _animated;
  uint32_t _structure_version = SceneObject::StructureVersion();
};

}  // namespace dravik
