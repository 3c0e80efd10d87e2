#pragma once

#include "base/base.h"

namespace dravik {

// clang-format off
/// A printable key has the code of its lower-case character: `Key{'a'}`. `kEscape` is also the back key.
enum class Key : uint8_t {
  kNone = 0, kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27, kSpace = 32, kDelete = 127,
  kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown, kInsert, kShift, kControl, kAlt,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
};
// clang-format on

enum class MouseButton { kLeft, kRight, kMiddle };
enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vector2 position;
  /// Since the last frame.
  Vector2 delta;
};

/// A key that went down or repeated, or one typed character.
struct KeyEvent {
  Key key = Key::kNone;
  /// A UTF-16 unit, or 0 for a key.
  char16_t character = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

/// The player's input as it stands for this frame. Positions are screen pixels from the lower left. A button, key
/// or finger changes at most once a frame, so a quick tap is a press in one frame and a release in the next.
namespace Input {

Vector2 MousePosition();
/// Notches turned in this frame; positive y is away from the player.
Vector2 WheelDelta();
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

/// Whether pointers should be read as touches. On a desktop they are not: the first finger also moves the mouse.
inline bool IsTouchScreen() { return false; }
/// The fingers; without any, the left mouse button as one touch, or a turn of the wheel as two that pinch.
const Array<Touch>& Touches();
inline int TouchCount() { return Touches().size(); }

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// This frame's keys and characters, in order.
const Array<KeyEvent>& KeyEvents();

/// Switches typing and the input method on while a field is edited; its candidates appear at `caret`.
void SetTextEntry(bool active, Vector2 caret = {});
/// What the input method has not yet committed.
const std::string& Composition();
std::string Clipboard();
void SetClipboard(std::string_view text);

/// Takes the queued events for the new frame. The host loop calls it.
void BeginFrame();

}  // namespace Input

/// Queues input for the coming frames: the window's events come this way, and so do those of tests.
namespace InputQueue {

void MoveMouse(Vector2 position);
void SetButton(MouseButton button, bool down);
void TurnWheel(Vector2 notches);
/// `down` both begins and moves a touch.
void SetFinger(int finger_id, Vector2 position, bool down);
/// `down` for a key that is held is a repeat.
void SetKey(Key key, bool down);
void Type(std::string_view text);
void Compose(std::string_view text);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();
bool IsEmpty();
/// Drops what is queued, and puts the buttons, keys, fingers, mouse and wheel back as a new process has them, with
/// nothing pressed.
void Reset();

}  // namespace InputQueue
}  // namespace dravik
