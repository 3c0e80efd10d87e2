#pragma once

#include "battle/director/battle_fwd.h"
#include "core/task/task.h"
#include "platform/scene/component.h"

namespace dravik {

class Camera;
class RawImage;
class RenderTexture;
class RoleBundle;
struct CutInEffect;
struct CutInRole;

/// On the scaled clock.
struct CurrentCutin {
  float start_time = 0;
  float end_time = 0;
};

/// Plays one cut-in: a small staged scene, the room, whose camera draws over the battle. It fades in and out through
/// a texture that all cut-ins share.
class FightCutInEffect : public Component {
 public:
  static constexpr std::string_view SKILL_ANIM = "skill";

  /// Times are in seconds. When `fight_result` is cancelled it fades out early, and writes there how much was skipped.
  void StartCutIn(std::string_view cutin_name, float duration, float disappear_duration, float appear_time,
                  Weak<RawImage> image_obj, Ref<fight::FightSkillResult> fight_result);

  /// Keeps a texture that exists.
  static void CreateRenderTexture(const Weak<RawImage>& cutin_image);
  static void ReleaseRenderTexture();
  /// The image's pixels, within the screen and in multiples of 4.
  static glm::ivec2 CalclateRenderTextureSize(const RawImage& img);

  /// The battle's clocks wait while there is one.
  static inline Optional<CurrentCutin> CutinNow;

 private:
  void OnUpdate() override { _tasks->Update(); }
  void OnDestroy() override { _tasks->Stop(); }

  Routine _DestroyCutIn(float duration, float appear_time, float disappear_duration);
  /// Notes the time left until `end` when it is.
  bool IsCancelled(float end) const;
  void DrawThroughImage(bool through_image) const;
  void Close();

  static Routine _PlayCutInEffect(Weak<CutInEffect> marker);
  void LoadCutinRole(const Weak<CutInRole>& marker);
  void OnCutInRoleBunldeLoad(const Ref<RoleBundle>& bundle, const Weak<CutInRole>& marker);
  static Routine _OnCutinRoleLoaded(Weak<SceneObject> role, std::string anim, float delay);

  const Ref<TaskRunner> _tasks = New<TaskRunner>();
  Weak<SceneObject> _room;
  Weak<Camera> _camera;
  Weak<RawImage> _image;
  Ref<fight::FightSkillResult> _result;
  Ref<RoleBundle> _bundle;
};

}  // namespace dravik
