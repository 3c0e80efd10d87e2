/*
 * Implements effects that rework a graphic's vertices after it has filled them in. Setters store a
 * value and request a redraw, and the work is done in `ModifyVertices`. Shadow and outline add
 * offset copies in one colour, while tiling shrinks the graphic into the first cell of a grid and
 * copies it to the others. The vertex helper may hold earlier vertices too, so the tiling code
 * starts from `graphicVertexId`.
 */
#include "ui/widgets/effects/vertex_effects.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr float kMaxEffectDistance = 600;
/// Far more than any screen shows: only a damaged size asks for as many.
constexpr int64_t kMaxCells = 10000;

}  // namespace

REGISTER_UI_COMPONENT(21, Shadow);
REGISTER_UI_COMPONENT(22, Outline);
REGISTER_UI_COMPONENT(23, Glow);
REGISTER_UI_COMPONENT(24, Gradient);
REGISTER_UI_COMPONENT(64, Tiling);

void Shadow::set_effectColor(const Color& color) {
  effectColor_ = color;
  SetGraphicDirty();
}

void Shadow::set_effectDistance(Vector2 distance) {
  // The comparison uses the clamped value: after 800 has been stored as 600, setting 900 changes
  // nothing and requests no redraw.
  if (SetProperty(effectDistance_, glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance))) SetGraphicDirty();
}

void Shadow::set_useGraphicAlpha(bool use) {
  useGraphicAlpha_ = use;
  SetGraphicDirty();
}

// With the default distance (1, -1), a shadow is offset by (1, -1), and the four directions of an
// outline give (1, -1), (1, 1), (-1, -1) and (-1, 1).
void Shadow::AddCopies(VertexHelper& vh, std::initializer_list<Vector2> directions) const {
  vh.CopyGraphic(static_cast<int>(directions.size()), effectColor_,
                 [&](int copy) { return Vector3(directions.begin()[copy] * effectDistance_, 0); });
}

void Shadow::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, effectColor_, effectDistance_, useGraphicAlpha_);
}

void Shadow::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, effectColor_, effectDistance_, useGraphicAlpha_);
}

void Glow::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  // The base fields come first, and `Load` must read in the same order.
  Shadow::Save(saver, writer);
  WriteFields(writer, effectIteration);
}

void Glow::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Shadow::Load(loader, reader);
  ReadFields(reader, effectIteration);
}

void Gradient::SetStartColor(const Color& color) {
  if (SetProperty(StartColor_, color)) SetGraphicDirty();
}

void Gradient::SetEndColor(const Color& color) {
  if (SetProperty(EndColor_, color)) SetGraphicDirty();
}

void Gradient::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, StartColor_, EndColor_);
}

void Gradient::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, StartColor_, EndColor_);
}

void Tiling::ModifyVertices(VertexHelper& vh) {
  const int start = vh.graphicVertexId();
  const int end = vh.currentVertexCount();
  if (CellWidth < MIN_SIZE || CellHeight < MIN_SIZE || start == end) return;
  const Rect& rect = OwnRect().LocalRect();
  const int columns = RoundToInt(rect.width / CellWidth);
  const int rows = RoundToInt(rect.height / CellHeight);
  // A rectangle under half a cell in either direction rounds to 0 and leaves the graphic as it is.
  // This also keeps zero out of the divisions below. The product is taken in 64 bits because it
  // could overflow an `int`.
  if (columns <= 0 || rows <= 0 || int64_t{columns} * rows > kMaxCells) return;

  // Cells are stretched or squeezed to fill the rectangle, then cut to whole units: 330 by 210
  // with cells of 100 gives 3 by 2 cells of 110 by 105.
  const Vector2 cell = glm::floor(rect.size() / Vector2(columns, rows));
  const Vector2 top_left(rect.xMin(), rect.yMax());
  for (Vector3& position : vh.GetPosList().span().subspan(start)) {
    // Scales towards the top left corner: in that example a point on the right edge moves from 330
    // to 110 units from the left.
    position = Vector3(top_left + (Vector2(position) - top_left) * cell / rect.size(), position.z);
  }
  // Must come before the copying, so that the copies take over the changed texture coordinates.
  ShowOnlySpriteCenter(vh);

  // The first cell is the graphic itself.
  vh.CopyGraphic(columns * rows - 1, vh.GetColorList()[start], [&](int copy) {
    const int index = copy + 1;
    // Cells are filled row by row, downwards because y points up. With 3 columns, copy 2 has index
    // 3 and lands in column 0, one cell down.
    return Vector3(cell * Vector2(index % columns, -(index / columns)), 0);
  });
}

void Tiling::ShowOnlySpriteCenter(VertexHelper& vh) const {
  const Weak<Image> image = As<Image>(graphic());
  // Other graphics keep their coordinates. For a simple image with a border, repeating the whole
  // sprite would draw the border in every cell.
  if (!image || image->type() != ImageDrawType::Simple || !image->hasBorder()) return;
  const Vector4 uv = image->activeSprite()->InnerUv();
  // `uv` holds the minimum in x and y and the maximum in z and w; the order matches a quad's
  // vertices, from bottom left to top left, top right and bottom right.
  const std::array<Vector2, 4> corners = {{{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}}};
  for (int i = vh.graphicVertexId(); i < vh.currentVertexCount(); ++i) {
    vh.GetUVList()[i] = corners[(i - vh.graphicVertexId()) % 4];
  }
}

void Tiling::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, CellWidth, CellHeight);
}

void Tiling::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, CellWidth, CellHeight);
}

}  // namespace dravik
