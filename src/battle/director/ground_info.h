#pragma once

#include "base/base.h"
#include "battle/board/position.h"

namespace dravik {
class SceneObject;
}

namespace dravik::fight {

/// The five rows and eight columns on which a wave stands, laid around one of the scene's "spot" objects.
struct GroundInfo {
  static constexpr float GroundWidth = 9.0F;    ///< Across the columns.
  static constexpr float GroundHeight = 16.3F;  ///< Along the rows.
  static constexpr int kFrontRow = 6;

  /// Absent, with a logged error, when the scene has no such spot.
  static Optional<GroundInfo> AtSpot(int spot);

  /// The middle of `body_size` cells from `pos` on, at the ground's height. Places beyond the ground continue its
  /// lines.
  Vector3 CellPosition(FieldPosition pos, int body_size = 1, int column_offset = 0) const;

  Weak<SceneObject> grid_center_obj;
  Vector3 center_postion;    ///< Its `y` is the terrain's height.
  Vector3 ground_start_pos;  ///< The corner at the front row's first column.
  Vector3 ground_forward;    ///< From one row to the next.
  Vector3 ground_row;        ///< From one column to the next.
};

}  // namespace dravik::fight
