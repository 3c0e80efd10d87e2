#pragma once

#include <unordered_map>

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroUpLogic;
class List;
class MoneyBarLogic;
class ScrollRect;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// A growth screen of the college: a pager of the college's cards, each the level-up or the breakthrough of its hero.
/// The opener sets the list, the hero to centre, the building and `show_tupo` before it shows.
class HeroUpPanel : public MyPanel2 {
 public:
  HeroUpPanel();

  struct Options {
    Array<Ref<HeroInfo>> heroes;
    int32_t centred = 0;  ///< The hero's instance id; 0 centres the first.
    Ref<PackBuildings::BuildingsPositionDetail> building;
    bool show_tupo = false;
  };
  static Ref<HeroUpPanel> ShowPanel(Options options);

  void updateview();
  /// The centred list item, and the card bound to its "heroitem".
  Weak<SceneObject> GetCurItem() const;
  Ref<HeroUpLogic> GetCurLogic() const;

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;
  int32_t select_chheroid = 0;  ///< The hero to centre, 0 for none.
  Ref<PackBuildings::BuildingsPositionDetail> Buildinfo;
  bool show_tupo = false;

 private:
  void OnRefresh() override { updateview(); }
  void OnScrollStop(const std::string& id) override;
  void StepLeft();
  void StepRight();
  void Step(int32_t step);
  bool OnPressBack() override;
  void updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero);

  std::unordered_map<const SceneObject*, Ref<HeroUpLogic>> _views;
  Node<ScrollRect> m_scrollview{this, "herocontent"};
  Node<List> m_herolistGo{this, "herolist"};
  Ref<MoneyBarLogic> _moneybar;
};

}  // namespace dravik
