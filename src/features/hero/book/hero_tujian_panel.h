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
  void UpdateRedDotTuJian();
  void UpdateRedDotReward();

  Ref<HeroStarRewardLogic> m_starlogic;
  Ref<TuJianLogic> m_herologic;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnInitComp(const std::string& id) override;
  void OnClick(const std::string& id) override;
  void UpdateRedDotTuJian2(int32_t /*picture_id*/) { UpdateRedDotTuJian(); }

  Ref<Object> _listening;
};

}  // namespace dravik
