/*
 * Keeps the player's heroes in two containers that share the same objects, one keyed by instance
 * id and one in arrival order, and answers questions about them. Server records come in through
 * RecvHeroList, which rebuilds both containers, or MergeHero, which updates or adds a single hero;
 * both fill the hero with updateHeroInfo. A star level of 0 marks a hero held merely as fragments,
 * so the ownership tests compare it with 0. Previews are computed from table rows and stay outside
 * the roster. The look-up maps over the tables are filled on first use.
 */
#include "features/hero/hero_model.h"

#include "core/app/base_app.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/city.h"
#include "features/bag/package_control.h"
#include "features/college/college_control.h"
#include "features/hero/book/hero_star_reward_logic.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/college_utils.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/entity_utils.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/role/character_control.h"

namespace dravik {

using PackHero::HeroDetail;

Ref<HeroInfo> HeroModel::GetHeroinfo(int32_t ch_heroid) const {
  const auto found = herodic.find(ch_heroid);
  return found == herodic.end() ? nullptr : found->second;
}

// Being in the roster is not enough: a hero with fragments but no star is found by GetHeroinfo and
// still gives false here.
bool HeroModel::HasHeroBychheroid(int32_t ch_heroid) const {
  const Ref<HeroInfo> hero = GetHeroinfo(ch_heroid);
  return hero && hero->ch_info->star_level > 0;
}

// Scans the list rather than the map because the map is keyed by instance, and several instances
// may share one row. Fragment-only entries are passed over.
Ref<HeroInfo> HeroModel::GetHeroinfoByHeroid(int32_t heroid) const {
  for (const auto& hero : heroList) {
    if (hero->ch_info->hero_id == heroid && hero->ch_info->star_level > 0) return hero;
  }
  return nullptr;
}

int32_t HeroModel::GetHeroNum(int32_t hero_base_id) const {
  int32_t count = 0;
  for (const auto& hero : heroList) count += hero->ch_info->hero_id == hero_base_id ? 1 : 0;
  return count;
}

Ref<HeroInfo> HeroModel::GetHeroinfoFromServer(const Ref<HeroDetail>& info) const {
  const auto hero = New<HeroInfo>();
  updateHeroInfo(info, hero);
  return hero;
}

Ref<HeroInfo> HeroModel::CreateHeroInfoByHeroBase(int32_t heroid) const {
  return CreateHeroInfoByHeroBase(DB::HeroBaseMap[heroid]);
}

// A hero that the table lacks (its look-up logged it) gives none.
Ref<HeroInfo> HeroModel::CreateHeroInfoByHeroBase(const Ref<entity::HeroBase>& baseinfo) const {
  if (!baseinfo) return nullptr;
  const Ref<entity::HeroQualityBase> quality = baseinfo->qualityinfo();
  // A preview starts at level 1 with skills at level 1. Without a quality row its star level is 0,
  // which the ownership tests read as not owned.
  return CreateHeroInfoByHeroBase(baseinfo, 1, quality ? quality->merge_init_star_level : 0, 1);
}

Ref<HeroInfo> HeroModel::CreateHeroInfoMax(const Ref<entity::HeroBase>& baseinfo) const {
  const Ref<entity::HeroQualityBase> quality = baseinfo->qualityinfo();
  return CreateHeroInfoByHeroBase(baseinfo, quality->max_level, quality->max_star, quality->max_skill_level);
}

Ref<HeroInfo> HeroModel::CreateHeroInfoByHeroBase(const Ref<entity::HeroBase>& baseinfo, int32_t level, int32_t star,
                                                  int32_t skilllevel) const {
  const auto hero = New<HeroInfo>();
  hero->get = false;
  hero->ch_info = New<ChHerodata>();
  hero->ch_info->level = level;
  hero->ch_info->hero_id = baseinfo->id;
  hero->ch_info->star_level = star;

  const auto base = New<entity::Effects>();
  base->max_hp = baseinfo->max_hp;
  base->max_mp = baseinfo->max_mp;
  base->attack = baseinfo->attack;
  base->defence = baseinfo->defence;
  const auto gains = New<entity::Effects>();
  // Growth counts from level 1, so the per-level gain is multiplied by level - 1: a gain of 12
  // attack adds nothing at level 1 and 120 at level 11. Without a breakthrough row the gains stay
  // zero and the base values stand alone.
  if (const Ref<entity::HeroTuPoBase> tupo = HeroUtils::GetMaxTupoInfo(baseinfo)) {
    for (const auto& [name, per_level] : tupo->upgrade_attr) {
      EntityUtils::EntityObjSum(*gains, name, per_level.To<double>() * (level - 1));
    }
  }
  const Ref<entity::Effects> attrs = EntityUtils::EntityObjSum(base, gains);
  hero->ch_info->attrs = attrs;

  const Ref<entity::HeroUpLevelBase> level_row = HeroUtils::GetUpLevelInfo(level, baseinfo->quality);
  // A missing level row counts as fight level 0, so the formula below still has a positive
  // constant of 35 * 16 = 560 beside the defence.
  const float fight_level = level_row ? static_cast<float>(level_row->fight_level) : 0.0F;
  const auto max_hp = static_cast<float>(attrs->max_hp);
  const auto attack = static_cast<float>(attrs->attack);
  const auto defence = static_cast<float>(attrs->defence);
  // Defence works as a damage reduction that divides health times attack. With fight level 15,
  // defence 200, health 1000 and attack 128, the reduction is 200 / (50 * 16 + 200) = 0.2, and the
  // power is sqrt(128000 / 0.8) = 400.
  const float power = std::sqrt(max_hp * attack / (1.0F - defence / ((fight_level + 35.0F) * 16.0F + defence)));
  hero->ch_info->fight_capacity = RoundToInt(power);

  Array<int32_t> levels;
  const Ref<entity::SkillDetail> skill = baseinfo->skillinfo();
  // One entry for each sub-skill, all at the same level: three sub-skills at level 1 give 1, 1, 1.
  // A hero without a skill row gets an empty list.
  for (int i = 0; skill && i < skill->sub_skill_num; ++i) levels.push_back(skilllevel);
  hero->ch_info->skill_levels = std::move(levels);
  return hero;
}

void HeroModel::updateHeroInfo(const Ref<HeroDetail>& info, const Ref<HeroInfo>& datainfo, bool /*newflag*/) {
  // The record is built from scratch, so a field that the message leaves out becomes 0 instead of
  // keeping its earlier value. Both ids are read without a fallback and must be present.
  const auto data = New<ChHerodata>();
  data->ch_hero_id = *info->ch_hero_id;
  data->hero_id = *info->hero_id;
  data->level = info->level.value_or(0);
  data->star_level = info->star_level.value_or(0);
  data->fight_capacity = info->fight_capacity.value_or(0);
  data->piece_own = info->piece_own.value_or(0);
  data->exp_own = info->exp_own.value_or(0);
  data->last_tupo_level = info->last_tupo_level.value_or(0);
  // A record without attributes reads as zeros, so that the attack power and the cards need no second case.
  const auto& attrs = data->attrs = New<entity::Effects>();
  if (const auto& wire = info->attrs) {
    // The client keeps health in 32 bits, and has no talent.
    attrs->max_hp = static_cast<int32_t>(wire->max_hp.value_or(0));
    attrs->attack = wire->attack.value_or(0);
    attrs->defence = wire->defence.value_or(0);
    attrs->max_hp_perc = wire->max_hp_perc.value_or(0);
    attrs->attack_perc = wire->attack_perc.value_or(0);
    attrs->defence_perc = wire->defence_perc.value_or(0);
    attrs->quality = wire->quality.value_or(0);
    attrs->rule_id = wire->rule_id.value_or(0);
    attrs->buffer_id = wire->buffer_id.value_or(0);
  }
  data->skill_levels = info->skill_levels;
  data->star_sign_list = info->star_sign_list;
  // Swapping the record in last leaves the HeroInfo object in place, so the map, the list and
  // whoever else holds it see the new values. A holder of the old record keeps the old values.
  datainfo->ch_info = data;
}

Ref<HeroInfo> HeroModel::CopyInfo(const Ref<HeroInfo>& info) {
  const auto copy = New<HeroInfo>(*info);
  // The copy made above still points to the original's record. Without a record and attributes of
  // its own, a later write to the copy's level or attack would change the original too.
  copy->ch_info = New<ChHerodata>(*info->ch_info);
  if (info->ch_info->attrs) copy->ch_info->attrs = New<entity::Effects>(*info->ch_info->attrs);
  return copy;
}

// Fills both skill maps in one pass. The flag goes up before the rows are read and later calls
// return at once, so the table has to be loaded by the first look-up. If two rows share a key, the
// map keeps the later one and the list keeps both.
void HeroModel::initSkillUpgradeData() const {
  if (_skill_maps_built) return;
  _skill_maps_built = true;
  for (const auto& row : DB::SkillUpgradeList) {
    SkillUpgradeMap[{row->skill_id, row->index, row->level}] = row;
    SkillUpgradeListMap[row->skill_id].push_back(row);
  }
}

Ref<entity::SkillUpgrade> HeroModel::GetSkillUpgradeInfo(int skillid, int level, int index) const {
  initSkillUpgradeData();
  // The key order is skill, index, level, unlike the parameters, which put the level before the
  // index. All three are integers, so swapping them would compile and find the wrong row.
  const auto found = SkillUpgradeMap.find({skillid, index, level});
  if (found != SkillUpgradeMap.end()) return found->second;
  Log::LogError("SkillUpgrade表不存在:skillid {0} level:{1} index:{2}", skillid, level, index);
  return nullptr;
}

// Returns a reference into the map, so the rows are not copied. Unlike the single-row look-up,
// which logs and gives null, an unknown skill throws here, because a reference cannot be null.
const Array<Ref<entity::SkillUpgrade>>& HeroModel::GetSkillUpgradeList(int32_t skillid) const {
  initSkillUpgradeData();
  const auto found = SkillUpgradeListMap.find(skillid);
  if (found == SkillUpgradeListMap.end()) throw KeyError(Format("SkillUpgrade: no rows of skill {0}", skillid));
  return found->second;
}

void HeroModel::initStarSignData() const {
  if (_star_sign_maps_built) return;
  _star_sign_maps_built = true;
  for (const auto& row : DB::HeroStarSignBaseList) {
    HeroStarSignBaseMap[{row->star_sign_sort, row->quality, row->point_id}] = row;
    HeroStarSignBaseListMap[{row->star_sign_sort, row->quality}].push_back(row);
  }
}

Ref<entity::HeroStarSignBase> HeroModel::GetHeroStarSignInfo(int32_t starsignid, int32_t quality,
                                                             int32_t point_id) const {
  initStarSignData();
  const auto found = HeroStarSignBaseMap.find({starsignid, quality, point_id});
  if (found != HeroStarSignBaseMap.end()) return found->second;
  Log::LogError("HeroStarSignBase:starsignid {0} quality:{1} point_id:{2}", starsignid, quality, point_id);
  return nullptr;
}

// Gives a pointer to the map's own array, so a caller must test it for null before walking the
// rows and must not delete it.
const Array<Ref<entity::HeroStarSignBase>>* HeroModel::GetHeroStarSignList(int32_t starsignid, int32_t quality) const {
  initStarSignData();
  const auto found = HeroStarSignBaseListMap.find({starsignid, quality});
  if (found != HeroStarSignBaseListMap.end()) return &found->second;
  Log::LogError("HeroStarSignBase:starsignid {0} quality:{1} ", starsignid, quality);
  return nullptr;
}

void HeroModel::initLevelUpData() const {
  if (_level_map_built) return;
  _level_map_built = true;
  for (const auto& row : DB::HeroUpLevelBaseList) HeroUpLevelMap[{row->level, row->quality}] = row;
}

void HeroModel::initTupoData() const {
  if (_tupo_map_built) return;
  _tupo_map_built = true;
  for (const auto& row : DB::HeroTuPoBaseList) HeroTuPoBaseMap[{row->hero_id, row->tupo_id}] = row;
}

bool HeroModel::CanUp(const Ref<HeroInfo>& info) const {
  return info->ch_info->star_level > 0 && info->ch_info->level < info->qualityinfo()->max_level &&
         PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_UP_LEVEL) && PluginMM::college->model->buildinfo();
}

bool HeroModel::HaveUpLevelRedFlag(const Ref<HeroInfo>& info) const {
  const auto building = PluginMM::college->model->buildinfo();
  // No building counts as college level 0; unless the table has a course for that level, the
  // answer is false.
  const int32_t college_level = building ? building->buildings_level.value_or(0) : 0;
  const Ref<entity::CollegeCourse> course =
      DB::CollegeCourseList.Find([&](const auto& row) { return row->college_level == college_level; });
  return course && HaveUpLevelRedFlag(info, course);
}

bool HeroModel::HaveUpLevelRedFlag(const Ref<HeroInfo>& info, const Ref<entity::CollegeCourse>& collegeinfo) const {
  if (!collegeinfo) return false;
  for (const int fruittype :
       {CollegeUtils::HeroFruitTypeA, CollegeUtils::HeroFruitTypeB, CollegeUtils::HeroFruitTypeS}) {
    if (HaveUpLevelRedFlag(info, collegeinfo, fruittype)) return true;
  }
  return false;
}

bool HeroModel::HaveUpLevelRedFlag(const Ref<HeroInfo>& info, const Ref<entity::CollegeCourse>& collegeinfo,
                                   int fruittype) const {
  if (!collegeinfo || !CanUp(info)) return false;
  const int64_t num = HeroUpLogic::getNeedUpNum(collegeinfo, info, fruittype);
  // With nothing to raise, both costs below would be 0 and any stock would cover them, so this
  // case has to leave first.
  if (num == 0) return false;
  const auto& character = PluginMM::character->model->Character;
  const Ref<entity::HeroUpLevelBase> level_row = info->level_upinfo();
  const int64_t silver = character ? character->silver : 0;
  // Fruit and silver must both cover the whole step. For num 3, 20 fruits and 500 silver apiece,
  // that takes 60 fruits of this type and 1500 silver.
  return CollegeUtils::GetFruitEquipNum(fruittype) >= num * collegeinfo->getCostItemNum(fruittype) &&
         silver >= num * (level_row ? level_row->need_silver : 0);
}

bool HeroModel::CanUpStar(const Ref<HeroInfo>& info) const {
  const auto& data = info->ch_info;
  if (data->star_level >= info->qualityinfo()->max_star) return false;
  // An owned hero pays for its next star with star fruit from the bag; a fragment-only hero is
  // merged from its own fragments. The star cap is tested before either.
  if (data->star_level > 0) {
    return PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_STAR_FRUIT) >=
           HeroUtils::GetUpStarNeedNum(info);
  }
  return data->piece_own >= HeroUtils::GetHechengNeed(info);
}

bool HeroModel::HaveUpstarRedFlag(const Ref<HeroInfo>& info) const {
  // Owned heroes below quality 4 show no dot even when they could gain a star. Fragment-only
  // heroes skip this test, so a possible merge shows at each quality.
  if (info->ch_info->star_level > 0 && info->base_info()->quality < 4) return false;
  return CanUpStar(info);
}

bool HeroModel::HaveUpSkillRedFlag(const Ref<HeroInfo>& info) const {
  // A hero whose line-up position is below 1 gives no dot, and its skills are not examined.
  return PluginMM::zhenrong->model->GetHeroInZhenRongPos(info->ch_heroid()) >= 1 && info->haveSkillUpRedFlag();
}

bool HeroModel::haveRedflag() const {
  for (const auto& [id, hero] : herodic) {
    if (HaveUpSkillRedFlag(hero)) return true;
  }
  return false;
}

// The star rewards wait only while their feature is open.
bool HeroModel::HaveStarRewardRedFlag() const { return HeroStarRewardLogic::HaveRedFlag(); }

void HeroModel::updateRedflag() {
  bool on = haveRedflag();
  // The star rewards are consulted only when no hero's skill has already lit the dot.
  if (!on) on = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_JIXING) && HaveStarRewardRedFlag();
  BottomLogic::AddRedFlags(BottomMenuType::Friend, on);
}

void HeroModel::updateTotalStar() {
  // Recounts from zero, so it can be repeated freely. Star levels 3, 0 and 5 give a total of 8
  // stars and 2 heroes held.
  HaveHeroNum = 0;
  total_star = 0;
  for (const auto& hero : heroList) {
    total_star += hero->ch_info->star_level;
    if (hero->ch_info->star_level > 0) ++HaveHeroNum;
  }
}

void HeroModel::RecvHeroList(Ref<PackHero::M2C_HERO_LIST> data) {
  heroSplitSetlist = data->decompose_set.Copy();
  herodic.clear();
  heroList.clear();
  herodic.reserve(data->data.size());
  for (const auto& detail : data->data) {
    // Indexing the map creates an empty entry for a new id. A repeated id finds the object made
    // earlier and refills it, so the list holds that hero once.
    Ref<HeroInfo>& hero = herodic[*detail->ch_hero_id];
    if (!hero) {
      hero = New<HeroInfo>();
      heroList.push_back(hero);
    }
    updateHeroInfo(detail, hero);
  }
  // The totals come before the dot and the event, so that listeners already read the new roster's
  // counts.
  updateTotalStar();
  updateRedflag();
  OnHeroUpdate.Invoke(0, nullptr, nullptr);
}

std::pair<Ref<HeroInfo>, Ref<HeroInfo>> HeroModel::MergeHero(const Ref<HeroDetail>& detail) {
  Ref<HeroInfo>& hero = herodic[*detail->ch_hero_id];
  Ref<HeroInfo> old;
  if (hero) {
    // The snapshot must be taken before updateHeroInfo runs, or the caller would have no earlier
    // state to compare with.
    old = CopyInfo(hero);
  } else {
    hero = New<HeroInfo>();
    hero->is_new = true;
    heroList.push_back(hero);
  }
  updateHeroInfo(detail, hero);
  return {hero, old};
}

void HeroModel::OnRestart() {
  herodic.clear();
  heroList.clear();
  // Another player's stars and claimed milestones would light or hide this player's star rewards until their lists
  // came; a reconnection keeps the same player's.
  if (BaseApp::restart_type == RestartType::Reconnect) return;
  // With the list already empty, this sets both totals to 0.
  updateTotalStar();
  got_award_list.clear();
}

}  // namespace dravik
