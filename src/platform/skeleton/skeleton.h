#pragma once

#include "platform/render/geometry_buffer.h"
#include "platform/skeleton/skeleton_data.h"

namespace dravik {

class Transform;

/// A bone's place relative to its parent, in pixels and degrees.
struct BonePose {
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1};
};

struct Bone {
  BonePose pose;
  /// Into the space of the skeleton's object, as of the last `UpdateWorldTransform`.
  glm::mat3 to_skeleton;

  Vector3 WorldPosition(const Transform& skeleton_transform) const;
};

struct Slot {
  /// Null shows nothing.
  Ref<Attachment> attachment;
  float alpha = 1;
};

/// One figure's current pose.
class Skeleton final : public Object {
 public:
  explicit Skeleton(Ref<SkeletonData> data);

  const SkeletonData& data() const { return *_data; }
  /// Null when there is none of that name; valid as long as the skeleton.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);
  /// An empty attachment name empties the slot. False, and no change, when the slot or attachment is unknown.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  /// Poses the bones and fades the slots as the animation has them at that time. Only the attachments that the
  /// animation has keys for are touched.
  void Apply(const SkeletonAnimation& animation, float time);
  /// Gives the slots whose attachments the animation switches their first ones back.
  void RestoreAttachments(const SkeletonAnimation& animation);
  void UpdateWorldTransform();

  /// Adds the slot's quad, if it shows one, and returns that quad's texture.
  Texture* AddQuad(int slot_index, float z, GeometryBuffer& buffer) const;

  /// In the order of the data's.
  Array<Bone> bones;
  Array<Slot> slots;

 private:
  void SetToRestPose();
  void Show(int slot_index, std::string_view attachment);

  Ref<SkeletonData> _data;
};

}  // namespace dravik
