#pragma once

#include "base/records/record_tables.h"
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

// The field table of this record is built once, in canvas_group.cpp.
// clang-format off
#define DRAVIK_CANVAS_GROUP_RECORDS(R) \
  R(dravik::CanvasGroup)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CANVAS_GROUP_RECORDS);
