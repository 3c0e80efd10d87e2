#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;
namespace PackReward {
struct Reward;
}
class ZhenRongDetail;

/// The arena.
struct ArenaMainPanel {
  // TODO(arena): the window, and the defence team.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
  static void HandleSetDefence(const Ref<ZhenRongDetail>& team) {}
};

/// The arena's rules and rewards.
struct ArenaHelpPanel {
  // TODO(arena): the window, on its page.
  static Ref<MyPanel2> ShowPanel(int32_t page) { return nullptr; }
};

/// The reward of a class reached for the first time.
struct ArenaFirstRewardPanel {
  // TODO(arena): the window.
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};

/// The end of a championship season.
struct ChampionshipEndRewardPanel {
  // TODO(arena): the window.
  static Ref<MyPanel2> ShowPanel(const Ref<PackReward::Reward>& reward) { return nullptr; }
};

}  // namespace dravik
