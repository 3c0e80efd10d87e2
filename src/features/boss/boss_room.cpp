/*
 * Keeps one room image and swaps the boss models standing in it. A request is reduced to a key,
 * the key names the node to fill, and each model is either placed at once or left to a polling
 * task until its file is cached. The tasks hold the shared arrivals object only weakly, so
 * replacing that object calls off all the waits begun before.
 */
#include "features/boss/boss_room.h"

#include "core/task/task.h"
#include "data/entity/battle.h"
#include "resource/files/cache_manager.h"
#include "resource/managers/gui_room_image.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

constexpr int32_t kGroups[] = {21050, 21060};
constexpr int kGroupSize = 3;
/// How often a model that the download has not brought yet is looked for.
constexpr int32_t kArrivalPollMs = 500;

bool IsGroup(int32_t res_id) { return std::ranges::find(kGroups, res_id) != std::end(kGroups); }

bool IsIn(int32_t res_id) { return CacheManager::IsCached(Format("role/{0}.ab", res_id)); }

// Ends its wait when the model is cached, the slot is gone or the arrivals were replaced. Only the
// last leaves the count alone, since that count was dropped with its object; a lost slot still
// lowers it.
Routine PlaceOnArrival(Weak<SceneObject> slot, int32_t res_id, Weak<BossRoom::Arrivals> arrivals) {
  while (arrivals && slot && !IsIn(res_id)) co_yield kArrivalPollMs;
  if (!arrivals) co_return;
  --arrivals->count;
  if (slot) GuiRoomImage_Obj::AddObjAppear(slot, res_id);
}

}  // namespace

int32_t BossRoom::GroupOf(int32_t res_id) {
  for (const int32_t group : kGroups) {
    if (res_id >= group && res_id < group + kGroupSize) return group;
  }
  return res_id;
}

void BossRoom::UpdateRoom(const Weak<RawImage>& raw_img, const Ref<entity::MonsterBase>& boss) {
  if (boss) UpdateRoom(raw_img, boss->res_id);
}

void BossRoom::UpdateRoom(const Weak<RawImage>& raw_img, int32_t new_res_id) {
  // With groups of three, 21052 becomes the key 21050, so going from 21050 to 21052 changes
  // nothing in the room.
  const int32_t key = _models == Models::kGroupsOfThree ? GroupOf(new_res_id) : new_res_id;
  if (key == _res_id) return;
  if (HasRoom()) {
    // Runs before the new key is stored, because the old key names the node to clear.
    DestroyPreBoss(_res_id);
    _res_id = key;
  } else {
    _res_id = key;
    Create(raw_img);
  }
  PlaceBoss();
}

void BossRoom::DestroyPreBoss(int32_t pre_res_id) {
  // Comes before the early return, so that pending models are called off even when the node is
  // missing.
  ForgetArrivals();
  const Weak<SceneObject> room = Room();
  const Weak<SceneObject> node = room ? room->Find(ToText(pre_res_id)) : nullptr;
  if (!node) return;
  if (Grouped(pre_res_id)) {
    for (int i = 0; i < kGroupSize; ++i) {
      const Weak<SceneObject> slot = node->Find(ToText(pre_res_id + i));
      if (slot && slot->ChildCount() > 0) slot->Child(0)->DestroyNow();
    }
  } else if (const Weak<SceneObject> model = node->Find(Format("{0}(Clone)", pre_res_id))) {
    model->DestroyNow();
  }
}

void BossRoom::ClearRoomImg() {
  ForgetArrivals();
  _res_id = 0;
  if (_room_img) _room_img->sceneObject()->DestroyNow();
  _room_img = nullptr;
}

void BossRoom::ShowMonsters(const Weak<RawImage>& raw_img, const Array<int32_t>& res_ids) {
  // A standing room is left as it is, so a second call with other ids has no effect until
  // ClearRoomImg.
  if (HasRoom() || !raw_img) return;
  Create(raw_img);
  if (res_ids.empty()) return;
  static constexpr std::string_view kSlots[][kGroupSize] = {
      {"one"}, {"two/node1", "two/node2"}, {"three/node1", "three/node2", "three/node3"}};
  // The count picks the row of slots: two ids use "two/node1" and "two/node2", and five ids fill
  // the "three" nodes with the first three.
  const int count = std::min<int>(res_ids.size(), kGroupSize);
  for (int i = 0; i < count; ++i) {
    Place(Room()->Find(kSlots[count - 1][i]), res_ids[i]);
  }
}

bool BossRoom::Grouped(int32_t res_id) const { return _models == Models::kGroupsOfThree && IsGroup(res_id); }

bool BossRoom::HasRoom() const { return static_cast<bool>(_room_img); }

Weak<SceneObject> BossRoom::Room() const {
  if (!_room_img) return nullptr;
  const Weak<SceneObject> image = _room_img->sceneObject();
  return image->ChildCount() > 0 ? image->Child(0) : nullptr;
}

void BossRoom::Create(const Weak<RawImage>& raw_img) {
  raw_img->sceneObject()->SetActive(true);
  raw_img->set_texture(nullptr);
  _room_img = GuiRoomImage::CreateGuiRoomImage("boss_room", raw_img);
}

void BossRoom::PlaceBoss() const {
  const Weak<SceneObject> room = Room();
  const Weak<SceneObject> node = room ? room->Find(ToText(_res_id)) : nullptr;
  if (!node) return;
  if (!Grouped(_res_id)) return Place(node, _res_id);
  // Each model has a child slot named by its own id: for 21060 these are 21060, 21061 and 21062
  // under the node 21060.
  for (int i = 0; i < kGroupSize; ++i) Place(node->Find(ToText(_res_id + i)), _res_id + i);
}

void BossRoom::Place(const Weak<SceneObject>& slot, int32_t res_id) const {
  // The slot of a monster without its row stays empty: no download brings a model 0.
  if (!slot || res_id == 0) return;
  if (IsIn(res_id)) {
    GuiRoomImage_Obj::AddObjAppear(slot, res_id);
    return;
  }
  // Counted before the task starts, so that its decrement always has an increment to match.
  ++_arrivals->count;
  Task::Run(PlaceOnArrival(slot, res_id, _arrivals));
}

}  // namespace dravik
