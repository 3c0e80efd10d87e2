#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The hero picker of the line-up editor: the player's heroes, a tap on one puts it in or takes it out, and the
/// confirm button closes it. The editor gives the hooks.
// TODO(lineup): the colour filter, the sorting and the tower's health bars of the picker's cards.
class ZhenrongSelectHeroLogic : public UILogic {
 public:
  /// Takes the hero out, or puts it into the first empty position; true when the line-up changed.
  static bool ClickZhenrongHeroItem(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& heroinfo);

  /// Redraws the cards' marks.
  void updateHeros();

  /// A tap on a hero: true when it changed the line-up.
  Callback<bool(const Ref<HeroInfo>&)> OnSelectHero;
  Callback<bool(const Ref<HeroInfo>&)> IsHeroSelectFunc;
  /// The rules' answer for the hero, `ZhenrongUtils::ZhenrongHeroOk` when it may be chosen.
  Callback<int32_t(const Ref<HeroInfo>&)> IsHeroLimitSelectFunc;
  Action<> OnClose;
  Array<Ref<HeroInfo>> AllHerolist;

 protected:
  void OnShow() override { updateHeros(); }
  void OnClick(const std::string& id) override;

 private:
  void updateHero(Weak<SceneObject> go, Ref<HeroInfo> info);
};

}  // namespace dravik
