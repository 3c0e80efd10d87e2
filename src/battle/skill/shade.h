#pragma once

#include "platform/scene/scene_object.h"

/// The images that darken the battle screen behind a skill or a lesson.
namespace dravik::fight::Shade {

void Show(const Weak<SceneObject>& shade, float alpha);
/// There may be none.
void Hide(const Weak<SceneObject>& shade);
bool IsClear(const Weak<SceneObject>& shade);
/// Shows it, and takes it from one alpha to the other; at once if the time is too short to be seen.
Routine Fade(Weak<SceneObject> shade, float begin, float end, float seconds);

}  // namespace dravik::fight::Shade
