/*
 * Builds a frame of four textured quads around the object's rectangle, drawn with the `uvAnim`
 * material. Neighbouring quads share their corner points, so the band closes without gaps or
 * overlaps, and the texture is spread once over the whole perimeter.
 */
#include "ui/widgets/effects/border_effect.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/graphic/graphic_assets.h"

namespace dravik {

REGISTER_UI_COMPONENT(44, BorderEffect);

Ref<Material> BorderEffect::defaultMaterial() const { return GraphicAssets::uvAnim(); }

void BorderEffect::OnFillVBO(VertexHelper& vh) {
  const Rect& rect = OwnRect().LocalRect();
  const float perimeter = 2 * (rect.width + rect.height);
  // The perimeter is a divisor below, so an empty rectangle has to stop here.
  if (!texture || perimeter <= 0) return;

  const std::array<Vector2, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  // The corners run bottom left, top left, top right, bottom right, and `% 4` leads the last side
  // back to the first. Subtracting 0.5 gives half the width in each direction: with width 10, the
  // outer points lie 5 outside the edge and the inner ones 5 inside.
  const auto outer = [&](int i) { return PointIn(rect, corners[i % 4]) + (corners[i % 4] - 0.5F) * width; };
  const auto inner = [&](int i) { return PointIn(rect, corners[i % 4]) - (corners[i % 4] - 0.5F) * width; };
  // u runs once around, up the left side first; v runs from the inner edge to the outer one.
  float from = 0;
  for (int side = 0; side < 4; ++side) {
    // Even sides are vertical. A 100 by 50 rectangle has perimeter 300, so u passes 0, 1/6, 1/2,
    // 2/3 and 1, and the texture has the same scale on long and short sides.
    const float to = from + (side % 2 == 0 ? rect.height : rect.width) / perimeter;
    vh.AddQuad(std::array{outer(side), outer(side + 1), inner(side + 1), inner(side)},
               {Vector2(from, 1), Vector2(to, 1), Vector2(to, 0), Vector2(from, 0)}, color_);
    from = to;
  }
}

void BorderEffect::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Graphic::Save(saver, writer);
  saver.WriteTexture(texture);
  WriteFields(writer, width);
}

void BorderEffect::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  texture = loader.ReadTexture();
  ReadFields(reader, width);
}

void BorderEffect::Clear() {
  Graphic::Clear();
  texture = nullptr;
}

}  // namespace dravik
