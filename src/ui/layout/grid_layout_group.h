#pragma once

#include "ui/layout/layout_group.h"

namespace dravik {

NAMED_ENUM(GridCorner, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3);
NAMED_ENUM(GridAxis, Horizontal = 0, Vertical = 1);
NAMED_ENUM(GridConstraint, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2);

/// Puts its children into cells of one size, and raises "GridLayout" shortly after the length of its lines changes.
class GridLayoutGroup final : public LayoutGroup {
 public:
  using Corner = GridCorner;
  using Axis = GridAxis;
  using Constraint = GridConstraint;

  RECORD(GridLayoutGroup, LayoutGroup);
  MEMBER(Corner, startCorner_);
  MEMBER(Axis, startAxis_);
  MEMBER(Vector2, cellSize_, 100, 100);
  MEMBER(Vector2, spacing_);
  MEMBER(Constraint, constraint_);
  MEMBER(int32_t, constraintCount_, 2);

  Corner startCorner() const { return startCorner_; }
  void set_startCorner(Corner corner);
  Axis startAxis() const { return startAxis_; }
  void set_startAxis(Axis axis);
  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 size);
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 spacing);
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint constraint);
  int constraintCount() const { return constraintCount_; }
  void set_constraintCount(int count);
  /// The cells of a line along the start axis, as last placed; -1 after loading.
  int WrapCount() const { return _wrap_count; }
  void FireCellCountChangeEvent();

  void CalculateLayout(int axis, float& best, float& flexible) override;
  void SetChildrenLayout(int axis) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override {
    LayoutGroup::Clear();
    CancelLaterCalls();
  }

 private:
  int CellsThatFit(int axis) const;
  /// The columns for axis 0 and the rows for axis 1.
  int CellCount(int axis) const;
  int LinesOf(int length) const;
  float SpanOf(int cells, int axis) const;
  void PlaceCells();

  int _wrap_count = 0;
};

}  // namespace dravik
