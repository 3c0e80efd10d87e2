/*
 * Bends the targets of a damped layout group before its springs move the children. Three of the
 * modifiers share one path: ModifyLayout measures the scroll view's viewport in this object's
 * space, turns each target position into a rate along the main axis, and hands both to the
 * subclass's LayoutItem, which rewrites position, scale or rotation. Scrolling makes the group
 * apply its modifiers again, so the targets follow the viewport. The polygon modifier stands
 * apart: it needs no scroll view and places the items by index alone.
 */
#include "ui/layout/damp/layout_modifiers.h"

#include "ui/framework/rect_ext.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/misc.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

// In radians from -pi to pi, counted counterclockwise from the x axis.
float AngleOf(Vector2 direction) { return std::atan2(direction.y, direction.x); }
Vector2 DirectionOf(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

REGISTER_UI_COMPONENT(51, ScaleLayoutModifier);
REGISTER_UI_COMPONENT(65, CircleLayoutModifier);
REGISTER_COMPONENT(CurveLayoutModifier);
REGISTER_COMPONENT(PolygonLayoutModifier);

Weak<DampHorizontalOrVerticalLayoutGroup> DampHorizontalOrVerticalLayoutModifier::layoutGroup() const {
  return GetComponent<DampHorizontalOrVerticalLayoutGroup>();
}

void DampHorizontalOrVerticalLayoutModifier::ModifyLayout(const Array<LayoutItemData*>& items) {
  // The order counts: CalculateParams sets the axis and edge points that PrepLayout and
  // CalculateRate read, and it stops at a viewport without length, where the rate would divide by
  // zero.
  if (!scrollRect || items.empty() || !CalculateParams() || !PrepLayout()) return;
  for (LayoutItemData* item : items) LayoutItem(*item, CalculateRate(item->target_pos));
}

bool DampHorizontalOrVerticalLayoutModifier::CalculateParams() {
  _axis = layoutGroup()->MainAxis();
  const Bounds view = rect_ext::CalculateRelativeRectTransformBounds(OwnRect(), *scrollRect->viewRect());
  // Points from the middle to the far edge, so it is negative for a column, where y grows upwards.
  // A viewport from y 0 down to -400 has its centre at -200, which gives _pos_a.y = 0 and _pos_b.y
  // = -400.
  const Vector2 half = _axis == 0 ? Vector2(view.size.x / 2, 0) : Vector2(0, -view.size.y / 2);
  _pos_a = Vector2(view.center) - half;
  _pos_b = Vector2(view.center) + half;
  return view.size[_axis] > 0;
}

// Not clamped: a target before the viewport gets a negative rate, and one beyond it more than 1.
// Between edges at y 0 and -400, a target at -100 gives -100 / -400 = 0.25.
float DampHorizontalOrVerticalLayoutModifier::CalculateRate(Vector3 position) const {
  return (position[_axis] - _pos_a[_axis]) / (_pos_b[_axis] - _pos_a[_axis]);
}

void DampHorizontalOrVerticalLayoutModifier::OnScroll() {
  if (const auto group = layoutGroup()) group->ReApplyModifier();
}

void DampHorizontalOrVerticalLayoutModifier::StopListening() {
  if (scrollRect) scrollRect->onValueChanged.Remove(this, &DampHorizontalOrVerticalLayoutModifier::OnScroll);
}

void DampHorizontalOrVerticalLayoutModifier::OnEnable() {
  UIBehaviour::OnEnable();
  if (scrollRect) scrollRect->onValueChanged.Add(this, &DampHorizontalOrVerticalLayoutModifier::OnScroll);
}

void DampHorizontalOrVerticalLayoutModifier::OnDisable() {
  StopListening();
  UIBehaviour::OnDisable();
}

void DampHorizontalOrVerticalLayoutModifier::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  saver.WriteComponent(scrollRect);
}

void DampHorizontalOrVerticalLayoutModifier::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  scrollRect = loader.ReadComponentAs<ScrollRect>();
}

void DampHorizontalOrVerticalLayoutModifier::Clear() {
  UIBehaviour::Clear();
  // Has to come before scrollRect is dropped, since the event is reached through it.
  StopListening();
  scrollRect = nullptr;
}

bool CircleLayoutModifier::PrepLayout() {
  if (!center) return false;
  _center = OwnRect().PointToLocal(center->Position());
  _angle1 = AngleOf(_pos_a - _center);
  // With the centre at (300, 0) and the edges at (0, 300) and (0, -300), the angles are 135 and
  // -135 degrees. The correction below turns the second into 225, so a rate of 0.5 gives 180, the
  // leftmost point, and not 0 on the far side.
  _angle2 = AngleOf(_pos_b - _center);
  // An arc to the left of its centre passes the angle at which the numbers jump.
  if (_axis == 1 && _center.x > 0 && _angle2 < _angle1) _angle2 += 2 * kPi;
  // Measured across the main axis only, so that the circle touches the line through the middle of
  // this rectangle.
  _radius = std::abs((OwnRect().LocalRect().center() - _center)[1 - _axis]);
  return true;
}

void CircleLayoutModifier::LayoutItem(LayoutItemData& item, float rate) {
  // Items may follow the arc for one more viewport length at either end; farther ones gather at
  // its limits instead of circling on.
  const Vector2 on_circle = _center + DirectionOf(LerpUnclamped(_angle1, _angle2, Clamp(rate, -1, 2))) * _radius;
  if (controlHorz) item.target_pos.x = on_circle.x;
  if (controlVert) item.target_pos.y = on_circle.y;
  // Uses the target after the two switches above, so the item's x axis points at the centre even
  // when only one coordinate was put on the circle.
  if (lookAtCenter)
    item.target_rotate = RotationAbout(kForward, AngleOf(_center - Vector2(item.target_pos)) * kRadToDeg);
}

// Load has to read the same sequence: the base's scroll view, the centre, then the three switches.
void CircleLayoutModifier::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  DampHorizontalOrVerticalLayoutModifier::Save(saver, writer);
  saver.WriteComponent(center);
  WriteFields(writer, lookAtCenter, controlHorz, controlVert);
}

void CircleLayoutModifier::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  DampHorizontalOrVerticalLayoutModifier::Load(loader, reader);
  center = loader.ReadComponentAs<Transform>();
  ReadFields(reader, lookAtCenter, controlHorz, controlVert);
}

void CircleLayoutModifier::Clear() {
  DampHorizontalOrVerticalLayoutModifier::Clear();
  center = nullptr;
  lookAtCenter = controlHorz = controlVert = false;
}

void CurveLayoutModifier::LayoutItem(LayoutItemData& item, float rate) {
  // Replaces the place from the layout instead of adding to it. The rate was taken from the old
  // place beforehand, so it is not affected.
  if (posAmount != 0) item.target_pos[_axis] = Misc::EvaluateEx(posCurve, rate, true) * posAmount;
  if (scaleAmount > 0) item.target_scale = Vector3(Misc::EvaluateEx(scaleCurve, rate, false) + 1);
}

bool CurveLayoutModifier::ReadProperty(std::string_view property, const Value& value) {
  if (property == "posCurve") posCurve = Curve::FromValue(value);
  else if (property == "scaleCurve") scaleCurve = Curve::FromValue(value);
  else return false;
  return true;
}

// The curves are plain fields outside the RECORD members, so they are copied by hand. The original
// must be of this same class.
void CurveLayoutModifier::CopyStateFrom(const Component& original, const CloneMap& clones) {
  const auto& source = static_cast<const CurveLayoutModifier&>(original);
  posCurve = source.posCurve;
  scaleCurve = source.scaleCurve;
}

void ScaleLayoutModifier::LayoutItem(LayoutItemData& item, float rate) {
  item.target_scale = {Vector2(Misc::EvaluateEx(curve, rate, false)), 1};
}

bool ScaleLayoutModifier::ReadProperty(std::string_view property, const Value& value) {
  if (property != "curve") return false;
  curve = Curve::FromValue(value);
  return true;
}

void ScaleLayoutModifier::CopyStateFrom(const Component& original, const CloneMap& clones) {
  curve = static_cast<const ScaleLayoutModifier&>(original).curve;
}

void ScaleLayoutModifier::SaveCurve(BinaryWriter& writer, const Curve& curve) {
  // Fills a slot that each stored key has but Keyframe does not; LoadCurve reads it and drops it.
  constexpr int32_t kTangentMode = 0;
  WriteFields(writer, curve.Keys().size(), ToInt(curve.pre_wrap), ToInt(curve.post_wrap));
  for (const Keyframe& key : curve.Keys()) {
    WriteFields(writer, key.in_tangent, key.out_tangent, kTangentMode, key.time, key.value);
  }
}

Curve ScaleLayoutModifier::LoadCurve(BinaryReader& reader) {
  const auto count = ReadField<int32_t>(reader);
  const auto pre_wrap = static_cast<WrapMode>(ReadField<int32_t>(reader));
  const auto post_wrap = static_cast<WrapMode>(ReadField<int32_t>(reader));
  Array<Keyframe> keys;
  // The fields come in the order SaveCurve writes them; a count of 0 gives a curve without keys.
  for (int32_t tangent_mode = 0; keys.size() < count;) {
    Keyframe& key = keys.emplace_back();
    ReadFields(reader, key.in_tangent, key.out_tangent, tangent_mode, key.time, key.value);
  }
  Curve curve(std::move(keys));
  curve.pre_wrap = pre_wrap;
  curve.post_wrap = post_wrap;
  return curve;
}

void ScaleLayoutModifier::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  DampHorizontalOrVerticalLayoutModifier::Save(saver, writer);
  SaveCurve(writer, curve);
}

void ScaleLayoutModifier::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  DampHorizontalOrVerticalLayoutModifier::Load(loader, reader);
  curve = LoadCurve(reader);
}

void ScaleLayoutModifier::Clear() {
  DampHorizontalOrVerticalLayoutModifier::Clear();
  curve = {};
}

void PolygonLayoutModifier::ModifyLayout(const Array<LayoutItemData*>& items) {
  const Vector2 center = OwnRect().LocalRect().center();
  for (int i = 0; i < items.size(); ++i) {
    // Four items from 90 degrees stand at 90, 180, 270 and 360: top, left, bottom, right;
    // clockwise, the second is at 0, on the right. An empty list never gets to the division.
    const float angle = start * kDegToRad + (clockwise ? -2 : 2) * kPi * i / items.size();
    items[i]->target_pos = {center + DirectionOf(angle) * radius, 0};
  }
}

}  // namespace dravik
