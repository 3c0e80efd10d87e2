#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Canvas;

/// The carrier of one playing effect: the object "effect_<id>", whose child is a copy of the effect's template.
/// Carriers are reused, and every `Weak` to one ends when it returns to its pool.
class ParticalInstance : public Component {
 public:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  static Weak<ParticalInstance> CreateInstance(int32_t res_id);

  /// Stops the effect: the next sweep takes it back.
  void Release();
  /// Stops the effect that `effect` holds, if it holds one, and empties it.
  static void ReleaseAndForget(Weak<ParticalInstance>& effect);
  /// Clips the effect as its parent, a UI node, is clipped.
  void BindUI();
  /// The effect is hidden while that canvas is disabled.
  void SetCanvas(Weak<Canvas> canvas) { _canvas = std::move(canvas); }
  void SetEffectObjVisable(bool visible);
  /// By its path in the template; null when there is none.
  Weak<Transform> FindChildByName(std::string_view name) const;
  /// Null only forgets the parent, and leaves the carrier where it is.
  void SetParent(const Weak<Transform>& new_parent);

  bool IsExpire() const;
  bool HasAppear() const { return static_cast<bool>(_obj); }
  void SetAppear(const Weak<SceneObject>& go);
  void RefreshAppear();
  void HideAppear();
  /// Plays the template's clip of that name, if it has one, and then destroys the carrier.
  Routine DelayDestroy(std::string anim_name);

  int32_t res_id = 0;
  /// Made by `PrepareEffect`: it outlasts scene changes.
  bool not_release = false;
  Weak<Transform> parent;
  /// In the world, without a parent.
  Vector3 local_postion;
  /// Milliseconds of game time; 0 means ended.
  int64_t expire = 0;

 private:
  void OnUpdate() override;
  void Place();
  /// Leaves the parent for the manager's object.
  void Detach();

  Weak<Canvas> _canvas;
  Weak<SceneObject> _obj;
};

}  // namespace dravik
