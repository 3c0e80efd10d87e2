/*
 * Swings a node on a sine wave, and notifies an object's components in each late update while it
 * has a clip player. The swing is worked out from a stored place and start time, so no error
 * builds up between frames.
 */
#include "ui/framework/anim/node_anims.h"

#include "platform/animation/clip_player.h"
#include "ui/framework/anim/utween.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {

REGISTER_UI_COMPONENT(43, PosShakeAnim);
REGISTER_COMPONENT(FixAnimationProperties);

void PosShakeAnim::Reset() { _init_pos = transform()->LocalPosition(); }
float PosShakeAnim::GetTime() const { return UTween::Now(use_real_time); }

void PosShakeAnim::OnEnable() {
  _time_start = GetTime();
  Reset();
}

void PosShakeAnim::OnLateUpdate() {
  if (cycle <= 0) return;
  // With a cycle of 2, 2.5 seconds after the start leave 0.5, a phase of 0.25: the node stands at
  // its full offset.
  const float phase = std::fmod(GetTime() - _time_start, cycle) / cycle;
  transform()->SetLocalPosition(_init_pos + offset * std::sin(phase * 2 * kPi));
}

void PosShakeAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  WriteFields(writer, offset, cycle, use_real_time);
}
void PosShakeAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  ReadFields(reader, offset, cycle, use_real_time);
}

void FixAnimationProperties::OnStart() {
  if (!GetComponent<ClipPlayer>()) set_enabled(false);
}

void FixAnimationProperties::OnLateUpdate() { OwningObject().Notify(&Component::OnAnimated); }

}  // namespace dravik
