#include "features/summon/reveal/summon_detail_panels.h"

namespace dravik {

HeroSummonDetailInfoPanel::HeroSummonDetailInfoPanel()
    : MyPanel2({.tree = "hero_summon_hero_detail_panel", .depth = 5000, .mode = ShowMode::Effect}) {}

// TODO(summon): show the hero; until then its stars count as lit.
Ref<HeroSummonDetailInfoPanel> HeroSummonDetailInfoPanel::ShowHero(const Ref<GetOneHero>& hero_data) {
  if (!_panel) _panel = New<HeroSummonDetailInfoPanel>();
  _panel->EffectFinish = true;
  return _panel;
}

void HeroSummonDetailInfoPanel::CloseDetailPanel() {
  if (_panel) _panel->PlayHide();
}

// TODO(summon): fade the details out.
Routine HeroSummonDetailInfoPanel::PlayHideEffect(float duration) { co_return; }

HeroSummonSeedTipsPanel::HeroSummonSeedTipsPanel()
    : MyPanel2({.tree = "seed_exchange_tips",
                .depth = 3000,
                .mode = ShowMode::Modal,
                .background = BackgroundMode::SolidColor,
                .closes_on = {CompId::OUTSIDE},
                .closes_on_press_below = true}) {}

}  // namespace dravik
