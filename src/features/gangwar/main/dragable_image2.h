#pragma once

#include "ui/common/geometry/dragable_image.h"

namespace dravik {

/// The war's drag-and-fling controller of a large picture, which moves as the common one does.
using DragableImage2 = DragableImage;

}  // namespace dravik
