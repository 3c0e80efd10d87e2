#pragma once

#include "features/guide/panels/arrow_tip_panel.h"

namespace dravik {

namespace task_guide {

class GuideBase;
struct RegisterClickInfo;

/// The pointers of the guides.
namespace GuideHelper {

/// Points at `target` from a `GuideArrowPanel` just above its panel until the control is pressed, the pointer closes
/// or the step stops it. The press reaches the step through the description's `callback` and `onclick_handler`.
Routine ShowGuideArrow(Ref<GuideBase> guide, Weak<SceneObject> target, Ref<RegisterClickInfo> info, Ref<IPanel> panel,
                       int32_t height, Action<> onclick_handler);
/// One `ArrowTipPanel` beside the target, until the target is gone or the routine is stopped.
Routine ShowArrowTip(Weak<RectTransform> target, ArrowTipPanel::ArrowType type, std::string tips);

}  // namespace GuideHelper
}  // namespace task_guide
}  // namespace dravik
