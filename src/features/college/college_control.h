#pragma once

#include "core/module/module.h"

namespace dravik {

class HeroInfo;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

// TODO(college): the college building in use.
class CollegeModel : public Model {
 public:
  Ref<PackBuildings::BuildingsPositionDetail> buildinfo() const { return nullptr; }
};

// TODO(college): the college's windows.
class CollegeControl : public Control {
 public:
  /// Opens the training on that one hero.
  void TrainHero(const Ref<HeroInfo>& heroinfo) {}
  /// Opens the choice of a hero to train in that college.
  void ShowTrain(const Ref<PackBuildings::BuildingsPositionDetail>& detail) {}

  const Ref<CollegeModel> model = NewModel<CollegeModel>(this);
};

}  // namespace dravik
