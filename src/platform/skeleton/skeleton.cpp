/*
 * Turns skeleton data and animation curves into bone matrices and slot quads. Poses and slot
 * contents change first; `UpdateWorldTransform` then derives each `to_skeleton` from the poses,
 * and `AddQuad` and `WorldPosition` read that matrix. A pose changed after that pass has no effect
 * on either until the pass runs again. Bones and slots share their indices with the arrays of
 * `_data`.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/scene/transform.h"

namespace dravik {
namespace {

// The columns are the scaled x axis, the scaled y axis and the translation, so a point is scaled,
// then rotated, then moved. At 90 degrees and scale (2, 1), the point (1, 0) lands at (0, 2) plus
// the position.
glm::mat3 MatrixOf(Vector2 position, float degrees, Vector2 scale) {
  const float cos = std::cos(degrees * kDegToRad);
  const float sin = std::sin(degrees * kDegToRad);
  return {Vector3(cos, sin, 0) * scale.x, Vector3(-sin, cos, 0) * scale.y, Vector3(position, 1)};
}

float FactorAt(const Curve& curve, float time) { return curve.Keys().empty() ? 1 : curve.Evaluate(time); }

}  // namespace

Vector3 Bone::WorldPosition(const Transform& skeleton_transform) const {
  return skeleton_transform.PointToWorld({Vector2(to_skeleton[2]), 0});
}

Skeleton::Skeleton(Ref<SkeletonData> data) : bones(data->bones.size()), slots(data->slots.size()), _data(data) {
  // The dereference relies on `SkeletonData::Link`, which gives a value to each slot's optional
  // `attachment`.
  for (int i = 0; i < slots.size(); ++i) Show(i, *_data->slots[i]->attachment);
  SetToRestPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int index = _data->FindBone(name);
  return index < 0 ? nullptr : &bones[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = _data->FindSlot(name);
  return index < 0 ? nullptr : &slots[index];
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = _data->FindSlot(slot);
  if (index < 0 || (!attachment.empty() && !_data->slots[index]->attachments.Contains(attachment))) return false;
  Show(index, attachment);
  return true;
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time) {
  // Starting from rest keeps the `+=` and `*=` below from piling up over repeated calls.
  SetToRestPose();
  for (const auto& track : animation.bones) {
    BonePose& pose = bones[track.bone].pose;
    pose.position += Vector2(track.x.Evaluate(time), track.y.Evaluate(time));
    pose.rotation += track.rotation.Evaluate(time);
    pose.scale *= Vector2(FactorAt(track.scale_x, time), FactorAt(track.scale_y, time));
  }
  // Must precede the key loop: with a single key at 0.1, a looped animation that is back at 0.05
  // has to show the first attachment again.
  RestoreAttachments(animation);
  for (const auto& track : animation.slots) {
    slots[track.slot].alpha = FactorAt(track.alpha, time);
    for (const auto& [key_time, attachment] : track.attachments) {
      // The keys are sorted by time, so the last one shown is the latest that is due.
      if (key_time <= time) Show(track.slot, attachment);
    }
  }
}

void Skeleton::RestoreAttachments(const SkeletonAnimation& animation) {
  for (const auto& track : animation.slots) {
    if (!track.attachments.empty()) Show(track.slot, *_data->slots[track.slot]->attachment);
  }
}

void Skeleton::UpdateWorldTransform() {
  // Poses stay in pixels, and only bones without a parent take this scale; the others inherit it
  // through the parent's matrix. At 100 pixels per unit, a root at x = 50 ends up at 0.5.
  const glm::mat3 to_units = MatrixOf({}, 0, Vector2(1 / _data->pixels_per_unit));
  for (int i = 0; i < bones.size(); ++i) {
    const int parent = _data->bones[i]->parent_index;
    const BonePose& pose = bones[i].pose;
    // `Link` accepts only parents with a lower index, so the parent's matrix already belongs to
    // this pass.
    bones[i].to_skeleton =
        (parent < 0 ? to_units : bones[parent].to_skeleton) * MatrixOf(pose.position, pose.rotation, pose.scale);
  }
}

Texture* Skeleton::AddQuad(int slot_index, float z, GeometryBuffer& buffer) const {
  const auto& [attachment, alpha] = slots[slot_index];
  if (!attachment || !attachment->sprite || alpha <= 0) return nullptr;
  const SlotData& slot = *_data->slots[slot_index];
  const Sprite& sprite = *attachment->sprite;
  buffer.AddQuad(sprite.DrawnRect(), sprite.UvRect(), slot.color.WithAlpha(slot.color.a * alpha));

  const glm::mat3 placement =
      bones[slot.bone_index].to_skeleton * MatrixOf(attachment->position, attachment->rotation, attachment->scale);
  // Only the four corners just added are placed, as the buffer may already hold the quads of other
  // slots.
  for (Vertex& corner : std::span(buffer.vertices).last(4)) {
    corner.position = {Vector2(placement * Vector3(Vector2(corner.position), 1)), z};
  }
  return sprite.texture.get();
}

void Skeleton::SetToRestPose() {
  for (int i = 0; i < bones.size(); ++i) {
    const BoneData& rest = *_data->bones[i];
    bones[i].pose = {rest.position, rest.rotation, rest.scale};
  }
  // Attachments are left alone, so that one chosen through `SetAttachment` outlasts animations
  // that do not switch its slot.
  for (Slot& slot : slots) slot.alpha = 1;
}

void Skeleton::Show(int slot_index, std::string_view attachment) {
  slots[slot_index].attachment = _data->slots[slot_index]->attachments.Get(attachment);
}

}  // namespace dravik
