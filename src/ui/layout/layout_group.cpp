/*
 * Provides what the layout groups share: padding, alignment and the writing of a position or size
 * to a child's rect. A group asks `GetStartOffset` where its content begins and passes the result
 * on to `SetChildAlongAxis`.
 */
#include "ui/layout/layout_group.h"

#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {
namespace {

// This order makes `padding_[axis]` the near edge and `padding_[axis + 2]` the far one: left and
// right for axis 0, top and bottom for axis 1.
Vector4 ToEdges(const RectOffset& padding) { return {padding.left, padding.top, padding.right, padding.bottom}; }

}  // namespace

RectOffset LayoutGroup::padding() const {
  return {.left = RoundToInt(padding_.x),
          .right = RoundToInt(padding_.z),
          .top = RoundToInt(padding_.y),
          .bottom = RoundToInt(padding_.w)};
}

void LayoutGroup::set_padding(const RectOffset& padding) {
  if (SetProperty(padding_, ToEdges(padding))) SetDirty();
}

void LayoutGroup::set_childAlignment(TextAnchor alignment) {
  if (SetProperty(childAlignment_, alignment)) SetDirty();
}

// With a size of 100, 10 of padding on both sides and 40 required, 40 is left over. Centred
// content takes half of that and begins at 20 + 10 = 30.
float LayoutGroup::GetStartOffset(int axis, float required, KeepSide keep_side) const {
  const Vector2 pivot = AnchorPivot(childAlignment_);
  float share = 0;
  // The vertical pivot is turned round because positions count from the top.
  if (keep_side == KeepSide::None) share = axis == 0 ? pivot.x : 1 - pivot.y;
  else if (keep_side == KeepSide::Center) share = 0.5F;
  else if (keep_side == KeepSide::RightOrBottom) share = 1;
  return (OwnRect().Size()[axis] - (required + PaddingAlong(axis))) * share + padding_[axis];
}

void LayoutGroup::SetChildAlongAxis(int index, const Weak<RectTransform>& rect, int axis, float position, float size) {
  if (rect) rect->DockToSide(axis, axis == 1, position, size);
}

void LayoutGroup::SetChildAlongAxis_SizeOnly(int index, const Weak<RectTransform>& rect, int axis, float size) {
  if (rect) rect->SetSize(axis, size);
}

void LayoutGroup::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, padding(), childAlignment_, keepSide);
}

void LayoutGroup::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  // The record holds a `RectOffset`, whose order differs from that of `padding_`.
  padding_ = ToEdges(ReadField<RectOffset>(reader));
  ReadFields(reader, childAlignment_, keepSide);
}

}  // namespace dravik

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_LAYOUT_GROUP_RECORDS);
