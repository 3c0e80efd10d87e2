#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ZhenRongDetail;

/// The arena's home: the ladder of classes, the player's score, the defence and its harbour.
// TODO(arena): the window.
class ArenaMainPanel : public MyPanel2 {
 public:
  ArenaMainPanel();
  static Ref<ArenaMainPanel> ShowPanel();
  /// Saves a line-up as the defence of the arena's attack mode, for the town's test fight.
  static void HandleSetDefence(const Ref<ZhenRongDetail>& data);
};

}  // namespace dravik
