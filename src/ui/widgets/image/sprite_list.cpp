/*
 * Draws sprites side by side in one mesh with one texture. `SetSpriteList` measures the row at its
 * natural size and gives that size to the object; `OnFillVBO` later compares the actual rectangle
 * with it to scale the sprites. Loading fills only the stored fields, so nothing is drawn until
 * `SetSpriteList` has been called.
 */
#include "ui/widgets/image/sprite_list.h"

#include "platform/canvas/canvas_renderer.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {

REGISTER_UI_COMPONENT(40, SpriteList);

void SpriteList::SetSpriteList(SharedArray<Ref<Sprite>> sprites) {
  _sprite_list = sprites.Copy();
  _main_tex = _sprite_list.empty() ? nullptr : _sprite_list[0]->texture;
  // A row of n sprites has n - 1 gaps; the lower bound keeps an empty list from counting -1.
  // Widths of 10 and 20 with a gap of 4 add up to 34.
  _total_size = {gap * static_cast<float>(std::max(0, _sprite_list.size() - 1)), 0};
  for (const Ref<Sprite>& sprite : _sprite_list.span()) {
    const Vector2 size = sprite->rect.size() * size_rate;
    _total_size = {_total_size.x + size.x, std::max(_total_size.y, size.y)};
  }
  OwnRect().SetSize(_total_size);
  SetAllDirty();
}

void SpriteList::OnFillVBO(VertexHelper& vh) {
  // Also protects the division by `_total_size` below.
  if (_total_size.x <= 0 || _total_size.y <= 0) return;
  const Rect rect = GetPixelAdjustedRect();
  // Added first, so that the sprites lie above it.
  if (back_img) {
    const Vector4 edges(rect.min() - Vector2(back_ext.left, back_ext.bottom),
                        rect.max() + Vector2(back_ext.right, back_ext.top));
    vh.AddQuad(edges, back_img->OuterUv(), color_);
  }
  const Vector2 scale = rect.size() / _total_size;
  float x = rect.x;
  for (const Ref<Sprite>& sprite : _sprite_list.span()) {
    const Vector2 size = sprite->rect.size() * size_rate * scale;
    vh.AddQuad(Rect{x, rect.y + (rect.height - size.y) / 2, size.x, size.y}, sprite->OuterUv(), color_);
    x += size.x + gap;
  }
}

void SpriteList::OnAnimated() {
  MaskableGraphic::OnAnimated();
  // The alpha goes to the renderer and is not part of the vertex colours.
  canvasRenderer().set_alpha(alpha);
}

void SpriteList::LoadProperties(const ValueTable& properties) { gap = properties->Get("gap", gap).To<float>(); }

bool SpriteList::ReadProperty(std::string_view property, const Value& value) {
  if (property != "back_ext") return false;
  back_ext = {value["left"].To<int>(), value["right"].To<int>(), value["top"].To<int>(), value["bottom"].To<int>()};
  return true;
}

void SpriteList::CopyStateFrom(const Component& original, const CloneMap& clones) {
  // This is a plain field, not a `MEMBER`, so it is copied by hand.
  back_ext = static_cast<const SpriteList&>(original).back_ext;
}

void SpriteList::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  // `Load` must read in exactly this order.
  Graphic::Save(saver, writer);
  saver.WriteSprite(back_img);
  WriteFields(writer, back_ext);
  WriteSpriteList(saver, writer, sprite_arr);
  WriteFields(writer, alpha, gap);
}

void SpriteList::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  back_img = loader.ReadSprite();
  ReadFields(reader, back_ext);
  sprite_arr = ReadSpriteList(loader, reader);
  ReadFields(reader, alpha, gap);
}

void SpriteList::Clear() {
  Graphic::Clear();
  sprite_arr.clear();
  back_img = nullptr;
  _sprite_list.clear();
  _main_tex = nullptr;
  // With a zero size `OnFillVBO` returns at once.
  _total_size = {};
}

}  // namespace dravik
