/*
 * Keeps hold of two nodes in its window, the cut-in picture and the spot where screen-wide effects
 * play, and lets the battle switch the window's whole object on or off.
 */
#include "battle/control/panels/fight_effect_panel.h"

#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/ui_utils.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {

FightEffectPanel::FightEffectPanel()
    : MyPanel2({.tree = "fight_effect_panel",
                .depth = PanelDepth::Alert,
                .mode = ShowMode::Effect,
                .ignore_hide_ui = true,
                .hide_when_leave_scene = false}) {}

void FightEffectPanel::OnInit() {
  _cutin_img = FindChild<RawImage>("cutin");
  _screen_center_pos = FindChild("screen_skill_pos");
  UIUtils::SetPanelOnUIOverLayer(this);
}

void FightEffectPanel::SetInFight(bool in_fight) {
  // Without a scene object the call is dropped, not kept for later.
  if (sceneObject()) sceneObject()->SetActive(in_fight);
}

void FightEffectPanel::PlaySkillOnScreenCenter(int32_t effect_id) {
  constexpr float kSeconds = 3;
  BaseMM::partical->PlayOnceEffect(effect_id, _screen_center_pos->transform(), {}, kSeconds);
}

}  // namespace dravik
