#pragma once

#include "data/entity/hero.h"
#include "features/hero/hero_messages.h"

namespace dravik::sandbox {

/// The diamonds that a further line-up costs; the price list names it as the price of "zhen_rong_kuochong".
inline constexpr int16_t kNewTeamPrice = 100;

/// The hero's row of the level table, at its level and of its quality.
Ref<entity::HeroUpLevelBase> LevelRowOf(const PackHero::HeroDetail& hero);
/// The breakthrough step that the hero's level lies in: its levels go no further than its `tupo_level`.
Ref<entity::HeroTuPoBase> StepOf(const PackHero::HeroDetail& hero, const entity::HeroUpLevelBase& level_row);
/// Adds experience to the hero: the level rises while the experience covers it, never past the breakthrough's level,
/// where the rest waits, and each level gained brings its attributes and power. Answers the levels gained.
int32_t GainExperience(PackHero::HeroDetail& hero, int64_t experience);

}  // namespace dravik::sandbox
