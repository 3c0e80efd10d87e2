#pragma once

#include "platform/scene/component.h"

namespace dravik {

class UIState;

/// Small effects that many screens share. Durations are seconds.
namespace EffectUtils {

// What the UI's animations call.
/// Plays the effect once under the target; without an id, stops those that play there.
void EffectHandler(const Weak<UIState>& target, const Optional<std::string>& res_id);
/// Plays the sounds of "first|second".
void audioHandler(const Weak<UIState>& target, const Optional<std::string>& res_id);

/// Shows a star with a burst, and scales it.
Routine AddStar(Weak<SceneObject> star_item, float duration, float from, float to);
/// Drops from double size to normal size.
Routine TiaoDong(Weak<SceneObject> itemgo, float duration);

// These two show the final text however they end.
/// Rolls the number in `format`, in real time.
Routine ChangeNum(Weak<SceneObject> text_go, float duration, int32_t from, int32_t to, std::string format);
/// Rolls the first number that differs between the text shown and `text_to`.
Routine ChangeTextNum(Weak<SceneObject> text_go, float duration, std::string text_to);

}  // namespace EffectUtils

/// Tuning values that an effect's template may carry.
class effectParam : public Component {
 public:
  RECORD(effectParam, Component);
  MEMBER(int32_t, param1, 1000);
  MEMBER(int32_t, param2, 1000);
  MEMBER(int32_t, param3, 1000);
  MEMBER(int32_t, param4, 1000);
  MEMBER(int32_t, param5, 1000);
  MEMBER(int32_t, param6, 1000);
  MEMBER(int32_t, param7, 1000);
  MEMBER(int32_t, param8, 1000);
};

}  // namespace dravik
