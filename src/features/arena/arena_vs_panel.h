#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackArena {
struct ArenaEnemy;
struct FanjiInfo;
}  // namespace PackArena

/// The opponents on offer against the player's attack line-up.
// TODO(arena): the window.
class ArenaVsPanel : public MyPanel2 {
 public:
  ArenaVsPanel();
  static Ref<ArenaVsPanel> ShowPanel();
  /// On one opponent: a revenge carries its log entry, a re-fight its flag.
  static Ref<ArenaVsPanel> ShowVsPanel(const Ref<PackArena::ArenaEnemy>& enemy, const Ref<PackArena::FanjiInfo>& fanji,
                                       bool isrefight);
};

}  // namespace dravik
