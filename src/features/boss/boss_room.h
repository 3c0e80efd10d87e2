#pragma once

#include "base/base.h"

namespace dravik {

class GuiRoomImage;
class RawImage;
class SceneObject;

namespace entity {
struct MonsterBase;
}

/// The 3D room "boss_room" in which the bosses' windows show their boss, drawn into a raw image of the window. Its
/// nodes are named by model id: a boss of one model stands under the node of its id. In the rooms of the world boss
/// and the new guild boss, the two bosses of three models, 21050 and 21060, stand under the three children of their
/// group's node. The old guild boss places up to three monsters at "one", "two/node1-2" or "three/node1-3" instead.
/// A model that the download has not brought yet takes its place once it is in.
class BossRoom {
 public:
  /// How the models of a boss stand in the room.
  enum class Models { kOnePerId, kGroupsOfThree };

  explicit BossRoom(Models models = Models::kOnePerId) : _models(models) {}

  /// 21050 to 21052 are the group 21050, 21060 to 21062 the group 21060; any other id is a group of its own.
  static int32_t GroupOf(int32_t res_id);

  /// Shows the boss's models, making the room on `raw_img` the first time; nothing for a null boss or the model, or
  /// the group, that stands there already.
  void UpdateRoom(const Weak<RawImage>& raw_img, const Ref<entity::MonsterBase>& boss);
  /// The same for a bare model id.
  void UpdateRoom(const Weak<RawImage>& raw_img, int32_t new_res_id);
  /// Takes away the models placed before, and those still on their way; nothing when their node is missing.
  void DestroyPreBoss(int32_t pre_res_id);
  /// Destroys the room; the next `UpdateRoom` makes it again.
  void ClearRoomImg();
  /// Makes the room and places the first three models by their count, once while the room stands.
  void ShowMonsters(const Weak<RawImage>& raw_img, const Array<int32_t>& res_ids);

  bool HasRoom() const;
  /// The model, or the group, that stands in the room, or 0.
  int32_t res_id() const { return _res_id; }
  /// The room's own object, under the room image, or null.
  Weak<SceneObject> Room() const;
  /// The models placed that the download has not brought yet.
  int Awaited() const { return _arrivals->count; }

  /// The models on their way, while they are wanted.
  struct Arrivals : Object {
    int count = 0;
  };

 private:
  bool Grouped(int32_t res_id) const;
  void Create(const Weak<RawImage>& raw_img);
  void PlaceBoss() const;
  /// Now, or once the download has brought the model, unless the room has let it go by then; nothing for model 0,
  /// the id of a monster that the tables lack.
  void Place(const Weak<SceneObject>& slot, int32_t res_id) const;
  /// The models on their way are no longer wanted.
  void ForgetArrivals() { _arrivals = New<Arrivals>(); }

  Models _models;
  Weak<GuiRoomImage> _room_img;
  int32_t _res_id = 0;
  /// Lives as long as the models on their way are wanted.
  Ref<Arrivals> _arrivals = New<Arrivals>();
};

}  // namespace dravik
