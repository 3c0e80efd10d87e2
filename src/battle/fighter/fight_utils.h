#pragma once

#include "base/base.h"

namespace dravik::entity {
struct BufferBase;
struct MonsterBase;
struct TollgateWaveMonster;
}  // namespace dravik::entity

namespace dravik::PackFight {
struct FightObject;
}

namespace dravik::fight {

class Fighter;

namespace FightUtils {

/// A fighter without a view: from a battle's set-up, for a test fight, and at full strength for information panels.
/// A missing table row throws.
Ref<Fighter> FighterFormat(const Ref<PackFight::FightObject>& obj);
Ref<Fighter> FighterFormat(const Ref<entity::TollgateWaveMonster>& wave_monster);
Ref<Fighter> FighterFormat(const Ref<entity::MonsterBase>& monster_base);

/// The first living enemy, whatever the skill; absent when there is none.
SharedArray<Ref<Fighter>> GetSkillTargets(const Array<Ref<Fighter>>& enemys, int32_t skill_id);
/// Builds the effects that every battle plays, once in a run.
void PrepareFightPartical();
/// The figures that stand for the player come in two versions.
bool IsPlayerFemale();
/// The description of a buffer that is carried `count` times.
std::string GetBufferTips(const Ref<entity::BufferBase>& bbase, int32_t count);

}  // namespace FightUtils
}  // namespace dravik::fight
