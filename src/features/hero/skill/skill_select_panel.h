#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// The choice of a line-up's leader among the heroes with a camp skill.
class SkillSelectPanel : public MyPanel2 {
 public:
  /// `callback` takes the chosen hero.
  SkillSelectPanel(Array<Ref<HeroInfo>> herolist, int32_t select_chheroid, Action<Ref<HeroInfo>> callback);

  /// A new panel, shown.
  static Ref<SkillSelectPanel> ShowSelect(const Array<Ref<HeroInfo>>& herolist, int32_t select_chheroid,
                                          Action<Ref<HeroInfo>> callback);

  const Array<Ref<HeroInfo>> herolist;
  const int32_t select_chheroid;  ///< The current leader, 0 for none.

 private:
  void OnRefresh() override;
  void Confirm();

  const Action<Ref<HeroInfo>> callback;
  Node<List> _list{this, "list"};
};

}  // namespace dravik
