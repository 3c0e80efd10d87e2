#pragma once

#include <tuple>
#include <unordered_map>

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/hero/roster/hero_info.h"

namespace dravik {

class HeroControl;
namespace entity {
struct CollegeCourse;
struct SkillUpgrade;
}  // namespace entity
namespace PackHero {
struct HeroDecomposeSet;
struct HeroDetail;
struct M2C_ADD_GROW_FRUIT_CAPACITY;
struct M2C_CHECK_HERO_CAN_DECOMPOSE;
struct M2C_HERO_ATTR_UPGRADE;
struct M2C_HERO_DECOMPOSE;
struct M2C_HERO_DECOMPOSE_GET_RETURN;
struct M2C_HERO_LIST;
struct M2C_HERO_SKILL_LEVEL_RESET;
struct M2C_HERO_STAR_TUJIAN;
struct M2C_HERO_STAR_TUJIAN_AWARD;
struct M2C_NOTICE_FULL_CAPACITY;
struct M2C_SET_AUTO_DECOMPOSE;
}  // namespace PackHero

/// Hashes the tuples of numbers that key the hero tables' maps.
struct TableKeyHash {
  template <class... Numbers>
  size_t operator()(const std::tuple<Numbers...>& key) const {
    size_t hash = 0;
    std::apply([&hash](auto... number) { ((hash = hash * 1000003U + static_cast<size_t>(number)), ...); }, key);
    return hash;
  }
};
template <class Row, class... Numbers>
using TableMap = std::unordered_map<std::tuple<Numbers...>, Ref<Row>, TableKeyHash>;

/// The player's heroes, the requests that change them, and look-ups in the hero tables.
class HeroModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// The roster's hero of that instance, or null.
  Ref<HeroInfo> GetHeroinfo(int32_t ch_heroid) const;
  bool HasHeroBychheroid(int32_t ch_heroid) const;
  /// The first owned roster hero of that row, or null.
  Ref<HeroInfo> GetHeroinfoByHeroid(int32_t heroid) const;
  bool HasHeroByheroid(int32_t heroid) const { return GetHeroinfoByHeroid(heroid) != nullptr; }
  /// Fragment-only heroes count too.
  int32_t GetHeroNum(int32_t hero_base_id) const;

  /// A hero made from a server record, outside the roster: the player's own or another player's.
  Ref<HeroInfo> GetHeroinfoFromServer(const Ref<PackHero::HeroDetail>& info) const;
  /// A preview of a hero from its row.
  Ref<HeroInfo> CreateHeroInfoByHeroBase(int32_t heroid) const;
  Ref<HeroInfo> CreateHeroInfoByHeroBase(const Ref<entity::HeroBase>& baseinfo) const;
  Ref<HeroInfo> CreateHeroInfoMax(const Ref<entity::HeroBase>& baseinfo) const;
  Ref<HeroInfo> CreateHeroInfoByHeroBase(const Ref<entity::HeroBase>& baseinfo, int32_t level, int32_t star,
                                         int32_t skilllevel) const;

  /// Gives the hero a new record filled from the server's; the object itself stays.
  static void updateHeroInfo(const Ref<PackHero::HeroDetail>& info, const Ref<HeroInfo>& datainfo,
                             bool newflag = false);
  /// A snapshot: new objects for the hero, its record and its attributes, sharing the lists and `data`.
  static Ref<HeroInfo> CopyInfo(const Ref<HeroInfo>& info);

  /// Logs an error and gives null when there is no such row.
  Ref<entity::SkillUpgrade> GetSkillUpgradeInfo(int skillid, int level, int index) const;
  /// The skill's rows in table order; throws for a skill without rows.
  const Array<Ref<entity::SkillUpgrade>>& GetSkillUpgradeList(int32_t skillid) const;
  Ref<entity::HeroStarSignBase> GetHeroStarSignInfo(int32_t starsignid, int32_t quality, int32_t point_id) const;
  /// Null, logged, when there are none.
  const Array<Ref<entity::HeroStarSignBase>>* GetHeroStarSignList(int32_t starsignid, int32_t quality) const;
  void initLevelUpData() const;
  void initTupoData() const;

  /// Owned, below its level cap, with levelling open and a college.
  bool CanUp(const Ref<HeroInfo>& info) const;
  bool HaveUpLevelRedFlag(const Ref<HeroInfo>& info) const;
  bool HaveUpLevelRedFlag(const Ref<HeroInfo>& info, const Ref<entity::CollegeCourse>& collegeinfo) const;
  bool HaveUpLevelRedFlag(const Ref<HeroInfo>& info, const Ref<entity::CollegeCourse>& collegeinfo,
                          int fruittype) const;
  /// The next star, or the merge of a fragment-only hero.
  bool CanUpStar(const Ref<HeroInfo>& info) const;
  bool HaveUpstarRedFlag(const Ref<HeroInfo>& info) const;
  bool HaveUpSkillRedFlag(const Ref<HeroInfo>& info) const;
  bool HaveRedFlag(const Ref<HeroInfo>& info) const { return HaveUpSkillRedFlag(info); }
  bool CanHeroUpskill(const Ref<HeroInfo>& info) const { return info->haveSkillUpRedFlag(); }
  bool haveRedflag() const;
  /// A star total's reward is due, or the collection book has one.
  bool HaveStarRewardRedFlag() const;
  /// The hero button's red dot.
  void updateRedflag();
  void updateTotalStar();

  void SendGetHerolist();
  void SendMerge(const Ref<HeroInfo>& info);
  void SendUpStar(const Ref<HeroInfo>& info);
  void SendUpdate(const Ref<HeroInfo>& info, int32_t needgold, int32_t use_equipid);
  void Sendtupo(const Ref<HeroInfo>& info, const Array<int32_t>& addlist, int32_t use_gold);
  void SendGetTujianinfo();
  void SendGetTujianReward(int32_t starnum);
  void SendUpSkill(const Ref<HeroInfo>& info, const Array<int32_t>& addlist);
  void SendUpdateOne(const Ref<HeroInfo>& info, int32_t usegold, int32_t useitemid);
  void SendKuoRong(bool needmoney, int32_t useitemnum);
  void SendResetSkill(const Ref<HeroInfo>& info);
  void SendSpitHero(const Ref<HeroInfo>& info);
  void SendSpitHeroSet(const Array<Ref<PackHero::HeroDecomposeSet>>& decompose_set);
  void SendActivityStar(int32_t ch_heroid, int32_t pointid);
  void SendResetStar(int32_t ch_heroid, int32_t heroid, int32_t rest_type);
  void ChekHeroCanSplit(const Ref<HeroInfo>& heroInfo);
  void GetHeroSplitReturn(int32_t chheroid, int32_t heroid);

  void RecvHeroList(Ref<PackHero::M2C_HERO_LIST> data);
  void RecvHeroUpdate(Ref<PackHero::M2C_HERO_ATTR_UPGRADE> data);
  void RecvTujianinfo(Ref<PackHero::M2C_HERO_STAR_TUJIAN> data);
  void RecvTujianReward(Ref<PackHero::M2C_HERO_STAR_TUJIAN_AWARD> data);
  void RecvCapFullTip(Ref<PackHero::M2C_NOTICE_FULL_CAPACITY> data);
  void RecvKuoRong(Ref<PackHero::M2C_ADD_GROW_FRUIT_CAPACITY> data);
  void RecvResetSkill(Ref<PackHero::M2C_HERO_SKILL_LEVEL_RESET> data);
  void RecvSpitHero(Ref<PackHero::M2C_HERO_DECOMPOSE> data);
  void RecvSpitHeroSet(Ref<PackHero::M2C_SET_AUTO_DECOMPOSE> data);
  void ChekHeroCanSplitResp(Ref<PackHero::M2C_CHECK_HERO_CAN_DECOMPOSE> data);
  void RecvGetHeroSplitReturn(Ref<PackHero::M2C_HERO_DECOMPOSE_GET_RETURN> data);

  /// The operation, the hero before and after; 0 and nulls for a whole roster or a split.
  MyEvent<int32_t, Ref<HeroInfo>, Ref<HeroInfo>> OnHeroUpdate;
  MyEvent<> OnHeroTujianUpdate;
  MyEvent<> OnHeroTujianGetReward;
  MyEvent<int32_t> OnSkillUpSuccess;  ///< The levels that the request added.
  MyEvent<> OnHeroSplitSetUpdate;
  MyEvent<int32_t> OnHeroSplitReturnUpdate;  ///< The instance id.
  Weak<HeroControl> control;
  int32_t HaveHeroNum = 0;  ///< Heroes held, fragments excluded.
  /// By instance id.
  std::unordered_map<int32_t, Ref<HeroInfo>> herodic;
  /// In the server's order.
  Array<Ref<HeroInfo>> heroList;
  int32_t total_star = 0;
  /// The star totals whose rewards were claimed.
  Array<int32_t> got_award_list;
  /// Skill id, index, level.
  mutable TableMap<entity::SkillUpgrade, int32_t, int32_t, int32_t> SkillUpgradeMap;
  mutable std::unordered_map<int32_t, Array<Ref<entity::SkillUpgrade>>> SkillUpgradeListMap;
  Array<Ref<PackHero::HeroDecomposeSet>> heroSplitSetlist;
  /// Level, quality.
  mutable TableMap<entity::HeroUpLevelBase, int32_t, int32_t> HeroUpLevelMap;
  /// Hero id, breakthrough step.
  mutable TableMap<entity::HeroTuPoBase, int32_t, int32_t> HeroTuPoBaseMap;
  /// Star sign, quality.
  mutable std::unordered_map<std::tuple<int32_t, int32_t>, Array<Ref<entity::HeroStarSignBase>>, TableKeyHash>
      HeroStarSignBaseListMap;
  /// Star sign, quality, point.
  mutable TableMap<entity::HeroStarSignBase, int32_t, int32_t, int32_t> HeroStarSignBaseMap;
  int32_t addskillnum = 0;
  int32_t last_active_pointid = 0;

 private:
  void initSkillUpgradeData() const;
  void initStarSignData() const;
  /// Fills the roster's hero of the record, or a new one; gives the hero and, when it was known, its snapshot.
  std::pair<Ref<HeroInfo>, Ref<HeroInfo>> MergeHero(const Ref<PackHero::HeroDetail>& detail);

  mutable bool _skill_maps_built = false;
  mutable bool _level_map_built = false;
  mutable bool _tupo_map_built = false;
  mutable bool _star_sign_maps_built = false;
};

}  // namespace dravik
