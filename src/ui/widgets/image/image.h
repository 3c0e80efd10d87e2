#pragma once

#include "base/records/record_tables.h"
#include "platform/render/textures/sprite.h"
#include "ui/widgets/graphic/maskable_graphic.h"
#include "ui/widgets/image/sprite_geometry.h"

namespace dravik {

NAMED_ENUM(ImageDrawType, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Sliced25 = 4);

/// Draws a sprite, or without one a plain rectangle; a transparent one is a hit area that costs no drawing.
class Image : public MaskableGraphic {
 public:
  RECORD(Image, MaskableGraphic);
  MEMBER(Ref<Sprite>, sprite_);
  MEMBER(ImageDrawType, type_);
  MEMBER(bool, fillCenter_);
  MEMBER(FillMethod, fillMethod_, FillMethod::Radial360);
  MEMBER(float, fillAmount_, 1);
  MEMBER(bool, fillClockwise_, true);
  MEMBER(int32_t, fillOrigin_);
  MEMBER(RaycastType, raycastType_);
  // These two are in templates, but not in UI-tree files.
  MEMBER(bool, preserveAspect_);
  /// What the seed of a light widget loads its sprite by.
  MEMBER(std::string, sprite_id);

  const Ref<Sprite>& sprite() const { return sprite_; }
  void set_sprite(Ref<Sprite> sprite);
  /// Takes the place of the sprite until it is set to null.
  void set_tempSprite(Ref<Sprite> sprite);
  const Ref<Sprite>& activeSprite() const { return _temp_sprite ? _temp_sprite : sprite_; }
  ImageDrawType type() const { return type_; }
  void set_type(ImageDrawType type);
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool preserve);
  bool fillCenter() const { return fillCenter_; }
  void set_fillCenter(bool fill);
  FillMethod fillMethod() const { return fillMethod_; }
  /// Resets the origin, whose meaning depends on the method.
  void set_fillMethod(FillMethod method);
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool clockwise);
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int origin);
  RaycastType raycastType() const override { return raycastType_; }
  void set_raycastType(RaycastType type) override { raycastType_ = type; }

  bool hasBorder() const { return activeSprite() && activeSprite()->border != Vector4(0); }
  /// Pixels of the sprite per unit of the canvas.
  float pixelsPerUnit() const;
  Ref<Texture> mainTexture() const override;
  float GetBestSize(int axis) override;
  float preferredWidth() { return GetBestSize(0); }
  float preferredHeight() { return GetBestSize(1); }
  void SetNativeSize() override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;

 private:
  Ref<Sprite> _temp_sprite;
};

}  // namespace dravik

// The field table of this record is built once, in image.cpp.
// clang-format off
#define DRAVIK_IMAGE_RECORDS(R) \
  R(dravik::Image)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_IMAGE_RECORDS);
