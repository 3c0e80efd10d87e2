#pragma once

#include "platform/host/host.h"

namespace dravik {
class Picture;
}

namespace dravik::sandbox {

/// Runs the real frame loop on a fixed step of 20 ms, on a screen of 540 x 960, and works the mouse. At its end every
/// scene object is destroyed, and the frames' hooks are dropped.
class FrameDriver {
 public:
  static constexpr double kStep = 0.02;

  /// `kOffscreen` really draws, for reading pixels.
  explicit FrameDriver(HostOptions::Display display = HostOptions::Display::kNone);
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;
  ~FrameDriver();

  static void Step(int frames = 1);
  /// Runs one frame that lasts that long, as a slow machine's does; the frames after it are of the fixed step again.
  static void StepOf(double seconds);
  /// Steps until that much unscaled time has passed.
  static void RunFor(double seconds);
  /// Steps until the condition holds; false when it has not after that much unscaled time.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Presses and releases the left mouse button there, and steps until both have been seen.
  static void Click(Vector2 screen_point);
  static void Drag(Vector2 from, Vector2 to, int frames = 5);
  /// Presses there, keeps the button down for that much unscaled time, and releases it.
  static void Hold(Vector2 screen_point, double seconds);
  /// Presses there and keeps the button down until `Release`, while the frames go on.
  static void Press(Vector2 screen_point);
  static void Release();
  /// The button is held by `Press`.
  static bool IsPressed();
  /// With the mouse there; a positive turn moves the wheel away from the user.
  static void TurnWheel(Vector2 screen_point, float notches);

  /// Runs one frame and reads the screen. The frame is drawn even while `Graphics::SetRasterising` is off, so a long
  /// run need pay only for the frames it looks at; the host must have a context.
  static Picture CaptureFrame();

  static inline Multicast<> before_frame;
  static inline Multicast<> after_frame;
};

}  // namespace dravik::sandbox
