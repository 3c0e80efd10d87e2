#pragma once

#include <map>

#include "base/base.h"
#include "data/entity/hero.h"
#include "features/hero/utils/hero_fruit_capacity.h"

namespace dravik {
class HeroInfo;
class SceneObject;
class HeroInfo;
struct ItemBoxInfo;
}  // namespace dravik

/// Look-ups and display helpers for heroes.
namespace dravik::HeroUtils {

/// The sub-skill that levels with the hero.
inline constexpr int32_t SKILL_MAIN_INDEX = 1;
/// What `GetUpNeedExp` answers where no level-up is possible.
inline constexpr int32_t kNoLevelUp = 1999999999;

/// Items returned, by item id, in the order of their first entry.
struct ItemSum {
  std::map<int32_t, Ref<ItemBoxInfo>> by_id;
  Array<Ref<ItemBoxInfo>> in_order;
  /// The item id of an entry, which its box's item row gives only when the table has the item; 0 for no entry.
  int32_t IdOf(const Ref<ItemBoxInfo>& entry) const {
    for (const auto& [id, held] : by_id)
      if (held == entry) return id;
    return 0;
  }
};

/// The level-up row of a level and quality; logs and gives null when there is none.
Ref<entity::HeroUpLevelBase> GetUpLevelInfo(int32_t level, int32_t quality);
/// The level that players see; the level itself where the table has no row.
int GetUpDisplayLevel(int level, int quality);
int GetUpDisplayLevel(int level, const Ref<entity::HeroBase>& herobase);
int GetUpDisplayLevelByHeroId(int level, int32_t hero_id);
/// Experience to the next level, or `kNoLevelUp` at the cap or without a row.
int32_t GetUpNeedExp(int32_t level, const Ref<HeroInfo>& info);
bool IsMaxLevel(const Ref<HeroInfo>& info);

/// The breakthrough step of the hero's level; logs and gives null when there is none.
Ref<entity::HeroTuPoBase> GetCurTupoInfo(const Ref<HeroInfo>& info);
/// The last breakthrough step of the hero's quality; logs and gives null when there is none.
Ref<entity::HeroTuPoBase> GetMaxTupoInfo(const Ref<entity::HeroBase>& herobase);
/// The hero waits at a breakthrough.
bool NeedTupo(const Ref<HeroInfo>& info);
bool NeedTupo(const Ref<HeroInfo>& info, Ref<entity::HeroTuPoBase>& tupoinfo);
/// The player holds the silver and every item of the step. The counts are of the first item short, else of the last.
bool CanHeroTupo(const Ref<entity::HeroTuPoBase>& tupoinfo, int64_t& havenum, int64_t& neednum);
bool CanHeroTupo(const Ref<HeroInfo>& info, int64_t& havenum, int64_t& neednum);
bool CanHeroTupo(const Ref<HeroInfo>& info);
bool HaveHeroTupoRedFlag(const Ref<HeroInfo>& info);

/// The fragments that merging a hero of the quality takes.
int32_t GetHechengNeed(const Ref<entity::HeroQualityBase>& qualityinfo);
int32_t GetHechengNeed(const Ref<HeroInfo>& info);
/// Star fruit for the next star; 0 at the cap.
int32_t GetUpStarNeedNum(const Ref<HeroInfo>& info);

/// Adds [item id, count] pairs, each count times `addrate` rounded half to even when a rate is given.
void addSpiltItem(ItemSum& itemdic, const ValueList& info, double addrate = 0);
void AddOneSpitItem(ItemSum& itemdic, int32_t itemid, int64_t num);

/// The rating letters of health, defence and attack.
void updateAttribQuality(const Weak<SceneObject>& go, const Ref<entity::HeroBase>& baseinfo);

}  // namespace dravik::HeroUtils
