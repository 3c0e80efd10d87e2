#pragma once

#include <unordered_map>

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfoLogic;
class List;
class MoneyBarLogic;
class ScrollRect;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The hero detail screen: large cards of a list of heroes in a horizontal pager, with the money bar and, in
/// information mode, the roads to the story, skills, star signs and splitting. Opened by `HeroControl::ShowInfoPanel`.
class HeroInfoPanel : public MyPanel2 {
 public:
  HeroInfoPanel();

  static constexpr int32_t Panel_type_Info = 0;
  static constexpr int32_t Panel_type_up = 1;
  static constexpr int32_t Panel_type_tupo = 2;

  /// Redraws the whole panel.
  void updateview();
  /// The paging buttons under `parent`.
  static void updateScrollBtn(const Weak<SceneObject>& parent, const Array<Ref<HeroInfo>>& herolist,
                              int32_t selectindex);
  /// The index of the centred hero, or -1.
  static int32_t updateCurindex(const Weak<ScrollRect>& scroll, const Array<Ref<HeroInfo>>& herolist);
  /// The list item that `scroll` has centred.
  static Weak<SceneObject> centredItem(const Weak<ScrollRect>& scroll);
  /// Pages `step` heroes on from the centred one, within the list, and returns the index paged to.
  static int32_t pageBy(const Weak<SceneObject>& parent, const Weak<ScrollRect>& scroll, const Weak<List>& list,
                        const Array<Ref<HeroInfo>>& herolist, int32_t step);
  /// Centres the hero's card without a move. The list lays its items out at the frame's end, so the move waits for it.
  static Routine moveToSelected(Weak<List> list, Ref<HeroInfo> hero);
  /// The centred list item, and the card bound to its "heroitem".
  Weak<SceneObject> GetCurItem() const;
  Ref<HeroInfoLogic> GetCurLogic() const;
  /// After a skill upgrade that used that many items.
  void skillupdateResp(int32_t usenum);
  /// The skill-up effect under the panel's root: a burst of one particle for each of `usenum` items, each drawing the
  /// picture of the hero's skill-up item, which is loaded for the panel.
  static void PlaySkillUpBurst(MyPanel2& panel, const Ref<HeroInfo>& hero, int32_t usenum);
  /// The cards show it in the growth modes.
  void ShowMoneyBar(bool show);
  /// The card views alive: the list builds only those in view and a neighbour on each side.
  int CardViewCount() const { return static_cast<int>(_views.size()); }

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;  ///< -1 when the hero is not in the list.
  Ref<PackBuildings::BuildingsPositionDetail> Buildinfo;
  int32_t panel_type = Panel_type_Info;

 private:
  void OnRefresh() override { updateview(); }
  void OnUpdate() override;
  void OnScrollStop(const std::string& id) override;
  bool OnPressBack() override;
  void updateHeroitem(Weak<SceneObject> item, Ref<HeroInfo> hero);
  void updateBottomBtn();
  void Page(int32_t step);
  void PageLeft() { Page(-1); }
  void PageRight() { Page(1); }
  void OpenStarSigns();
  void OpenStory();
  void OpenSkillUp();
  void SplitHero();
  void CloseBesideTheCard();
  Ref<HeroInfo> CurrentHero() const;

  /// The card view of each card node that the list has built.
  std::unordered_map<const SceneObject*, Ref<HeroInfoLogic>> _views;
  Ref<MoneyBarLogic> moneybar;
  Node<ScrollRect> m_scrollview{this, "herocontent"};
  Node<List> m_herolistGo{this, "herolist"};
  Node<SceneObject> _story{this, "btn_story"};
  Node<SceneObject> _skill{this, "btn_skill"};
  Node<SceneObject> _talent{this, "btn_talent"};
  Node<SceneObject> _split{this, "btn_split"};
};

}  // namespace dravik
