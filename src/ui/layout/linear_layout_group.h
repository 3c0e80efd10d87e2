#pragma once

#include "ui/layout/layout_group.h"

namespace dravik {

class ToggleGroup;

/// How children share the main axis. `None` gives the spare room to the flexible ones and `Native` to all. The others
/// keep their sizes and even out the gaps or the centres, with "Edge" also towards the two ends.
NAMED_ENUM(ChildExpandMode, None = 0, Native = 1, AvgSpace = 2, AvgSpaceEdge = 3, AvgCenter = 4, AvgCenterEdge = 5);

/// Puts its children in a row or a column. Children never get less than their best size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  RECORD(HorizontalOrVerticalLayoutGroup, LayoutGroup);
  MEMBER(float, spacing_);
  MEMBER(ChildExpandMode, childExpandMode_);

  float spacing() const { return spacing_; }
  void set_spacing(float spacing);
  ChildExpandMode childExpandMode() const { return childExpandMode_; }
  void set_childExpandMode(ChildExpandMode mode);
  /// Lays the children out in the order of their names, and draws the selected one of its toggle group last.
  bool move_selected_to_last() const { return _move_selected_to_last; }
  void set_move_selected_to_last(bool move);
  int MainAxis() const { return IsHorz() ? 0 : 1; }

  void CalculateLayout(int axis, float& best, float& flexible) override;
  void SetChildrenLayout(int axis) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override {
    LayoutGroup::Clear();
    set_move_selected_to_last(false);
  }

 protected:
  virtual void OnPrepCalculateLayout(int axis) {}
  /// Before the first axis is placed, and after the second.
  virtual void PrepLayout();
  virtual void PostLayout() { MoveSelectedToLast(); }

 private:
  float FlexibleSizeOf(const UIState& child, int axis) const;
  void PlaceAcross(int axis);
  void PlaceAlong(int axis);
  void ExpandChildren(int axis);
  void MoveSelectedToLast();

  bool _move_selected_to_last = false;
  Weak<ToggleGroup> _group;
  Vector2 _total_best_size;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  bool IsHorz() const override { return true; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {};

}  // namespace dravik
