#pragma once

#include "base/text/format.h"
#include "features/island/island_messages.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {

/// `count` heroes on offer for the islands' tasks, each of another lender, a tenth of them resting for an hour: the
/// list that the picker's play and its benchmark push as the server's answer.
inline Ref<PackIslandExplore::B2C_HELP_HERO_LIST> SampleLenders(int count) {
  using namespace PackIslandExplore;
  return Make<B2C_HELP_HERO_LIST>([&](auto& r) {
    r.data = Repeated<HelpHeroDetail>::Make();
    for (int i = 0; i < count; ++i) {
      r.data->push_back(Make<HelpHeroDetail>([&](auto& d) {
        d.datail_base = Make<PackHero::HeroDetail>([&](auto& h) {
          h.hero_id = 10101;
          h.ch_hero_id = 5000 + i;
          h.level = 20;
          h.star_level = 3;
        });
        d.name = Format("Lender {0}", i);
        d.unique_key = Format("lender-{0}", i);
        d.is_help = 1;
        if (i % 10 == 0) d.next_use_time = TimeUtils::GetServerTimeSec() + 3600;
      }));
    }
  });
}

}  // namespace dravik::sandbox
