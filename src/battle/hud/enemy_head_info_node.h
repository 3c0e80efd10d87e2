#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;

namespace fight {
class Fighter;
}

// TODO(battle/hud): show an enemy's bars, countdown, buffers and retinues above its head.
class EnemyHeadInfoNode : public Object {
 public:
  void SetFighter(const Ref<fight::Fighter>& fighter) {}
  void SetVisible(bool visible) {}
  /// From 0 to 1.
  void SetHp(float hp) {}
  void SetMp(float mp) {}
  void SetMpVisable(bool visible) {}
  void SetLeftRound(int round) {}
  void SetPostion(float x, float y) {}
  void SetPanelIndex(int index) {}
  void UpdateBuffer() {}
  void UpdateRetinue() {}
  void UpdateForrbiddenMP() {}
  Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const { return nullptr; }
  void PlaySanTouLongBufferText(int32_t count, int32_t max_count) {}

  Weak<SceneObject> go;
  bool IsBossNode = false;
  int32_t BossHpNum = 0;
};

}  // namespace dravik
