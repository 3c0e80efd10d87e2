#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The choice of a line-up's leader among the heroes with a camp skill.
class SkillSelectPanel : public MyPanel2 {
 public:
  SkillSelectPanel();

  /// A new panel, shown; `callback` takes the chosen hero.
  static Ref<SkillSelectPanel> ShowSelect(const Array<Ref<HeroInfo>>& herolist, int32_t select_chheroid,
                                          Action<Ref<HeroInfo>> callback);

  Array<Ref<HeroInfo>> herolist;
  int32_t select_chheroid = 0;  ///< The current leader, 0 for none.
  Action<Ref<HeroInfo>> callback;

 private:
  void OnShow() override;
  void OnClick(const std::string& id) override;
};

}  // namespace dravik
