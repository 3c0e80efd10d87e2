#pragma once

#include "ui/widgets/image/raw_image.h"

namespace dravik {

/// Cross-fades the raw image of its object to another texture: a child shows the old one and fades out above it.
class SwitchRawImage : public UIBehaviour {
 public:
  RECORD(SwitchRawImage, UIBehaviour);
  MEMBER(float, SwitchTime, 1);
  MEMBER(bool, UseRealtime, true);

  void SwitchTexture(Ref<Texture> texture);
  void SwitchTexture(Ref<IDynTexture> dynamic);

 private:
  void OnUpdate() override;
  void initElement();
  Weak<RawImage> createChildNode();
  void playEffectBegin();
  void ShowProgress(float rate);

  Weak<RawImage> _father;
  Weak<RawImage> _child;
  ValueAnim<float> _progress;
};

/// Plays a sheet of frames, left to right and top row first, on the raw image of its object.
class RawImageUVAnim : public UIBehaviour {
 public:
  RECORD(RawImageUVAnim, UIBehaviour);
  MEMBER(int32_t, horz_count, 3);
  MEMBER(int32_t, vert_count, 3);
  MEMBER(int32_t, frame_count, 9);
  /// Seconds for all frames, and then seconds in which nothing shows.
  MEMBER(float, play_time, 1);
  MEMBER(float, hide_time);

  /// Call after changing the fields.
  void SetDirty() { _img = nullptr; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override { SetDirty(); }

 private:
  void OnLateUpdate() override;
  void CheckInit();
  /// -1 while nothing shows.
  int CalculateFrameId() const;

  Weak<RawImage> _img;
  Optional<int> _last_frame_id;
};

}  // namespace dravik
