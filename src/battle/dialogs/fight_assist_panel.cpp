/*
 * Introduces the heroes in the order of `_hero_ids`, as one routine: the title's clip, then for
 * each hero the filled card, its showing clip, a wait for a click and a hiding clip.
 */
#include "battle/dialogs/fight_assist_panel.h"

#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "platform/animation/clip_player.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik {

Routine FightAssistPanel::Introduce() {
  // The battle waits for this panel, so it also goes when a hero cannot be shown.
  Task::SetLeave({this, &MyPanel2::Hide});
  co_yield Task::Call(PlayClip("yuanjun_title_show"));
  for (int i = 0; i < _hero_ids.size(); ++i) {
    ShowHero(_hero_ids[i]);
    co_yield Task::Call(PlayClip("yuanjun_hero_show"));
    // Raised only after the showing clip has ended, so a click during a clip is forgotten and
    // skips no hero.
    for (_waiting_click = true; _waiting_click;) co_yield 0;
    // Of three heroes, the first two play "yuanjun_hero_hide" and the third "yuanjun_all_hide".
    co_yield Task::Call(PlayClip(i + 1 == _hero_ids.size() ? "yuanjun_all_hide" : "yuanjun_hero_hide"));
  }
}

Routine FightAssistPanel::PlayClip(std::string clip) {
  return PlayClipToEnd(FindChild<ClipPlayer>("node"), std::move(clip));
}

void FightAssistPanel::ShowHero(int32_t hero_id) const {
  const Ref<entity::HeroBase> hero = DB::HeroBaseMap[hero_id];
  SetSprite("icon_pz", AtlasNameUtils::GetHeroQualityPic_BIG(hero->quality, false));
  SetText("hero/title/Text", hero->title);
  SetText("hero/sub_title", hero->title_prefix);
  mygui_ext::SetRawImage(FindChild("hero/img"), AtlasNameUtils::GetHeadCardImage(hero->res_id), true);
}

}  // namespace dravik
