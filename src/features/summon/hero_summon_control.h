#pragma once

#include "core/module/module.h"
#include "features/summon/summon_messages.h"

namespace dravik {

// TODO(summon): the pools, the draws and their windows.
class HeroSummonControl : public Control {
 public:
  void ShowSummonListPanel() {}
  /// Shows the heroes that an item or a draw gave.
  void OnSummonSeveralHero(const SharedArray<Ref<PackGetHero::GetOneHero>>& heros) {}
};

}  // namespace dravik
