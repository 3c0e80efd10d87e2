#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class EnemyHeadInfoNode;

/// A panel of enemies' bars. It stays for the whole run, and leaves the picture during a skill's close-up.
class HeadInfoPanel : public MyPanel2 {
 public:
  /// Lifts the bars above a tutorial's shade.
  void SetHeadInfoHightLight_FightTest(bool highlight);

 protected:
  explicit HeadInfoPanel(std::string res_name);

 private:
  void OnCameraFocus(bool focused);
};

/// Lends out the bars of ordinary enemies.
class EnemyHeadInfoPanel : public HeadInfoPanel {
 public:
  EnemyHeadInfoPanel() : HeadInfoPanel("enemy_headinfo_panel") {}

  void SetInFight(bool in_fight);
  /// Null when all are in use.
  Ref<EnemyHeadInfoNode> GetNode();
  void ReleaseNode(const Ref<EnemyHeadInfoNode>& node);

 private:
  Array<Ref<EnemyHeadInfoNode>> _all_node;
  Array<Ref<EnemyHeadInfoNode>> _cache_list;
};

/// Holds the one bar of a lone boss.
class BossHeadInfoPanel : public HeadInfoPanel {
 public:
  BossHeadInfoPanel() : HeadInfoPanel("boss_head_info_panel") {}

  void SetInFight(bool in_fight);
  Ref<EnemyHeadInfoNode> GetNode();
  void ReleaseNode(const Ref<EnemyHeadInfoNode>& node);

 private:
  void OnShow() override;
};

}  // namespace dravik
