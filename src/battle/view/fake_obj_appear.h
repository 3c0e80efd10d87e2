#pragma once

#include "battle/board/position.h"
#include "battle/view/field_figure.h"
#include "battle/view/held_effect.h"
#include "core/task/task.h"

namespace dravik::fight {

/// A figure that a story script puts on the battlefield. It takes no part in the fight.
class FakeObjAppear : public Object {
 public:
  /// The art ids 0 and 1 stand for the player's own two models.
  FakeObjAppear(int32_t aoi_id, int32_t res_id, int32_t body_size, Vector3 postion, int32_t wave_id);

  void InitEnemyAppear(const Weak<SceneObject>& center_spot);
  void Destroy();
  /// Starting either of these stops the other. The second ends by destroying the figure.
  void PlayAppearEffect(float duration, bool skip_anim);
  void PlayDisAppearEffect(float duration, bool skip_anim);

  /// Once, then idle.
  void PlayAnim(std::string_view name);
  void SetAnimSpeed(float speed);
  void PlayWalkAnim() { _figure.Loop("walk"); }
  void StopWalkAnim() { _figure.Loop("idle"); }
  void PlayBackAnim() { _figure.PlayOnce("back", "idle"); }
  void PlaySkelBodyAnim(std::string_view anim);
  void ShowShadow(bool show);
  void SetWorldPostion(Vector3 postion);

  int32_t ResID() const { return _res_id; }
  int32_t BodySize() const { return _body_size; }
  Vector3 Postion() const { return _postion; }
  float Height() const { return _role_height; }
  float GetShadowScale() const;

  FieldPosition Pos2D;  ///< Negative when it was put at a place in the world.
  int32_t WaveID;       ///< The spot whose ground it stands on.
  float ExtraScale = 1;
  bool IsDone = false;  ///< The model has loaded, or failed to.
  bool IsAppearing = false;
  bool IsDisAppearing = false;

 private:
  void OnRoleBunldeLoad(const Ref<RoleBundle>& bundle);
  Routine Appear(float duration, bool skip_anim);
  Routine Disappear(float duration, bool skip_anim);

  int32_t _aoi_id;
  int32_t _res_id;
  int32_t _body_size;
  Vector3 _postion;
  float _role_height = 0;
  FieldFigure _figure;
  Ref<entity::ArtConfig> _art_config;
  HeldEffect _shadow;
  const Ref<Task> _appear_task = New<Task>(true);
};

}  // namespace dravik::fight
