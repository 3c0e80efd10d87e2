#pragma once

#include "platform/animation/curve.h"
#include "platform/render/textures/sprite.h"

namespace dravik {

/// A placement in the plane. Rotation is in degrees, counter-clockwise.
struct Pose2D : Record {
  RECORD(Pose2D);
  MEMBER(Vector2, position);
  MEMBER(float, rotation);
  MEMBER(Vector2, scale, 1, 1);
};

struct BoneData : Pose2D {
  RECORD(BoneData, Pose2D);
  MEMBER(std::string, name);
  /// An earlier bone, or empty.
  MEMBER(std::string, parent);

  int parent_index = -1;
};

/// A sprite that a slot can show, placed by its pivot in the space of the slot's bone.
struct Attachment : Pose2D {
  RECORD(Attachment, Pose2D);
  MEMBER(Ref<Sprite>, sprite);
};

struct SlotData : Record {
  using Attachments = OrderedMap<std::string, Ref<Attachment>>;

  RECORD(SlotData);
  MEMBER(std::string, name);
  MEMBER(std::string, bone);
  MEMBER(Color, color, 1, 1, 1, 1);
  MEMBER(Attachments, attachments);
  /// What it shows at first: by default its first attachment, and nothing for "".
  MEMBER(Optional<std::string>, attachment);

  int bone_index = 0;
};

/// Changes to the rest pose over time. A curve without keys changes nothing.
struct SkeletonAnimation {
  /// Positions and rotations are added to the rest pose, and scales multiply it.
  struct BoneTrack {
    int bone = 0;
    Curve x, y, rotation, scale_x, scale_y;
  };
  struct SlotTrack {
    int slot = 0;
    Curve alpha;
    /// (time, name), in the order of their times.
    Array<std::pair<float, std::string>> attachments;
  };

  std::string name;
  float duration = 0;
  Array<BoneTrack> bones;
  Array<SlotTrack> slots;
};

/// A jointed figure of sprites with its animations. Lengths are pixels of the sprites, and slots draw in their order.
/// Keys are written as `Curve::FromValue` reads them; an animation lasts until its last key unless it says otherwise.
///
///     { bones = { { name = "root" }, { name = "arm", parent = "root", position = {40, 120} } },
///       slots = { { name = "arm", bone = "arm",
///                   attachments = { open = { sprite = "arm_open" }, fist = { sprite = "arm_fist", rotation = 5 } },
///                   attachment = "open" } },
///       animations = { attack = { duration = 0.5, ease = "smooth",
///                                 bones = { arm = { rotation = {{0, 0}, {0.2, 70}, {0.5, 0}} } },  -- x, y, scale_x,
///                                 scale_y slots = { arm = { attachment = {{0.1, "fist"}} } } } } }          -- alpha
class SkeletonData final : public Asset {
 public:
  RECORD(SkeletonData, Asset);
  MEMBER(float, pixels_per_unit, 100);
  /// The seconds over which one animation gives way to the next.
  MEMBER(float, mix_time, 0.1F);
  MEMBER(Array<Ref<BoneData>>, bones);
  MEMBER(Array<Ref<SlotData>>, slots);

  /// -1 when there is none of that name.
  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  /// Null when there is none of that name.
  const SkeletonAnimation* FindAnimation(std::string_view animation) const { return _animations.Find(animation); }

  void Read(const Value& description, FieldReader& reader) override;

 private:
  void Link();
  SkeletonAnimation ReadAnimation(const Value& description, FieldReader& reader) const;

  OrderedMap<std::string, SkeletonAnimation> _animations;
};

}  // namespace dravik
