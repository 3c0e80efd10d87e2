/*
 * Lays children out as its base class does, but treats the result as targets that they spring
 * towards. In a layout pass, PrepLayout rebuilds the items, the SetChild methods record insets and
 * sizes, and PostLayout turns these into targets, lets modifiers change them and starts the
 * motion. OnLateUpdate then moves the items until all are close enough. A hidden child moves to a
 * second list that takes no part in the layout, and is destroyed or switched off once it arrives.
 */
#include "ui/layout/damp/damp_layout_group.h"

#include "platform/host/clock.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/misc.h"
#include "ui/widgets/core/record_io.h"
#include "util/math/math_utils.h"

namespace dravik {
namespace {

// Within these squared distances of its target, a child stops where it is.
constexpr float kPositionTolerance = 1;
// Compared with a squared distance, so scales may differ by about 0.03 in all.
constexpr float kScaleTolerance = 0.001F;

float DistanceSquared(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b); }

// Each axis is damped by itself. The speed is updated in place and has to be kept between frames
// for a smooth motion.
Vector3 SpringStep(Vector3 current, Vector3 target, Vector3& speed, float smooth_time, float time_step) {
  constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < Vector3::length(); ++i) {
    current[i] = MathUtils::SmoothDamp(current[i], target[i], speed[i], smooth_time, kNoSpeedLimit, time_step);
  }
  return current;
}

// Rotation is not damped: it is set once and then cleared, so later frames leave the child's
// rotation alone until the next layout.
void ApplyRotation(LayoutItemData& item, RectTransform& rect) {
  if (item.target_rotate) rect.SetLocalRotation(*item.target_rotate);
  item.target_rotate.reset();
}

void DeadItem(const Weak<SceneObject>& object, bool destroy) {
  if (destroy) Misc::Destroy(object);
  else object->SetActive(false);
}

}  // namespace

// Saved trees name a component's class by this number, so changing it would break existing files.
REGISTER_UI_COMPONENT(49, DampHorizontalLayoutGroup);
REGISTER_UI_COMPONENT(50, DampVerticalLayoutGroup);

int DampHorizontalOrVerticalLayoutGroup::IndexIn(const Array<Item>& items, const Weak<RectTransform>& rect) {
  return rect ? items.FindIndex([&](const Item& item) { return item.rect == rect; }) : -1;
}

void DampHorizontalOrVerticalLayoutGroup::OnEnable() {
  // The first layout after enabling puts children straight in place instead of letting them glide
  // in.
  _places_at_once = true;
  if (sort_by_scale) OwnState().SortByName = true;
  HorizontalOrVerticalLayoutGroup::OnEnable();
}

void DampHorizontalOrVerticalLayoutGroup::OnPrepCalculateLayout(int axis) {
  // Leaves dying children out, so the others close the gap while these are still moving. The
  // rectangle may already be gone.
  for (const Item& item : _dead_items) {
    if (item.rect) OwnState().DropFromChildrenLayout(StateOf(&item.rect->OwningObject()));
  }
}

void DampHorizontalOrVerticalLayoutGroup::PrepLayout() {
  // Sorting by scale rewrites the sibling order, so the layout can't take its order from the
  // siblings and goes by name instead.
  OwnState().SortByName = sort_by_scale;
  HorizontalOrVerticalLayoutGroup::PrepLayout();
  const Array<Item> earlier = std::exchange(_items, {});
  for (const Weak<UIState> child : Children()) {
    const Weak<RectTransform> rect = child->rectTransform();
    const int known = IndexIn(earlier, rect);
    // A known child keeps its item, and with it its speeds. Items stand in the order of
    // Children(), which the SetChild methods rely on for their index.
    Item& item = _items.emplace_back(known >= 0 ? earlier[known] : Item());
    // Starts from where the child is now, in case the layout sets no position on an axis. Insets
    // run down from the top: a position of (100, -50) with a left edge at -20 and a top at 10
    // gives the corner (80, -40) and the inset (80, 40).
    const Vector2 corner = rect->AnchoredPosition() + Vector2(rect->LocalRect().xMin(), rect->LocalRect().yMax());
    item.rect = rect;
    item.layout_inset = {corner.x, -corner.y};
    item.layout_size = rect->Size();
  }
}

void DampHorizontalOrVerticalLayoutGroup::SetChildAlongAxis(int index, const Weak<RectTransform>& rect, int axis,
                                                            float position, float size) {
  // Only recorded here; the rectangle itself changes from PostLayout on.
  _items[index].layout_inset[axis] = position;
  _items[index].layout_size[axis] = size;
}

void DampHorizontalOrVerticalLayoutGroup::SetChildAlongAxis_SizeOnly(int index, const Weak<RectTransform>& rect,
                                                                     int axis, float size) {
  // The inset keeps the value from PrepLayout, so the child stays where it is on this axis.
  _items[index].layout_size[axis] = size;
}

void DampHorizontalOrVerticalLayoutGroup::PostLayout() {
  HorizontalOrVerticalLayoutGroup::PostLayout();
  // Must come before Aim, which uses the rectangle without checking it.
  _items.RemoveIf([](const Item& item) { return !item.rect; });
  for (Item& item : _items) Aim(item);
  ApplyModifiers();

  _is_running = true;
  // The exchange stands first so that the flag is used up in any case. Without elasticity every
  // layout places its children at once, which also overwrites the starting pose of the show
  // effect.
  if (!std::exchange(_places_at_once, false) && elasticity > 0) return;
  for (Item& item : _items) {
    item.rect->SetAnchoredPosition3D(item.target_pos);
    item.rect->SetLocalScale(item.target_scale);
    ApplyRotation(item, *item.rect);
  }
}

void DampHorizontalOrVerticalLayoutGroup::Aim(Item& item) const {
  RectTransform& rect = *item.rect;
  // First, since the size decides how far the pivot is from the edges.
  rect.SetSize(item.layout_size);
  // Undoes the sum in PrepLayout: the inset (80, 40) gives 80 + 20 = 100 and -40 - 10 = -50 again.
  item.layout_pos = {item.layout_inset.x - rect.LocalRect().xMin(), -item.layout_inset.y - rect.LocalRect().yMax()};
  item.target_pos = {item.layout_pos, 0};
  item.target_scale = Vector3(1);
  item.target_rotate = Quaternion();
  // The mark is used up even when the effect is off. The effect sets only the starting pose; the
  // spring does the rest.
  if (!std::exchange(item.is_new, false) || !show_effect.enabled) return;
  rect.SetAnchoredPosition3D(item.target_pos + show_effect.offset);
  rect.SetLocalScale({show_effect.scale, 0});
}

void DampHorizontalOrVerticalLayoutGroup::ApplyModifiers() {
  Array<LayoutItemData*> targets;
  for (Item& item : _items) targets.push_back(&item);
  // Modifiers get pointers into _items, so the array must not change while they run.
  for (const Weak<ILayoutModifier> modifier : GetComponents<ILayoutModifier>()) modifier->ModifyLayout(targets);
  if (!sort_by_scale) return;

  // Sorts a copy, since _items has to stay in layout order. The largest scale comes last among the
  // siblings and is drawn on top: scales 0.8, 1 and 0.9 get places 0, 2 and 1.
  Array<Item> by_scale = _items;
  by_scale.Sort([](const Item& a, const Item& b) { return a.target_scale.y < b.target_scale.y; });
  for (int i = 0; i < by_scale.size(); ++i) {
    if (by_scale[i].rect->SiblingIndex() != i) by_scale[i].rect->SetSiblingIndex(i);
  }
}

void DampHorizontalOrVerticalLayoutGroup::ReApplyModifier() {
  // Aims again from the recorded insets, so modifiers start from fresh targets and their changes
  // don't add up. A dirty layout will get to PostLayout by itself.
  if (has_init() && !OwnState().IsLayoutDirty()) PostLayout();
}

void DampHorizontalOrVerticalLayoutGroup::OnLateUpdate() {
  if (!std::exchange(_is_running, false)) return;
  const float time_step = HostClock::UnscaledDeltaTime();
  // The flag was cleared above and is set again by whatever still moves. Unlike a logical or, this
  // updates every item even once it is set.
  for (Item& item : _items) _is_running |= UpdateItem(item, time_step);
  for (int i = 0; i < _dead_items.size();) {
    if (UpdateItem(_dead_items[i], time_step)) {
      _is_running = true;
      // Only an item that stays advances the index, because removing one moves the next into its
      // place.
      ++i;
    } else if (const Item arrived = _dead_items.RemoveAt(i); arrived.rect) {
      DeadItem(arrived.rect->sceneObject(), arrived.need_destroy);
    }
  }
}

// Returns whether the child still had a way to go in this frame. Within the tolerance it is left
// where it is, not put exactly on the target.
bool DampHorizontalOrVerticalLayoutGroup::UpdateItem(Item& item, float time_step) const {
  if (!item.rect) return false;
  RectTransform& rect = *item.rect;
  const Vector3 position = rect.AnchoredPosition3D();
  const bool moves = DistanceSquared(position, item.target_pos) > kPositionTolerance;
  const bool scales = DistanceSquared(rect.LocalScale(), item.target_scale) > kScaleTolerance;
  if (moves) rect.SetAnchoredPosition3D(SpringStep(position, item.target_pos, item.speed_pos, elasticity, time_step));
  if (scales)
    rect.SetLocalScale(SpringStep(rect.LocalScale(), item.target_scale, item.speed_scale, elasticity, time_step));
  ApplyRotation(item, rect);
  return moves || scales;
}

void DampHorizontalOrVerticalLayoutGroup::ShowItem(const Weak<SceneObject>& object) {
  // The dying item is dropped with its speeds, so the next layout takes the child for a new one
  // and the show effect can play.
  if (const int dead = IndexIn(_dead_items, object->rectTransform()); dead >= 0) _dead_items.RemoveAt(dead);
  object->SetActive(true);
  SetDirty();
}

void DampHorizontalOrVerticalLayoutGroup::HideItem(const Weak<SceneObject>& object, bool destroy) {
  if (const int dead = IndexIn(_dead_items, object->rectTransform()); dead >= 0) {
    // Already on its way out: the motion goes on, and the latest call decides how it ends.
    _dead_items[dead].need_destroy = destroy;
    return;
  }
  const int shown = IndexIn(_items, object->rectTransform());
  // A child that the layout doesn't know has nothing to animate and goes at once.
  if (shown < 0) return DeadItem(object, destroy);

  Item& item = _dead_items.emplace_back(_items.RemoveAt(shown));
  item.need_destroy = destroy;
  if (hide_effect.enabled) {
    // The offset counts from the child's last target. Without the effect that target stands, so a
    // child at rest there goes in the next update.
    item.target_pos += hide_effect.offset;
    item.target_scale = {hide_effect.scale, 0};
  }
  SetDirty();
}

Vector2 DampHorizontalOrVerticalLayoutGroup::GetLayoutPosError(const Weak<RectTransform>& rect) const {
  const int index = IndexIn(_items, rect);
  // Measured against the layout's own position, before any modifier changed the target. An unknown
  // rectangle gives zero.
  return index < 0 ? Vector2() : _items[index].layout_pos - rect->AnchoredPosition();
}

void DampHorizontalOrVerticalLayoutGroup::DumpItems(std::string_view title) const {
  std::string text = Format("Dump Items, {0}, count:{1}\n", title, _items.size());
  for (int i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    if (!item.rect) continue;
    text += Format("  index:{0}", i);
    text += Format(", layout_inset:{0}, layout_size:{1}", item.layout_inset, item.layout_size);
    text += Format(", cus_pos:{0}, target_pos:{1}", item.rect->AnchoredPosition3D(), item.target_pos);
    text += Format(", cur_scale:{0}, target_scale:{1}\n", item.rect->LocalScale(), item.target_scale);
  }
  HostLog::Info(text);
}

void DampHorizontalOrVerticalLayoutGroup::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  HorizontalOrVerticalLayoutGroup::Save(saver, writer);
  // The show and hide effects are not saved. Load reads these two fields in the same order, after
  // the base class.
  WriteFields(writer, elasticity, sort_by_scale);
}

void DampHorizontalOrVerticalLayoutGroup::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  HorizontalOrVerticalLayoutGroup::Load(loader, reader);
  ReadFields(reader, elasticity, sort_by_scale);
}

}  // namespace dravik
