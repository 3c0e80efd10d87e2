#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;

/// What a breakthrough gave: the spent materials, the skill points, the caps and attributes before and after, in a
/// timed sequence that ends on the new badge and card. One instance serves the whole run.
class HeroTupoResPanel : public MyPanel2 {
 public:
  HeroTupoResPanel();

  /// The hero after and before its breakthrough.
  static Ref<HeroTupoResPanel> ShowPanel(const Ref<HeroInfo>& info, const Ref<HeroInfo>& old_info);
  /// Developer previews on two sample heroes.
  static void TestShow();
  static void Test2Show();

  /// The hero after and before its breakthrough.
  void OpenWith(Ref<HeroInfo> info, Ref<HeroInfo> before) {
    now_info = std::move(info);
    old_info = std::move(before);
  }

 private:
  Ref<HeroInfo> old_info;
  Ref<HeroInfo> now_info;

  void OnShow() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  bool OnPressBack() override { return true; }

  /// The hero before, or after when the one before is missing, whose figures then show as unchanged.
  const Ref<HeroInfo>& Before() const { return old_info ? old_info : now_info; }
  void updateview(const Ref<HeroInfo>& info);
  void udpateAttrib();
  Routine _ShowEffect();
  static void Preview(int32_t level, int32_t before_tupo, int32_t after_tupo);

  Ref<entity::HeroTuPoBase> m_oldtupoinfo;
  Ref<entity::HeroTuPoBase> m_nowtupoinfo;
  int64_t m_totalSkillnum = 0;
  int64_t m_addskillnum = 0;
  Weak<SceneObject> m_tupolevelgo;
  Weak<ParticalInstance> _effect;
  Node<SceneObject> _talk_tip{this, "talktip"};
};

}  // namespace dravik
