// The adventure map's view: the drag, the two zoom modes, the opening that brings the player to the point to play
// next, and the moves that open a point's window. Each motion is a named task of the window, and the locks that it
// takes are released by its leave handler, however it ends.

#include <limits>
#include <vector>

#include "battle/scenery/screen_handlers.h"
#include "core/module/base_mm.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/adventure/adventure_panel.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/geometry/dragable_image.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/events/ui_event.h"
#include "util/tween/tween_utils.h"

namespace dravik {

namespace {

/// Units a second of a move to a point; a move takes a second at most.
constexpr float kMoveSpeed = 1500;
constexpr float kLongestMove = 1;
/// A point closer than this to the centre is opened where it lies.
constexpr float kStillDistance = 100;
constexpr int kBeforeWindowMs = 200;
constexpr float kPinch = 0.2F;
/// The longest pause within one pinch.
constexpr float kPinchGapSeconds = 0.3F;

/// The linear progress of a motion in game time, 0 to 1.
float RateSince(float start, float duration) {
  if (duration <= 0) return 1;
  return std::clamp((TweenUtils::GetTimeNow(false) - start) / duration, 0.0F, 1.0F);
}

Vector2 Lerp(Vector2 a, Vector2 b, float rate) { return a + (b - a) * rate; }

/// The window's bars and buttons over the map, at its top and its foot.
constexpr std::string_view kBars[] = {"money_bar", "activity_times", "btn_exit", "stage_info", "btn_tips", "btn_go"};
/// What a point shows around its icon: its number, its first clearer's head, its box's mark, its countdown.
bool IsPointPart(std::string_view name) {
  return name == "name" || name == "head" || name == "icon_rewrad" || name.starts_with("times");
}
/// How far the view may stand from a point's centre to keep the points clear of the bars, each way, and in what steps.
constexpr float kLongestShift = 400;
constexpr float kShiftStep = 20;

/// The node's rectangle in the space of `space`.
Rect RectIn(const Transform& space, const SceneObject& node) {
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  for (const Vector3& corner : node.rectTransform()->WorldCorners()) {
    const Vector2 local(space.PointToLocal(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return Rect::FromMinMax(low, high);
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Where the node's leaves lie in the space of `space`: its own rectangle, or those of its active children.
Rect DrawnArea(const Transform& space, const SceneObject& node) {
  Optional<Rect> area;
  for (const Ref<SceneObject>& child : node.Children()) {
    if (!child->IsActiveSelf() || !child->rectTransform()) continue;
    const Rect drawn = DrawnArea(space, *child);
    area = area ? Union(*area, drawn) : drawn;
  }
  return area ? *area : RectIn(space, node);
}

/// Part of the rectangle inside the view and part outside: cut by the window's edge.
bool Straddles(const Rect& rect, const Rect& view) {
  const bool inside = rect.xMin() >= view.xMin() && rect.xMax() <= view.xMax() && rect.yMin() >= view.yMin() &&
                      rect.yMax() <= view.yMax();
  return !inside && rect.Overlaps(view);
}

}  // namespace

std::pair<float, float> AdventurePanel::LineWidths() const {
  std::pair<float, float> widths{0, 0};
  for (const auto& [id, entity] : _ponit_dict) {
    if (!entity.cu_line.empty()) widths.first = entity.cu_line[0]->width_multiplier;
    if (!entity.xi_line.empty()) widths.second = entity.xi_line[0]->width_multiplier;
  }
  return widths;
}

void AdventurePanel::SetScale(float scale, bool fix_edge) {
  scale = std::clamp(scale, _map_scale_from, _map_scale_to);
  _map_scale->transform()->SetLocalScale(Vector3(scale));
  const float cloud = 1 + (scale - _map_scale_from) / (_map_scale_to - _map_scale_from) * CLOUD_PARAM;
  _cloud_root->transform()->SetLocalScale(Vector3(cloud));
  if (!_drag) return;
  _drag->UpdateMaxMin();
  if (fix_edge) _drag->FixEdge();
}

// Per frame of a zoom: by index, so that the frame allocates nothing.
void AdventurePanel::SetLineWidths(float xi_width, float cu_width) {
  for (auto& [id, entity] : _ponit_dict) {
    for (size_t i = 0; i < entity.xi_line.size(); ++i) {
      if (const Weak<LineRenderer>& line = entity.xi_line[i]) line->width_multiplier = xi_width;
    }
    for (size_t i = 0; i < entity.cu_line.size(); ++i) {
      if (const Weak<LineRenderer>& line = entity.cu_line[i]) line->width_multiplier = cu_width;
    }
  }
}

Vector2 AdventurePanel::CentreOf(const Weak<SceneObject>& go) const {
  const Vector2 centre = -go->rectTransform()->AnchoredPosition();
  return _drag ? ClearOfTheBars(_drag->GetActDestPostion(centre)) : centre;
}

// The map at scale 1 with its root at a position: each point then lies where it lies now, moved by the root's move
// and grown to scale 1 around the root.
Vector2 AdventurePanel::ClearOfTheBars(Vector2 centre) const {
  const SceneObject* parent = _map_scale->ParentObject();
  const Weak<SceneObject> map = FindChild("map_scale/map", false, false);
  if (!parent || !parent->rectTransform() || !map) return centre;
  const Transform& screen = *parent->transform();
  const Rect view = parent->rectTransform()->LocalRect();
  const Vector2 middle = view.center();
  std::vector<Rect> bars;
  for (const std::string_view name : kBars) {
    const Weak<SceneObject> bar = FindChild(name, false, false);
    if (bar && bar->IsActiveInHierarchy()) bars.push_back(DrawnArea(screen, *bar));
  }
  // Each point with what it shows, in the map's own units about its centre, which the root's position moves.
  const Transform& in_map = *map->transform();
  std::vector<Rect> points;
  for (const auto& [id, point] : _obj_dict) {
    if (!point || !point->IsActiveInHierarchy()) continue;
    Rect all = RectIn(in_map, *point);
    for (const Ref<SceneObject>& child : point->Children()) {
      if (child->IsActiveSelf() && child->rectTransform() && IsPointPart(child->name)) {
        all = Union(all, RectIn(in_map, *child));
      }
    }
    points.push_back(all);
  }
  const auto faults = [&](Vector2 at) {
    int count = 0;
    for (const Rect& point : points) {
      const Rect placed{point.x + middle.x + at.x, point.y + middle.y + at.y, point.width, point.height};
      if (Straddles(placed, view)) ++count;
      for (const Rect& bar : bars) count += placed.Overlaps(bar) ? 1 : 0;
    }
    return count;
  };
  // The nearest position with the fewest points under a bar or cut by the edge.
  Vector2 best = centre;
  int fewest = faults(centre);
  if (fewest == 0) return centre;
  float nearest = 0;
  for (float dy = -kLongestShift; dy <= kLongestShift; dy += kShiftStep) {
    for (float dx = -kLongestShift; dx <= kLongestShift; dx += kShiftStep) {
      const Vector2 at = _drag->GetActDestPostion(centre + Vector2(dx, dy));
      const float distance = glm::distance(at, centre);
      const int count = faults(at);
      if (count < fewest || (count == fewest && distance < nearest)) {
        best = at;
        fewest = count;
        nearest = distance;
      }
    }
  }
  return best;
}

void AdventurePanel::LockView(bool on) {
  _inscle_anim = on;
  if (_drag) _drag->SetInAnim(on);
}

Routine AdventurePanel::_ShowHead(bool show, int time, int delay) {
  if (delay > 0) co_yield delay;
  const float start = TweenUtils::GetTimeNow(false);
  const float duration = static_cast<float>(time) / 1000.0F;
  while (true) {
    const float rate = RateSince(start, duration);
    const float alpha = show ? rate : 1 - rate;
    for (size_t i = 0; i < _alpha_objs.size(); ++i) {
      if (const Weak<CanvasGroup>& group = _alpha_objs[i]) group->alpha = alpha;
    }
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

Routine AdventurePanel::ScaleStart() {
  _inscle_anim = true;
  const Weak<AdventurePanel> self = this;
  Task::SetLeave([self] {
    if (!self) return;
    self->InFullMode = false;
    self->_inscle_anim = false;
  });
  _map_scale_from = _map_scale->transform()->LocalScale().x;
  _map_scale_to = 1;
  if (!_default_focus_item) _default_focus_item = _last_item;
  _drag = New<DragableImage>();
  _drag->Init(FindChild("map_scale/map")->rectTransform(), FindChild("default_point"), FindChild("default_point2"),
              _cloud_root->rectTransform());
  if (InFullMode) {
    co_yield AdventureConfig::WaitTimeToScale;
    co_yield Task::Call(ToDetailMode(_default_focus_item));
    co_return;
  }
  SetScale(1, false);
  if (_default_focus_item) _map_scale->rectTransform()->SetAnchoredPosition(CentreOf(_default_focus_item));
  if (_default_move_to_item) {
    co_yield AdventureConfig::WaitTimeToScale;
    co_yield Task::Call(_MoveAndShowPanel(_default_move_to_item, false));
    _default_focus_item = _default_move_to_item;
  }
}

Routine AdventurePanel::ToDetailMode(Weak<SceneObject> go) {
  LockView(true);
  const Weak<AdventurePanel> self = this;
  Task::SetLeave([self] {
    if (!self) return;
    self->LockView(false);
    self->InFullMode = false;
  });
  if (!go) go = FocusOrLast();
  if (!go) co_return;
  const Ref<Task> head = Task::RunSubTask(_ShowHead(true, AdventureConfig::ShowHeadTime,
                                                    AdventureConfig::TimeToDetailMode - AdventureConfig::ShowHeadTime));
  const Weak<RectTransform> root = _map_scale->rectTransform();
  const Vector2 target = CentreOf(go);
  const Vector2 from = root->AnchoredPosition();
  const float from_scale = _map_scale->transform()->LocalScale().x;
  const float start = TweenUtils::GetTimeNow(false);
  const float duration = static_cast<float>(AdventureConfig::TimeToDetailMode) / 1000.0F;
  for (float rate = RateSince(start, duration); rate < 1; rate = RateSince(start, duration)) {
    SetLineWidths(kOtherLineWidth / 2 * (1 + rate), kDoneLineWidth / 2 * (1 + rate));
    SetScale(from_scale + (_map_scale_to - from_scale) * rate, false);
    root->SetAnchoredPosition(Lerp(from, target, rate));
    co_yield 0;
  }
  SetScale(_map_scale_to, false);
  root->SetAnchoredPosition(target);
  while (head->IsRunning()) co_yield 0;
}

Routine AdventurePanel::ToFullMode() {
  LockView(true);
  const Weak<AdventurePanel> self = this;
  Task::SetLeave([self] {
    if (!self) return;
    self->LockView(false);
    self->InFullMode = true;
  });
  const Ref<Task> head = Task::RunSubTask(_ShowHead(false, AdventureConfig::ShowHeadTime, 0));
  const Weak<RectTransform> root = _map_scale->rectTransform();
  const Weak<RectTransform> cloud = _cloud_root->rectTransform();
  const float from_scale = _map_scale->transform()->LocalScale().x;
  const Vector2 from = root->AnchoredPosition();
  const Vector2 cloud_from = cloud->AnchoredPosition();
  const float start = TweenUtils::GetTimeNow(false);
  const float duration = static_cast<float>(AdventureConfig::TimeToFullMode) / 1000.0F;
  for (float rate = RateSince(start, duration); rate < 1; rate = RateSince(start, duration)) {
    SetScale(from_scale + (_map_scale_from - from_scale) * rate, false);
    root->SetAnchoredPosition(Lerp(from, {0, 0}, rate));
    cloud->SetAnchoredPosition(Lerp(cloud_from, {0, 0}, rate));
    SetLineWidths(kOtherLineWidth * (1 - rate / 2), kDoneLineWidth * (1 - rate / 2));
    co_yield 0;
  }
  SetScale(_map_scale_from, false);
  root->SetAnchoredPosition({0, 0});
  cloud->SetAnchoredPosition({0, 0});
  while (head->IsRunning()) co_yield 0;
}

Routine AdventurePanel::_MoveAndShowPanel(Weak<SceneObject> go, bool show_panel) {
  LockView(true);
  const Weak<AdventurePanel> self = this;
  Task::SetLeave([self] {
    if (self) self->LockView(false);
  });
  if (!go) co_return;
  const Weak<RectTransform> root = _map_scale->rectTransform();
  const Vector2 target = CentreOf(go);
  const Vector2 from = root->AnchoredPosition();
  const float distance = glm::distance(from, target);
  const float duration = std::min(distance / kMoveSpeed, kLongestMove);
  const float start = TweenUtils::GetTimeNow(false);
  for (float rate = RateSince(start, duration); rate < 1; rate = RateSince(start, duration)) {
    if (distance > kStillDistance) root->SetAnchoredPosition(Lerp(from, target, rate));
    co_yield 0;
  }
  if (distance > kStillDistance) root->SetAnchoredPosition(target);
  if (!show_panel) co_return;
  const auto server = mygui_ext::GetData(go).As<PackAdventure::pointData>();
  if (!server) {
    BaseMM::notice->ShowTip(Format("error {0}", go->name), false, false, 0);
    co_return;
  }
  co_yield kBeforeWindowMs;
  ShowPointPanel(server);
}

Routine AdventurePanel::MoveToDefault() {
  _inscle_anim = true;
  const Weak<AdventurePanel> self = this;
  Task::SetLeave([self] {
    if (self) self->_inscle_anim = false;
  });
  if (const Weak<SceneObject> go = FocusOrLast()) co_yield Task::Call(_MoveAndShowPanel(go, true));
}

void AdventurePanel::OnClickPoint(const Weak<SceneObject>& go) {
  if (_inscle_anim || !go) return;
  if (InFullMode) {
    StartTask("to_detail", ToDetailMode(go));
  } else {
    StartTask("move_show_panel", _MoveAndShowPanel(go, true));
  }
}

void AdventurePanel::OnClickGo() {
  if (_inscle_anim) return;
  if (InFullMode) {
    StartTask("to_detail", ToDetailMode(_default_focus_item));
  } else {
    StartTask("mt_default", MoveToDefault());
  }
}

// A pinch's steps add up while they come close together: a wheel's notch spreads 200 pixels, under the threshold on a
// screen wider than 1,000, and a pinch of the fingers moves a little at each frame.
void AdventurePanel::OnScaleScreen(float scale_distance) {
  if (_inscle_anim) return;
  const float now = TweenUtils::GetTimeNow(false);
  if (now - _last_pinch_time > kPinchGapSeconds) _pinch_sum = 0;
  _last_pinch_time = now;
  _pinch_sum += scale_distance;
  if (_pinch_sum <= -kPinch && !InFullMode) {
    _pinch_sum = 0;
    StartTask("to_full", ToFullMode());
  } else if (_pinch_sum >= kPinch && InFullMode) {
    _pinch_sum = 0;
    StartTask("to_detail", ToDetailMode(_default_focus_item));
  }
}

void AdventurePanel::OnBeginDrag(const std::string& /*id*/) {
  const Ref<DragEventData> drag = _cur_event_data ? _cur_event_data->drag_data : nullptr;
  if (!_inscle_anim && _drag && drag) _drag->OnBeginDrag(*drag);
}

void AdventurePanel::OnDrag(const std::string& /*id*/) {
  const Ref<DragEventData> drag = _cur_event_data ? _cur_event_data->drag_data : nullptr;
  if (!_inscle_anim && _drag && drag) _drag->OnDrag(*drag);
}

void AdventurePanel::OnEndDrag(const std::string& /*id*/) {
  const Ref<DragEventData> drag = _cur_event_data ? _cur_event_data->drag_data : nullptr;
  if (!_inscle_anim && _drag && drag) _drag->OnEndDrag(*drag);
}

}  // namespace dravik
