#pragma once

#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;

/// The element pool's advert, shown in the town's first-entry sequence: its colour, its featured hero with the main
/// skill, and the time left, with the way to its summon screen.
class YuansuAdsPanel : public MyPanel2 {
 public:
  YuansuAdsPanel();

  /// The featured hero of a colour from 1 to 5, else 0.
  static int32_t FeaturedHero(int32_t color);

 private:
  /// The pool with its countdown; without the pool, its row or its hero it hides.
  void OnRefresh() override;
  void OnHide() override;
  void GoSummon();
  void ShowSkill();
  void UpdateUI();
  Routine _CountTime(int32_t time);

  Ref<PackGetHero::HeroPool> _yuansu;
  int32_t _hero_id = 0;
  Weak<ParticalInstance> _effect;
  Node<SceneObject> _bg{this, "bg"};
  Node<SceneObject> _time_left{this, "times/Text"};
};

}  // namespace dravik
