/*
 * A single drop on the battlefield with its model, its counter of hits and its trigger. The
 * players' pieces count it down on the client, while the server's trigger data may come before or
 * after the last hit; whichever comes second starts the effect. An enemy sets it off at once,
 * whatever hits are left.
 */
#include "battle/director/field/drop_buffer_item.h"

#include "battle/director/battle.h"
#include "battle/director/field/field_effects.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/battle_defs.h"
#include "data/entity/battle.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene_object.h"
#include "ui/common/obj_layer.h"

namespace dravik::fight {
namespace {

constexpr int32_t kDefaultLook = 401014;

// Each hit is 10 ids further on: two hits give 401014 + 20 = 401034.
constexpr int32_t CounterEffect(int32_t hits) { return kDefaultLook + hits * 10; }

// A row without art is reported and gets the default look, so the drop can still be seen.
int32_t LookOf(int32_t base_id) {
  const int32_t res_id = DB::BattleDropBaseMap[base_id]->res_id;
  if (res_id != 0) return res_id;
  Log::LogError("战场buffer没有填写资源id, BattleDropBase id {0}", base_id);
  return kDefaultLook;
}

}  // namespace

DropBufferItem::DropBufferItem(const PackFight::BattleDropItem& data, Vector3 world_postion, Weak<Battle> battle)
    : aoi_id(data.aoi_id),
      base_id(data.drop_id),
      position(*data.position),
      world_postion(world_postion),
      data_hp(data.hp),
      _battle(std::move(battle)) {
  const int32_t look = LookOf(base_id);
  _go = SceneObject::Create(Format("dropbaseid_{0}", base_id));
  _go->layer = ObjLayer::Object;
  _go->transform()->SetPosition(world_postion);
  FieldEffects::FaceCamera(_go->transform());
  const Weak<BoxCollider> box = _go->AddComponent<BoxCollider>();
  // With a height of 2 and its centre at 1, the box stands on the ground instead of sinking half
  // into it.
  box->center = {0, 1, 0};
  box->size = {1, 2, 1};
  _effect.Play(look, _go);
}

int32_t DropBufferItem::SortId() const { return DB::BattleDropBaseMap[base_id]->sort_id; }

void DropBufferItem::InitHpEffect() {
  // The shown count starts here, not in the constructor, which leaves time for the drop to appear
  // before its counter.
  showed_hp = data_hp;
  ShowCounter();
}

void DropBufferItem::ShowCounter() {
  _hp_effect.Release();
  // A drop that needs just one more hit shows no counter.
  if (showed_hp >= 2) _hp_effect.Play(CounterEffect(showed_hp), _go);
}

void DropBufferItem::SetTriggerDataByServer(Ref<PackFight::BattleDropTrigger> data) {
  _tigger_data = std::move(data);
  if (SortId() == BattleDropDefs::SORT_ID_ADD_RUNE && _tigger_data->trigger_sort_id == kByPieces) {
    _battle->SetTriggerGridData(_tigger_data);
  }
  // The last hit came before this data, so the effect that had to wait is started now.
  if (triggerd) _battle->OnFightBufferTrigger(*this, _tigger_data);
}

// With 2 hits, the first leaves 1 and removes the counter; the second leaves 0, removes the look
// and marks the drop as set off. Further hits return at the top.
void DropBufferItem::TriggerByGridItem() {
  if (triggerd) return;
  --showed_hp;
  ShowCounter();
  if (showed_hp > 0) return;
  _effect.Release();
  triggerd = true;
  // If the server's data is not here yet, SetTriggerDataByServer starts the effect later.
  if (_tigger_data) _battle->OnFightBufferTrigger(*this, _tigger_data);
}

void DropBufferItem::TriggerByEnemy(Ref<PackFight::BattleDropTrigger> data) {
  Clear();
  _tigger_data = std::move(data);
  triggerd = true;
  _battle->OnFightBufferTrigger(*this, _tigger_data);
}

void DropBufferItem::Clear() {
  _effect.Release();
  _hp_effect.Release();
  // The exchange leaves null behind, so clearing again, as ClearDropBuffers may after an enemy's
  // trigger, does not destroy the object twice.
  if (const Weak<SceneObject> go = std::exchange(_go, nullptr)) go->DestroyLater();
}

}  // namespace dravik::fight
