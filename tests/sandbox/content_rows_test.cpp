// The shipped tables agree with each other where a screen reads one through another.

#include <map>
#include <set>

#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/mode_defs.h"
#include "data/entity/battle.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/skill.h"
#include "data/entity/store/shop.h"
#include "data/entity/store/summon.h"
#include "data/entity/tollgate.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/championship.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

/// A day written "yyyyMMdd", as the exchange's groups give theirs.
DateTime Day(const Value& text) {
  const int day = std::stoi(text.ToString());
  return DateTime(day / 10'000, day / 100 % 100, day % 100);
}

// The exchange runs a month at a time: its icon counted down 1457 days to the end of a group that stood for all the
// sample's years. Past the group long over, each closes on the day that the next opens, one of them is open now, and
// each has its goods.
TEST(SandboxContent, TheExchangeGroupsRunAMonthEachOneAfterAnotherEachWithItsGoods) {
  const auto row = SampleRows<entity::OneInfoBase>("OneInfoBase").Find([](const auto& r) { return r->id == 11; });
  ASSERT_TRUE(row && row->hashvalues);
  const DateTime now = DateTime::UtcNow();
  std::map<DateTime, DateTime> spans;
  for (const auto& [group, days] : *row->hashvalues) {
    const ValueList first_and_last = days.AsList();
    ASSERT_EQ(first_and_last.size(), 2) << group;
    const DateTime opens = Day((*first_and_last)[0]);
    const DateTime closes = Day((*first_and_last)[1]);
    if (closes < now) continue;
    spans[opens] = closes;
    EXPECT_LE((closes - opens).TotalDays(), 31) << group;
    EXPECT_TRUE(SampleRows<entity::ShopEquipBasic>("ShopEquipBasic").Any([&](const auto& goods) {
      return goods->shop_type == 3 && ToText(goods->group_id) == group;
    })) << group;
  }
  ASSERT_FALSE(spans.empty());
  EXPECT_LE(spans.begin()->first, now);
  for (auto next = std::next(spans.begin()); next != spans.end(); ++next) {
    EXPECT_EQ(next->first, std::prev(next)->second);
  }
}

// A scene's story is told at every battle played in it, its lessons among it: so a scene that has one is the scene of
// one stage of the main line, and the next stage does not tell its lines and lessons again.
TEST(SandboxContent, EachStageSceneWithAStoryIsTheSceneOfOneBattle) {
  std::map<int32_t, Array<int32_t>> battles;
  for (const Ref<entity::TollgateBase>& stage : SampleRows<entity::TollgateBase>("TollgateBase")) {
    if (stage->parent_sort_id == TollgateDefs::PARENT_SORT_ID_LINE && stage->sort_id != TollgateDefs::SORT_ID_REWARD)
      battles[stage->scene_id].push_back(stage->id);
  }
  for (const auto& [scene, stages] : battles) {
    if (!Files::Exists(ContentFolder() / Format("triggers/trigger_{0}.csv", scene))) continue;
    EXPECT_EQ(stages.size(), 1) << "the story of scene " << scene << " is told at " << Join(stages, ", ");
  }
}

// A summon pool's card shows its hero's level as the hero's level table has it, which ends at the quality's cap.
TEST(SandboxContent, APoolsCardsShowLevelsThatTheirQualityReaches) {
  const auto& qualities = SampleRows<entity::HeroQualityBase>("HeroQualityBase");
  const auto& levels = SampleRows<entity::HeroUpLevelBase>("HeroUpLevelBase");
  for (const Ref<entity::HeroPoolHeros>& card : SampleRows<entity::HeroPoolHeros>("HeroPoolHeros")) {
    const auto quality = qualities.Find([&](const auto& row) { return row->quality == card->quality; });
    ASSERT_TRUE(quality) << "card " << card->id;
    EXPECT_LE(card->level, quality->max_level) << "card " << card->id;
    EXPECT_TRUE(levels.Any([&](const auto& row) { return row->level == card->level && row->quality == card->quality; }))
        << "card " << card->id;
  }
}

// A face belongs to one name: the roster, the summon pools' cards, the story's speakers and the player's own picture
// never share one, and each figure is drawn as its row says. The pools' cards of Kael, Nerine, Thorne and Aurelia wore
// Brann's, Maris's, Rowan's and Solenne's.
TEST(SandboxContent, EachNameHasAFaceOfItsOwn) {
  constexpr std::array kPlayersOwnFaces = {11101, 11102};
  std::map<int32_t, std::string> name_of_face;
  const auto wears = [&](int32_t face, const std::string& name) {
    const auto [worn, first] = name_of_face.try_emplace(face, name);
    EXPECT_EQ(worn->second, name) << "face " << face;
  };
  const auto& figures = SampleRows<entity::ArtConfig>("ArtConfig");
  for (const Ref<entity::HeroBase>& hero : SampleRows<entity::HeroBase>("HeroBase")) {
    wears(hero->res_id, hero->title);
    EXPECT_TRUE(figures.Any([&](const auto& row) { return row->id == hero->res_id; })) << hero->title;
  }
  for (const Ref<entity::HeroPoolHeros>& card : SampleRows<entity::HeroPoolHeros>("HeroPoolHeros"))
    wears(card->res_id, card->title);
  for (const Ref<entity::NpcBase>& speaker : SampleRows<entity::NpcBase>("NpcBase"))
    wears(speaker->res_id, speaker->nick);
  for (const int32_t face : kPlayersOwnFaces) EXPECT_FALSE(name_of_face.contains(face)) << face;
}

// The other players' heroes are shown on boards, line-ups and profiles with their levels as the level table has them,
// so none stands past its quality's last row.
TEST(SandboxContent, TheOtherPlayersHeroesHaveLevelsThatTheirQualityReaches) {
  const auto& levels = SampleRows<entity::HeroUpLevelBase>("HeroUpLevelBase");
  const auto& heroes = SampleRows<entity::HeroBase>("HeroBase");
  for (const OtherPlayer& player : OtherPlayers()) {
    for (const Ref<PackHero::HeroDetail>& hero : *player.account.heroes) {
      const auto base = heroes.Find([&](const auto& row) { return row->id == hero->hero_id; });
      ASSERT_TRUE(base) << player.Key() << " " << hero->hero_id;
      const int32_t level = hero->level.value_or(1);
      EXPECT_TRUE(levels.Any([&](const auto& row) { return row->level == level && row->quality == base->quality; }))
          << player.Key() << "'s hero " << hero->ch_hero_id << " at " << level;
    }
  }
}

// A season admits only heroes of the colours and qualities that its rules name, and the line-up editor holds the
// player's defence to them: the roster's defences, which the player fights, hold to them too.
TEST(SandboxContent, TheRostersChampionshipDefencesHoldOnlyHeroesThatTheSeasonsRulesAdmit) {
  const auto& rules = SampleRows<entity::ZhenrongRules>("ZhenrongRules");
  const auto rule_of = [&](int32_t sort) {
    for (const int32_t id : kChampionshipRules) {
      if (const auto rule = rules.Find([&](const auto& row) { return row->id == id && row->sort_id == sort; }))
        return rule;
    }
    throw UsageError(Format("no season rule of sort {0}", sort));
  };
  const Array<int32_t>& qualities = rule_of(2)->quality;
  const Array<int32_t>& colours = rule_of(3)->colors;
  const auto& heroes = SampleRows<entity::HeroBase>("HeroBase");
  for (const OtherPlayer& player : OtherPlayers()) {
    const auto defence = player.LineupOf(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
    ASSERT_TRUE(defence && !defence->hero_info->empty()) << player.Key();
    for (const auto& position : defence->hero_info) {
      const int32_t hero = FindHero(player.account, position->ch_hero_id)->hero_id;
      const auto base = heroes.Find([&](const auto& row) { return row->id == hero; });
      ASSERT_TRUE(base) << player.Key() << " " << hero;
      EXPECT_TRUE(colours.Contains(base->color_sort_id) && qualities.Contains(base->quality))
          << player.Key() << "'s defence holds " << base->title << ", of colour " << base->color_sort_id
          << " and quality " << base->quality;
    }
  }
}

// The roster are different players, met side by side in the arena's offers, the boards and the chat: no two hold the
// same hero or piece, and no two field the same heroes at the same levels in a mode.
TEST(SandboxContent, NoTwoOfTheRosterShareAHeroAPieceOrAModesLineUp) {
  std::map<int32_t, std::string> heroes;
  std::map<int32_t, std::string> pieces;
  std::map<std::pair<int32_t, std::multiset<std::pair<int32_t, int32_t>>>, std::string> fielded;
  for (const OtherPlayer& player : OtherPlayers()) {
    for (const auto& hero : *player.account.heroes) {
      const auto [held, fresh] = heroes.emplace(hero->ch_hero_id, player.Key());
      EXPECT_TRUE(fresh) << player.Key() << " holds hero " << hero->ch_hero_id << " of " << held->second;
    }
    for (const auto& [id, piece] : player.account.pieces) {
      const auto [held, fresh] = pieces.emplace(id, player.Key());
      EXPECT_TRUE(fresh) << player.Key() << " holds piece " << id << " of " << held->second;
    }
    for (const auto& lineup : player.account.lineups) {
      std::multiset<std::pair<int32_t, int32_t>> fielding;
      for (const auto& position : lineup->hero_info) {
        const auto hero = FindHero(player.account, position->ch_hero_id);
        fielding.emplace(hero->hero_id, hero->level.value_or(1));
      }
      const auto [same, fresh] = fielded.emplace(std::pair{*lineup->sort_id, fielding}, player.Key());
      EXPECT_TRUE(fresh) << player.Key() << " fields mode " << *lineup->sort_id << " as " << same->second << " does";
    }
  }
}

// The college is placed by its charter, an item of the bag, which the first clear of the stage that unlocks the
// college gives.
TEST(SandboxContent, TheStageThatUnlocksTheCollegeGivesItsCharter) {
  const auto college =
      FindSampleRow<entity::BuildingsBase>("BuildingsBase", [](const auto& kind) { return kind->id == 26; });
  ASSERT_TRUE(college);
  EXPECT_TRUE(FindSampleRow<entity::EquipDJBase>("EquipDJBase",
                                                 [&](const auto& item) { return item->id == college->equip_id; }));
  const auto stage =
      FindSampleRow<entity::TollgateBase>("TollgateBase", [](const auto& row) { return row->building_base_id == 26; });
  ASSERT_TRUE(stage);
  bool gives = false;
  for (const Value& entry : stage->first_reward_equips_list) gives |= entry[0].To<int32_t>() == college->equip_id;
  EXPECT_TRUE(gives) << stage->id;
}

// The academy lists its recipes side by side, those of the next levels among them: each trains a hero of the table, no
// two the same hero or under one name. The last one, of level 20, was a second charter of Nyx's, listed under the
// first.
TEST(SandboxContent, EachOfTheAcademysRecipesTrainsAHeroOfItsOwn) {
  const auto& items = SampleRows<entity::EquipDJBase>("EquipDJBase");
  const auto& heroes = SampleRows<entity::HeroBase>("HeroBase");
  std::map<int32_t, int32_t> trained;
  std::map<std::string, int32_t> titles;
  for (const auto& recipe : SampleRows<entity::BuildingsLianJinHouse>("BuildingsLianJinHouse")) {
    if (recipe->buildings_base_id != 27) continue;
    const auto item = items.Find([&](const auto& row) { return row->id == recipe->equip_id; });
    ASSERT_TRUE(item) << "recipe " << recipe->id;
    EXPECT_EQ(item->function_type, EquipDefs::FUNCTION_EQUIP_TYPE_HERO) << item->id;
    EXPECT_TRUE(heroes.Any([&](const auto& hero) { return hero->id == item->function_value1; })) << item->id;
    const auto [hero, fresh_hero] = trained.emplace(item->function_value1, item->id);
    EXPECT_TRUE(fresh_hero) << item->id << " trains hero " << item->function_value1 << " as " << hero->second
                            << " does";
    const auto [title, fresh_title] = titles.emplace(item->title, item->id);
    EXPECT_TRUE(fresh_title) << item->id << " is titled " << item->title << " as " << title->second << " is";
  }
  EXPECT_GE(trained.size(), 8);
}

// A tome is cast in battle as the skill that it names, so that skill must exist: the fight screen reads it as soon as
// the tome is used.
TEST(SandboxContent, EveryTomeNamesASkillThatExists) {
  const auto& skills = SampleRows<entity::SkillDetail>("SkillDetail");
  int tomes = 0;
  for (const Ref<entity::EquipDJBase>& item : SampleRows<entity::EquipDJBase>("EquipDJBase")) {
    if (item->function_type != EquipDefs::FUNCTION_EQUIP_TYPE_HERO_SKILL) continue;
    ++tomes;
    EXPECT_TRUE(skills.Any([&](const auto& skill) { return skill->id == item->function_value1; }))
        << "tome " << item->id << " names skill " << item->function_value1;
  }
  EXPECT_GT(tomes, 0);
}

}  // namespace
}  // namespace dravik::sandbox
