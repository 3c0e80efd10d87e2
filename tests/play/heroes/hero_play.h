#pragma once

// What the hero windows' play tests share: the roster as the client holds it, and a hero's card opened from home.

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "tests/play/play.h"

namespace dravik {

class HeroPlay : public PlayTest {
 public:
  HeroPlay() { sandbox.game.RecordRequests(); }

  static const Ref<HeroModel>& heroes() { return PluginMM::hero->model; }
  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }

  /// From home by the heroes' button and the hero's row: its card, centred among its neighbours and drawn.
  Ref<HeroInfoPanel> OpenCard(int32_t ch_hero_id) {
    ReachHome();
    Tap("friend");
    WaitForPanel<HeroPanel>();
    Tap(Format("heroitem{0}", ch_hero_id));
    const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
    WaitUntil("the tapped hero in the middle", [&] {
      const auto view = card->GetCurLogic();
      return view && view->m_heroinfo->ch_heroid() == ch_hero_id && card->GetCurItem();
    });
    return card;
  }
};

}  // namespace dravik
