#pragma once

#include "battle/protocol/fight_messages.h"
#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class FightControl;

/// The battle's messages. Replies of the server and of the local engine reach the same handlers.
class FightModel : public Model {
 public:
  // TODO(battle/screen): send or queue these requests, register the handlers, and keep the set-up.
  void FightStart(const Ref<PackFight::C2M_GAME_START>& request) {}
  void CheckTrimatchUnit(const Ref<PackFight::C2M_FIGHT_CHECK>& request) {}
  void HeroPlaySkill(const Ref<PackFight::C2M_FIGHT_USE_SKILL>& request) {}
  void SelfOperationgEnd(const Ref<PackFight::C2M_FIGHT_OP_FIN>& request) {}
  void StartNextWave(const Ref<PackFight::C2M_FIGHT_NEXT_WAVE>& request) {}
  void ReliveSelfTeam(const Ref<PackFight::C2M_FIGHT_REVIVE>& request) {}

  static Ref<PackFight::C2M_FIGHT_USE_SKILL> CreateUseSkillPack(int32_t packet_seq_id, int32_t skill_id,
                                                                int32_t equip_id, int32_t attacker_aoi_id,
                                                                const SharedArray<int32_t>& targets);

  void ON_M2C_FIGHT_CHECK(const Ref<PackFight::M2C_FIGHT_CHECK>& reply);
  void ON_M2C_FIGHT_USE_SKILL(const Ref<PackFight::M2C_FIGHT_USE_SKILL>& reply);
  void ON_M2C_FIGHT_OP_FIN(const Ref<PackFight::M2C_FIGHT_OP_FIN>& reply);
  void ON_M2C_FIGHT_REVIVE(const Ref<PackFight::M2C_FIGHT_REVIVE>& reply);

  /// A result, and the sequence id of the request that it answers.
  MyEvent<Ref<PackFight::FightUnit>, int32_t> EventFightUnit;
  MyEvent<Ref<PackFight::M2C_FIGHT_OP_FIN>> EventServerAction;
  Weak<FightControl> control;
};

}  // namespace dravik
