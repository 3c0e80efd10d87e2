#include "features/summon/reveal/summon_bg_panels.h"

namespace dravik {

HeroSummonBgPanel::HeroSummonBgPanel() : MyPanel2({.tree = "hero_summon_bg_panel", .depth = 3000}) {}

// TODO(summon): play the effect.
void HeroSummonBgPanel::PlayBgEffect(int32_t effect_id) {}

EquipSummonBgPanel::EquipSummonBgPanel() : MyPanel2({.tree = "equip_summon_bg_panel", .depth = 3000}) {}

// TODO(summon): play the effect.
void EquipSummonBgPanel::PlayBgEffect(int32_t effect_id) {}

HeroSummonSkipPanel::HeroSummonSkipPanel() : MyPanel2({.tree = "hero_summon_skip_panel", .depth = 3000}) {}

// TODO(summon): show the skip over the cards.
Ref<HeroSummonSkipPanel> HeroSummonSkipPanel::ShowSkip(Action<> skip_call_back, Action<> speedup_call_back) {
  if (!_panel) _panel = New<HeroSummonSkipPanel>();
  return _panel;
}

// TODO(summon): fade to black; until then the action runs at once.
void HeroSummonSkipPanel::ShowFadeBlackEffect(Action<> action, float speed) {
  if (action) action();
}

EquipSummonSkipPanel::EquipSummonSkipPanel() : MyPanel2({.tree = "equip_summon_skip_panel", .depth = 3000}) {}

// TODO(summon): show the skip over the cards.
Ref<EquipSummonSkipPanel> EquipSummonSkipPanel::ShowSkip(Action<> skip_call_back, Action<> speedup_call_back) {
  if (!_panel) _panel = New<EquipSummonSkipPanel>();
  return _panel;
}

// TODO(summon): fade to black; until then the action runs at once.
void EquipSummonSkipPanel::ShowFadeBlackEffect(Action<> action, float speed) {
  if (action) action();
}

}  // namespace dravik
