#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/hero/hero_info.h"

namespace dravik {

class HeroControl;
namespace entity {
struct SkillUpgrade;
}
namespace PackHero {
struct HeroDetail;
}

/// The player's heroes, and look-ups in the hero tables.
class HeroModel : public Model {
 public:
  /// Logs an error and gives null when there is no such row.
  Ref<entity::SkillUpgrade> GetSkillUpgradeInfo(int skillid, int level, int index) const;

  // TODO(hero): the roster and its look-ups.
  /// The roster's hero of that instance, or null.
  Ref<HeroInfo> GetHeroinfo(int32_t ch_heroid) const { return nullptr; }
  /// The first roster hero of that row, or null.
  Ref<HeroInfo> GetHeroinfoByHeroid(int32_t heroid) const { return nullptr; }
  bool HasHeroByheroid(int32_t heroid) const { return GetHeroinfoByHeroid(heroid) != nullptr; }
  int32_t GetHeroNum(int32_t hero_base_id) const { return 0; }
  /// A hero made from a server record: the player's own or another player's.
  Ref<HeroInfo> GetHeroinfoFromServer(const Ref<PackHero::HeroDetail>& info) const { return nullptr; }
  /// A preview of a hero from its row.
  Ref<HeroInfo> CreateHeroInfoByHeroBase(int32_t heroid) const { return nullptr; }
  Ref<HeroInfo> CreateHeroInfoByHeroBase(const Ref<entity::HeroBase>& baseinfo) const { return nullptr; }
  Ref<HeroInfo> CreateHeroInfoMax(const Ref<entity::HeroBase>& baseinfo) const { return nullptr; }
  // TODO(hero): the red flags of the roster.
  void updateRedflag() {}

  Weak<HeroControl> control;
  /// By instance id.
  std::unordered_map<int32_t, Ref<HeroInfo>> herodic;
  /// In the server's order.
  Array<Ref<HeroInfo>> heroList;
  int32_t total_star = 0;
  int32_t HaveHeroNum = 0;  ///< Heroes held, fragments excluded.
  /// The operation, the hero before and after; 0 and nulls for a whole roster.
  MyEvent<int32_t, Ref<HeroInfo>, Ref<HeroInfo>> OnHeroUpdate;
};

}  // namespace dravik
