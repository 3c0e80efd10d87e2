/*
 * Declares a modal window for three scores that are handed over as it opens. They are constant, so
 * new scores need a new panel, and a tap outside closes it.
 */
#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The guild's prestige in its three parts.
class GangWeiwangTipsPanel : public MyPanel2 {
 public:
  GangWeiwangTipsPanel(int32_t arena_score, int32_t boss_score, int32_t war_score)
      : MyPanel2({.tree = "gang_prestige_tips", .mode = ShowMode::Modal, .closes_on = {CompId::OUTSIDE}}),
        arena_score(arena_score),
        boss_score(boss_score),
        war_score(war_score) {}
  static Ref<GangWeiwangTipsPanel> ShowPanel(int32_t arena_score, int32_t boss_score, int32_t war_score) {
    return ShowNew<GangWeiwangTipsPanel>(arena_score, boss_score, war_score);
  }

  const int32_t arena_score;
  const int32_t boss_score;
  const int32_t war_score;

 private:
  void OnRefresh() override;

  // The number in each path matches the number in its language string: info1 shows
  // gang_prestige_score1.
  Node<SceneObject> _arena{this, "content/info1/info/title"};
  Node<SceneObject> _boss{this, "content/info2/info/title"};
  Node<SceneObject> _war{this, "content/info3/info/title"};
};

}  // namespace dravik
