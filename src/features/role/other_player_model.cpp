/*
 * Answers hero and piece lookups by a player's key. An empty key or the role's own goes to the
 * hero and equip models, which look up by instance id. Another key gets a preview made from the
 * base table's row, which carries nothing of that player's own record.
 */
#include "features/role/other_player_model.h"

#include "core/module/plugin_mm.h"
#include "features/equip/equip_control.h"
#include "features/hero/hero_control.h"
#include "features/role/character_control.h"

namespace dravik {

// While no character is loaded, a key that is not empty counts as another player's.
bool OtherPlayerModel::IsOwnKey(const std::string& unique_key) {
  if (unique_key.empty()) return true;
  const auto& own = PluginMM::character->model->Character;
  return own && own->unique_key == unique_key;
}

Ref<HeroInfo> OtherPlayerModel::GetHeroinfo(int32_t ch_heroid, int32_t hero_baseid,
                                            const std::string& unique_key) const {
  if (IsOwnKey(unique_key)) return PluginMM::hero->model->GetHeroinfo(ch_heroid);
  // TODO(role): cache other players' heroes and ask for their details.
  return PluginMM::hero->model->CreateHeroInfoByHeroBase(hero_baseid);
}

Ref<entity::ChEquip> OtherPlayerModel::GetEquipInfo(int32_t ch_euqipid, int32_t equipid,
                                                    const std::string& unique_key) const {
  return GetEquipInfo(ch_euqipid, DB::EquipBaseDic[equipid], unique_key);
}

Ref<entity::ChEquip> OtherPlayerModel::GetEquipInfo(int32_t ch_euqipid, const Ref<entity::EquipBase>& baseinfo,
                                                    const std::string& unique_key) const {
  if (IsOwnKey(unique_key)) return PluginMM::equip->model->GetEquip(ch_euqipid, baseinfo);
  // TODO(role): cache other players' pieces and ask for their details.
  if (!baseinfo) return nullptr;
  // A new object on each call, with only the two ids set here.
  const auto preview = New<entity::ChEquip>();
  preview->id = ch_euqipid;
  preview->equip_id = baseinfo->id;
  return preview;
}

}  // namespace dravik
