/*
 * Reads a skeleton's description, checks the names in it and turns them into indices, so that
 * posing needs no lookup by name. `Read` fills the plain fields, then `Link` resolves bones and
 * slots, and only then are the animations read, because their tracks refer to both. An unknown
 * name raises a `FormatError`.
 */
#include "platform/skeleton/skeleton_data.h"

#include "platform/bundle/field_reader.h"

namespace dravik {
namespace {

struct BoneKeys : Record {
  RECORD(BoneKeys);
  MEMBER(Value, x);
  MEMBER(Value, y);
  MEMBER(Value, rotation);
  MEMBER(Value, scale_x);
  MEMBER(Value, scale_y);
};

struct SlotKeys : Record {
  RECORD(SlotKeys);
  MEMBER(Value, alpha);
  MEMBER(Value, attachment);
};

struct AnimationDescription : Record {
  template <class Keys>
  using Tracks = OrderedMap<std::string, Ref<Keys>>;

  RECORD(AnimationDescription);
  MEMBER(Optional<float>, duration);
  MEMBER(std::string, ease, "smooth");
  MEMBER(Tracks<BoneKeys>, bones);
  MEMBER(Tracks<SlotKeys>, slots);
};

int Found(int index, std::string_view kind, std::string_view name) {
  if (index < 0) throw FormatError(Format("There is no {0} \"{1}\"", kind, name));
  return index;
}

void CheckAttachment(const SlotData& slot, const std::string& attachment) {
  if (!attachment.empty() && !slot.attachments.Contains(attachment)) {
    throw FormatError(Format("Slot \"{0}\" has no attachment \"{1}\"", slot.name, attachment));
  }
}

}  // namespace

REGISTER_ASSET(SkeletonData);

int SkeletonData::FindBone(std::string_view bone) const {
  return bones.FindIndex([&](const Ref<BoneData>& own) { return own->name == bone; });
}

int SkeletonData::FindSlot(std::string_view slot) const {
  return slots.FindIndex([&](const Ref<SlotData>& own) { return own->name == slot; });
}

void SkeletonData::Read(const Value& description, FieldReader& reader) {
  // The animations are no `MEMBER` and need the linked bones, so they are taken out before `Fill`.
  // That happens on a copy, which leaves the caller's table as it was.
  const ValueTable fields = EntriesOf(description).Copy();
  const Value animations = fields->Get("animations");
  fields->Remove("animations");
  reader.Fill(*this, fields);
  Link();
  for (const auto& [animation_name, animation] : EntriesOf(animations)) {
    ReadingAt(animation_name, [&] { _animations.Set(animation_name, ReadAnimation(animation, reader)); });
    _animations[animation_name].name = animation_name;
  }
}

void SkeletonData::Link() {
  // Written as a negation so that NaN is rejected too; the skeleton divides by this value.
  if (!(pixels_per_unit > 0)) throw FormatError("pixels_per_unit must be above 0");
  for (int i = 0; i < bones.size(); ++i) {
    BoneData& bone = *bones[i];
    if (bone.parent.empty()) continue;
    const int parent = FindBone(bone.parent);
    // `UpdateWorldTransform` needs parents first. An unknown parent is already -1 and passes the
    // comparison unchanged, while bone 2 naming itself or bone 5 is turned into -1, so both cases
    // end in the same error.
    bone.parent_index = Found(parent < i ? parent : -1, "earlier bone", bone.parent);
  }
  for (const Ref<SlotData>& slot : slots) {
    slot->bone_index = Found(FindBone(slot->bone), "bone", slot->bone);
    // An absent value and "" differ: absent picks the first attachment if there is one, while a
    // written "" stays and leaves the slot empty.
    if (!slot->attachment) slot->attachment = slot->attachments.empty() ? "" : slot->attachments.KeyAt(0);
    CheckAttachment(*slot, *slot->attachment);
  }
}

SkeletonAnimation SkeletonData::ReadAnimation(const Value& description, FieldReader& reader) const {
  AnimationDescription source;
  reader.Fill(source, description);
  SkeletonAnimation animation;
  // Each curve made here also stretches the duration: curves ending at 0.3 and 0.5 give 0.5.
  const auto curve = [&](const Value& keys) {
    const Curve made = keys.IsNone() ? Curve() : Curve::FromValue(keys, source.ease);
    animation.duration = std::max(animation.duration, made.EndTime());
    return made;
  };

  for (const auto& [bone, keys] : source.bones) {
    animation.bones.push_back({Found(FindBone(bone), "bone", bone), curve(keys->x), curve(keys->y),
                               curve(keys->rotation), curve(keys->scale_x), curve(keys->scale_y)});
  }
  for (const auto& [slot, keys] : source.slots) {
    SkeletonAnimation::SlotTrack track{Found(FindSlot(slot), "slot", slot), curve(keys->alpha)};
    for (const Value& key : ItemsOf(keys->attachment)) {
      const auto& [time, attachment] = track.attachments.emplace_back(key[0].To<float>(), key[1].Text());
      CheckAttachment(*slots[track.slot], attachment);
      animation.duration = std::max(animation.duration, time);
    }
    // `Skeleton::Apply` lets the last due key in array order win. Unsorted, the keys {0.4, "open"}
    // and {0.1, "fist"} would show "fist" at 0.5 instead of "open".
    track.attachments.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
    animation.slots.push_back(std::move(track));
  }
  // A written duration wins even when it is shorter: 0.5 stays 0.5 with a last key at 0.8.
  animation.duration = source.duration.value_or(animation.duration);
  return animation;
}

}  // namespace dravik
