#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

// TODO(gang): the window's own drawing and its taps.
/// The reward of a new boss's period, fetched from the other rewards.
class GangBossNewEndRewardPanel : public MyPanel2 {
 public:
  explicit GangBossNewEndRewardPanel(Ref<PackReward::Reward> reward_info)
      : MyPanel2({.tree = "gang_boss_result2",
                  .mode = ShowMode::Modal,
                  .background = BackgroundMode::SolidColor,
                  .ui_anim_autoplay = false}),
        reward_info(std::move(reward_info)) {}
  static Ref<GangBossNewEndRewardPanel> ShowPanel(Ref<PackReward::Reward> reward_info) {
    return ShowNew<GangBossNewEndRewardPanel>(std::move(reward_info));
  }

  const Ref<PackReward::Reward> reward_info;
};

}  // namespace dravik
