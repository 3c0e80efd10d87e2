#pragma once

#include "core/task/task.h"
#include "platform/scene/rect_transform.h"

namespace dravik {

struct DragEventData;

/// Pans a map that is larger than the screen. It follows a drag, glides on after a flick, and drifts back from the
/// edges; a background moves at half its speed. The owning panel forwards its drag events, and zooms the map's parent.
class DragableImage : public Object {
 public:
  /// `a` and `b` lie apart on both axes, beside the map, and give the scale of the UI.
  void Init(const Weak<RectTransform>& map, const Weak<SceneObject>& a, const Weak<SceneObject>& b,
            const Weak<RectTransform>& bg);
  // After a change of the zoom, in this order.
  void UpdateMaxMin();
  void FixEdge() { MoveBy({0, 0}); }

  void OnBeginDrag(const DragEventData& drag);
  void OnDrag(const DragEventData& drag);
  void OnEndDrag(const DragEventData& drag);

  /// The nearest position that the map can have without zoom.
  Vector2 GetActDestPostion(Vector2 dest) const;
  /// `dest` clamped into the range; `modified` tells whether it lay outside.
  static Vector2 FixPostion(Vector2 dest, float min_x, float max_x, float min_y, float max_y, bool& modified);
  /// While an animation moves the map, it does not glide.
  void SetInAnim(bool b);

  /// The margin within the range from which a released map drifts back.
  float MoreDistance = 300;
  /// How fast a glide slows down, in units per second squared.
  float StopSpeedParam = 200;

 private:
  static Routine Run(Weak<DragableImage> self);

  void UpdateTouch();
  /// Never out of the range.
  void MoveBy(Vector2 step);

  Weak<RectTransform> _map;
  Weak<RectTransform> _root;
  Weak<RectTransform> _bg;
  Vector2 _pixels_per_unit{1};
  /// How far the root may move from the centre, each way.
  Vector2 _reach;
  Vector2 _unzoomed_reach;
  const Ref<Task> _task = New<Task>(true);
  float _last_drag_time = 0;
  /// The glide's velocity; absent at rest.
  Optional<Vector2> _last_move_direction;
  bool _draging = false;
};

}  // namespace dravik
