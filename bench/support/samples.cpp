/*
 * Fills a logged-in client with generated heroes, campaign stages and line-ups, so that benchmarks
 * can choose the size of the data. The roster and the campaign progress go through the opcode map
 * as server messages, the campaign's tables are parsed from CSV text built here, and the teams are
 * written straight into the line-up model. The values follow from the loop indices, so equal
 * arguments give equal data.
 */
#include "bench/support/samples.h"

#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/campaign/tollgate.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {
namespace {

constexpr std::array<int32_t, 5> kHeroes{10101, 10102, 10103, 10104, 10105};
constexpr int kChapters = 30;
constexpr int32_t kFirstChapter = 20001;
constexpr int32_t kTeams = 10;
constexpr int kPlaces = 5;

}  // namespace

void GiveRoster(int count) {
  OpcodeMap::DispatchProbuf(ToInt(PackHero::M2C_HERO_LIST::kOpcode), Make<PackHero::M2C_HERO_LIST>([&](auto& r) {
    for (int i = 1; i <= count; ++i) {
      r.data.Ensure().push_back(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = i;
        // Hero 1 takes index 1, 10102, and hero 5 wraps round to index 0, 10101; only `ch_hero_id`
        // is unique.
        d.hero_id = kHeroes[i % kHeroes.size()];
        d.level = i % 9 + 1;
        d.star_level = 1;
        d.fight_capacity = 1000 + i;
        d.skill_levels = Array<int32_t>{1};
        d.attrs = Make<PackChEquip::Effects>([&](auto& a) {
          a.max_hp = 900;
          a.attack = 100;
          a.defence = 30;
        });
      }));
    }
  }));
}

void SetUpMapLine(int stages) {
  // Rounded down: 100 stages give 3 a chapter, 90 in all.
  const int per_chapter = stages / kChapters;
  std::string chapters = "-\nid,title,order_by,level\n";
  std::string line =
      "-\nid,title,pre_tollgate_id,chapter_id,parent_sort_id,sort_id,difficulty,order_by,res_id,achieve_id\n";
  std::string positions = "-\nchapter_id,difficulty,posx,posy,order_by\n";
  int32_t previous = 0;
  for (int c = 0; c < kChapters; ++c) {
    const int32_t chapter = kFirstChapter + c;
    chapters += Format("{0},Isle {1},{1},1\n", chapter, c + 1);
    for (int s = 1; s <= per_chapter; ++s) {
      // Stage 1 of the first chapter is 20001001. A chapter has room for 999 stages before its ids
      // run into the next one's.
      const int32_t id = chapter * 1000 + s;
      // With ten stages a chapter, stage 4 gets sort 2, stage 10 gets 4 and the others 1.
      const int sort = s == per_chapter ? 4 : s % 10 == 4 ? 2 : 1;
      line += Format("{0},Stage {1},{2},{3},1,{4},1,{1},\"{{21010119,21011704}}\",{5}\n", id, s, previous, chapter,
                     sort, s == 1 ? 1 : 0);
      // A grid seven wide: stage 10 lies at 60, 20.
      positions += Format("{0},1,{1},{2},{3}\n", chapter, s % 7 * 20, s / 7 * 20, s);
      // Kept across chapters, so a chapter's first stage follows the last stage of the chapter
      // before.
      previous = id;
    }
  }
  DB::ParseAndInitCsvData("TollgateChapterBase", chapters);
  DB::ParseAndInitCsvData("TollgateBase", line);
  DB::ParseAndInitCsvData("MapChapterPos", positions);
  DB::PostLoad();
  // With 300 stages this is 20016005, the fifth stage of the sixteenth chapter. It is sent after
  // the tables are loaded, which by then hold that stage.
  const int32_t middle = (kFirstChapter + kChapters / 2) * 1000 + per_chapter / 2;
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& r) { r.pass_tollgate_id = middle; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
}

Ref<PackWorldBoss::Heros> FiveHeroes(int32_t level) {
  return Make<PackWorldBoss::Heros>([&](auto& h) {
    h.hero_ids = Array<int32_t>(kHeroes.begin(), kHeroes.end());
    h.hero_lvs = Array<int32_t>(static_cast<int>(kHeroes.size()), level);
    h.ch_hero_ids = Array<int32_t>{};
  });
}

Ref<ZhenRongDetail> NewTeam(int32_t id, const TeamPlaceFill& fill) {
  const auto team = New<ZhenRongDetail>();
  team->id = id;
  team->sort_id = 1;
  team->heroList = Array<Ref<ZhenRongHeroInfo>>();
  for (int i = 0; i < kPlaces; ++i) {
    const auto& place = team->heroList->emplace_back(New<ZhenRongHeroInfo>());
    place->hero_index = i;
    // The index is set before `fill` runs, so `fill` sees it and could replace it.
    fill(*place, id, i);
  }
  team->items = Array<Ref<ZhenrongJuanzhouInfo>>();
  return team;
}

void GiveTeams(const TeamPlaceFill& fill) {
  const Ref<ZhenrongModel>& lineups = PluginMM::zhenrong->model;
  lineups->zhenrongData->clearZhenrong();
  for (int32_t id = 1; id <= kTeams; ++id) lineups->zhenrongData->addOneZhenrong(NewTeam(id, fill));
}

}  // namespace dravik
