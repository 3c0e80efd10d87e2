/*
 * Drives the opacity of an object through its canvas group or canvas renderer, in three
 * independent ways. `CanvasGroupAlpha` steps towards a target and disables itself on arrival,
 * `CanvasRenderAlpha` passes on a value set by animation, and `AlphaChangeAnim` follows a sine of
 * the clock for as long as it is updated.
 */
#include "ui/widgets/effects/alpha_effects.h"

#include "core/log/log.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/host/clock.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {

REGISTER_UI_COMPONENT(36, CanvasGroupAlpha);
REGISTER_UI_COMPONENT(61, AlphaChangeAnim);
REGISTER_COMPONENT(CanvasRenderAlpha);

void CanvasGroupAlpha::OnCreate() {
  UIBehaviour::OnCreate();
  CheckGroup();
}

// Called from each entry point, so the group is found whichever runs first. The object must have a
// `CanvasGroup`, whose alpha is read here once as the start of the first fade.
void CanvasGroupAlpha::CheckGroup() {
  if (_group) return;
  _group = GetComponent<CanvasGroup>();
  _cur_alpha = _want_alpha = _group->alpha;
}

void CanvasGroupAlpha::PlayEffect(bool active, bool play_anim, float speed) {
  CheckGroup();
  _speed = speed;
  _want_alpha = active ? 1 : 0;
  // An object that is hidden already gets no updates to fade it out, so it is switched off at
  // once.
  const bool fades = play_anim && (active || OwningObject().IsActiveInHierarchy());
  if (active || !fades) OwningObject().SetActive(active);
  if (!fades) _group->alpha = _cur_alpha = _want_alpha;
  set_enabled(fades);
}

void CanvasGroupAlpha::OnUpdate() {
  CheckGroup();
  if (_cur_alpha == _want_alpha) set_enabled(false);
  const float step = HostClock::kFixedStepInterval * _speed;
  // Within one step of the target this yields the target exactly, so the equality test above
  // succeeds on the next update. At 50 frames a second, speed 2 moves 0.04 per update and takes
  // about 25 updates from 0 to 1.
  _cur_alpha = Clamp(_want_alpha, _cur_alpha - step, _cur_alpha + step);
  _group->alpha = _cur_alpha;
}

void CanvasRenderAlpha::UpdateAlpha() { GetComponent<CanvasRenderer>()->set_alpha(alpha); }

void AlphaChangeAnim::OnEnable() {
  UIBehaviour::OnEnable();
  _cg = GetComponent<CanvasGroup>();
  _cr = GetComponent<CanvasRenderer>();
  if (!_cg && !_cr) Log::LogError("AlphaChangeAnim, 需要 CanvasGroup 或者 CanvasRenderer, this:{0}", ToString());
}

void AlphaChangeAnim::OnUpdate() {
  const int period = std::max(1, half_circle_sec);
  const int degrees_per_second = 180 / period;
  // The angle stays within 0 to 180 degrees, where the sine is not negative. With 3 seconds it
  // grows by 60 degrees a second: opaque at 1.5, transparent again at 3. The shared clock keeps
  // objects of equal period in step.
  SetAlpha(std::sin(std::fmod(HostClock::Time(), static_cast<float>(period)) * degrees_per_second * kDegToRad));
}

void AlphaChangeAnim::SetAlpha(float alpha) {
  if (_cg) _cg->alpha = alpha;
  else if (_cr) _cr->set_alpha(alpha);
}

void AlphaChangeAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, half_circle_sec);
}

void AlphaChangeAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, half_circle_sec);
}

}  // namespace dravik
