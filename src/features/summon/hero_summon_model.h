#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackGetHero {
struct HeroPool;
}

// TODO(summon): the pools.
class HeroSummonModel : public Model {
 public:
  /// Null until the pool list arrives.
  SharedArray<Ref<PackGetHero::HeroPool>> SummonPoolList;
  /// The current element pool, or null.
  Ref<PackGetHero::HeroPool> HeroPoolYuansu;
  MyEvent<> EventPoolListUpdate;
};

}  // namespace dravik
