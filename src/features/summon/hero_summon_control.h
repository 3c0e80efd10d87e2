#pragma once

#include "core/module/module.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/summon_messages.h"

namespace dravik {

/// The main pool's free summon and tickets.
struct SummonPoolInfo : Object {
  int32_t free_time = 0;           ///< 1 while a free summon is available.
  int32_t free_summon_expire = 0;  ///< Server seconds of the next free summon.
  int32_t each_equip_num = 0;      ///< Tickets that one summon takes.
  int32_t equip_num = 0;           ///< Tickets held.
};

// TODO(summon): the pools, the draws and their windows.
class HeroSummonControl : public Control {
 public:
  const Ref<HeroSummonModel> model = NewModel<HeroSummonModel>(this);
  // TODO(summon): the main pool's state and the triple-rate offer.
  /// Of the main pool, or null while the pool list or the free summon is missing.
  Ref<SummonPoolInfo> GetSummonPoolInfo() { return nullptr; }
  bool HasSummon3x(int& end_time) const {
    end_time = 0;
    return false;
  }
  void ShowSummon3xPanel() {}
  void ShowSummonListPanel() {}
  /// Shows the heroes that an item or a draw gave.
  void OnSummonSeveralHero(const SharedArray<Ref<PackGetHero::GetOneHero>>& heros) {}
};

}  // namespace dravik
