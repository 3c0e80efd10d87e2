#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class DrawLineHelper;
class List;
class ScrollRect;

/// One hero's star-sign tree: which points are activated, which can be, and the sign's effect line.
class HeroStarSignPanel : public MyPanel2 {
 public:
  explicit HeroStarSignPanel(Ref<HeroInfo> info);

  /// Hides an open one first.
  static Ref<HeroStarSignPanel> ShowPanel(const Ref<HeroInfo>& info);
  void netresp(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);

  /// Only below an activated point, and below a point only one branch: the first activated point above decides.
  bool isPointCanActive(const entity::HeroStarSignBase& curpoint) const;
  bool isPointActive(int32_t pointid) const;

  const Ref<HeroInfo> heroinfo;  ///< Updated in place by the hero model.

 private:
  void OnInit() override;
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void ToggleItemOverview();
  void OpenReset();
  void Refresh();
  void updateTree();
  void lineChange(Weak<DrawLineHelper> linego);
  void ShowItemOverview();
  Routine showeffect();
  Weak<SceneObject> PointNode(int32_t point_id) const;

  Array<Ref<entity::HeroStarSignBase>> m_effectlist;
  Array<Ref<entity::HeroStarSignBase>> m_activeStarList;
  Node<SceneObject> m_treelistgo{this, "scroll_rect/item_list"};
  Node<ScrollRect> m_scroll{this, "scroll_rect"};
  Node<SceneObject> m_bartipgo{this, "star_activity_tips"};
};

}  // namespace dravik
