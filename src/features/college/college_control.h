#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class CollegeControl;
class HeroInfo;
namespace PackBuildings {
struct BuildingsPositionDetail;
}
namespace PackCollege {
struct M2C_COLLEGE_STUDY;
}

/// The college that training uses, and the study message, which no screen sends: the levelling itself happens on the
/// hero screens' level-up page.
class CollegeModel : public Model {
 public:
  void OnAppInit() override;
  /// Another account has its own town.
  void OnRestart() override { build_postion_id = 0; }

  /// The college that training uses: the first one found, kept while it stands as a college; null while the town has
  /// none.
  Ref<PackBuildings::BuildingsPositionDetail> buildinfo() const;

  void SendLearn(int32_t posid, int32_t heroid, int32_t buildid, int32_t courseid);
  bool IsHeroLearning(int32_t heroid) const;
  /// The hero's experience and `addexp` reach its next level.
  bool IsHeroCanUpgrade(int32_t heroid, int32_t addexp) const;
  /// What the hero lacks to its next level; 0 for none or an unknown hero.
  int32_t GetHeroCanUpgradeExp(int32_t heroid) const;

  /// The experience gained and the college after a study.
  MyEvent<int32_t, Ref<PackBuildings::BuildingsPositionDetail>> OnLearnResp;
  /// Heroes in training; nothing fills it.
  SharedArray<int32_t> Learn_herolist;
  Weak<CollegeControl> control;

 private:
  void GetLearnResp(Ref<PackCollege::M2C_COLLEGE_STUDY> record);

  mutable int32_t build_postion_id = 0;
};

/// Training: picking a hero and opening the hero screens' level-up page with the college.
class CollegeControl : public Control {
 public:
  CollegeControl();

  /// On that hero, or the choice of one when it is null; without a college, a tip.
  void TrainHero(const Ref<HeroInfo>& hero);
  /// Pages through `herolist` on the level-up page.
  void TrainHero(const Ref<HeroInfo>& hero, const Array<Ref<HeroInfo>>& herolist);
  /// The choice of a hero to train in that college: those below their quality's cap.
  void ShowTrain(const Ref<PackBuildings::BuildingsPositionDetail>& buildinfo);
  /// The college's cards of the same heroes, in the same order, to page through from the strongest; a tip when every
  /// hero stands at its cap.
  void ShowGrowth(const Ref<PackBuildings::BuildingsPositionDetail>& buildinfo);
  /// Never: studying goes through the level-up page.
  bool CanStudy(const Ref<PackBuildings::BuildingsPositionDetail>& buildinfo) const { return false; }

  /// The picker's order: heroes below their cap first, then higher quality, then higher power.
  static bool SortSelect(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b);
  /// The picker's warning on a hero, empty for none.
  static std::string GetSelectWarnText(const Ref<HeroInfo>& hero);

  const Ref<CollegeModel> model = NewModel<CollegeModel>(this);
};

}  // namespace dravik
