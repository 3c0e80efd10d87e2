/*
 * Passes battle replies on as events and fills in skill requests. Checks, skills and revives share
 * one event, so its listeners handle a result alike whichever request led to it.
 */
#include "battle/screen/fight_model.h"

namespace dravik {

// Only builds the request; handing it to HeroPlaySkill is left to the caller.
Ref<PackFight::C2M_FIGHT_USE_SKILL> FightModel::CreateUseSkillPack(int32_t packet_seq_id, int32_t skill_id,
                                                                   int32_t equip_id, int32_t attacker_aoi_id,
                                                                   const SharedArray<int32_t>& targets) {
  auto request = New<PackFight::C2M_FIGHT_USE_SKILL>();
  request->packet_seq_id = packet_seq_id;
  request->skill_id = skill_id;
  request->equip_id = equip_id;
  request->fighter_aoi_id = attacker_aoi_id;
  request->attacked_aoi_ids = targets;
  return request;
}

void FightModel::ON_M2C_FIGHT_CHECK(const Ref<PackFight::M2C_FIGHT_CHECK>& reply) {
  // A check names its result op_unit, where the other two replies say fight_result.
  EventFightUnit.Invoke(reply->op_unit, reply->packet_seq_id);
}

void FightModel::ON_M2C_FIGHT_USE_SKILL(const Ref<PackFight::M2C_FIGHT_USE_SKILL>& reply) {
  EventFightUnit.Invoke(reply->fight_result, reply->packet_seq_id);
}

// Listeners get the whole reply here, not a unit and an id.
void FightModel::ON_M2C_FIGHT_OP_FIN(const Ref<PackFight::M2C_FIGHT_OP_FIN>& reply) { EventServerAction.Invoke(reply); }

void FightModel::ON_M2C_FIGHT_REVIVE(const Ref<PackFight::M2C_FIGHT_REVIVE>& reply) {
  EventFightUnit.Invoke(reply->fight_result, reply->packet_seq_id);
}

}  // namespace dravik
