#pragma once

#include "core/module/plugin_mm.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "net/dispatch/opcode_map.h"

namespace dravik::OwnHeroSample {

/// A roster of one hero of the player's own, instance 1 of hero 10101 at level 12, as the server's list brings it;
/// the roster's record of it.
inline Ref<HeroInfo> KeepOne() {
  OpcodeMap::DispatchProbuf(ToInt(PackHero::M2C_HERO_LIST::kOpcode), Make<PackHero::M2C_HERO_LIST>([](auto& r) {
    r.data = Array<Ref<PackHero::HeroDetail>>{Make<PackHero::HeroDetail>([](auto& d) {
      d.ch_hero_id = 1;
      d.hero_id = 10101;
      d.level = 12;
      d.star_level = 2;
      d.skill_levels = Array<int32_t>{2};
    })};
  }));
  return PluginMM::hero->model->GetHeroinfo(1);
}

}  // namespace dravik::OwnHeroSample
