#pragma once

#include "base/records/record_tables.h"
#include "platform/render/textures/texture.h"
#include "ui/widgets/graphic/maskable_graphic.h"

namespace dravik {

/// The last two hold layers side by side, two or four, of which all but one are tinted.
NAMED_ENUM(ImageType, Single = 0, ChangeColor = 1, ChangeColor_x3 = 2);
/// With `Manual` the code supplies the textures, and the record holds none.
NAMED_ENUM(LoadType, Auto = 0, Manual = 1);

/// A texture that loads in the background.
struct IDynTexture {
  virtual const std::string& res_id() const = 0;
  /// Null until it has loaded, and after a failure.
  virtual Ref<Texture> GetTexture() const = 0;
  virtual ImageType GetImageType() const = 0;
  virtual Color ImageColor() const = 0;
  virtual Color ImageColor2() const = 0;
  virtual Color ImageColor3() const = 0;
  virtual bool IsDone() const = 0;
  /// The callback runs when loading ends. The widget owns the texture, so this must not keep the callback's owner.
  virtual void AddListener(Action<> callback) = 0;
  virtual void RemoveListener(const Action<>& callback) = 0;
};

/// Draws a texture, or a part of one, optionally through the alpha of a mask texture.
class RawImage : public MaskableGraphic {
 public:
  RECORD(RawImage, MaskableGraphic);
  MEMBER(LoadType, loadType);
  MEMBER(Ref<Texture>, texture_);
  MEMBER(Ref<Texture>, MaskTexture_);
  MEMBER(ImageType, imageType_);
  MEMBER(Rect, uvRect_, 0, 0, 1, 1);
  MEMBER(RaycastType, raycastType_);
  // Not in UI-tree files.
  MEMBER(Color, color2_, 0, 1, 0, 1);
  MEMBER(Color, color3_, 0, 0, 1, 1);

  const Ref<Texture>& texture() const { return texture_; }
  virtual void set_texture(Ref<Texture> texture);
  const Ref<IDynTexture>& DynTexture() const { return _dyn_texture; }
  /// Shows its texture once that has loaded, in its colours. A replaced one never reaches the widget.
  void SetDynTexture(Ref<IDynTexture> dynamic);
  const Ref<Texture>& MaskTexture() const { return MaskTexture_; }
  void SetMaskTexture(Ref<Texture> mask);
  const Rect& uvRect() const { return uvRect_; }
  void set_uvRect(const Rect& rect);
  ImageType imageType() const { return imageType_; }
  void set_imageType(ImageType type);
  const Color& color2() const { return color2_; }
  void set_color2(const Color& color);
  const Color& color3() const { return color3_; }
  void set_color3(const Color& color);
  RaycastType raycastType() const override { return raycastType_; }
  void set_raycastType(RaycastType type) override { raycastType_ = type; }

  Ref<Texture> mainTexture() const override { return texture_; }
  Ref<Material> materialForRendering() override;
  float GetBestSize(int axis) override;
  void SetNativeSize() override;
  /// In pixels; zero while it is not shown.
  Vector2 GetScreenSize() const;

  // For tools that keep a widget's settings and list what it has loaded.
  void SaveProperties(const ValueTable& properties) const;
  void LoadProperties(const ValueTable& properties);
  void CollectExtraResources(Array<Ref<Object>>& resources) const;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;
  void OnDestroy() override;

 private:
  void OnLoadTexture();
  Vector2 ShownTexels() const;
  Ref<Material> CreateMaskMaterial(const Material& base) const;

  Ref<IDynTexture> _dyn_texture;
  Ref<Material> _mask_material;
};

/// A raw image whose edges fade to transparent.
class FadeRawImage : public RawImage {
 public:
  RECORD(FadeRawImage, RawImage);
  /// The opaque part, in unit coordinates of the widget.
  MEMBER(Rect, fadeRect, 0.1F, 0.1F, 0.8F, 0.8F);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  void OnFillVBO(VertexHelper& vh) override;
};

}  // namespace dravik

// The field table of this record is built once, in raw_image.cpp.
// clang-format off
#define DRAVIK_RAW_IMAGE_RECORDS(R) \
  R(dravik::RawImage)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RAW_IMAGE_RECORDS);
