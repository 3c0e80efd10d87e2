/*
 * Answers questions about a hero's levels, breakthroughs, stars and merging by joining the hero's
 * state with the data tables, and sums up returned items. Level-up and breakthrough rows come from
 * maps held by the shared hero model, which each look-up asks to be initialised before it
 * searches. A breakthrough check goes from the level row to the step it names, then to the
 * player's silver and bag. Missing level-up and breakthrough rows are logged and come back as
 * null, which the callers here turn into a fallback value or a plain no.
 */
#include "features/hero/utils/hero_utils.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/hero_defs.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"

namespace dravik::HeroUtils {

Ref<entity::HeroUpLevelBase> GetUpLevelInfo(int32_t level, int32_t quality) {
  const Ref<HeroModel>& model = PluginMM::hero->model;
  model->initLevelUpData();
  // The key is level first, then quality; both are integers, so a swapped pair would compile and
  // find the wrong row.
  const auto found = model->HeroUpLevelMap.find({level, quality});
  if (found != model->HeroUpLevelMap.end()) return found->second;
  Log2::Empty().LogDevice("HeroUpLevelBase 表不存在：等级:{0} quality:{1}", level, quality);
  return nullptr;
}

int GetUpDisplayLevel(int level, int quality) {
  const Ref<entity::HeroUpLevelBase> row = GetUpLevelInfo(level, quality);
  return row ? row->level_display : level;
}

int GetUpDisplayLevel(int level, const Ref<entity::HeroBase>& herobase) {
  // The row is read without a test, so this overload needs a hero row that exists.
  return GetUpDisplayLevel(level, herobase->quality);
}

int GetUpDisplayLevelByHeroId(int level, int32_t hero_id) { return GetUpDisplayLevel(level, DB::HeroBaseMap[hero_id]); }

int32_t GetUpNeedExp(int32_t level, const Ref<HeroInfo>& info) {
  // The cap is tested before the look-up, so a hero at its top level does not log a missing row.
  if (level >= info->qualityinfo()->max_level) return kNoLevelUp;
  const Ref<entity::HeroUpLevelBase> row = GetUpLevelInfo(level, info->base_info()->quality);
  return row ? row->need_exp : kNoLevelUp;
}

bool IsMaxLevel(const Ref<HeroInfo>& info) { return info->ch_info->level >= info->qualityinfo()->max_level; }

Ref<entity::HeroTuPoBase> GetCurTupoInfo(const Ref<HeroInfo>& info) {
  const Ref<HeroModel>& model = PluginMM::hero->model;
  model->initTupoData();
  const Ref<entity::HeroUpLevelBase> level_row = info->level_upinfo();
  // The level row names the step. Without one the search still runs with step 0, and the log shows
  // that 0.
  const int32_t tupo_id = level_row ? level_row->tupo_id : 0;
  const auto found = model->HeroTuPoBaseMap.find({info->heroid(), tupo_id});
  if (found != model->HeroTuPoBaseMap.end()) return found->second;
  Log::LogError("突破表不存在英雄:{0} tupoid:{1} level:{2}", info->heroid(), tupo_id, info->hero_level());
  return nullptr;
}

Ref<entity::HeroTuPoBase> GetMaxTupoInfo(const Ref<entity::HeroBase>& herobase) {
  const Ref<HeroModel>& model = PluginMM::hero->model;
  model->initTupoData();
  // Here the step comes from the quality row, not from a level, so the answer is the same at every
  // level of the hero.
  const int32_t tupo_id = herobase->qualityinfo()->max_tupo_id;
  const auto found = model->HeroTuPoBaseMap.find({herobase->id, tupo_id});
  if (found != model->HeroTuPoBaseMap.end()) return found->second;
  Log::LogError("突破表不存在英雄:{0} tupoid:{1} ", herobase->id, tupo_id);
  return nullptr;
}

bool NeedTupo(const Ref<HeroInfo>& info) {
  Ref<entity::HeroTuPoBase> tupoinfo;
  return NeedTupo(info, tupoinfo);
}

bool NeedTupo(const Ref<HeroInfo>& info, Ref<entity::HeroTuPoBase>& tupoinfo) {
  // The step is handed out even when the answer is false, so a caller can still show a
  // breakthrough that is not yet reached; it is null when no row was found.
  tupoinfo = GetCurTupoInfo(info);
  return tupoinfo && info->ch_info->level >= tupoinfo->tupo_level;
}

bool CanHeroTupo(const Ref<entity::HeroTuPoBase>& tupoinfo, int64_t& havenum, int64_t& neednum) {
  // A step without listed items counts as not possible, not as free.
  if (!tupoinfo || tupoinfo->need_equips.empty()) return false;
  const auto& character = PluginMM::character->model->Character;
  // Silver is tested before the items, so when it falls short both counts keep the values the
  // caller gave them. Without a character the player counts as having 0.
  if ((character ? character->silver : 0) < tupoinfo->need_silver) return false;
  for (const Value& pair : tupoinfo->need_equips) {
    const ValueList entry = pair.AsList();
    if (entry.size() < 2) continue;
    // The counts are written before the test so that a shortage can be shown. With needs of 5 and
    // 3 and holdings of 5 and 2, the answer is false with `havenum` 2 and `neednum` 3.
    neednum = entry[1].To<int64_t>();
    havenum = PluginMM::package->model->GetEquipNumberByID(entry[0].To<int32_t>());
    if (havenum < neednum) return false;
  }
  return true;
}

bool CanHeroTupo(const Ref<HeroInfo>& info, int64_t& havenum, int64_t& neednum) {
  return CanHeroTupo(GetCurTupoInfo(info), havenum, neednum);
}

bool CanHeroTupo(const Ref<HeroInfo>& info) {
  int64_t havenum = 0;
  int64_t neednum = 0;
  return CanHeroTupo(info, havenum, neednum);
}

// The hero must stand at the breakthrough as well as be able to pay; the bag is not looked at
// until the level is reached.
bool HaveHeroTupoRedFlag(const Ref<HeroInfo>& info) { return NeedTupo(info) && CanHeroTupo(info); }

int32_t GetHechengNeed(const Ref<entity::HeroQualityBase>& qualityinfo) {
  // Merging costs the sum of every star up to the starting one: a starting level of 3 adds entries
  // 0, 1 and 2. The smaller bound keeps the index inside the price table.
  const int count = std::min<int>(qualityinfo->merge_init_star_level, HeroDefs::up_star_piece.size());
  int32_t total = 0;
  for (int i = 0; i < count; ++i) total += HeroDefs::up_star_piece[i];
  return total;
}

int32_t GetHechengNeed(const Ref<HeroInfo>& info) { return GetHechengNeed(info->qualityinfo()); }

int32_t GetUpStarNeedNum(const Ref<HeroInfo>& info) {
  if (!info) return 0;
  const Ref<entity::HeroQualityBase> quality = info->qualityinfo();
  const int32_t star = info->ch_info->star_level;
  if (!quality) {
    // Priced as at the top star: no next star is known.
    Log::LogError(Format("hero {0}: no quality row prices its next star", info->ch_info->hero_id));
    return 0;
  }
  if (star >= quality->max_star || !quality->need_item_num.size()) return 0;
  // The current star is the index of the next star's price: at star 2 the third entry is read. A
  // price list shorter than the top star gives 0.
  return star < quality->need_item_num.size() ? quality->need_item_num[star].To<int32_t>() : 0;
}

void addSpiltItem(ItemSum& itemdic, const ValueList& info, double addrate) {
  for (const Value& pair : info) {
    const ValueList entry = pair.AsList();
    if (entry.size() < 2) continue;
    const double count = entry[1].To<double>();
    // Without a rate the count is cut to a whole number. With one, 3 at 0.5 is 1.5 and gives 2,
    // while 5 at 0.5 is 2.5 and also gives 2.
    AddOneSpitItem(itemdic, entry[0].To<int32_t>(),
                   addrate > 0.0001 ? RoundToInt(count * addrate) : static_cast<int64_t>(count));
  }
}

void AddOneSpitItem(ItemSum& itemdic, int32_t itemid, int64_t num) {
  // `operator[]` puts a null entry in the map for a new id, and the reference lets the new box be
  // stored in that same slot below.
  Ref<ItemBoxInfo>& entry = itemdic.by_id[itemid];
  if (entry) {
    entry->num += num;
    return;
  }
  entry = New<ItemBoxInfo>();
  entry->baseinfo = DB::EquipBaseDic[itemid];
  entry->num = num;
  // The map and the array share one box, so a later addition to the id shows in both: 3 and then 4
  // of an item leave one entry of 7, in its first place.
  itemdic.in_order.push_back(entry);
}

}  // namespace dravik::HeroUtils
