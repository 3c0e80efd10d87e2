#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// Where a scene's projected shadows would be drawn from. Nothing here draws them: the object only stores that
/// they are asked for anew, so that whoever changes a model can say so and a scene can switch it on and off.
class ProjectedShadow final : public Component {
 public:
  RECORD(ProjectedShadow, Component);

  /// A model that casts a shadow changed.
  void RebuildCommands() { ++_rebuilds; }
  int rebuilds() const { return _rebuilds; }

 private:
  int _rebuilds = 0;
};

}  // namespace dravik
