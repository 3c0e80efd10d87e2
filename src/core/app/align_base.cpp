/*
 * Copies the chosen parts of a target's transform to its own object in the late update, when the
 * target has already moved for the frame; without a target the object stays where it is.
 */
#include "core/app/align_base.h"

namespace dravik {

REGISTER_COMPONENT(AlignBase);

void AlignBase::SetAlign(const Weak<Transform>& followed, bool follow_pos, bool follow_dir, bool follow_scale) {
  target = followed;
  pos = follow_pos;
  dir = follow_dir;
  scale = follow_scale;
}

void AlignBase::SetSideByside(const Weak<Transform>& other) { transform()->SetSiblingIndex(other->SiblingIndex() + 1); }

void AlignBase::OnLateUpdate() {
  if (!target) return;
  if (pos) transform()->SetPosition(target->Position());
  if (dir) transform()->SetRotation(target->Rotation());
  if (scale) transform()->SetLocalScale(target->WorldScale());
}

}  // namespace dravik
