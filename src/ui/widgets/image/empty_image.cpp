/*
 * Registers the component; clearing it also puts the raycast type back to the default.
 */
#include "ui/widgets/image/empty_image.h"

#include "ui/framework/tree/ui_registry.h"

namespace dravik {

REGISTER_UI_COMPONENT(13, EmptyImage);

void EmptyImage::Clear() {
  Graphic::Clear();
  raycastType_ = RaycastType::Default;
}

}  // namespace dravik
