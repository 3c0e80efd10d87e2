/*
 * Writes and reads the binary records of the platform's own components, choosing the layout by
 * registry id. Transforms and clip players have stored fields; for canvases, canvas groups and
 * canvas renderers `Save` writes nothing, and `Load` only puts settings back to fixed values.
 * `Load` reads fields in the sequence in which `Save` wrote them, so a change to one side needs
 * the same change in the other.
 */
#include "ui/framework/tree/platform_records.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik::PlatformRecords {
namespace {

// Both kinds of transform end their record with these two fields, scale first.
void LoadScaleAndRotation(Transform& transform, BinaryReader& reader) {
  transform.SetLocalScale(ReadField<Vector3>(reader));
  transform.SetLocalRotation(ReadField<Quaternion>(reader));
}

void LoadRect(RectTransform& rect, BinaryReader& reader) {
  rect.SetAnchorMin(ReadField<Vector2>(reader));
  rect.SetAnchorMax(ReadField<Vector2>(reader));
  // The position that follows has the last word, so the two offsets give only the size.
  const auto offset_min = ReadField<Vector2>(reader);
  // Offsets of (10, 20) and (110, 70) give a size of (100, 50). The first offset is read in a
  // statement of its own because C++ does not fix which operand of a minus is evaluated first, and
  // two reads in one expression could come out swapped.
  rect.SetSizeDelta(ReadField<Vector2>(reader) - offset_min);
  rect.SetPivot(ReadField<Vector2>(reader));
  rect.SetAnchoredPosition3D(ReadField<Vector3>(reader));
  LoadScaleAndRotation(rect, reader);
}

// The default clip goes first, because `LoadClips` knows it only by its index 0. With default B
// and states A and B, the record holds B, then A.
void SaveClips(ClipPlayer& player, IResourceSaverEx& saver, BinaryWriter& writer) {
  Array<Ref<AnimationClip>> clips;
  if (player.default_clip) clips.push_back(player.default_clip);
  for (const Ref<ClipState> state : player.States()) {
    if (!clips.Contains(state->clip)) clips.push_back(state->clip);
  }
  // The count takes one byte, so a record can hold at most 255 clips.
  WriteNarrow<uint8_t>(writer, clips.size());
  for (const Ref<AnimationClip> clip : clips) saver.WriteClip(clip);
  WriteFields(writer, player.play_automatically);
}

// The player is emptied first, so clips from an earlier use do not mix with the loaded ones.
void LoadClips(ClipPlayer& player, IResourceLoaderEx& loader, BinaryReader& reader) {
  Clear(player);
  for (int i = 0, count = reader.ReadByte(); i < count; ++i) {
    // Each counted entry is read even if it yields no clip, which keeps the reader in step; a null
    // one is just not added.
    const Ref<AnimationClip> clip = loader.ReadClip();
    if (i == 0) player.default_clip = clip;
    if (clip) player.AddClip(clip);
  }
  ReadFields(reader, player.play_automatically);
}

void Reset(CanvasGroup& group) {
  group.alpha = 1;
  group.blocks_raycasts = true;
  group.interactable = true;
  group.ignore_parent_groups = false;
}

void Reset(CanvasRenderer& renderer) {
  renderer.Clear();
  renderer.DisableRectClipping();
}

}  // namespace

// The id decides the cast with no check, so it must match the component's real type. An id without
// a branch writes nothing, and `Load` reads nothing for it either.
void Save(int id, Component& component, IResourceSaverEx& saver, BinaryWriter& writer) {
  if (id == UIRegistry::kRectTransform) {
    const auto& rect = static_cast<RectTransform&>(component);
    WriteFields(writer, rect.AnchorMin(), rect.AnchorMax(), rect.OffsetMin(), rect.OffsetMax(), rect.Pivot(),
                rect.AnchoredPosition3D(), rect.LocalScale(), rect.LocalRotation());
  } else if (id == UIRegistry::kTransform) {
    const auto& transform = static_cast<Transform&>(component);
    WriteFields(writer, transform.LocalPosition(), transform.LocalScale(), transform.LocalRotation());
  } else if (id == UIRegistry::kClipPlayer) {
    SaveClips(static_cast<ClipPlayer&>(component), saver, writer);
  }
}

void Load(int id, Component& component, IResourceLoaderEx& loader, BinaryReader& reader) {
  // This applies to every id, even one the switch does not know, so a component that was switched
  // off before comes back enabled.
  component.set_enabled(true);
  switch (id) {
    case UIRegistry::kRectTransform: return LoadRect(static_cast<RectTransform&>(component), reader);
    case UIRegistry::kTransform:
      static_cast<Transform&>(component).SetLocalPosition(ReadField<Vector3>(reader));
      return LoadScaleAndRotation(static_cast<Transform&>(component), reader);
    // The record holds no value for this, so whatever was set before is overwritten.
    case UIRegistry::kCanvas: static_cast<Canvas&>(component).pixel_perfect = false; return;
    case UIRegistry::kCanvasGroup: return Reset(static_cast<CanvasGroup&>(component));
    case UIRegistry::kCanvasRenderer: return Reset(static_cast<CanvasRenderer&>(component));
    case UIRegistry::kClipPlayer: return LoadClips(static_cast<ClipPlayer&>(component), loader, reader);
  }
}

// Accepts any component and does nothing unless it is a `ClipPlayer`. Playback stops before the
// clips are taken away.
void Clear(Component& component) {
  auto* player = dynamic_cast<ClipPlayer*>(&component);
  if (!player) return;
  player->Stop();
  player->default_clip = nullptr;
  player->clips.clear();
  for (const Ref<ClipState> state : player->States()) player->RemoveClip(state->name);
}

}  // namespace dravik::PlatformRecords
