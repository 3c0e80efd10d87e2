#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;

/// A hero's new star: the old card, the stars lit one after the other, then the attributes, talents and power rolling
/// on to their new values.
class HeroUpStarPanel : public MyPanel2 {
 public:
  /// The hero after and before its new star, which its resources are gathered for as it opens.
  HeroUpStarPanel(Ref<HeroInfo> now_info, Ref<HeroInfo> old_info);

  const Ref<HeroInfo> old_info;
  const Ref<HeroInfo> now_info;

 private:
  void OnCollectDepends(UIResPack& pack) override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnClick(const std::string& id) override;

  void updateview(const Ref<HeroInfo>& info, const Ref<entity::HeroTalentBase>& talentinfo, bool effect);
  /// Shows the first `count` stars, each one's show animation after the one before, the last by its own clip, and the
  /// flare of the row after the last.
  void ChainStars(const Weak<SceneObject>& stars, int32_t count);
  Routine _ShowEffect();

  Ref<entity::HeroTalentBase> m_oldtalent;
  Ref<entity::HeroTalentBase> m_nowtalent;
  Weak<ParticalInstance> _effect;
  Node<SceneObject> _talents{this, "attribox/talent_list"};
  Node<SceneObject> _stars{this, "effect/starbox"};
};

}  // namespace dravik
