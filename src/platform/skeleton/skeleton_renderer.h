#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/skeleton/animation_track.h"

namespace dravik {

/// Animates a skeleton on the scaled clock and draws it in its object's xy plane. The material's "_Color" tints it.
class SkeletonRenderer final : public Renderer {
 public:
  RECORD(SkeletonRenderer, Renderer);
  MEMBER(Ref<SkeletonData>, data);
  /// Loops from the start, unless it is empty.
  MEMBER(std::string, first_animation);
  /// Multiplies the track's own.
  MEMBER(float, time_scale, 1);
  /// The z from one slot to the next.
  MEMBER(float, z_spacing);

  /// Both are made on first use, and are null without `data`.
  Ref<Skeleton> skeleton();
  Ref<AnimationTrack> track();

  Bounds WorldBounds() override;
  void Draw(DrawList& list, const Camera& camera) override;

 private:
  void OnUpdate() override;

  Ref<Skeleton> _skeleton;
  Ref<AnimationTrack> _track;
};

}  // namespace dravik
