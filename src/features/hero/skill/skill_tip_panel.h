#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Every sub-skill of one hero with its level and description. The hero control keeps one.
class SkillTipPanel : public MyPanel2 {
 public:
  SkillTipPanel();
  void OpenWith(Ref<HeroInfo> hero) { heroinfo = std::move(hero); }

 private:
  void OnRefresh() override;

  Ref<HeroInfo> heroinfo;
  Node<List> _lines{this, "list"};
};

namespace SkillLines {
/// The sub-skill's box at that level and its description; gives the upgrade row, null when there is none.
Ref<entity::SkillUpgrade> Draw(const Weak<SceneObject>& item, const Ref<entity::SkillDetail>& skill, int32_t index,
                               int32_t level);
/// The hero's level of that sub-skill, 0 when its record has none.
int32_t LevelOf(const Ref<HeroInfo>& hero, int32_t index);
}  // namespace SkillLines

}  // namespace dravik
