#pragma once

// The sample tower of the tower windows' rows and tests.

#include "core/module/plugin_mm.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "net/records/ch_equip.h"
#include "util/time/time_utils.h"

namespace dravik {

/// Six heroes of 1,000 health each, ids 1 to 6, the sixth the strongest.
inline void SampleTowerHeroes() {
  const auto& heroes = PluginMM::hero->model;
  if (!heroes->heroList.empty()) return;
  for (int index = 0; index < 6; ++index) {
    heroes->heroList.push_back(heroes->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = index + 1;
      d.hero_id = 10101 + index % 5;
      d.level = 12;
      d.star_level = 2;
      d.fight_capacity = 1200 + 100 * index;
      d.attrs = Make<PackChEquip::Effects>([](auto& a) { a.max_hp = 1000; });
    })));
  }
}

/// The tower on `level`, reached up to `max_level`, with the heroes' shares of health by id; its reset five hours on.
inline constexpr int32_t kResetIn = 5 * 3600 + 20 * 60;

inline Ref<PackBabel::M2C_BABEL_INFO> SampleTower(int32_t level, int32_t max_level,
                                                  std::initializer_list<std::pair<int32_t, int32_t>> hp = {},
                                                  int32_t is_open = 1) {
  const auto babel = Make<PackBabel::M2C_BABEL_INFO>([&](auto& b) {
    b.level = level;
    b.max_level = max_level;
    b.next_refresh = TimeUtils::GetServerTimeSec() + kResetIn;
    b.is_open = is_open;
    for (const auto& [hero, share] : hp) b.heros_hp.Ensure().Set(hero, share);
  });
  if (level == 3 || level == 10) {
    int32_t index = 0;
    for (const auto& [type, target, value] : {std::tuple{1, -1, 3000}, {2, 2, 5000}, {3, 1, 5000}}) {
      babel->restores.Ensure().push_back(Make<PackBabel::Restore>([&](auto& r) {
        r.type = type;
        r.target_num = target;
        r.value = value;
        r.index = ++index;
      }));
    }
  }
  PluginMM::babel->model->babel_data = babel;
  return babel;
}

}  // namespace dravik
