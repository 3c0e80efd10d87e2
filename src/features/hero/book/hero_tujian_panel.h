#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroStarRewardLogic;
class TuJianLogic;
namespace entity {
struct Effects;
}

/// The collection book: the picture page and the star rewards page, with the book's total bonus.
class HeroTujianPanel : public MyPanel2 {
 public:
  HeroTujianPanel();

  /// The bonus of the claimed star milestones.
  static Ref<entity::Effects> GetTotalEffect();

  Ref<HeroStarRewardLogic> m_starlogic;
  Ref<TuJianLogic> m_herologic;

 private:
  void OnShow() override { SetActive("btn_total_attrib", true); }
  /// The two pages' dots.
  void OnRefresh() override;
  void OnInitComp(const std::string& id) override;
  void ShowTotalEffect();
};

}  // namespace dravik
