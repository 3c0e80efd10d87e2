#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class SceneObject;
namespace PackArena {
struct ArenaEnemy;
}

/// The player's progress within the class, from which a looked-up player can be fought. The control keeps the last
/// one, which hears the standing for its whole life.
class ArenaLevelUpPanel : public MyPanel2 {
 public:
  ArenaLevelUpPanel();
  static Ref<ArenaLevelUpPanel> ShowPanel();
  /// A grade's icon: 0 none, 1 and 2 their sprites.
  static void UpdateResult(const Weak<SceneObject>& item, int32_t data);

 private:
  void OnRefresh() override;
  void HandleRecvTargetInfo(Ref<PackArena::ArenaEnemy> enemy);

  Node<SceneObject> _season{this, "season"};
};

}  // namespace dravik
