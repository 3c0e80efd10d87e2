#pragma once

#include "core/task/task.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Beside a new hero's card: its name, and its stars lit one by one.
class HeroSummonDetailInfoPanel : public MyPanel2 {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  HeroSummonDetailInfoPanel();

  /// The one panel, made at the first call, shown for the hero.
  static Ref<HeroSummonDetailInfoPanel> ShowHero(const Ref<GetOneHero>& hero_data);
  /// Hides it with its effect, when it exists.
  static void CloseDetailPanel();
  void OpenWith(Ref<GetOneHero> hero_data) {
    _effect_finish = false;
    _hero_data = std::move(hero_data);
  }
  /// Fades the details out in `duration` seconds, then hides.
  Routine PlayHideEffect(float duration);

  /// Every star is lit.
  bool EffectFinish() const { return _effect_finish; }

 private:
  void OnInit() override;
  /// Fades the details in and lights the stars one by one, once a showing.
  void OnShow() override;
  void OnRefresh() override;
  Routine _ShowEffect();

  Node<SceneObject> _root{this, "detail_info"};
  Node<SceneObject> _stars{this, "starbox"};
  Ref<GetOneHero> _hero_data;
  bool _effect_finish = false;
};

/// After the result list: the heroes that brought seeds, their total and the way to the seed shop.
class HeroSummonSeedTipsPanel : public MyPanel2 {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  explicit HeroSummonSeedTipsPanel(SharedArray<Ref<GetOneHero>> seed_heros);

  /// The player turned the tip off until the game restarts.
  static inline bool NotShow = false;
  const SharedArray<Ref<GetOneHero>> SeedHeros;

 private:
  /// Without seeds it hides.
  void OnRefresh() override;
  void OnHide() override;
  void Exchange();

  Node<SceneObject> _seeds{this, "itembox"};
};

}  // namespace dravik
