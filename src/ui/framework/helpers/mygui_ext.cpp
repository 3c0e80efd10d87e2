/*
 * Helpers that find nodes by name or data and change their look, input, place and attached values.
 * Downward searches by path rest on FindNearest, upward ones on FindUpwards. Data and tips live in
 * a node's UIState: the setters add one where it is lacking, while the getters return an empty
 * value instead. Callers can pass an object or a component alike, through AnyNode.
 */
#include "ui/framework/helpers/mygui_ext.h"

#include "core/log/log.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/render/camera.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/effects/vertex_effects.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik::mygui_ext {
namespace {

constexpr Color kGrayGlow = Color32(125, 125, 125).ToColor();

/// The colour that a glow had before it was first greyed.
struct GlowColor : Object {
  explicit GlowColor(const Color& original) : color(original) {}
  Color color;
};

// Looks at direct children only; of several with one name, the first wins.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
  for (const Ref<SceneObject>& child : parent.Children().span()) {
    if (child.get()->name == name) return child.get();
  }
  return nullptr;
}

// Searches breadth first, so a match nearer to the start wins over a deeper one: with children A
// and X, where A holds another X, the direct X is returned. The start itself is never a match.
SceneObject* FindNearest(SceneObject& start, std::string_view name, bool check_visible) {
  // Kept, so that a search allocates nothing.
  static std::vector<const SceneObject*> queue;
  // Drops what the last search left but keeps the memory. All calls share this queue, so searches
  // must stay on one thread.
  queue.assign(1, &start);
  // Goes by index because push_back may move the vector's storage, which would break iterators.
  // The reference to the parent stays valid, as it refers to the object and not to the slot.
  for (size_t next = 0; next < queue.size(); ++next) {
    const SceneObject& parent = *queue[next];
    SceneObject* found = ChildNamed(parent, name);
    if (found && (!check_visible || found->IsActiveInHierarchy())) return found;
    for (const Ref<SceneObject>& child : parent.Children().span()) {
      // Nothing below an inactive node is active in the hierarchy, so a visible search can leave
      // out the whole branch.
      if (!check_visible || child->IsActiveInHierarchy()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

// Begins at the node itself and returns the first value that passes the test, or an empty one at
// the top. The member pointer picks data or tips.
Value FindUpwards(const AnyNode& node, Value UIState::* field, bool (*test)(const Value&)) {
  for (const SceneObject* object = node.go().get(); object; object = object->ParentObject()) {
    const UIState* state = StateOf(object);
    if (state && test(state->*field)) return state->*field;
  }
  return {};
}

void SetAnchors(const AnyNode& node, Vector2 min, Vector2 max, Vector2 position) {
  RectTransform& rect = *node->rectTransform();
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetAnchoredPosition(position);
}

}  // namespace

// Searches

Weak<SceneObject> FindChild(const AnyNode& node, std::string_view id, bool check_visible, bool raise_error) {
  if (!node) {
    Log::LogError("FindChild, go is null");
    return nullptr;
  }
  // An empty id, or a hidden start in a visible search, gives null without an error even when
  // raise_error is set.
  if (id.empty() || (check_visible && !node->IsActiveInHierarchy())) return nullptr;
  if (id == ".") return node.go();

  SceneObject* found = node.go().get();
  // For "a/b" the first round finds "a" and sets begin to 2; the second finds "b" below it and
  // sets begin to 4, past the length of 3, which ends the loop. Each part may lie at any depth
  // under the one before. Only the nearest "a" is tried: if it holds no "b", the search fails.
  for (size_t begin = 0; found && begin <= id.size();) {
    const size_t end = std::min(id.find('/', begin), id.size());
    found = FindNearest(*found, id.substr(begin, end - begin), check_visible);
    begin = end + 1;
  }
  if (!found && raise_error) Log::LogError("FindChild failed, id:{0}", id);
  return found;
}

// Compares direct children that are themselves active. One without data never matches, not even
// for 0.
Weak<SceneObject> FindChildByData(const AnyNode& node, int data) {
  return node->Children().Find([&](const Ref<SceneObject>& child) {
    const Value own = GetData(child);
    return child->IsActiveSelf() && !own.IsNone() && own.To<int32_t>() == data;
  });
}

bool HaveChild(const AnyNode& node, std::string_view name) { return ChildNamed(*node.go(), name) != nullptr; }

// A child whose name starts with "group" is opened one level deep and is not itself returned, even
// if it has the prefix.
Array<Weak<SceneObject>> FindChildsByPrefix(const AnyNode& node, std::string_view name_prefix) {
  const auto has_prefix = [&](const Ref<SceneObject>& object) { return object->name.starts_with(name_prefix); };
  Array<Weak<SceneObject>> found;
  for (const Ref<SceneObject> child : node->Children()) {
    if (child->name.starts_with("group")) found.Append(child->Children().Where(has_prefix));
    else if (has_prefix(child)) found.push_back(child);
  }
  return found;
}

Array<Weak<RectTransform>> GetChildArr(const AnyNode& node) {
  Array<Weak<RectTransform>> rects;
  for (const Ref<SceneObject> child : node->Children()) rects.push_back(child->rectTransform());
  return rects;
}

// Visibility and input

void SetActive(const AnyNode& node, std::string_view id, bool active, bool raise_error) {
  if (const Weak<SceneObject> child = FindChild(node, id, false, raise_error)) child->SetActive(active);
}

void SetChildsActive(const AnyNode& node, bool active) {
  // Node and count are tested in each round, since switching a child may run code that removes
  // children or the node.
  for (int i = 0; node && i < node->ChildCount(); ++i) node->Child(i)->SetActive(active);
}

void SetInteractable(const AnyNode& node, std::string_view id, bool interactable) {
  if (const Weak<Selectable> control = FindChild<Selectable>(node, id)) control->set_interactable(interactable);
}

void SetActiveAndInteractable(const AnyNode& node, std::string_view id, bool active, bool interactable) {
  const Weak<Selectable> control = FindChild<Selectable>(node, id);
  if (!control) return;
  control->set_interactable(interactable);
  SetActive(control, active);
}

void SetAlpha(const AnyNode& node, float alpha, bool include_children) {
  // A CanvasGroup, added if needed, dims the whole subtree; the renderer dims this node alone, and
  // a node without one is left as it is.
  if (include_children) node->GetOrAddComponent<CanvasGroup>()->alpha = alpha;
  else if (const Weak<CanvasRenderer> renderer = node.Get<CanvasRenderer>()) renderer->set_alpha(alpha);
}

void SetCommButtonGray(const AnyNode& node, bool is_gray) {
  node->GetComponent<Button>()->set_interactable(!is_gray);
  rect_ext::SetGray(node, is_gray);
  const Weak<Glow> glow = FindChild<Glow>(node, "Text", false, false);
  if (!glow) return;
  // Only the first greying stores the colour. A second call in a row would otherwise save the grey
  // as the original, and the glow could not be restored.
  if (is_gray && GetTips(glow).IsNone()) SetTips(glow, New<GlowColor>(glow->effectColor()));
  if (is_gray) glow->set_effectColor(kGrayGlow);
  else if (const Ref<GlowColor> original = GetTips(glow).As<GlowColor>()) glow->set_effectColor(original->color);
}

// Data and tips

void SetData(const AnyNode& node, Value data) { node->GetOrAddComponent<UIState>()->data = std::move(data); }
void SetTips(const AnyNode& node, Value tips) { node->GetOrAddComponent<UIState>()->tips = std::move(tips); }

Value GetData(const AnyNode& node) {
  const UIState* state = StateOf(&*node.go());
  return state ? state->data : Value();
}

Value GetTips(const AnyNode& node) {
  const UIState* state = StateOf(&*node.go());
  return state ? state->tips : Value();
}

Value FindData(const AnyNode& node, bool (*test)(const Value&)) { return FindUpwards(node, &UIState::data, test); }

Value FindTips(const AnyNode& node) {
  return FindUpwards(node, &UIState::tips, [](const Value& tips) { return !tips.IsNone(); });
}

// Geometry

void AlignTopRight(const AnyNode& node, Vector2 offset) { SetAnchors(node, Vector2(1), Vector2(1), offset); }
void AlignCenter(const AnyNode& node) { SetAnchors(node, Vector2(0.5F), Vector2(0.5F), {}); }

// With the anchors on the parent's corners, the size delta is the difference from the parent's
// size, so zero makes the node fill it exactly.
void AlignFullSize(const AnyNode& node) {
  SetAnchors(node, Vector2(0), Vector2(1), {});
  node->rectTransform()->SetSizeDelta({});
}

void SetAnchoredX(const AnyNode& node, float x, bool round_to_int) {
  RectTransform& rect = *node->rectTransform();
  rect.SetAnchoredPosition({round_to_int ? RoundHalfEven(x) : x, rect.AnchoredPosition().y});
}

// Gives what to add to a point local to `from` to get it local to `to`, if both have the same
// rotation and scale. It compares one screen point in both: at (10, 5) in `from` and (30, 5) in
// `to`, the offset is (20, 0). A side that the ray misses counts as zero.
Vector2 CalculateOffset(const AnyNode& from, const AnyNode& to, const Weak<Camera>& camera) {
  const Ray corner = ScreenPointToRay(camera, {});
  return to->rectTransform()->RayToLocal(corner).value_or_default() -
         from->rectTransform()->RayToLocal(corner).value_or_default();
}

Vector2 GetScreenPos(const AnyNode& node) {
  return UIChain::RootCamera()->WorldToScreenPoint(node->transform()->Position());
}

// Toggle groups

void SelectAndMoveTo(const Weak<ToggleGroup>& group, std::string_view child_id) {
  // Looked up before anything changes, so an unknown id leaves the selection as it was.
  const Weak<SceneObject> child = FindChild(group, child_id);
  if (!child) return Log::LogError("{0} is not found in  ToggleGroup {1}", child_id, group->name());
  // Comes before the search for a ScrollRect: without one the item is still selected, and only the
  // scrolling is left out.
  group->SelectItemById(child_id);
  const Weak<ScrollRect> scroll = group->GetComponentInParent<ScrollRect>(true);
  if (!scroll) return Log::LogError(" ToggleGroup {0} has not ScrollRect parent", group->name());
  scroll->MoveToTarget(child, false, false, MoveToType::Default);
}

void ClearToggleGroupSelection() { ToggleGroup::ClearSelectionHistory(); }

void SetToggle(const AnyNode& node, bool on) {
  if (const Weak<Toggle> toggle = node.Get<Toggle>()) toggle->SetDirect(on, false);
}

// Without an event the result is null, so test it before using `->`.
AnyNode ChangingItem(const Ref<UIEventData>& event) { return event ? AnyNode(event->item) : nullptr; }

}  // namespace dravik::mygui_ext
