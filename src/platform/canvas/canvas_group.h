#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

/// Fades, and switches the input of, everything on and below its object. The event system reads the switches.
class CanvasGroup final : public Component {
 public:
  RECORD(CanvasGroup, Component);
  MEMBER(float, alpha, 1);
  MEMBER(bool, interactable, true);
  MEMBER(bool, blocks_raycasts, true);
  MEMBER(bool, ignore_parent_groups);

  /// Also tells the tree, through `OnCanvasGroupChanged`.
  void SetInteractable(bool value);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dravik
