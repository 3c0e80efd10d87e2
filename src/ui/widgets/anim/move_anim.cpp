#include "ui/widgets/anim/move_anim.h"

#include "platform/canvas/canvas_group.h"
#include "platform/host/clock.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

REGISTER_COMPONENT(MoveAnim);
REGISTER_COMPONENT(RotateAnim);

void MoveAnim::OnEnable() {
  UIBehaviour::OnEnable();
  PlayAnim();
}

void MoveAnim::OnDisable() {
  StopAnim();
  UIBehaviour::OnDisable();
}

void MoveAnim::PlayAnim() {
  if (std::exchange(_is_play, true)) return;
  if (child_anim) return PlayChildren();
  _to = OwnRect().AnchoredPosition();
  _from = _to + offset;
  _time_start = HostClock::Time();
  _cg = change_alpha ? GetComponent<CanvasGroup>() : nullptr;
}

void MoveAnim::PlayChildren() {
  for (int i = 0; i < OwningObject().ChildCount(); ++i) {
    const Weak<SceneObject> child = OwningObject().Child(i);
    child->GetOrAddComponent<UIState>();
    const Weak<MoveAnim> anim = child->GetOrAddComponent<MoveAnim>();
    anim->StopAnim();
    anim->wait = wait + child_wait * static_cast<float>(i);
    anim->duration = duration;
    anim->offset = offset;
    anim->change_alpha = change_alpha;
    anim->child_anim = false;
    anim->PlayAnim();
  }
}

void MoveAnim::StopAnim() {
  if (std::exchange(_is_play, false) && !child_anim) Show(1);
}

void MoveAnim::OnUpdate() {
  if (!_is_play) return;
  const float elapsed = HostClock::Time() - _time_start - wait;
  if (child_anim || elapsed >= duration) StopAnim();
  else Show(Clamp01(elapsed / duration));
}

void MoveAnim::Show(float rate) {
  OwnRect().SetAnchoredPosition(rate < 1 ? Lerp(_from, _to, rate) : _to);
  if (_cg) _cg->alpha = rate;
}

void RotateAnim::OnLateUpdate() {
  Transform& own = OwningObject().OwnTransform();
  own.SetLocalRotation(own.LocalRotation() * RotationAbout(axis, speed * HostClock::UnscaledDeltaTime()));
}

}  // namespace dravik
