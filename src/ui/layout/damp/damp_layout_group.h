#pragma once

#include "ui/layout/linear_layout_group.h"

namespace dravik {

/// Where one child of a damped group is heading.
struct LayoutItemData {
  /// An anchored position.
  Vector3 target_pos;
  Vector3 target_scale{1};
  /// Applied once, without easing.
  Optional<Quaternion> target_rotate;
};

/// A component beside a damped group that bends its targets before the motion starts.
struct ILayoutModifier {
  /// The items are in layout order.
  virtual void ModifyLayout(const Array<LayoutItemData*>& items) = 0;
};

/// Where a child comes from when it appears, or goes when it is hidden, relative to its place.
struct ShowHideEffectData {
  bool enabled = false;
  Vector3 offset;
  Vector2 scale;
};

/// A row or column whose children spring towards their places; only sizes change at once. It leaves the children's
/// anchors alone, and expects them at its upper left corner.
class DampHorizontalOrVerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  RECORD(DampHorizontalOrVerticalLayoutGroup, HorizontalOrVerticalLayoutGroup);
  /// The springs' smoothing time in seconds; with 0 the children jump.
  MEMBER(float, elasticity, 0.1F);
  /// Lays the children out in the order of their names, and draws the larger above the smaller.
  MEMBER(bool, sort_by_scale);

  void ShowItem(const Weak<SceneObject>& object);
  /// The others close the gap while it moves away; then it is deactivated or destroyed.
  void HideItem(const Weak<SceneObject>& object, bool destroy = false);
  /// How far the child is from its unmodified place; zero for a stranger.
  Vector2 GetLayoutPosError(const Weak<RectTransform>& rect) const;
  /// Works the targets out again without a new layout.
  void ReApplyModifier();
  void DumpItems(std::string_view title) const;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

  ShowHideEffectData show_effect;
  ShowHideEffectData hide_effect;

 protected:
  void OnPrepCalculateLayout(int axis) override;
  void PrepLayout() override;
  void PostLayout() override;
  void SetChildAlongAxis(int index, const Weak<RectTransform>& rect, int axis, float position, float size) override;
  void SetChildAlongAxis_SizeOnly(int index, const Weak<RectTransform>& rect, int axis, float size) override;
  void OnEnable() override;

 private:
  struct Item : LayoutItemData {
    Weak<RectTransform> rect;
    /// From the group's left and top edges.
    Vector2 layout_inset;
    Vector2 layout_size;
    /// The anchored position that gives that inset.
    Vector2 layout_pos;
    Vector3 speed_pos;
    Vector3 speed_scale;
    bool is_new = true;
    bool need_destroy = false;
  };

  static int IndexIn(const Array<Item>& items, const Weak<RectTransform>& rect);
  void OnLateUpdate() override;
  void Aim(Item& item) const;
  void ApplyModifiers();
  /// Whether it still moves.
  bool UpdateItem(Item& item, float time_step) const;

  /// In layout order.
  Array<Item> _items;
  /// Hidden, and still moving away.
  Array<Item> _dead_items;
  bool _is_running = false;
  /// The first layout after enabling does not move gradually.
  bool _places_at_once = false;
};

class DampHorizontalLayoutGroup final : public DampHorizontalOrVerticalLayoutGroup {
 public:
  bool IsHorz() const override { return true; }
};

class DampVerticalLayoutGroup final : public DampHorizontalOrVerticalLayoutGroup {};

}  // namespace dravik
