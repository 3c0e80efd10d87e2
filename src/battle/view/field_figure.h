#pragma once

#include "base/base.h"

namespace dravik {

class AnimationTrack;
class Material;
class RoleBundle;
class SceneObject;
class SkeletonRenderer;

namespace entity {
struct ArtConfig;
}

}  // namespace dravik

namespace dravik::fight {

/// A skeleton model that stands on the battlefield and faces the camera: what enemies and story figures share. Colours
/// and animations are ignored while there is no model.
class FieldFigure {
 public:
  /// A missing row is logged and replaced by a standard one.
  static Ref<entity::ArtConfig> ArtOf(int32_t res_id);

  /// Makes `root` and `role`, turned like the spot if there is one.
  void Place(int32_t res_id, Vector3 position, const Weak<SceneObject>& center_spot);
  /// Keeps the reference that `user` has to the bundle, and builds an invisible model under `role`. False without one.
  bool Build(const Ref<RoleBundle>& bundle, Object* user, int32_t res_id, int32_t aoi_id, float zoom);
  /// Starts the first loop; a model that cannot be animated is logged.
  void StartAnimation(std::string_view idle, float z_spacing, int32_t res_id);
  void ReleaseModel(Object* user);
  /// Everything, the model too.
  void Destroy(Object* user);

  /// White with that alpha; the model blends while `transparent`.
  void SetAlpha(float alpha, bool transparent) const;
  /// Blends from one alpha to the other, and tells the rate in each frame. It stays transparent.
  static Routine Fade(Ref<Material> material, float from, float to, float duration, Action<float> on_step = nullptr);
  /// An unknown name throws `KeyError`.
  void Loop(std::string_view name) const;
  /// `then_loop` may be empty.
  void PlayOnce(std::string_view name, std::string_view then_loop) const;

  Weak<SceneObject> root;
  Weak<SceneObject> role;  ///< Turns with the camera.
  Weak<SceneObject> model;
  Weak<SkeletonRenderer> renderer;
  Ref<Material> material;
  Ref<AnimationTrack> animation;

 private:
  Ref<RoleBundle> _bundle;
};

}  // namespace dravik::fight
