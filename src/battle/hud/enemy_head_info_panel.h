#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class EnemyHeadInfoNode;

// TODO(battle/hud): hand out the enemies' head bars.
class EnemyHeadInfoPanel : public MyPanel2 {
 public:
  EnemyHeadInfoPanel();

  void SetInFight(bool in_fight);
  Ref<EnemyHeadInfoNode> GetNode();
  void ReleaseNode(const Ref<EnemyHeadInfoNode>& node);
  void SetHeadInfoHightLight_FightTest(bool highlight);
};

// TODO(battle/hud): hand out the boss's bar.
class BossHeadInfoPanel : public MyPanel2 {
 public:
  BossHeadInfoPanel();

  void SetInFight(bool in_fight);
  Ref<EnemyHeadInfoNode> GetNode();
  void ReleaseNode(const Ref<EnemyHeadInfoNode>& node);
  void SetHeadInfoHightLight_FightTest(bool highlight);
};

}  // namespace dravik
