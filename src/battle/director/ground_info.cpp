/*
 * Turns a spot in the scene into a grid: `AtSpot` derives a corner and two step vectors from the
 * spot's axes, and `CellPosition` combines them into world positions.
 */
#include "battle/director/ground_info.h"

#include "core/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace dravik::fight {

Optional<GroundInfo> GroundInfo::AtSpot(int spot) {
  const Weak<SceneObject> center = Scene::FindObject(Format("spot0{0}", spot));
  if (!center) {
    Log::LogError("can not find center object spot0{0}!", spot);
    return std::nullopt;
  }
  // Rows follow each other along the spot's right axis, and columns against its forward axis.
  const Vector3 depth = center->transform()->Right() * GroundHeight;
  const Vector3 width = center->transform()->Forward() * -GroundWidth;

  GroundInfo ground;
  ground.grid_center_obj = center;
  ground.center_postion = center->transform()->Position();
  // Half of both extents back from the spot, which puts the spot in the middle of the ground.
  ground.ground_start_pos = ground.center_postion - (depth + width) / 2.0F;
  ground.ground_forward = depth / static_cast<float>(Pluzzles::PluzzlesDef::DefaultRow);
  ground.ground_row = width / static_cast<float>(Pluzzles::PluzzlesDef::DefaultColumn);
  return ground;
}

Vector3 GroundInfo::CellPosition(FieldPosition pos, int body_size, int column_offset) const {
  // The half aims at the middle of a row: row 6 gives 0.5 and row 7 gives 1.5.
  const float rows = static_cast<float>(pos.row() - kFrontRow) + 0.5F;
  // Columns count from 1. A body of 2 at column 3 gives 2 + 1 = 3, the border between columns 3
  // and 4.
  const float columns = static_cast<float>(column_offset + pos.column() - 1) + static_cast<float>(body_size) / 2;
  Vector3 position = ground_start_pos + ground_forward * rows + ground_row * columns;
  position.y = center_postion.y;
  return position;
}

}  // namespace dravik::fight
