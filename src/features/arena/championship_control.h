#pragma once

#include "core/module/module.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

// TODO(arena): the season championship.
class ChampionshipControl : public Control {
 public:
  /// After a campaign fight: the introduction when the stage unlocks the championship.
  void CheckChampionShipOpen() {}
  /// The end-of-season reward that waits, or null.
  Ref<PackReward::Reward> GetEndReward() { return nullptr; }
  void OpenDefenceZhenrong() {}
  void PlayAdsCallback() {}
  void ShowChampionshipPanel() {}
};

// TODO(arena): the leaderboards.
class ToplistControl : public Control {
 public:
  void ShowMainPanel() {}
};

}  // namespace dravik
