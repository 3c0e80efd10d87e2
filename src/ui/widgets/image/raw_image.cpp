/*
 * Draws a texture that is set directly or delivered by a dynamic texture, whose listener ends in
 * `set_texture`. A mask needs a material of its own, which is made on demand from the base
 * material and kept; a change of mask or of the shown part drops it. The fading variant shares all
 * this and replaces only the geometry, adding one field to the end of the record.
 */
#include "ui/widgets/image/raw_image.h"

#include "platform/canvas/canvas.h"
#include "platform/render/materials/material.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {
namespace {

// Saving and loading share this key, so tables already stored under it are no longer matched if it
// changes.
constexpr std::string_view kRaycastTypeKey = "m_raycastType";

}  // namespace

REGISTER_UI_COMPONENT(14, RawImage);
REGISTER_UI_COMPONENT(55, FadeRawImage);

void RawImage::set_texture(Ref<Texture> texture) {
  if (SetProperty(texture_, std::move(texture))) SetAllDirty();
}

// The listener leaves the old texture first, so a late load cannot replace the new picture. The
// member is set before `OnLoadTexture`, which reads it. Until a new texture is done, the previous
// one stays in place; null clears it at once.
void RawImage::SetDynTexture(Ref<IDynTexture> dynamic) {
  if (_dyn_texture) _dyn_texture->RemoveListener({this, &RawImage::OnLoadTexture});
  _dyn_texture = dynamic;
  if (!dynamic) return set_texture(nullptr);

  dynamic->AddListener({this, &RawImage::OnLoadTexture});
  // A texture that has already loaded is taken over here, without waiting for the callback.
  if (dynamic->IsDone()) OnLoadTexture();
  set_color(dynamic->ImageColor());
  set_imageType(dynamic->GetImageType());
  if (imageType_ != ImageType::ChangeColor_x3) return;
  set_color2(dynamic->ImageColor2());
  set_color3(dynamic->ImageColor3());
}

void RawImage::OnLoadTexture() {
  // After a failed load this sets null, which removes the previous picture.
  if (_dyn_texture) set_texture(_dyn_texture->GetTexture());
}

void RawImage::SetMaskTexture(Ref<Texture> mask) {
  if (!SetProperty(MaskTexture_, std::move(mask))) return;
  _mask_material = nullptr;
  SetMaterialDirty();
}

void RawImage::set_uvRect(const Rect& rect) {
  if (!SetProperty(uvRect_, rect)) return;
  SetVerticesDirty();
  // The material has the rectangle baked into its mask scale and offset, so it must be made again.
  _mask_material = nullptr;
  if (MaskTexture_) SetMaterialDirty();
}

void RawImage::set_imageType(ImageType type) {
  if (SetProperty(imageType_, type)) SetVerticesDirty();
}

void RawImage::set_color2(const Color& color) {
  if (SetProperty(color2_, color)) SetVerticesDirty();
}

void RawImage::set_color3(const Color& color) {
  if (SetProperty(color3_, color)) SetVerticesDirty();
}

Ref<Material> RawImage::materialForRendering() {
  Ref<Material> base = Graphic::materialForRendering();
  if (!MaskTexture_) return base;
  // Works on a copy, so the keyword and the mask do not reach other users of the base material.
  if (!_mask_material) _mask_material = CreateMaskMaterial(*base);
  return _mask_material;
}

Ref<Material> RawImage::CreateMaskMaterial(const Material& base) const {
  static int serial = 0;
  Ref<Material> masked = base.Copy();
  // The serial keeps the names apart when several widgets use the same mask.
  masked->name = Format("mask {0} {1}", MaskTexture_->name, ++serial);
  masked->EnableKeyword("MASK");
  masked->SetTexture("_MaskTex", MaskTexture_);
  // The mask covers exactly the part of the texture that is shown.
  const Vector2 scale = 1.0F / uvRect_.size();
  // For a `uvRect_` from 0.5 to 1 across, the scale is 2 and the offset -1: 0.5 maps to 0 and 1 to
  // 1.
  masked->SetTextureScale("_MaskTex", scale);
  masked->SetTextureOffset("_MaskTex", -uvRect_.min() * scale);
  return masked;
}

// Counts the whole texture, whereas `SetNativeSize` takes only the part in `uvRect_`.
float RawImage::GetBestSize(int axis) {
  if (!texture_) return 0;
  return static_cast<float>(axis == 0 ? texture_->width() : texture_->height());
}

// Needs a main texture, which the callers check. Rounding removes the error of fractions: a third
// of 300 texels counts as 100 even if the product is slightly off.
Vector2 RawImage::ShownTexels() const {
  const Vector2 texels = uvRect_.size() * mainTexture()->size();
  return {RoundToInt(texels.x), RoundToInt(texels.y)};
}

void RawImage::SetNativeSize() {
  if (!mainTexture()) return;
  OwnRect().SetAnchorMax(OwnRect().AnchorMin());
  OwnRect().SetSizeDelta(ShownTexels());
  SetLayoutDirty();
}

Vector2 RawImage::GetScreenSize() const {
  return IsActive() && canvas() ? OwnRect().Size() * canvas()->scale_factor() : Vector2(0);
}

void RawImage::SaveProperties(const ValueTable& properties) const { properties->Set(kRaycastTypeKey, raycastType_); }

// A missing key leaves the current type alone; a value that is not an integer throws before
// anything is changed.
void RawImage::LoadProperties(const ValueTable& properties) {
  const Value* type = properties->Find(kRaycastTypeKey);
  if (!type) return;
  if (!type->IsInteger()) ThrowBadCast(type->KindName(), TypeNameOf<RaycastType>());
  raycastType_ = type->To<RaycastType>();
}

void RawImage::CollectExtraResources(Array<Ref<Object>>& resources) const {
  if (_dyn_texture) resources.push_back(_dyn_texture.object());
}

void RawImage::OnFillVBO(VertexHelper& vh) {
  if (!mainTexture()) return;
  // An odd number of texels is drawn as if a transparent one followed, so that a centred picture stays on the grid.
  const auto share = [](float texels) { return texels == 0 ? 0 : texels / (texels + (TruncToInt(texels) & 1)); };
  // With 101 texels the share is 101/102, so a widget 102 wide draws 101; an even count gives 1.
  // The test for 0 avoids 0/0.
  const Vector2 texels = ShownTexels();
  Rect area = OwnRect().LocalRect();
  area.width *= share(texels.x);
  area.height *= share(texels.y);

  switch (imageType_) {
    case ImageType::Single: return vh.AddQuad(area, {uvRect_.min(), uvRect_.max()}, color_);
    // Layered types sample fixed parts of the texture, not `uvRect_`. Later quads lie on top: here
    // the untinted left half covers the tinted right half.
    case ImageType::ChangeColor:
      vh.AddQuad(area, {0.5F, 0, 1, 1}, color_);
      return vh.AddQuad(area, {0, 0, 0.5F, 1}, Color::White());
    // Here the untinted quarter comes first and lies beneath the three tinted ones.
    case ImageType::ChangeColor_x3:
      vh.AddQuad(area, {0, 0, 0.5F, 0.5F}, Color::White());
      vh.AddQuad(area, {0.5F, 0, 1, 0.5F}, color_);
      vh.AddQuad(area, {0, 0.5F, 0.5F, 1}, color2_);
      return vh.AddQuad(area, {0.5F, 0.5F, 1, 1}, color3_);
  }
}

void RawImage::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Graphic::Save(saver, writer);
  // Comes before the textures, because `Load` needs it to know whether they follow.
  WriteFields(writer, loadType);
  if (loadType == LoadType::Auto) {
    saver.WriteTexture(texture_);
    saver.WriteTexture(MaskTexture_);
  }
  WriteFields(writer, imageType_, uvRect_, raycastType_);
}

void RawImage::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  ReadFields(reader, loadType);
  if (loadType == LoadType::Auto) {
    texture_ = loader.ReadTexture();
    // Goes through the setter so that a material made for another mask is dropped.
    SetMaskTexture(loader.ReadTexture());
  }
  ReadFields(reader, imageType_, uvRect_, raycastType_);
}

void RawImage::Clear() {
  Graphic::Clear();
  // Also stops listening, so a load that ends later cannot fill the cleared widget.
  SetDynTexture(nullptr);
  SetMaskTexture(nullptr);
  texture_ = nullptr;
}

void RawImage::OnDestroy() {
  // The listener points at this widget and must be gone before the widget is.
  SetDynTexture(nullptr);
  Graphic::OnDestroy();
}

void FadeRawImage::OnFillVBO(VertexHelper& vh) {
  if (!texture_) return;
  // Keeps the inner rectangle within the widget and never inverted: a minimum of 0.9 with size 0.8
  // ends at 1 instead of 1.7.
  const Vector2 low = glm::clamp(fadeRect.min(), 0.0F, 1.0F);
  const Vector2 high = glm::clamp(fadeRect.max(), low, Vector2(1));
  const Rect& rect = OwnRect().LocalRect();
  // The outer corners, which are transparent, then the inner ones.
  const std::array<Vector2, 8> points = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, low, {low.x, high.y}, high, {high.x, low.y}}};
  // Four border pieces, each from two outer corners to the two inner ones beside them, then the
  // opaque centre.
  constexpr int kPieces[5][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};

  for (const auto& piece : kPieces) {
    // The indices refer to the four vertices added next, so this has to run before the loop.
    vh.AddTriangleQuad(vh.currentVertexCount());
    for (const int point : piece) {
      Color32 tint = color_;
      // Points 0 to 3 are the outer ones. The blend from their zero alpha to the inner alpha makes
      // the fade; an alpha of 0.5 becomes 127.
      tint.a = point < 4 ? 0 : TruncToInt<uint8_t>(color_.a * 255);
      vh.AddVert(Vector3(PointIn(rect, points[point]), 0), tint, PointIn(uvRect_, points[point]));
    }
  }
}

void FadeRawImage::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  RawImage::Save(saver, writer);
  // Follows the complete base record, and `Load` reads it in the same place.
  WriteFields(writer, fadeRect);
}

void FadeRawImage::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  RawImage::Load(loader, reader);
  ReadFields(reader, fadeRect);
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_RAW_IMAGE_RECORDS);
