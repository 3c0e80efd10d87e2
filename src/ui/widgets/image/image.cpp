/*
 * Draws the active sprite, which is the temporary one if set. Setters mark the widget dirty only
 * on a real change: a new sprite dirties everything, since texture, size and vertices depend on
 * it, while the drawing options dirty just the vertices. The fill then gathers rectangle, colour,
 * texture coordinates and borders into one `SpriteGeometry`, and the draw type picks its
 * generator.
 */
#include "ui/widgets/image/image.h"

#include "platform/canvas/canvas.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {
namespace {

// Stands in for a missing sprite and for a missing canvas alike, so with neither the ratio in
// `pixelsPerUnit` is 1.
constexpr float kDefaultPixelsPerUnit = 100;

}  // namespace

REGISTER_UI_COMPONENT(12, Image);

void Image::set_sprite(Ref<Sprite> sprite) {
  if (SetProperty(sprite_, std::move(sprite))) SetAllDirty();
}

void Image::set_tempSprite(Ref<Sprite> sprite) {
  if (SetProperty(_temp_sprite, std::move(sprite))) SetAllDirty();
}

void Image::set_type(ImageDrawType type) {
  if (SetProperty(type_, type)) SetVerticesDirty();
}

void Image::set_preserveAspect(bool preserve) {
  if (SetProperty(preserveAspect_, preserve)) SetVerticesDirty();
}

void Image::set_fillCenter(bool fill) {
  if (SetProperty(fillCenter_, fill)) SetVerticesDirty();
}

// Set the origin after the method, because a change of method puts it back to 0.
void Image::set_fillMethod(FillMethod method) {
  if (!SetProperty(fillMethod_, method)) return;
  fillOrigin_ = 0;
  SetVerticesDirty();
}

// The clamped value is the one compared: 1.5 on a full image becomes 1 and dirties nothing.
void Image::set_fillAmount(float amount) {
  if (SetProperty(fillAmount_, Clamp01(amount))) SetVerticesDirty();
}

void Image::set_fillClockwise(bool clockwise) {
  if (SetProperty(fillClockwise_, clockwise)) SetVerticesDirty();
}

void Image::set_fillOrigin(int origin) {
  if (SetProperty(fillOrigin_, origin)) SetVerticesDirty();
}

// A sprite of 200 on a canvas of 100 gives 2, so 64 of its pixels cover 32 units.
float Image::pixelsPerUnit() const {
  const Weak<Canvas> nearest = canvas();
  return (activeSprite() ? activeSprite()->pixels_per_unit : kDefaultPixelsPerUnit) /
         (nearest ? nearest->reference_pixels_per_unit() : kDefaultPixelsPerUnit);
}

Ref<Texture> Image::mainTexture() const { return activeSprite() ? activeSprite()->texture : Graphic::mainTexture(); }

float Image::GetBestSize(int axis) {
  const Ref<Sprite>& shown = activeSprite();
  if (!shown) return 0;
  // These two types scale the sprite as a whole, so its full size is best; the others ask for no
  // more than its minimum size.
  const bool stretches_whole = type_ == ImageDrawType::Simple || type_ == ImageDrawType::Filled;
  const Vector2 pixels = stretches_whole ? shown->rect.size() : shown->MinSize();
  return (axis == 0 ? pixels.x : pixels.y) / pixelsPerUnit();
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  // With both anchors at one point the size delta is the size itself, whatever the parent
  // measures.
  OwnRect().SetAnchorMax(OwnRect().AnchorMin());
  OwnRect().SetSizeDelta(activeSprite()->rect.size() / pixelsPerUnit());
  SetLayoutDirty();
}

void Image::OnFillVBO(VertexHelper& vh) {
  const Ref<Sprite>& shown = activeSprite();
  if (!shown) {
    // Zero alpha adds no vertices at all.
    if (color_.a != 0) Graphic::OnFillVBO(vh);
    return;
  }
  const SpriteGeometry geometry{.rect = GetPixelAdjustedRect(),
                                .pivot = OwnRect().Pivot(),
                                .color = color_,
                                .outer_uv = shown->OuterUv(),
                                .inner_uv = shown->InnerUv(),
                                .size = shown->rect.size(),
                                .border = shown->border,
                                .padding = shown->padding,
                                .pixels_per_unit = pixelsPerUnit()};
  switch (type_) {
    case ImageDrawType::Simple: return geometry.GenerateSimpleSprite(vh, preserveAspect_);
    case ImageDrawType::Sliced: return geometry.GenerateSlicedSprite(vh, fillCenter_);
    case ImageDrawType::Tiled: return geometry.GenerateTiledSprite(vh, fillCenter_);
    case ImageDrawType::Sliced25: return geometry.GenerateSlicedSprite25(vh);
    case ImageDrawType::Filled:
      return geometry.GenerateFilledSprite(vh, preserveAspect_,
                                           {fillMethod_, fillAmount_, fillOrigin_, fillClockwise_});
  }
}

// The order of the fields is the format: `Load` has to read the same ones in the same order, the
// sprite between the base part and the rest.
void Image::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Graphic::Save(saver, writer);
  saver.WriteSprite(sprite_);
  WriteFields(writer, type_, fillCenter_, fillMethod_, fillAmount_, fillClockwise_, fillOrigin_, raycastType_);
}

// Assigns the fields directly, past the setters, so the stored origin survives the reading of the
// fill method and the amount is not clamped.
void Image::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  sprite_ = loader.ReadSprite();
  ReadFields(reader, type_, fillCenter_, fillMethod_, fillAmount_, fillClockwise_, fillOrigin_, raycastType_);
}

void Image::Clear() {
  Graphic::Clear();
  _temp_sprite = nullptr;
  sprite_ = nullptr;
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_IMAGE_RECORDS);
