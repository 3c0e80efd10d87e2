/*
 * Poses, measures and draws one skeleton that is built on demand from `data`. The other methods go
 * through `skeleton()`, which makes the skeleton and its track together, so `_track` is set
 * whenever it returns one. Updates advance the pose, while measuring and drawing each rebuild the
 * bone matrices before adding quads.
 */
#include "platform/skeleton/skeleton_renderer.h"

#include "platform/host/clock.h"
#include "platform/render/device/draw_list.h"

namespace dravik {

REGISTER_COMPONENT(SkeletonRenderer);

Ref<Skeleton> SkeletonRenderer::skeleton() {
  if (!data) return nullptr;
  // Compared by address, so assigning other data replaces both objects, and playback starts over
  // with `first_animation`.
  if (!_skeleton || &_skeleton->data() != data.get()) {
    _skeleton = New<Skeleton>(data);
    _track = New<AnimationTrack>(_skeleton);
    if (!first_animation.empty()) _track->SetAnimation(first_animation, true);
    _track->Advance(0);
  }
  return _skeleton;
}

Ref<AnimationTrack> SkeletonRenderer::track() { return skeleton() ? _track : nullptr; }

void SkeletonRenderer::OnUpdate() {
  if (skeleton()) _track->Advance(HostClock::DeltaTime() * time_scale);
}

Bounds SkeletonRenderer::WorldBounds() {
  GeometryBuffer& quads = Scratch();
  if (skeleton()) {
    _skeleton->UpdateWorldTransform();
    for (int i = 0; i < _skeleton->slots.size(); ++i) _skeleton->AddQuad(i, i * z_spacing, quads);
  }
  return BoundsOf(quads.vertices, LocalToWorld());
}

void SkeletonRenderer::Draw(DrawList& list, const Camera& camera) {
  const Ref<Material> drawn_with = shared_material();
  if (!skeleton() || drawn_with->color.a <= 0) return;
  _skeleton->UpdateWorldTransform();
  for (int i = 0; i < _skeleton->slots.size(); ++i) {
    // Slots are added one by one because each can bring its own texture.
    GeometryBuffer& quad = Scratch();
    Texture* texture = _skeleton->AddQuad(i, i * z_spacing, quad);
    list.Add({quad.View(), drawn_with.get(), texture}, LocalToWorld());
  }
}

}  // namespace dravik
