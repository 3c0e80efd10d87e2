#pragma once

#include "ui/widgets/core/resource_loaders.h"

namespace dravik {

// TODO(ui/widgets/light): the graphic that draws a whole template as one mesh.
class LightGraphic {
 public:
  static inline Weak<ISpriteLoader> LoadSpritehandler;
};

}  // namespace dravik
