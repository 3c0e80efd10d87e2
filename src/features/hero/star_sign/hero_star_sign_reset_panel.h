#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Resets every activated star-sign point of a hero, paid with the reset item or with gold.
class HeroStarSignResetPanel : public MyPanel2 {
 public:
  static constexpr int32_t Reset_BY_ITEM = 1;
  static constexpr int32_t Reset_BY_GOLD = 2;

  explicit HeroStarSignResetPanel(Ref<HeroInfo> heroinfo);

  /// Hides an open one first.
  static Ref<HeroStarSignResetPanel> showPanel(const Ref<HeroInfo>& heroinfo);
  static void hidepanel();

  const Ref<HeroInfo> heroinfo;

 private:
  void OnRefresh() override;
  void Reset();
  void OnChange(const std::string& id) override;

  int32_t m_resettype = Reset_BY_ITEM;
  Node<List> _items{this, "item_info/item_group"};
  Node<SceneObject> _reset{this, "btn_reset"};
};

}  // namespace dravik
