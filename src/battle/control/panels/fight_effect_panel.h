#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class RawImage;

/// The layer above the battle screen on which cut-ins and screen-wide skill effects are drawn.
class FightEffectPanel : public MyPanel2 {
 public:
  FightEffectPanel();

  void SetInFight(bool in_fight);
  Weak<RawImage> GetCutInObject() const { return _cutin_img; }
  void PlaySkillOnScreenCenter(int32_t effect_id);

 private:
  void OnInit() override;

  Weak<RawImage> _cutin_img;
  Weak<SceneObject> _screen_center_pos;
};

}  // namespace dravik
