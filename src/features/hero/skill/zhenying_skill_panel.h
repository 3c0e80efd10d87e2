#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// A hero's camp (leader) skill.
class ZhenyingSkillPanel : public MyPanel2 {
 public:
  ZhenyingSkillPanel();

  /// The one instance, with an empty title for none.
  static Ref<ZhenyingSkillPanel> ShowTip(const std::string& title, const Ref<HeroInfo>& info);

  void OpenWith(std::string title, Ref<HeroInfo> info) {
    _title = std::move(title);
    _heroinfo = std::move(info);
  }

 private:
  void OnRefresh() override;

  std::string _title;
  Ref<HeroInfo> _heroinfo;
  Node<SceneObject> _info{this, "info"};
  Node<SceneObject> _skill{this, "info/skillbox"};
};

}  // namespace dravik
