#pragma once

#include "core/time/app_time.h"
#include "ui/framework/helpers/any_node.h"

namespace dravik {

class CanvasGroup;
class CanvasRenderer;

/// Linear fades of the UI. Durations are seconds, and a fade ends when its target is gone.
namespace UTween {

inline float Now(bool use_real_time) { return use_real_time ? AppTime::realtimeSinceStartup : AppTime::time; }

/// How much of a duration has passed since it was made.
class Progress {
 public:
  Progress(float duration, bool use_real_time) : _duration(duration), _use_real_time(use_real_time) {}

  /// From 0 to 1.
  float Rate() const { return _duration > 0 ? Clamp01((Now(_use_real_time) - _start) / _duration) : 1; }

 private:
  float _duration;
  bool _use_real_time;
  float _start = Now(_use_real_time);
};

/// Runs the routine on the object, in place of an earlier one of that name.
void Tween(const AnyNode& node, std::string_view name, Routine routine);

/// From the group's present alpha.
Routine ChangeAlpha(Weak<CanvasGroup> group, float to, float duration, bool use_real_time);
/// In or out, on the scaled clock. The group's input is switched only at the end.
Routine ChangeAlpha(Weak<CanvasGroup> group, bool visible, float duration);
Routine ChangeAlpha(Weak<CanvasRenderer> renderer, float from, float to, float duration, bool use_real_time);

}  // namespace UTween
}  // namespace dravik
