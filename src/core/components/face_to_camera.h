#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// Keeps its object turned as a camera is, so that it always faces the viewer.
class FaceToCamera : public Component {
 public:
  RECORD(FaceToCamera, Component);

  void FaceTo();

  MEMBER(Weak<Component>, target_camera);  ///< The main camera while it is not set.

 private:
  void OnCreate() override { FaceTo(); }
  void OnUpdate() override { FaceTo(); }
};

}  // namespace dravik
