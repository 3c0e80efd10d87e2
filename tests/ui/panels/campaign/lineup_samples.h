/*
 * Fills the shared PluginMM models with a small account that the rows and tests open their windows
 * on. SampleTeam() writes the roster and team 1 directly, once; SampleBag() sends a bag message
 * through the opcode dispatch and replaces the player at each call.
 */
#pragma once

// The sample data of the line-up windows' rows.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

/// The sample account's team 1: its five heroes, and a sixth in the roster.
inline void SampleTeam() {
  // Without this return, a second call would add the six heroes to the roster again.
  if (PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)) return;
  const auto& heroes = PluginMM::hero->model;
  const auto team = New<ZhenRongDetail>();
  team->id = 1;
  for (int index = 0; index < 6; ++index) {
    const Ref<HeroInfo> hero = heroes->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = index + 1;
      // The remainder gives the sixth hero 10101 again, the first hero's id, under its own
      // ch_hero_id 6.
      d.hero_id = 10101 + index % 5;
      d.level = 10 + index;
      d.star_level = 2;
      d.fight_capacity = 1200 + 100 * index;
    }));
    heroes->heroList.push_back(hero);
    // The sixth hero is in the roster by now but gets no place in the team.
    if (index == 5) continue;
    const auto position = team->heroList.Ensure().emplace_back(New<ZhenRongHeroInfo>());
    position->hero_index = index;
    position->ch_hero = hero;
    // One empty slot for each place, so callers can write to equips[0].
    position->equips.push_back(New<ZhenrongEquipInfo>());
  }
  for (int index = 0; index < 4; ++index) team->items.Ensure().push_back(New<ZhenrongJuanzhouInfo>());
  PluginMM::zhenrong->model->zhenrongData->addOneZhenrong(team);
}

/// A bag of these (item, count) stacks, in that order, and a player with 40 of 60 energy.
inline void SampleBag(std::initializer_list<std::pair<int32_t, int64_t>> stacks) {
  const auto bag = Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    int16_t slot = 0;
    for (const auto& [item, count] : stacks) {
      r.items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        // Counted up before use, so the first stack has place 1.
        e.order_by = ++slot;
        e.equip_id = item;
        e.ch_equip_id = 0;
        e.stack_num = count;
      }));
    }
    r.size_show = 200;
  });
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode), bag);
  const auto role = New<entity::Character>();
  role->nick = "Mara";
  role->vit = 40;
  role->max_vit = 60;
  // The old player object is dropped, so set silver or other fields after this call, not before.
  PluginMM::character->model->Character = role;
}

}  // namespace dravik
