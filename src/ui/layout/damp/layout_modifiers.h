#pragma once

#include "platform/animation/curve.h"
#include "ui/layout/damp/damp_layout_group.h"

namespace dravik {

class ScrollRect;

/// Changes each item of its object's damped group by where the item is in the viewport of a scroll view.
class DampHorizontalOrVerticalLayoutModifier : public UIBehaviour, public ILayoutModifier {
 public:
  RECORD(DampHorizontalOrVerticalLayoutModifier, UIBehaviour);
  MEMBER(Weak<ScrollRect>, scrollRect);

  Weak<DampHorizontalOrVerticalLayoutGroup> layoutGroup() const;
  void ModifyLayout(const Array<LayoutItemData*>& items) override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 protected:
  /// False leaves the items alone.
  virtual bool PrepLayout() { return true; }
  /// `rate` is 0 at the viewport's left or top edge, and 1 at the opposite one.
  virtual void LayoutItem(LayoutItemData& item, float rate) = 0;
  void OnEnable() override;
  void OnDisable() override;

  /// The group's main axis.
  int _axis = 0;
  /// The middles of those two edges, in this object's space.
  Vector2 _pos_a;
  Vector2 _pos_b;

 private:
  /// False when the viewport has no length.
  bool CalculateParams();
  float CalculateRate(Vector3 position) const;
  void OnScroll();
  void StopListening();
};

/// Leads the items through the viewport on an arc about a centre.
class CircleLayoutModifier final : public DampHorizontalOrVerticalLayoutModifier {
 public:
  RECORD(CircleLayoutModifier, DampHorizontalOrVerticalLayoutModifier);
  MEMBER(Weak<Transform>, center);
  MEMBER(bool, lookAtCenter);
  MEMBER(bool, controlHorz, true);
  MEMBER(bool, controlVert, true);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

 private:
  bool PrepLayout() override;
  void LayoutItem(LayoutItemData& item, float rate) override;

  Vector2 _center;
  float _angle1 = 0;
  float _angle2 = 0;
  float _radius = 0;
};

/// Takes the items' place along the main axis and their scale from curves over the rate. UI-tree files hold none of
/// its own settings; templates give the curves as lists of keys.
class CurveLayoutModifier final : public DampHorizontalOrVerticalLayoutModifier {
 public:
  RECORD(CurveLayoutModifier, DampHorizontalOrVerticalLayoutModifier);
  MEMBER(float, posAmount);
  /// Only a switch: when it is positive, the scale is 1 plus the curve's value.
  MEMBER(float, scaleAmount);

  bool ReadProperty(std::string_view property, const Value& value) override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;

  Curve posCurve;
  Curve scaleCurve;

 private:
  void LayoutItem(LayoutItemData& item, float rate) override;
};

/// Takes the items' scale from a curve over the rate, which layouts give as a list of keys.
class ScaleLayoutModifier final : public DampHorizontalOrVerticalLayoutModifier {
 public:
  static void SaveCurve(BinaryWriter& writer, const Curve& curve);
  static Curve LoadCurve(BinaryReader& reader);

  bool ReadProperty(std::string_view property, const Value& value) override;
  void CopyStateFrom(const Component& original, const CloneMap& clones) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

  Curve curve;

 private:
  void LayoutItem(LayoutItemData& item, float rate) override;
};

/// Puts the items on the corners of a regular polygon about its object's centre.
class PolygonLayoutModifier final : public UIBehaviour, public ILayoutModifier {
 public:
  // These are in templates, but not in UI-tree files.
  RECORD(PolygonLayoutModifier, UIBehaviour);
  /// The first corner's angle in degrees.
  MEMBER(float, start, 90);
  MEMBER(float, radius, 100);
  MEMBER(bool, clockwise);

  void ModifyLayout(const Array<LayoutItemData*>& items) override;
};

}  // namespace dravik
