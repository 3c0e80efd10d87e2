#pragma once

#include "base/base.h"

namespace dravik {

class BaseRaycaster;
class Camera;
class EventSystem;
class SceneObject;

NAMED_ENUM(MoveDirection, Left = 0, Up = 1, Right = 2, Down = 3, None = 4);
enum class InputButton { Left, Right, Middle };

/// One object under the pointer.
struct RaycastResult {
  void Clear() { *this = {}; }

  Weak<SceneObject> sceneObject;
  Weak<BaseRaycaster> module;
  /// From the raycaster's camera.
  float distance = 0;
  /// How many results were found before this one.
  int index = 0;
  /// A greater depth is drawn later.
  int depth = 0;
};

class BaseEventData : public Object {
 public:
  explicit BaseEventData(Weak<EventSystem> event_system = nullptr) : _event_system(std::move(event_system)) {}

  Weak<SceneObject> selectedObject() const;
  void set_selectedObject(const Weak<SceneObject>& object);

 private:
  Weak<EventSystem> _event_system;
};

/// The state of one finger or mouse button, kept across frames. Positions are screen pixels from the bottom left,
/// and times are unscaled seconds. Always made by `New`, so a handler may keep it.
class PointerEventData : public BaseEventData {
 public:
  static constexpr int kDragHorizontal = 1;
  static constexpr int kDragVertical = 2;
  static constexpr int kDragBoth = kDragHorizontal | kDragVertical;

  using BaseEventData::BaseEventData;

  /// The object that handled the press, or that handles its click.
  const Weak<SceneObject>& pointerPress() const { return _pointer_press; }
  void set_pointerPress(Weak<SceneObject> object);
  /// The previous value of `pointerPress`.
  const Weak<SceneObject>& lastPress() const { return _last_press; }
  Weak<Camera> enterEventCamera() const;
  Weak<Camera> pressEventCamera() const;
  bool IsPointerMoving() const { return delta != Vector2(0); }
  bool IsScrolling() const { return scrollDelta != Vector2(0); }

  Weak<SceneObject> pointerEnter;
  /// What the press hit, whether or not it handles anything.
  Weak<SceneObject> rawPointerPress;
  Weak<SceneObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The press may still become a click, a hold or a repeat.
  bool eligibleForClick = false;
  /// Set by a down handler that wants a repeat in every frame of this press. Touches ignore it.
  bool fastRepeat = false;
  bool isHold = false;
  int pointerId = -1;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  float clickTime = 0;
  int clickCount = 0;
  float repeatTime = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  /// The axes on which the pointer passed the threshold. A begin-drag handler declines by setting 0.
  int drag_flags = 0;
  InputButton button = InputButton::Left;

 private:
  Weak<SceneObject> _pointer_press;
  Weak<SceneObject> _last_press;
};

}  // namespace dravik
