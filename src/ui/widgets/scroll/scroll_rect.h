#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"
#include "util/math/rect_offset.h"

namespace dravik {

class Scrollbar;
class Toggle;
class ToggleGroup;

NAMED_ENUM(MovementType, Unrestricted = 0, Elastic = 1, Clamped = 2);
/// Which point of an item comes to rest on the same point of the viewport. `Zero` springs back to the origin.
NAMED_ENUM(ItemSnapType, None = 0, LeftOrBottom = 1, Center = 2, RightOrTop = 3, Zero = 4);
/// How the view follows the selection of its content's toggle group.
NAMED_ENUM(MoveToSelection, None = 0, Visible = 1, Center = 2, CenterAndAutoSelect = 3);
NAMED_ENUM(MoveToType, None = 0, Default = 1, Selection = 2, Snap = 3);

/// The scroll view. Its own rectangle is the viewport, in which it moves its content by drag, wheel, inertia and
/// snapping, or to a target. Bounds are in its own space, and a position is the content's anchored position.
/// It raises "BeginDrag", "EndDrag", "ScrollStart", "ScrollStop" and "ScrollReachEdge".
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  using GetBoundsHandler = Callback<Bounds()>;
  enum class End { kNone, kFirst, kLast };

  RECORD(ScrollRect, UIBehaviour);
  MEMBER(Weak<RectTransform>, content);
  MEMBER(bool, horizontal, true);
  MEMBER(bool, vertical, true);
  MEMBER(MovementType, movementType, MovementType::Elastic);
  /// The smoothing time of returns, snaps and moves, in seconds.
  MEMBER(float, elasticity, 0.1F);
  MEMBER(bool, inertia, true);
  /// The share of the speed that is left after a second.
  MEMBER(float, decelerationRate, 0.135F);
  MEMBER(float, scrollSensitivity, 1);
  MEMBER(ItemSnapType, itemSnapType);
  MEMBER(MoveToSelection, moveToSelection);

  bool IsActive() const override { return UIBehaviour::IsActive() && content; }
  Weak<RectTransform> viewRect() const { return rectTransform(); }
  bool IsDraging() const { return _dragging; }
  bool IsMoving() const { return _is_moving; }
  /// The player has dragged or wheeled the view since it last stood still: a receiver of "ScrollStart" or "ScrollStop"
  /// tells by it the player's moves from the view's own, to a target or to a snap, which raise them too.
  bool MovedByPlayer() const { return _moved_by_player; }
  bool IsMoveTo() const { return _move_to.type != MoveToType::None; }

  // Moves. One that is not animated lands in the next late update.
  void MoveToTarget(const Weak<SceneObject>& target, bool align_center, bool play_anim,
                    MoveToType type = MoveToType::Default);
  void MoveToTarget(const Bounds& target, bool align_center, bool play_anim, MoveToType type = MoveToType::Default);
  /// The handler is asked in every frame of the move.
  void MoveToTarget(GetBoundsHandler handler, bool align_center, bool play_anim);
  void MoveToTargetNow(const Weak<SceneObject>& target, bool align_center, bool stop_move_to);
  void MoveToTargetNow(const Bounds& target, bool align_center, bool stop_move_to);
  void MoveToFirst(bool play_anim);
  void MoveToLast(bool play_anim);
  // These three do not bring the layout up to date first.
  void StartMoveTo(Vector2 position, bool play_anim, MoveToType type);
  void StartMoveTo(GetBoundsHandler handler, bool align_center, bool play_anim, MoveToType type);
  void StartMoveTo(End end, bool play_anim, MoveToType type);
  void StopMoveTo() { _move_to = {}; }
  virtual void StopMovement();
  /// The change of position that shows the target.
  Vector2 GetMoveToOffset(const Bounds& target, bool align_center) const;
  Vector2 GetMoveToPos(const Bounds& target, bool align_center) const;
  /// Of the running move.
  Vector2 GetMoveToTarget();

  // From 0 with the content's left or bottom edge in view, to 1 with the other one.
  Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  float horizontalNormalizedPosition() { return NormalizedPosition(0); }
  float verticalNormalizedPosition() { return NormalizedPosition(1); }
  void set_normalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void SetNormalizedPosition(float value, int axis);
  /// An axis that may not move keeps its value.
  virtual void SetContentAnchoredPosition(Vector2 position);
  /// Shifts the content so that a running drag goes on from there.
  void CorrectScrollPos(Vector2 offset);

  /// Whether more than a few units of the content are hidden on that side.
  bool IsCanMove(MoveDirection direction) const;
  bool IsAtLeft() const { return !IsCanMove(MoveDirection::Left); }
  bool IsAtTop() const { return !IsCanMove(MoveDirection::Up); }
  bool IsAtRight() const { return !IsCanMove(MoveDirection::Right); }
  bool IsAtBottom() const { return !IsCanMove(MoveDirection::Down); }
  /// Each side may stick out by `error_rate` of the target's size.
  bool IsTargetVisible(const Weak<SceneObject>& target, float error_rate);

  /// Null when no child is active.
  Weak<RectTransform> GetNearestSnapItem() const;
  void GetNearestSnapItem(const Bounds& view, Weak<RectTransform>& item, Vector2& error) const;
  /// The toggle that it turned on, if any.
  Weak<Toggle> SelectNearestSnapItem();
  /// The next frame snaps, and follows the selection, again.
  void SetContentDirty();

  /// Empty for null.
  Bounds GetBounds(const Weak<RectTransform>& rect) const;
  /// Where the item will be once a damped layout has settled.
  Bounds GetItemLayoutBounds(const Weak<RectTransform>& item) const;
  /// Unless `real`, content that is smaller than the viewport counts as filling it.
  void GetBounds(Bounds& view, Bounds& content_bounds, bool real);
  /// Relative to the content's top left corner.
  Rect GetViewRectInContent();
  /// Room around the content that can be scrolled into view.
  void SetExtraRange(const RectOffset& range) { _ext_range = range; }
  /// The correction that would bring the content, moved by `delta`, back into its range.
  Vector2 CalculateOffset(Vector2 delta) const;
  static float RubberDelta(float over_stretching, float view_size);

  const Weak<Scrollbar>& horizontalScrollbar() const { return _scrollbars[0]; }
  const Weak<Scrollbar>& verticalScrollbar() const { return _scrollbars[1]; }
  void set_horizontalScrollbar(Weak<Scrollbar> bar) { SetScrollbar(0, std::move(bar)); }
  void set_verticalScrollbar(Weak<Scrollbar> bar) { SetScrollbar(1, std::move(bar)); }

  void OnInitializePotentialDrag(PointerEventData& event) override {}
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
  void Clear() override;

  /// Told the normalised position in every frame in which the view changed.
  Multicast<Vector2> onValueChanged;
  /// Units a second.
  Vector2 velocity;
  bool EnableDrag = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { onValueChanged.Clear(); }

 private:
  /// The target is the bounds if there is a handler, else the end if there is one, else the position.
  struct MoveTo {
    MoveToType type = MoveToType::None;
    bool play_anim = false;
    GetBoundsHandler bounds;
    bool align_center = false;
    Optional<Vector2> last_position;
    End end = End::kNone;
    Vector2 position;
  };
  struct Snapshot {
    Vector2 position;
    Bounds view;
    Bounds content;
  };

  void OnLateUpdate() override;
  void FollowSelection();
  void StartSnap();
  Vector2 Glide(Vector2 from, Vector2 offset, float step);
  void ReportChange(Vector2 offset, Vector2 moved);
  void CheckReachEdge(Vector2 moved);

  bool MovesAlong(int axis) const { return axis == 0 ? horizontal : vertical; }
  void EnsureLayoutHasRebuilt();
  void UpdateBounds();
  /// Brings the layout, then the bounds, up to date.
  void Measure();
  Bounds OwnBounds() const;
  float NormalizedPosition(int axis);
  void Start(MoveTo move);
  Vector3 GetSnapRefPos(const Bounds& bounds) const;
  Vector2 GetStopSnapPos() const;

  Action<float> ScrollbarListener(int axis);
  void SetScrollbar(int axis, Weak<Scrollbar> bar);
  void UpdateScrollbars(Vector2 offset);
  void OnToggleChanged() { _toggle_changed = true; }

  Bounds _view_bounds;
  Bounds _content_bounds;
  /// Of the last frame in which the view changed. When it is absent, the next frame counts as one.
  Optional<Snapshot> _previous;
  RectOffset _ext_range;
  MoveTo _move_to;
  /// A snap, or a move in its place, has started since the last drag ended.
  bool _has_snap = false;
  bool _is_moving = false;

  bool _dragging = false;
  bool _moved_by_player = false;
  /// The last drag has not reported an edge yet.
  bool _check_reach_edge = false;
  Vector2 _pointer_start;
  Vector2 _content_start;

  std::array<Weak<Scrollbar>, 2> _scrollbars;
  Weak<ToggleGroup> _toggle_group;
  bool _toggle_changed = false;
};

}  // namespace dravik
