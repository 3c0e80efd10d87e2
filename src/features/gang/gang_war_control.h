#pragma once

#include "core/module/module.h"

namespace dravik {

class MyPanel2;
namespace PackReward {
struct Reward;
}

// TODO(gang): the guild war.
class GangWarControl : public Control {
 public:
  /// The war's end reward that waits, or null.
  Ref<PackReward::Reward> GetEndReward() { return nullptr; }
};

// TODO(gang): the guild war's windows.
struct GangWarMainPanel {
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};
struct GangWarResultPanel {
  static Ref<MyPanel2> ShowPanel(const Ref<PackReward::Reward>& reward) { return nullptr; }
};

}  // namespace dravik
