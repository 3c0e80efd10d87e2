#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// Spends a hero's skill points on its sub-skills, confirmed once, and resets them. The hero control keeps one.
class HeroSkillUpPanel : public MyPanel2 {
 public:
  /// A sub-skill's level and the points placed on it here.
  struct addlevelinfo : Object {
    int32_t level = 0;
    int32_t addlevel = 0;
  };

  HeroSkillUpPanel();

  /// Redraws the free points and the sub-skills.
  void repainView();

  void OpenWith(Ref<HeroInfo> hero) { heroinfo = std::move(hero); }

 private:
  Ref<HeroInfo> heroinfo;

  /// Redraws all, dropping the placed points.
  void OnRefresh() override;
  /// A sub-skill's plus or minus, in the item of the button tapped.
  void StepLevel(int32_t step);
  void AddLevel() { StepLevel(1); }
  void RemoveLevel() { StepLevel(-1); }
  void SendLevels();
  void ResetLevels();
  void updateSkillitem(Weak<SceneObject> item, int32_t index);

  int64_t m_skillnum = 0;
  Array<Ref<addlevelinfo>> levellist;
  Ref<entity::SkillDetail> skillinfo;

  Node<List> itemlist{this, "list"};
  Node<SceneObject> _title{this, "titlebox/Text"};
  Node<SceneObject> _point_icon{this, "skill_point/title"};
  Node<SceneObject> _points{this, "skill_point/Text"};
  Node<SceneObject> _reset{this, "btn_reset"};
};

}  // namespace dravik
