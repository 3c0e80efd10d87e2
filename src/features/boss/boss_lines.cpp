#include "features/boss/boss_lines.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik::BossLines {
namespace {

template <class Harm>
std::string LineOf(const Harm& harm, const std::string& boss_title) {
  const std::string nick = RichTextParser::Escape(*harm.nick);
  switch (harm.type.value_or(0)) {
    case 0: return Lang::GetString("world_boss_harm_info0", nick, *harm.harm);
    case 1: return Lang::GetString("world_boss_harm_info1", nick, *harm.harm);
    case 2: return Lang::GetString("world_boss_harm_info2", nick, boss_title);
    default: return "";
  }
}

}  // namespace

std::string getHarmInfo(const PackWorldBoss::WorldBossHarm& harm, const std::string& boss_title) {
  return LineOf(harm, boss_title);
}

std::string getHarmInfo(const PackWorldBossActive::WorldBossHarm& harm, const std::string& boss_title) {
  return LineOf(harm, boss_title);
}

void DrawHead(const Weak<SceneObject>& item, const entity::HeroBase& hero) {
  mygui_ext::SetSprite(item, AtlasNameUtils::GetBossHeroBorder(hero.color_sort_id));
  mygui_ext::SetRawImage(mygui_ext::FindChild(item, "icon"), AtlasNameUtils::GetHeroHeadPic(hero.res_id));
  if (const Weak<SceneObject> quality = mygui_ext::FindChild(item, "icon_pz", false, false)) {
    mygui_ext::SetActive(quality, true);
    mygui_ext::SetSprite(quality, AtlasNameUtils::GetHeroQuality(hero.quality));
  }
}

void UpdateHeros(const Weak<SceneObject>& item, const Ref<HeroIdLevel>& hero) {
  mygui_ext::SetData(item, hero);
  // A hero that the tables lack is logged by the look-up and left out, and the rest of the window is drawn.
  const Ref<entity::HeroBase>& base = DB::HeroBaseMap[hero->hero_id];
  mygui_ext::SetActive(item, base != nullptr);
  if (!base) return;
  DrawHead(item, *base);
  mygui_ext::SetText(item, "level", HeroUtils::GetUpDisplayLevel(hero->level, base));
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), hero->level, hero->hero_id);
}

Array<Ref<HeroIdLevel>> HeroCards(const Ref<PackWorldBoss::Heros>& heros, const std::string& owner,
                                  bool with_instances) {
  Array<Ref<HeroIdLevel>> cards;
  if (!heros) return cards;
  const auto& levels = heros->hero_lvs;
  const auto& instances = heros->ch_hero_ids;
  for (int i = 0; i < heros->hero_ids.size(); ++i) {
    const int32_t hero_id = heros->hero_ids[i];
    const auto card = New<HeroIdLevel>(hero_id, i < levels.size() ? levels[i] : 0, owner);
    if (with_instances) card->ch_hero_id = i < instances.size() ? instances[i] : 0;
    cards.push_back(card);
  }
  return cards;
}

Array<Ref<HeroIdLevel>> LeveledHeroCards(const Ref<PackWorldBoss::Heros>& heros, const std::string& owner) {
  if (!heros || heros->hero_lvs.empty()) return {};
  return HeroCards(heros, owner);
}

void ShowHero(const HeroIdLevel& hero) {
  // A cell without the hero's instance (the rankings carry none) opens nothing, as the other players' look-up gives
  // nothing for it; with the instance it opens as every board's hero does.
  if (hero.ch_hero_id == 0) return;
  PluginMM::hero->ShowBoardHero(hero);
}

void UpdateRankRow(const Weak<SceneObject>& item, const Ref<PackPointRank::pointRankData>& entry) {
  mygui_ext::SetData(item, entry);
  const bool own = *entry->unique_key == PluginMM::character->model->OwnKey();
  mygui_ext::SetSprite(item, "bg", own ? "common/bg_common11b" : "common/bg_common11");
  mygui_ext::SetText(item, "Text1", *entry->ch_name);
  mygui_ext::SetText(item, "Text2", Lang::GetString("period_act_boss_harm", *entry->value));
  mygui_ext::SetText(item, "ranking_info/Text", *entry->rank_id);
  // The activity boss's board shows a line-up only with its levels, where the world boss's shows the heroes of a list
  // without them at level 0.
  mygui_ext::FindChild<List>(item, "hero_list")
      ->UpdateItems(LeveledHeroCards(entry->heros, *entry->unique_key),
                    {[](Weak<SceneObject> cell, Ref<HeroIdLevel> hero) { UpdateHeros(cell, hero); }});
}

Routine PollHistory(Callback<int64_t()> end, Action<> ask) {
  // A poll, which shows no time: it asks while the boss stands.
  while (end() >= TimeUtils::GetServerTimeSec()) {
    ask();
    co_yield kHistoryStepMs;
  }
}

}  // namespace dravik::BossLines
