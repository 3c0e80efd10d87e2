#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

/// The season's end and its reward.
// TODO(championship): the window.
class ChampionshipEndRewardPanel : public MyPanel2 {
 public:
  ChampionshipEndRewardPanel();
  static Ref<ChampionshipEndRewardPanel> ShowPanel(const Ref<PackReward::Reward>& data);
  /// The one shown, so that a reward arriving meanwhile opens no second.
  static inline Weak<ChampionshipEndRewardPanel> p;
};

}  // namespace dravik
