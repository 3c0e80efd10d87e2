#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GuiRoomImage;
class List;
class ScrollRect;

/// A hero's background story, a page a hero of the list it was opened with, with a live model of the hero.
class HeroStoryPanel : public MyPanel2 {
 public:
  /// On the page of the hero at `index` in `heroes`; another index is the first page.
  explicit HeroStoryPanel(Array<Ref<HeroInfo>> heroes, int32_t index = 0);
  /// The index of the page shown, in the list it was opened with.
  int32_t selected() const { return select_index; }

 private:
  HeroStoryPanel();

  Array<Ref<HeroInfo>> Herolist;
  int32_t select_index = 0;

  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void ShareHero();
  void CloseBesideThePage();
  void PageLeft() { TurnPage(-1); }
  void PageRight() { TurnPage(1); }
  void TurnPage(int32_t step);
  void OnScrollStop(const std::string& id) override;
  bool OnPressBack() override;
  void updateScrollBtn();
  void updateHeroitem(Weak<SceneObject> itemgo, Ref<HeroInfo> heroinfo);
  /// The page nearest the pager's snap position, as an index of the list; -1 for none.
  int32_t updateCurindex() const;
  void DestroyRoom();
  void MoveTo(int32_t index, bool play_anim);

  Node<ScrollRect> m_scrollview{this, "herocontent"};
  Node<List> m_herolistGo{this, "herolist"};
  Weak<SceneObject> _hero_room_item;
};

}  // namespace dravik
