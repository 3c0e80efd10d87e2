/*
 * Holds the help that `GetTips` shows to authors of skill templates. Each text is one literal
 * joined from adjacent pieces, so the line breaks must be written out, and the returned view stays
 * valid for the whole run. The texts quote setting and enumerator names, so a renamed one has to
 * be changed here as well.
 */
#include "battle/skill/skill_commands.h"

namespace dravik {

// Explains where an effect appears for each `type`. Art is made for a monster three cells wide, so
// the text announces a scale of 2/3 for one that takes two cells.
std::string_view SkillCommand_AttackPartical::Tips() const {
  return "指令用于播放施法或者准备阶段特效（不包含受击特效，受击特效请使用受击效果配置）\n"
         "参数说明\n"
         "effect_id 特效ID\n"
         "type 攻击特效类型，参数说明如下：\n"
         "on_ui_attack_head 特效出现在攻击卡牌上\n"
         "on_ui_effector_head 特效出现在受击者卡牌上\n"
         "on_ui_screen_center 特效出现在界面世界区域中间（界面特效，非3D世界特效）\n"
         "on_world_attack_pos 特效出现在3d世界，攻击者位置\n"
         "on_world_effector_pos 特效出现在3d世界，受击者位置\n"
         "on_world_center 特效出现在3d世界中心，一般用于群攻\n"
         "from_ui_to_3d_effector 特效从攻击卡牌打到3d世界受击者\n"
         "from_3d_to_ui_effector 特效从3d世界打到UI受击者\n"
         "from_3d_to_ui_role_height 特效从3d世界打到UI时，特效挂接的人物高度\n"
         "on_world_attack_pos和 from_3d_to_ui_role_height在游戏中会做一次缩放\n"
         "美术按照怪物占3格制作特效，\n"
         "如果游戏中怪物占两格特效缩到2/3\n"
         "on_camera 特效挂在主相机上\n";
}

std::string_view SkillCommand_Audio::Tips() const {
  return "指令用于设置技能音频\n"
         "参数说明\n"
         "audio_id 音频ID，由音频设计提供";
}

// Tells authors that with `fade_black` false the shade goes at once and the other three settings
// are ignored.
std::string_view SkillCommand_BlackFade::Tips() const {
  return "指令用于播放暗转效果\n"
         "参数说明\n"
         "fade_black true暗转， false 取消暗转， 取消暗转目前是瞬间效果（不判断其他三个参数）\n"
         "begin_alpha 黑幕开始alpha值\n"
         "stop_alpha 黑幕结束alpha值\n"
         "duration 变化耗时\n";
}

std::string_view SkillCommand_CameraAnim::Tips() const {
  return "指令用于添加相机动画（非受击震屏），比如施法天上掉石头，让相机循环抖动\n"
         "参数说明\n"
         "anim_name 相机动画名称\n";
}

// The settings after `focus` have the same names and defaults as those of `CameraFocusTarget`, so
// the two should be changed together.
std::string_view SkillCommand_CameraFocus::Tips() const {
  return "指令用于镜头特写或者恢复\n"
         "参数说明\n"
         "focus true 拉近 /false 恢复原位\n"
         "duration 相机动画持续时间\n"
         "ease_type 相机动画缓动方式\n"
         "offset_y 相机对准目标从脚往上便宜多少（身高越高的敌人值越高）\n"
         "angle_y 相机y轴偏移\n"
         "angle_x 相机x轴偏移\n"
         "distance 相机离对象的距离\n";
}

// The fade out is described as following the duration: with the defaults of 3.5 and 0.5 the
// picture is gone after 4 seconds.
std::string_view SkillCommand_CutIn::Tips() const {
  return "指令用于播放CutIn效果\n"
         "参数说明\n"
         "cutin_name CutIn资源，指令开始时加载，其相机的画面叠加在界面最上层\n"
         "duration 效果持续时间，等待多久删除效果，单位秒\n"
         "rt_disappear_duration 效果结束后，画面渐渐消失持续的时间\n"
         "\n"
         "CutIn模板位于 assets/skill_config/cutin_room/ 目录，名称由美术编号\n";
}

// Useful when the last visible command comes before the moment the skill should end.
std::string_view SkillCommand_EmptyForEnd::Tips() const { return "指令用于拉长技能的结束事件，本身没有行为\n"; }

// Describes the sum made when the template is read: a group at 2 with a child at 0.5 runs that
// child at 2.5. Moving the group therefore shifts its children without editing them.
std::string_view SkillCommand_Group::Tips() const {
  return "指令用于归组指令集\n"
         "参数说明\n"
         "start_time：指令组的开始时间\n"
         "本指令可以添加子节点，子节点指令的开始时间，为本指令start_time + 子节点的start_time\n"
         "比如技能准备效果做一个group，施法效果做一个group，受击效果做一个group，就可以分别调试时间轴和每个group的效果"
         "\n"
         "最后把几个group的时间点设置下，调整整体效果\n"
         "避免因为调整一个指令的开始时间，需要修改所以其他指令的时间点，只需要把本group重新调试一下就可以\n";
}

// Warns that each command states all four flags anew, so a highlight that should last has to be
// set again in the next one.
std::string_view SkillCommand_HightLight::Tips() const {
  return "指令用于设置卡牌头像或者3d世界角色，在暗转后高亮\n"
         "不是判断增量，每次指令触发都会判断四个参数\n"
         "参数说明\n"
         "high_light_ui_hero UI攻击者头像高亮\n"
         "high_light_ui_hero_friend UI友方头像高亮（比如用于回血技能）\n"
         "high_light_world_enemy 世界角色攻击者头像高亮\n"
         "high_light_world_enemy_friend 世界角色友方头像高亮\n";
}

// The height is a share of the body: 0.65 on an enemy 2 units tall is 1.3 above its feet, and 0 is
// at the feet.
std::string_view SkillCommand_Hit::Tips() const {
  return "指令用于设置受击效果\n"
         "参数说明\n"
         "is_pve 是否是PVE技能（从UI层打到世界），用于判断受击对象\n"
         "target_type 受击对象是己方还是敌人\n"
         "effect_id 受击特效id\n"
         "effect_height 受击特效挂在高度（身高的比例，比如0.65大概在胸口，0就是脚底），只有敌人为3d世界有效\n"
         "shock_camera 是否震屏\n"
         "shock_object 受击对象是否震动\n";
}

std::string_view SkillCommand_SpecBuf::Tips() const {
  return "指令用于设置特殊buffer效果\n"
         "参数说明\n"
         "TriggerType normal正常按指令时间触发，dead对手死亡时触发 \n"
         "SpecBuffType  \n"
         "change_grid_item 改变棋盘\n"
         "fly_effect_from_target_to_attack从受击者身上飞出特效到攻击者, \n";
}

std::string_view SkillCommand_SpecEffect::Tips() const {
  return "指令用于设置特殊效果\n"
         "参数说明\n"
         "type \n"
         "change_grid_item 改变棋盘\n"
         "relive 复活\n";
}

std::string_view SkillCommand_SkelAnim::Tips() const {
  return "指令用于角色骨骼动画\n"
         "参数说明\n"
         "anim_name 动画名称\n"
         "target 攻击者播放，还是受击者播放\n";
}

// Animations are not loaded on demand here; the text asks for them to be attached to the
// interface's component beforehand.
std::string_view SkillCommand_UI_Anim::Tips() const {
  return "指令用于UI头像动画\n"
         "参数说明\n"
         "anim_name ui头像动画名称\n"
         "target 攻击者头像，还是受击者头像\n"
         "动画资源非动态加载，需要已经附加到UI界面的组件里\n";
}

std::string_view SkillCommand_WorldObjAnim::Tips() const {
  return "指令用于设置世界受击者动画\n"
         "参数说明\n"
         "anim_name 动画名";
}

}  // namespace dravik
