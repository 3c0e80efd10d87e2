#pragma once

#include "base/base.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}  // namespace dravik::PackFight

namespace dravik::PackHero {
struct HeroDetail;
}  // namespace dravik::PackHero

namespace dravik::sandbox {

/// A monster of a wave, in a column of the field: a `MonsterBase` row, or any of the sample's ordinary ones.
struct WaveEnemy {
  int column;
  int32_t monster = 0;
};
/// The enemies of each wave, in order.
using StageWaves = Array<Array<WaveEnemy>>;

/// A battle of five heroes, one of each colour, against three waves with a boss in the last. Their values come from
/// the sample tables. The seed decides the board, the ordinary enemies and both generators; `start_time` is new on
/// every call. Its refills bring bubbles and ice, and its first board a little ice; it carries no battle items, which a
/// mode's fight adds from its line-up.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed);
/// The same with the player's heroes, in position order (none: the five above), as their screens show them: each hero's
/// level, stars, attributes, skill levels and power as the account holds them, and its energy, skills and size from its
/// row.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes);
/// The same against another player's heroes, as that player's screens show them, who stand in one wave as enemy
/// heroes in their positions' order; with no enemies, against the waves given, and without those the three above.
Ref<PackFight::M2C_FIGHT_INFO> SampleFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes,
                                           const Array<Ref<PackHero::HeroDetail>>& enemies,
                                           const StageWaves& waves = {});

/// The player's heroes against one boss of `MonsterBase`, alone in one wave, as the bosses' battles are.
Ref<PackFight::M2C_FIGHT_INFO> SampleBossFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes,
                                               int32_t boss_id);

}  // namespace dravik::sandbox
