#include "platform/input/input.h"

#include <bitset>

#include "platform/host/window.h"

namespace dravik {
namespace {

/// How far apart the two fingers of a wheel's pinch begin, and how far one notch spreads them, in pixels.
constexpr float kPinchSpan = 400;
constexpr float kPinchPerNotch = 40;
constexpr float kNarrowestPinch = 20;

/// Buttons or keys.
struct Switches {
  /// False when the switch has changed in this frame already, and the change must wait for the next.
  bool TrySet(size_t index, bool down) {
    if (held[index] == down) return true;
    if (changed[index]) return false;
    held[index] = down;
    changed[index] = true;
    return true;
  }
  bool WasSetTo(size_t index, bool down) const { return changed[index] && held[index] == down; }

  std::bitset<256> held;
  std::bitset<256> changed;
};

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled; }

void MoveTouch(Touch& touch, Vector2 position) {
  touch.delta += position - std::exchange(touch.position, position);
  if (touch.delta != Vector2()) touch.phase = TouchPhase::kMoved;
}

void AgeTouches(Array<Touch>& touches) {
  touches.RemoveIf(IsOver);
  for (Touch& touch : touches) touch = {touch.finger_id, TouchPhase::kStationary, touch.position};
}

/// Applies one queued event, or returns false when it belongs to the next frame.
using QueuedEvent = std::function<bool()>;

std::deque<QueuedEvent> g_queue;
Switches g_buttons;
Switches g_keys;
Vector2 g_mouse;
Vector2 g_wheel;
Array<Touch> g_fingers;
/// The finger that moves the mouse.
Optional<int> g_leading_finger;
Array<Touch> g_mouse_touches;
float g_unspent_notches = 0;
Array<KeyEvent> g_key_events;
std::string g_composition;

constexpr size_t kLeft = ToInt(MouseButton::kLeft);

bool MoveMouseNow(Vector2 position) {
  // A press or release is seen where it happened.
  if (position != g_mouse && g_buttons.changed.any()) return false;
  g_mouse = position;
  return true;
}

bool SetFingerNow(int id, Vector2 position, bool down) {
  const int index = g_fingers.FindIndex([id](const Touch& touch) { return touch.finger_id == id; });
  if (index < 0 && !down) return true;
  if (index >= 0 && (g_fingers[index].phase == TouchPhase::kBegan || IsOver(g_fingers[index]))) return false;

  if (g_fingers.empty() || g_leading_finger == id) {
    if (!MoveMouseNow(position) || !g_buttons.TrySet(kLeft, down)) return false;
    g_leading_finger = down ? Optional<int>(id) : std::nullopt;
  }
  if (index < 0) {
    g_fingers.push_back({id, TouchPhase::kBegan, position});
  } else {
    MoveTouch(g_fingers[index], position);
    if (!down) g_fingers[index].phase = TouchPhase::kEnded;
  }
  return true;
}

void AddKeyEvent(Key key, char16_t character) {
  g_key_events.push_back(
      {key, character, Input::IsHeld(Key::kShift), Input::IsHeld(Key::kControl), Input::IsHeld(Key::kAlt)});
}

/// The fingers land in one frame, spread while the wheel turns, and lift when it rests.
void FollowWheel() {
  g_unspent_notches += g_wheel.y;
  if (g_mouse_touches.empty()) {
    if (g_unspent_notches == 0) return;
    const Vector2 reach(kPinchSpan / 2, 0);
    g_mouse_touches = {{0, TouchPhase::kBegan, g_mouse - reach}, {1, TouchPhase::kBegan, g_mouse + reach}};
    return;
  }
  Touch& left = g_mouse_touches[0];
  Touch& right = g_mouse_touches[1];
  if (g_unspent_notches == 0) {
    left.phase = right.phase = TouchPhase::kEnded;
    return;
  }
  const float span = right.position.x - left.position.x;
  const Vector2 spread(std::max(std::exchange(g_unspent_notches, 0) * kPinchPerNotch, kNarrowestPinch - span) / 2, 0);
  MoveTouch(left, left.position - spread);
  MoveTouch(right, right.position + spread);
}

void DeriveMouseTouches() {
  AgeTouches(g_mouse_touches);
  const bool is_touching = g_buttons.held[kLeft] || g_buttons.changed[kLeft];
  if (!is_touching) return FollowWheel();
  g_unspent_notches = 0;
  if (g_buttons.WasSetTo(kLeft, true)) {
    g_mouse_touches = {{0, TouchPhase::kBegan, g_mouse}};
    return;
  }
  MoveTouch(g_mouse_touches[0], g_mouse);
  if (!g_buttons.held[kLeft]) g_mouse_touches[0].phase = TouchPhase::kEnded;
}

}  // namespace

Vector2 Input::MousePosition() { return g_mouse; }
Vector2 Input::WheelDelta() { return g_wheel; }
bool Input::IsHeld(MouseButton button) { return g_buttons.held[ToInt(button)]; }
bool Input::WasPressed(MouseButton button) { return g_buttons.WasSetTo(ToInt(button), true); }
bool Input::WasReleased(MouseButton button) { return g_buttons.WasSetTo(ToInt(button), false); }
const Array<Touch>& Input::Touches() { return g_fingers.empty() ? g_mouse_touches : g_fingers; }

bool Input::IsHeld(Key key) { return g_keys.held[ToInt(key)]; }
bool Input::WasPressed(Key key) { return g_keys.WasSetTo(ToInt(key), true); }
bool Input::WasReleased(Key key) { return g_keys.WasSetTo(ToInt(key), false); }
const Array<KeyEvent>& Input::KeyEvents() { return g_key_events; }

void Input::SetTextEntry(bool active, Vector2 caret) {
  if (!active) g_composition.clear();
  Window::SetTextEntry(active, caret);
}

const std::string& Input::Composition() { return g_composition; }
std::string Input::Clipboard() { return Window::Clipboard(); }
void Input::SetClipboard(std::string_view text) { Window::SetClipboard(text); }

void Input::BeginFrame() {
  g_buttons.changed.reset();
  g_keys.changed.reset();
  g_wheel = {};
  g_key_events.clear();
  AgeTouches(g_fingers);
  while (!g_queue.empty() && g_queue.front()()) g_queue.pop_front();
  DeriveMouseTouches();
}

void InputQueue::MoveMouse(Vector2 position) {
  g_queue.emplace_back([position] { return MoveMouseNow(position); });
}

void InputQueue::SetButton(MouseButton button, bool down) {
  g_queue.emplace_back([button, down] { return g_buttons.TrySet(ToInt(button), down); });
}

void InputQueue::TurnWheel(Vector2 notches) {
  g_queue.emplace_back([notches] {
    g_wheel += notches;
    return true;
  });
}

void InputQueue::SetFinger(int finger_id, Vector2 position, bool down) {
  g_queue.emplace_back([=] { return SetFingerNow(finger_id, position, down); });
}

void InputQueue::SetKey(Key key, bool down) {
  if (key == Key::kNone) return;
  g_queue.emplace_back([key, down] {
    if (!g_keys.TrySet(ToInt(key), down)) return false;
    if (down) AddKeyEvent(key, 0);
    return true;
  });
}

void InputQueue::Type(std::string_view text) {
  g_queue.emplace_back([units = ToUtf16(text)] {
    g_composition.clear();
    for (const char16_t unit : units) AddKeyEvent(Key::kNone, unit);
    return true;
  });
}

void InputQueue::Compose(std::string_view text) {
  g_queue.emplace_back([composition = ValidUtf8(text)] {
    g_composition = composition;
    return true;
  });
}

void InputQueue::ReleaseAll() {
  g_queue.emplace_back([] {
    if (g_buttons.changed.any() || g_keys.changed.any()) return false;
    for (Switches* switches : {&g_buttons, &g_keys}) switches->changed = std::exchange(switches->held, {});
    for (Touch& finger : g_fingers) finger.phase = TouchPhase::kCanceled;
    g_leading_finger.reset();
    return true;
  });
}

bool InputQueue::IsEmpty() { return g_queue.empty(); }

void InputQueue::Reset() {
  g_queue.clear();
  g_buttons = {};
  g_keys = {};
  g_mouse = g_wheel = {};
  g_fingers.clear();
  g_leading_finger.reset();
  g_mouse_touches.clear();
  g_unspent_notches = 0;
  g_key_events.clear();
  g_composition.clear();
}

}  // namespace dravik
