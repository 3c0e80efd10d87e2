#include "ui/common/geometry/dragable_image.h"

#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/events/ui_event.h"

namespace dravik {
namespace {

const Vector2 kDesignSize{1080, 1920};
constexpr float kBackgroundShare = 0.5F;
constexpr float kFlickSeconds = 0.2F;
// Units per second.
constexpr float kDriftSpeed = 200;
constexpr float kMaxFlickSpeed = 300;
constexpr float kRestingSpeed = 1;
constexpr float kNoReach = 0.00001F;

}  // namespace

void DragableImage::Init(const Weak<RectTransform>& map, const Weak<SceneObject>& a, const Weak<SceneObject>& b,
                         const Weak<RectTransform>& bg) {
  _map = map;
  _root = map->Parent()->rectTransform();
  _bg = bg;
  const float zoom = _root->LocalScale().x;
  _root->SetLocalScale(Vector3(1));
  _pixels_per_unit = (mygui_ext::GetScreenPos(a) - mygui_ext::GetScreenPos(b)) /
                     (a->rectTransform()->AnchoredPosition() - b->rectTransform()->AnchoredPosition());
  UpdateMaxMin();
  _unzoomed_reach = _reach;
  _root->SetLocalScale(Vector3(zoom));
  _task->Start(Run(this));
}

Routine DragableImage::Run(Weak<DragableImage> self) {
  while (self && self->_root) {
    self->UpdateTouch();
    co_yield 0;
  }
}

void DragableImage::UpdateMaxMin() {
  const Vector2 screen = Screen::Size() / _pixels_per_unit.x;
  const bool is_tall = screen.x / screen.y < kDesignSize.x / kDesignSize.y;
  const Vector2 visible = is_tall ? Vector2(kDesignSize.x, screen.y) : Vector2(screen.x, kDesignSize.y);
  _reach = (_map->Size() * _root->LocalScale().x - visible) / 2.0F;
  // A map no larger than the screen along an axis, to within rounding, stays put along it.
  for (const int axis : {0, 1}) {
    if (_reach[axis] <= kNoReach) _reach[axis] = 0;
  }
}

Vector2 DragableImage::FixPostion(Vector2 dest, float min_x, float max_x, float min_y, float max_y, bool& modified) {
  const Vector2 fixed = glm::clamp(dest, Vector2(min_x, min_y), Vector2(max_x, max_y));
  modified = fixed != dest;
  return fixed;
}

Vector2 DragableImage::GetActDestPostion(Vector2 dest) const {
  bool modified = false;
  return FixPostion(dest, -_unzoomed_reach.x, _unzoomed_reach.x, -_unzoomed_reach.y, _unzoomed_reach.y, modified);
}

void DragableImage::MoveBy(Vector2 step) {
  const Vector2 from = _root->AnchoredPosition();
  bool modified = false;
  const Vector2 to = FixPostion(from + step, -_reach.x, _reach.x, -_reach.y, _reach.y, modified);
  _root->SetAnchoredPosition(to);
  _bg->SetAnchoredPosition(_bg->AnchoredPosition() + (to - from) * kBackgroundShare);
}

void DragableImage::SetInAnim(bool b) {
  _draging = b;
  if (b) _last_move_direction.reset();
}

void DragableImage::OnBeginDrag(const DragEventData& drag) {
  _last_drag_time = HostClock::Time();
  _last_move_direction.reset();
  _draging = true;
}

void DragableImage::OnDrag(const DragEventData& drag) {
  if (!_draging) return;
  const Vector2 step = drag.delta / _pixels_per_unit;
  MoveBy(step);
  if (HostClock::DeltaTime() > 0) _last_move_direction = step / HostClock::DeltaTime();
}

void DragableImage::OnEndDrag(const DragEventData& drag) {
  if (!std::exchange(_draging, false) || !_last_move_direction) return;
  // A range narrower than twice the margin has no inner box: its middle takes that place.
  const Vector2 inner = glm::max(_reach - MoreDistance, 0.0F);
  const Vector2 way_back = glm::clamp(_root->AnchoredPosition(), -inner, inner) - _root->AnchoredPosition();
  if (way_back != Vector2(0)) {
    _last_move_direction = way_back * (kDriftSpeed / MoreDistance);
  } else if (HostClock::Time() - _last_drag_time >= kFlickSeconds) {
    _last_move_direction.reset();
  } else if (glm::length(*_last_move_direction) > kMaxFlickSpeed) {
    _last_move_direction = Normalized(*_last_move_direction) * kMaxFlickSpeed;
  }
}

void DragableImage::UpdateTouch() {
  if (_draging || !_last_move_direction) return;
  const float seconds = HostClock::DeltaTime();
  const float speed = glm::length(*_last_move_direction) - StopSpeedParam * seconds;
  // Slowed below rest, the glide ends here, before its last step of less than a unit a second: slowed past nothing,
  // the velocity would turn round and swing about its point for ever, never below the resting speed.
  if (speed < kRestingSpeed) return _last_move_direction.reset();

  Vector2 velocity = Normalized(*_last_move_direction) * speed;
  Vector2 step = velocity * seconds;
  for (const int axis : {0, 1}) {
    if (_reach[axis] <= 0) {
      step[axis] = 0;
    } else if ((_root->AnchoredPosition()[axis] + step[axis]) * glm::sign(step[axis]) > _reach[axis]) {
      velocity[axis] = -velocity[axis];
      step[axis] = -step[axis];
    }
  }
  _last_move_direction = velocity;
  // Kept in the range as a drag is: the bounce turns a glide at the edge, and a root outside the range, as between a
  // zoom and its `FixEdge`, comes back to the edge at once rather than gliding back.
  MoveBy(step);
}

}  // namespace dravik
