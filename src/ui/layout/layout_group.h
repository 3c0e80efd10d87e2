#pragma once

#include "base/records/record_tables.h"
#include "platform/font/glyph_generator.h"
#include "ui/widgets/core/ui_state.h"
#include "util/math/rect_offset.h"

namespace dravik {

/// Sizes and places the layout children of its object. Positions count from its left and top edges.
class LayoutGroup : public UIBehaviour {
 public:
  RECORD(LayoutGroup, UIBehaviour);
  /// Whole units, in the order left, top, right, bottom.
  MEMBER(Vector4, padding_);
  /// Where the children sit when they do not fill it.
  MEMBER(TextAnchor, childAlignment_);
  /// Only stored: each child has its own.
  MEMBER(KeepSide, keepSide);

  RectOffset padding() const;
  void set_padding(const RectOffset& padding);
  /// The padding of both sides together.
  float PaddingAlong(int axis) const { return padding_[axis] + padding_[axis + 2]; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor alignment);
  void SetDirty() { SetLayoutDirty(); }
  /// Where content of that size begins, the padding not counted in the size.
  float GetStartOffset(int axis, float required, KeepSide keep_side = KeepSide::None) const;

  /// Reports the object's own sizes, once its children's are known. They arrive as -1 and 0.
  virtual void CalculateLayout(int axis, float& best, float& flexible) = 0;
  virtual void SetChildrenLayout(int axis) = 0;
  virtual bool IsHorz() const { return false; }

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void OnChildrenChanged() override { SetDirty(); }
  void OnAnimated() override { SetDirty(); }

 protected:
  const UIState::StateList& Children() const { return OwnState().GetChildrenLayout(); }
  /// `index` is the child's place in the layout order.
  virtual void SetChildAlongAxis(int index, const Weak<RectTransform>& rect, int axis, float position, float size);
  virtual void SetChildAlongAxis_SizeOnly(int index, const Weak<RectTransform>& rect, int axis, float size);

  void OnInitState() override { OwnState().group = this; }
};

}  // namespace dravik

// The field table of this record is built once, in layout_group.cpp.
// clang-format off
#define DRAVIK_LAYOUT_GROUP_RECORDS(R) \
  R(dravik::LayoutGroup)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_LAYOUT_GROUP_RECORDS);
