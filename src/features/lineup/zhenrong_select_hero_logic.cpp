/*
 * Draws the hero cards and turns taps into calls of the editor's hooks. The hook changes the
 * line-up, and a tap redraws the cards only when the hook reports a change.
 */
#include "features/lineup/zhenrong_select_hero_logic.h"

#include "features/hero/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "ui/widgets/list/list.h"

namespace dravik {

void ZhenrongSelectHeroLogic::updateHeros() {
  if (const Weak<List> list = FindChild<List>("herolist"))
    list->UpdateItems(AllHerolist, {this, &ZhenrongSelectHeroLogic::updateHero});
}

void ZhenrongSelectHeroLogic::updateHero(Weak<SceneObject> go, Ref<HeroInfo> info) {
  // OnClick reads this back through SenderData to learn which card was tapped.
  mygui_ext::SetData(go, info);
  HeroUtils::updateHeroItem(go, info);
  mygui_ext::SetActive(go, "icon_zhenrong", IsHeroSelectFunc && IsHeroSelectFunc(info));
}

void ZhenrongSelectHeroLogic::OnClick(const std::string& id) {
  if (id == "btn_ok") {
    if (OnClose) OnClose();
    return;
  }
  const Ref<HeroInfo> hero = SenderData<HeroInfo>();
  if (hero && OnSelectHero && OnSelectHero(hero)) updateHeros();
}

}  // namespace dravik
