/*
 * Leads the player from the college to the training of a hero, and exchanges the study request and
 * its reply with the server. The control first asks the model for a standing college; with a hero
 * given it opens that hero's panel at once, otherwise the player picks one from a selection list.
 * `SortSelect` and `GetSelectWarnText` serve that list, and the growth panel uses the same order.
 * The experience checks in the model compare a hero's own experience with what the next level
 * needs.
 */
#include "features/college/college_control.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "data/entity/hero.h"
#include "features/college/college_messages.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_up_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/hero/utils/college_utils.h"
#include "features/hero/utils/hero_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace BuildingsDefs;
using PackBuildings::BuildingsPositionDetail;
using PackCollege::C2M_COLLEGE_STUDY;
using PackCollege::M2C_COLLEGE_STUDY;

namespace {

/// A standing college: built or being upgraded, with its training data.
bool IsCollege(const Ref<BuildingsPositionDetail>& detail) {
  // The null test comes first because a lookup may find no position, and the training data is
  // tested so that callers can rely on it.
  if (!detail || detail->buildings_base_id != BUILDINGS_BASE_ID_TRAINING || !detail->data_college) return false;
  return detail->status == BUILDINGS_POSITION_STATUS_FREE || detail->status == BUILDINGS_POSITION_STATUS_LEVEL_UPING;
}

}  // namespace

void CollegeModel::OnAppInit() { OpcodeMap::AddCallback(this, &CollegeModel::GetLearnResp); }

// The position is kept only while a college stands there, so that a moved building or another account's town is
// searched again.
Ref<BuildingsPositionDetail> CollegeModel::buildinfo() const {
  const Ref<BuildingsPositionDetail> kept = PluginMM::mainCity->model->GetBuildingDetail(build_postion_id);
  if (build_postion_id != 0 && IsCollege(kept)) return kept;
  // Forgotten before the search, so that when no college is found the id stays 0 and the next call
  // searches again. The method is const but does update this remembered id.
  build_postion_id = 0;
  const Ref<BuildingsPositionDetail> found = PluginMM::mainCity->GetMaxCollegeInfo();
  if (found) build_postion_id = found->position_id;
  return found;
}

// Nothing is checked or changed here; the outcome arrives in `GetLearnResp`. All four arguments
// are plain integers, so a swapped order would compile unnoticed.
void CollegeModel::SendLearn(int32_t posid, int32_t heroid, int32_t buildid, int32_t courseid) {
  Network::SendProbuf(Make<C2M_COLLEGE_STUDY>([&](auto& r) {
    r.position_id = posid;
    r.hero_id = heroid;
    r.buildings_base_id = buildid;
    r.course_id = courseid;
  }));
}

// The model stores nothing from the reply: listeners of `OnLearnResp` receive the gained
// experience and the data and must act on them.
void CollegeModel::GetLearnResp(Ref<M2C_COLLEGE_STUDY> record) { OnLearnResp.Invoke(record->get_exp, record->data); }

// Without a list, no hero counts as learning.
bool CollegeModel::IsHeroLearning(int32_t heroid) const { return Learn_herolist && Learn_herolist->Contains(heroid); }

bool CollegeModel::IsHeroCanUpgrade(int32_t heroid, int32_t addexp) const {
  const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfo(heroid);
  if (!hero) return false;
  // Widened to 64 bits, so a large `addexp` cannot overflow the sum. Reaching the need exactly is
  // enough: 900 owned and 100 added meet a need of 1000.
  return int64_t{hero->ch_info->exp_own} + addexp >= HeroUtils::GetUpNeedExp(hero->hero_level() + 1, hero);
}

int32_t CollegeModel::GetHeroCanUpgradeExp(int32_t heroid) const {
  const Ref<HeroInfo> hero = heroid == 0 ? nullptr : PluginMM::hero->model->GetHeroinfo(heroid);
  if (!hero) return 0;
  // Uses the same need as `IsHeroCanUpgrade`: 900 owned of 1000 lacks 100, and 1000 or more lacks
  // 0. An unknown hero also gives 0, so 0 alone does not prove that the hero can go up.
  const int64_t lack = int64_t{HeroUtils::GetUpNeedExp(hero->hero_level() + 1, hero)} - hero->ch_info->exp_own;
  return lack < 1 ? 0 : static_cast<int32_t>(lack);
}

CollegeControl::CollegeControl() { model->control = this; }

void CollegeControl::TrainHero(const Ref<HeroInfo>& hero) {
  // A null hero leaves the list empty and ends in the selection list, not in an error.
  Array<Ref<HeroInfo>> list;
  if (hero) list.push_back(hero);
  TrainHero(hero, list);
}

void CollegeControl::TrainHero(const Ref<HeroInfo>& hero, const Array<Ref<HeroInfo>>& herolist) {
  // Fetched again for each training, since the college may have changed since the last one.
  const Ref<BuildingsPositionDetail> buildinfo = model->buildinfo();
  if (!buildinfo) {
    BaseMM::notice->ShowTip(Lang::GetString("college_new_tip14"));
    return;
  }
  // Without a hero, `herolist` is not used: the selection panel supplies its own list along with
  // the chosen hero.
  if (hero) PluginMM::hero->ShowInfoPanel(hero, herolist, buildinfo, HeroInfoPanel::Panel_type_up);
  else ShowTrain(buildinfo);
}

void CollegeControl::ShowTrain(const Ref<BuildingsPositionDetail>& buildinfo) {
  // The callback runs later, when a hero is chosen, so it captures its own `Ref` to the building
  // instead of a reference to the parameter.
  HeroSelectPanel::ShowPanel(&CollegeControl::SortSelect, &CollegeControl::GetSelectWarnText, HeroUtils::IsMaxLevel,
                             [buildinfo](const Array<Ref<HeroInfo>>& list, const Ref<HeroInfo>& hero) {
    PluginMM::hero->ShowInfoPanel(hero, list, buildinfo, HeroInfoPanel::Panel_type_up);
    return true;
  });
}

void CollegeControl::ShowGrowth(const Ref<BuildingsPositionDetail>& buildinfo) {
  // Heroes without a star and those at their highest level are left out. If none remains, a tip is
  // shown and no panel opens.
  Array<Ref<HeroInfo>> heroes = PluginMM::hero->model->heroList.Where(
      [](const Ref<HeroInfo>& hero) { return hero->ch_info->star_level > 0 && !HeroUtils::IsMaxLevel(hero); });
  if (heroes.empty()) {
    BaseMM::notice->ShowTip(Lang::GetString("college_growth_none"));
    return;
  }
  heroes.Sort(&CollegeControl::SortSelect);
  HeroUpPanel::ShowPanel({.heroes = heroes, .building = buildinfo});
}

// A hero at its cap is one with the cap's warning, told by its level rather than by the warning's text, which a
// comparison would make anew each time; each hero's rows are looked up once a comparison.
bool CollegeControl::SortSelect(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
  struct Key {
    bool capped;
    int32_t quality;
    int32_t power;
  };
  const auto key = [](const Ref<HeroInfo>& hero) {
    const Ref<entity::HeroBase> base = hero->base_info();
    return Key{hero->ch_info->level >= base->qualityinfo()->max_level, base->quality, hero->ch_info->fight_capacity};
  };
  const Key first = key(a);
  const Key second = key(b);
  // Heroes below their cap come first, then higher quality, then greater power. An uncapped hero
  // of quality 4 and power 100 precedes an uncapped one of quality 3 and power 500, and both
  // precede a capped one of quality 5.
  if (first.capped != second.capped) return second.capped;
  if (first.quality != second.quality) return first.quality > second.quality;
  // Strictly greater, so two equal heroes come before each other in neither direction, as a sort's
  // comparison must have it.
  return first.power > second.power;
}

std::string CollegeControl::GetSelectWarnText(const Ref<HeroInfo>& hero) {
  // The first matching case wins, so a hero at the highest level gets that warning whatever else
  // applies. `NeedTupo` comes next, with one text for when `CanHeroTupo` holds and another for
  // when it does not.
  if (HeroUtils::IsMaxLevel(hero)) return Lang::GetString("college_tip4");
  if (HeroUtils::NeedTupo(hero))
    return Lang::GetString(HeroUtils::CanHeroTupo(hero) ? "college_tip3" : "college_tip14");
  return CollegeUtils::GetHeroTupoTips(hero);
}

}  // namespace dravik
