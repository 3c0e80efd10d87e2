#pragma once

#include "features/hero/card/hero_growth_card.h"

namespace dravik {

/// The college's growth card: the level-up training or the breakthrough of its hero, with the college level as its
/// title. Its statics serve every feeding screen.
class HeroUpLogic : public HeroGrowthCard {
 public:
  HeroUpLogic();

  /// Uses of a training fruit that finish the hero's current level; 0 where a use gives no experience.
  static int64_t getNeedUpNum(const Ref<entity::CollegeCourse>& collegeinfo, const Ref<HeroInfo>& info, int fruit_type);
  /// The level and the bar's fraction as one number, a full bar just below the next level.
  static float getExpValue(int32_t level, float exp);
  /// The picker of the heroes that can still grow; the one picked opens in the information panel in that mode.
  static void PickAnotherHero(Ref<PackBuildings::BuildingsPositionDetail> building, int32_t panel_type);

  /// Shows the breakthrough area even before the breakthrough level.
  bool show_tupo = false;

 private:
  void OnClick(const std::string& id) override;
  void OpenPicker();
  void updateHeroitem() override;
  void OnOwnHeroUpdate(int32_t type, const Ref<HeroInfo>& oldinfo, const Ref<HeroInfo>& nowinfo) override;
};

}  // namespace dravik
