/*
 * Answers questions about one hero by joining its server record in `ch_info` with rows of the
 * static tables. `base_info` finds the hero's row through the record's hero id, and the quality,
 * skill and level rows are reached from there. The base and skill rows are kept in mutable fields
 * once found, so const getters can fill them. The button and red-dot checks, the skill text and
 * the star-sign refund then combine those rows with the levels in the record.
 */
#include "features/hero/roster/hero_info.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/equip_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/package_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_utils.h"
#include "features/hero/utils/skill_utils.h"

namespace dravik {

// A failed look-up leaves the field null and is tried again on the next call. The kept row belongs
// to one `hero_id`, so a new record of the same hero leaves it valid.
Ref<entity::HeroBase> HeroInfo::base_info() const {
  if (!_baseinfo && ch_info) _baseinfo = DB::HeroBaseMap[ch_info->hero_id];
  return _baseinfo;
}

Ref<entity::HeroQualityBase> HeroInfo::qualityinfo() const {
  const Ref<entity::HeroBase> base = base_info();
  return base ? base->qualityinfo() : nullptr;
}

// A hero whose row the table lacks (its look-up logs it) has no skill.
Ref<entity::SkillDetail> HeroInfo::skilinfo() const {
  if (const Ref<entity::HeroBase> base = base_info(); !_skilinfo && base) {
    _skilinfo = DB::SkillDetailMap[base->high_skill_id];
  }
  return _skilinfo;
}

Ref<entity::HeroUpLevelBase> HeroInfo::level_upinfo() const {
  const Ref<entity::HeroBase> base = base_info();
  return base ? HeroUtils::GetUpLevelInfo(ch_info->level, base->quality) : nullptr;
}

int32_t HeroInfo::hero_client_level() const {
  // The record's level is the key of the row, and the number for display comes from the row;
  // without a row the raw level stands in.
  const Ref<entity::HeroUpLevelBase> row = level_upinfo();
  return row ? row->level_display : ch_info->level;
}

// A hero whose row the table lacks (its look-up logs it) has no skill book to read.
bool HeroInfo::canUpSkillLevel() const {
  if (is_other || !get || ch_info->star_level <= 0) return false;
  const Ref<entity::HeroBase> base = base_info();
  return base && base->skill_up_eid > 0;
}

bool HeroInfo::haveSkillUpRedFlag() const {
  if (!canUpSkillLevel()) return false;
  // `canUpSkillLevel` has already proved that the base row exists, so it can be read here without
  // a check.
  if (PluginMM::package->model->GetEquipNumberByID(base_info()->skill_up_eid) < 1) return false;
  const Ref<entity::HeroQualityBase> quality = qualityinfo();
  const Ref<entity::SkillDetail> skill = skilinfo();
  if (!quality || !skill) return false;
  const int32_t cap = quality->max_skill_level;
  const auto& levels = ch_info->skill_levels;
  for (int i = 1; i <= skill->sub_skill_num; ++i) {
    // Sub-skills count from 1 and the list from 0, and a missing entry is level 0. With a cap of
    // 10, three sub-skills and levels {10, 10}, the third reads as 0 and lights the mark.
    const int32_t level = levels && i <= static_cast<int>(levels->size()) ? (*levels)[i - 1] : 0;
    if (level < cap) return true;
  }
  return false;
}

bool HeroInfo::heroStarOpen() const {
  return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_SIGN) && ch_info->level > 39;
}

bool HeroInfo::heroSplitOpen() const {
  const Ref<entity::HeroBase> base = base_info();
  return !is_other && get && base && PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_FENJIE) &&
         (base->quality < 4 || ch_info->level < 2);
}

int32_t HeroInfo::total_skill_level() const {
  int32_t total = 0;
  const auto& levels = ch_info->skill_levels;
  const Ref<entity::SkillDetail> skill = skilinfo();
  const int count = skill ? skill->sub_skill_num : 0;
  // Stops at the shorter of the two counts: levels {3, 2, 5} with two sub-skills give 5.
  for (int i = 0; levels && i < count && i < static_cast<int>(levels->size()); ++i) total += (*levels)[i];
  return total;
}

const std::string& HeroInfo::SkillDesc() const {
  // The text is tied to the record object, not to its contents, so levels changed inside the same
  // record would not rebuild it. Holding the reference also keeps a new record from reusing the
  // old one's address.
  if (_skill_desc_of == ch_info) return _SkillDesc;
  _skill_desc_of = ch_info;
  _SkillDesc.clear();
  const Ref<entity::SkillDetail> skill = skilinfo();
  const auto& levels = ch_info->skill_levels;
  for (int i = 1; i <= skill->sub_skill_num; ++i) {
    const int32_t level = levels && i <= static_cast<int>(levels->size()) ? (*levels)[i - 1] : 0;
    const Ref<entity::SkillUpgrade> row = PluginMM::hero->model->GetSkillUpgradeInfo(skill->id, level, i);
    if (i > 1) _SkillDesc += '\n';
    _SkillDesc += Format("#635{0}(Lv.{1})", row ? SkillUtils::GetSkillDesc(row) : std::string(), level);
  }
  return _SkillDesc;
}

bool HeroInfo::canuplevel() const { return base_info()->quality >= 2 && ch_info->level > 60; }

SharedArray<Ref<ItemBoxInfo>> HeroInfo::GetSplitItemList() const {
  return splitReturnList ? splitReturnList : SharedArray<Ref<ItemBoxInfo>>::Make();
}

Array<Ref<entity::HeroStarSignBase>> HeroInfo::GetStarSignEffect() const {
  Array<Ref<entity::HeroStarSignBase>> rows;
  if (!ch_info->star_sign_list) return rows;
  const Ref<entity::HeroBase> base = base_info();
  for (const auto& [point_id, state] : *ch_info->star_sign_list) {
    if (state != HeroDefs::STAR_SIGN_POINT_STATUS_DONE) continue;
    if (auto row = PluginMM::hero->model->GetHeroStarSignInfo(base->star_sign_sort, base->quality, point_id)) {
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

Array<Ref<ItemBoxInfo>> HeroInfo::GetRestXingzuoItemList(int32_t resettype) const {
  HeroUtils::ItemSum sum;
  for (const auto& row : GetStarSignEffect()) {
    // Paying with the item returns the materials in full plus a fifth of the silver and iron, so
    // 1000 silver gives back 200; otherwise only the materials count, at 0.95.
    if (resettype == HeroDefs::STAR_SIGN_RESET_TYPE_USE_EQUIP) {
      HeroUtils::addSpiltItem(sum, row->active_item);
      HeroUtils::AddOneSpitItem(sum, EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW,
                                RoundToInt(row->active_silver * 0.2));
      HeroUtils::AddOneSpitItem(sum, EquipDefs::FUNCTION_EQUIP_ID_IRON_OVERFLOW, RoundToInt(row->active_iron * 0.2));
    } else {
      HeroUtils::addSpiltItem(sum, row->active_item, 0.95);
    }
  }
  return std::move(sum.in_order);
}

}  // namespace dravik
