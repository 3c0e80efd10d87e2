#include "battle/director/field/field_effects.h"

#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {

Weak<Transform> FieldEffects::PlayUntilLeave(int32_t effect_id, Vector3 position) {
  const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(effect_id, position);
  Task::SetLeave({effect, &ParticalInstance::Release});
  return effect->transform();
}

void FieldEffects::FaceCamera(const Weak<Transform>& transform) {
  // What stands on the field is built to be seen along its x axis.
  transform->SetEulerAngles({0, CameraControl::Main->transform()->EulerAngles().y - 90, 0});
}

}  // namespace dravik::fight
