#pragma once

#include "platform/scene/scene_object.h"
#include "util/math/easing.h"

/// A skill's presentation is a template whose children each carry one command. A command knows nothing of the battle:
/// it raises its class's event with itself, and the listener reads its settings. Times are in seconds.
namespace dravik {

NAMED_ENUM(SkillAttackParticalType, none = 0, on_ui_attack_head, on_ui_screen_center, on_world_attack_pos,
           on_world_effector_pos, on_world_center, on_camera, from_ui_to_3d_effector, from_3d_to_ui_effector,
           on_ui_effector_head, from_3d_to_ui_effector_saoshe, follow_bone);
NAMED_ENUM(SkillPhrase, before = 0, middle, after);
NAMED_ENUM(AnimTarget, attacker = 0, effector);
NAMED_ENUM(HitEffectTarget, friend_ = 0, enemy);
NAMED_ENUM(SpecBuffTriggerType, normal = 0, dead);
NAMED_ENUM(SpecBuffType, invalid = 0, effect_from_target_to_attack, rob_attack);
NAMED_ENUM(SpecEffectType, invalid = 0, change_grid_item, relive, jitui);

class SkillCommondBase : public Component {
 public:
  RECORD(SkillCommondBase, Component);
  /// From the start of the enclosing group.
  MEMBER(float, start_time);

  virtual void RunCommond() = 0;
  virtual bool IsGroupCommond() const { return false; }
  /// Help for the template's author.
  std::string_view GetTips() const { return Tips().empty() ? "找开发添加注释" : Tips(); }

  // Written when the template is read.
  float RunTime = 0;       ///< From the start of the timeline.
  int32_t SequenceID = 0;  ///< Of the skill that is being played.

 private:
  virtual std::string_view Tips() const { return {}; }
};

using SkillCommandList = Array<Weak<SkillCommondBase>>;

namespace SkillCommondUtils {

/// The commands under `parent` by time, with groups flattened. Without `show_cut_in` a cut-in is left out together
/// with the fades and highlights, and what follows it moves up.
SkillCommandList GetSkillCommnadBase(const Weak<SceneObject>& parent, int32_t sequence_id, bool show_cut_in);

}  // namespace SkillCommondUtils

#define SKILL_COMMAND(Name, Event)                    \
  RECORD(Name, SkillCommondBase);                     \
  void RunCommond() override { Event.Invoke(*this); } \
  std::string_view Tips() const override;             \
  static inline Multicast<const Name&> Event

struct SkillCommand_AttackPartical : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_AttackPartical, EventAttackPartical);
  MEMBER(int32_t, effect_id);
  MEMBER(SkillAttackParticalType, type);
  MEMBER(SkillPhrase, phrase, SkillPhrase::middle);
  /// A share of the enemy's height.
  MEMBER(float, from_3d_to_ui_role_height);
  MEMBER(std::string, bone_id);
  /// From 1, it plays only if the phase has that hit.
  MEMBER(int32_t, index);
};

struct SkillCommand_Audio : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_Audio, EventAudioEffect);
  MEMBER(std::string, audio_id);
};

struct SkillCommand_BlackFade : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_BlackFade, EventPlayFadeBlack);
  MEMBER(bool, fade_black, true);
  MEMBER(float, begin_alpha, 0.3F);
  MEMBER(float, stop_alpha, 0.8F);
  MEMBER(float, duration, 0.2F);
};

struct SkillCommand_CameraAnim : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_CameraAnim, EventCameraAnim);
  MEMBER(std::string, anim_name);
};

struct SkillCommand_CameraFocus : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_CameraFocus, EventCameraFocus);
  MEMBER(bool, focus, true);
  MEMBER(float, duration, 0.5F);
  MEMBER(easing::EaseType, ease_type, easing::EaseType::Circ_Out);
  /// A share of the attacker's height.
  MEMBER(float, offset_y, 1);
  MEMBER(float, angle_y, 90);
  MEMBER(float, angle_x, 12);
  MEMBER(float, distance, 17);
  MEMBER(AnimTarget, target);
};

struct SkillCommand_CutIn : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_CutIn, EventRunCutIn);
  MEMBER(float, duration, 3.5F);
  MEMBER(float, rt_disappear_duration, 0.5F);
  MEMBER(std::string, cutin_name);
  MEMBER(float, rt_appear_duration);
};

/// Keeps the timeline running until its time.
struct SkillCommand_EmptyForEnd : SkillCommondBase {
  void RunCommond() override {}
  std::string_view Tips() const override;
};

/// Gives the commands on its children a common start.
struct SkillCommand_Group : SkillCommondBase {
  void RunCommond() override;
  bool IsGroupCommond() const override { return true; }
  std::string_view Tips() const override;

  static inline Multicast<const SkillCommandList&, const SkillCommand_Group&> EventRunGroup;
};

struct SkillCommand_HightLight : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_HightLight, EventHightLightObject);
  MEMBER(bool, high_light_ui_hero);
  MEMBER(bool, high_light_ui_hero_friend);
  MEMBER(bool, high_light_world_enemy);
  MEMBER(bool, high_light_world_enemy_friend);
};

struct SkillCommand_Hit : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_Hit, EventHitEffect);
  MEMBER(bool, is_pve, true);
  MEMBER(int32_t, effect_id);
  /// A share of the enemy's height.
  MEMBER(float, effect_height);
  MEMBER(bool, shock_camera);
  MEMBER(bool, shock_object);
  /// 0 shows the particles of the first hit and applies nothing.
  MEMBER(int32_t, hit_index, 1);
  MEMBER(SkillPhrase, skill_phrase, SkillPhrase::middle);
  MEMBER(HitEffectTarget, target_type, HitEffectTarget::enemy);
};

struct SkillCommand_SpecBuf : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_SpecBuf, EventSpecBuff);
  MEMBER(SpecBuffTriggerType, trigger_type);
  MEMBER(SpecBuffType, buff_type);
  MEMBER(int32_t, effect_from_target_to_attack_pve);
  MEMBER(int32_t, effect_from_target_to_attack_evp);
};

struct SkillCommand_SpecEffect : SkillCommondBase {
  static constexpr int32_t kDefaultEffect = 410052;
  static constexpr int32_t kDefaultWait = 500;

  SKILL_COMMAND(SkillCommand_SpecEffect, EventSpecEffect);
  MEMBER(SpecEffectType, type);
  MEMBER(int32_t, change_grid_item_effect_id, kDefaultEffect);
  /// Milliseconds.
  MEMBER(int32_t, change_grid_item_wait_time, kDefaultWait);
};

struct SkillCommand_SkelAnim : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_SkelAnim, EventSkelAnim);
  MEMBER(std::string, anim_name);
  MEMBER(AnimTarget, target);
};

struct SkillCommand_UI_Anim : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_UI_Anim, EventAnimEffect);
  MEMBER(std::string, anim_name);
  MEMBER(AnimTarget, target);
};

struct SkillCommand_WorldObjAnim : SkillCommondBase {
  SKILL_COMMAND(SkillCommand_WorldObjAnim, EventWorldObjAnim);
  MEMBER(std::string, anim_name);
};

#undef SKILL_COMMAND

/// On a template's root, for tools that preview it.
class SkillConfigPreview : public Component {
 public:
  void PreviewSkill(int32_t sequence_id);

  static inline Multicast<const SkillCommandList&> EventRunCmdList;
};

}  // namespace dravik
