/*
 * Registers the component type; its methods are inline in the header.
 */
#include "platform/render/projected_shadow.h"

namespace dravik {

REGISTER_COMPONENT(ProjectedShadow);

}  // namespace dravik
