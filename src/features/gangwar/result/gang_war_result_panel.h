#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackReward {
struct Reward;
}

// TODO(gangwar): a finished war's outcome, both guilds' top lists and the end reward.
class GangWarResultPanel : public MyPanel2 {
 public:
  /// Hides the guild window, the war window and a stronghold's detail that show, then opens a new window, which `p`
  /// then names.
  static Ref<GangWarResultPanel> ShowPanel(const Ref<PackReward::Reward>& data) { return nullptr; }
  /// The window opened last.
  static inline Weak<GangWarResultPanel> p;
};

}  // namespace dravik
