#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// What splitting a hero returns, and the confirmation.
class HeroSplitPanel : public MyPanel2 {
 public:
  explicit HeroSplitPanel(Ref<HeroInfo> info);

  /// Hides an open one first.
  static Ref<HeroSplitPanel> showPanel(const Ref<HeroInfo>& info);
  /// At once.
  static void hidepanel();
  void updateHeroReturn(int32_t chheroid);

  const Ref<HeroInfo> heroinfo;

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OpenSettings();
  /// Asks first from the third quality on.
  void Split();

  Node<SceneObject> _card{this, "hero_card"};
  Node<List> _items{this, "item_info/list"};
};

}  // namespace dravik
