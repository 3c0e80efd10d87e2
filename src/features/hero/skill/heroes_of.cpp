/*
 * Runs the caller's test over the whole hero table, sorts what passes and hands it to the list,
 * which draws one head per row.
 */
#include "features/hero/skill/heroes_of.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "features/hero/roster/hero_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {

void HeroesOf::Draw(const Weak<SceneObject>& list, const std::function<bool(const entity::HeroBase&)>& test) {
  Array<Ref<entity::HeroBase>> heroes;
  for (const auto& hero : DB::HeroBaseList) {
    if (test(*hero)) heroes.push_back(hero);
  }
  heroes.Sort([](const auto& a, const auto& b) { return a->quality > b->quality; });
  list->GetComponent<List>()->UpdateItems(heroes, [](Weak<SceneObject> item, Ref<entity::HeroBase> hero) {
    mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetHeroHeadPic(hero->res_id));
    // Ownership is read as the item is drawn, so a hero gained later stays grey until it is drawn
    // again.
    rect_ext::SetGrayAll(item, !PluginMM::hero->model->HasHeroByheroid(hero->id));
  });
}

}  // namespace dravik
