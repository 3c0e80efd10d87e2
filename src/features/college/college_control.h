#pragma once

#include "core/module/module.h"

namespace dravik {

class HeroInfo;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

// TODO(college): the college's own data and its training requests.
class CollegeModel : public Model {
 public:
  /// The college that the hero screens train in: the first one the town has built, kept by its position; null while
  /// there is none.
  Ref<PackBuildings::BuildingsPositionDetail> buildinfo() const;

 private:
  mutable int32_t build_postion_id = 0;
};

// TODO(college): the college's windows.
class CollegeControl : public Control {
 public:
  /// Opens the training on that one hero.
  void TrainHero(const Ref<HeroInfo>& heroinfo) {}
  /// Opens the choice of a hero to train in that college.
  void ShowTrain(const Ref<PackBuildings::BuildingsPositionDetail>& detail) {}
  /// The picker's order: heroes below their cap first, then higher quality, then higher power.
  static bool SortSelect(const Ref<HeroInfo>& a, const Ref<HeroInfo>& b);
  /// The picker's warning on a hero, empty for none.
  static std::string GetSelectWarnText(const Ref<HeroInfo>& hero);

  const Ref<CollegeModel> model = NewModel<CollegeModel>(this);
};

}  // namespace dravik
