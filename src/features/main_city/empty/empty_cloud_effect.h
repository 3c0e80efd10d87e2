#pragma once

#include "platform/render/materials/material.h"
#include "platform/scene/component.h"

namespace dravik {

/// The cloud over a locked lot of the town, which fades away once the lot opens.
class EmptyCloudEffect : public Component {
 public:
  RECORD(EmptyCloudEffect, Component);
  /// Seconds of the fade.
  MEMBER(float, wait_time, 0.3F);

  /// Fades the cloud out and then deactivates it; a fade shorter than a tenth of a second takes half a second.
  void PlayOpenEffect();
  /// Drops the renderers' own materials that the fade made.
  void Destroy();

 private:
  Routine PlayAlphaChange(float time);

  Array<Ref<Material>> _mats;
};

}  // namespace dravik
