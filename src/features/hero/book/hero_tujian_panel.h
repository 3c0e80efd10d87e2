#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroStarRewardLogic;
class Toggle;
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
  void OnShow() override { _total->SetActive(true); }
  /// The two pages' dots.
  void OnRefresh() override;
  void OnInitComp(const std::string& id) override;
  void ShowTotalEffect();

  Node<Toggle> _pictures_tab{this, "tap_list/item_pic"};
  Node<Toggle> _stars_tab{this, "tap_list/item_star"};
  Node<SceneObject> _pictures_dot{this, "tap_list/item_pic/red_dot"};
  Node<SceneObject> _stars_dot{this, "tap_list/item_star/red_dot"};
  Node<SceneObject> _total{this, "btn_total_attrib"};
};

}  // namespace dravik
