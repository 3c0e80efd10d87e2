#pragma once

#include "battle/view/field_figure.h"
#include "battle/view/fighter_appear.h"
#include "core/task/task.h"

namespace dravik {
class ClipPlayer;
class EnemyHeadInfoNode;
class SkelBehaviour;
}  // namespace dravik

namespace dravik::fight {

/// An enemy on the battlefield: its model, its marks on the ground and its head bar on the screen. A virtual part of a
/// boss has only a hit box, and leaves animations to its main body.
class EnemyFighterAppear : public FighterAppear {
 public:
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view WALK_ANIM = "walk";
  static constexpr std::string_view BACK_ANIM = "back";
  /// The second set plays once the droppable item is gone.
  static constexpr std::string_view IDLE_ANIM2 = "idle2";
  static constexpr std::string_view WALK_ANIM2 = "walk2";
  static constexpr std::string_view BACK_ANIM2 = "back2";
  static constexpr float FLASH_DURATION = 0.3F;

  using FighterAppear::FighterAppear;

  /// Both arguments may be null. The model arrives invisible, to be shown by `PlayAppearEffect`.
  void InitEnemyAppear(const Ref<EnemyHeadInfoNode>& panel, const Weak<SceneObject>& center_spot);
  void BuildSkelRole(bool show_now);
  /// Asks for the model again, to show at once, if there is none.
  void CheckSkelCreated();
  /// Drops the model and its marks, but keeps the view.
  void ReleasSkelRole();
  void RemoveBoomAppear() { ReleasSkelRole(); }
  void Destroy() override;

  float Height() const { return _role_height; }
  Weak<SceneObject> GetAppearObject() const { return _figure.root; }
  void UpdateRolePostion();
  /// The screen points are kept until this is called again.
  void UpdateUIPostion();
  Vector2 GetHeadUIPostion() const override { return _head_ui_postion; }
  Vector2 GetCenterUIPostion(bool for_string_effect) const override;

  // The head bar.
  void InitHeadInfoNode(const Ref<EnemyHeadInfoNode>& panel);
  void InitHeadInfoMpNode();
  void UpdateHeadInfoInfo();
  void ShowHeadInfo(bool show);
  bool HasHeadInfoNode() const { return static_cast<bool>(_head_info_node); }
  void ReleaseHeadInfoNode();
  void SetHeadInfoIndex(int index);
  Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const override;

  // Animations. An unknown name is logged, and the model goes on as it was.
  static std::string GetHurnAnimName() { return "hurt"; }
  void PlayWalkAnim();
  void StopWalkAnim();
  void PlayBackAnim();
  void PlayAttackAnim(std::string_view name);
  void PlaySkelAnim(std::string_view name, bool add_idle);
  /// A clip that moves the whole model.
  void PlaySkelBodyAnim(std::string_view anim);
  void StopAnim();
  void ContinueAnim();
  /// Holds the pose for a moment after a hit.
  void LagAnim();
  void UpdateDropableItem();

  // Colours and effects.
  void SetColor(std::string_view name, Color color);
  Routine ChangeColor(Color from, Color to, float duration, std::string color_name);
  void FlashWhite();
  /// Fades to half transparent, or back.
  Routine SetInTrasparent(bool transparent);
  void PlayAppearEffect(float duration, bool skip_anim);
  void PlayDieEffect() override;
  /// The end of a carriage, which otherwise only breaks.
  void PlayTrainDieEffect();
  void PlayBodyEffect(int32_t effect_id) override;
  void PlayFollowBoneEffect(int32_t effect_id, std::string_view bone_id);
  /// A loop under that node of the head bar, which the caller releases; null without the node.
  Weak<ParticalInstance> PlayHeadEffect(std::string_view node_name, int32_t effect_id);

  // Marks.
  float GetShadowScale() const;
  static Color GetShadowColor(int32_t color_id);
  void SetDefaultEnemy(bool is_default);
  void SetWeakPoint();
  void UpdateWeakPoint();
  void ClearWeakPoint();
  /// These lift the model or a mark above the shade of a skill or a tutorial.
  void SetHighLight(bool on);
  void SetWeakEffectHighLight(bool on);
  void SetShadowHighLight(bool on);
  void SetDefaultEnmeyHightLight_FightStudy(bool on);

  // Special monsters.
  void ChangeHuoPaoStatus(int32_t status);
  void RongyanPrepareFight();
  void XuerenBossChangePhrase();
  void PlaySantoulongBufferEffect();
  void PlaySantoulongBufferEffect_Full();
  void PlaySantoulongBufferEffectText(int32_t count, int32_t max_count);
  /// Breaks that carriage of the train whose skeleton this view has.
  void PlayHuoPaoDestroy(int32_t res_id, bool has_anim);

  // For the battle's tools.
  void DEBUG_HIDE() { Destroy(); }
  void Test_ResID(int32_t res_id);
  void Test_UpdateBodySize();

  float ExtraScale = 1;
  bool HasDropableItem = true;
  bool IsHightLight = false;
  bool IsAppearing = false;
  bool PlayingDie = false;

 private:
  static constexpr Vector3 kBrowLead{0, 0, 0.5F};

  void OnNotice(FighterNotice notice, const Value& param) override;
  void UpdateHeadBar(FighterNotice notice);
  void UpdateMainBody(FighterNotice notice, const Value& param);
  void OnRelive();

  void RequestModel(bool show_now);
  void OnRoleBunldeLoad(const Ref<RoleBundle>& bundle, bool show_now);
  void BuildModel(const Ref<RoleBundle>& bundle);
  void BuildPartHitBox();
  void FitHitBox(float zoom);
  void FixSongshuBundle();
  Weak<SkelBehaviour> EnsureSkelBehaviour();
  /// That share of the way up the body.
  Vector3 AtHeight(float share) const { return {0, share * _role_height, 0}; }
  Vector3 Chest() const { return AtHeight(0.6F); }
  Vector3 Brow() const { return AtHeight(0.9F) - kBrowLead; }

  std::string_view IdleAnim() const { return HasDropableItem ? IDLE_ANIM : IDLE_ANIM2; }
  bool CanMoveOrStop() const;
  void PlayOnce(std::string_view name, std::string_view then_loop);
  Routine CheckAnim();
  Routine HoldAfterHits();

  /// Lets the coloured rectangle on the ground fade in alongside.
  Routine Fade(float from, float to, float duration);
  void SetShadowRectAlpha(float alpha);
  Routine Appear(float duration, bool skip_anim);
  Routine Die(bool train_die);
  Routine Burst();
  void EndDeath(bool train_die);
  void ShowGroundMarks();
  void FitGroundMark(const HeldEffect& mark, bool wide) const;

  void CheakAoDingSeed();
  void LangWaiPo_day(int round);
  void LangWaiPo_night(int round);
  void Buffer_MianYi(bool on);
  void PlayBossBarEffect(int32_t effect_id);
  Routine BreakCarriage(int number);
  void ShowBrokenCarriage(int number);

  FieldFigure _figure;
  Ref<entity::ArtConfig> _art_config;
  Weak<ClipPlayer> _body_animation;
  Weak<SkelBehaviour> _skel_behavior;
  Weak<SceneObject> _part_child;
  Ref<EnemyHeadInfoNode> _head_info_node;
  Ref<Material> _shadow_rect_mat;
  Vector2 _head_ui_postion;
  Vector2 _groud_ui_postion;
  float _role_height = 0;
  float _walk_anim_speed = 1;
  // On the scaled clock.
  float _drop_item_epxire = 0;
  float _lag_end_time = 0;
  bool _is_boss_virtual_part = false;
  bool _awaits_model = false;
  bool _show_on_arrival = false;
  bool _is_walking = false;
  bool _is_stop_anim = false;
  bool _is_rongyan_prepare = false;
  /// Past `Destroy`: what still arrives, from notices or from routines that hold the view, shows nothing.
  bool _destroyed = false;
  Array<int32_t> _destroyed_huoche;

  HeldEffect _shadow;
  HeldEffect _shadow_rect;
  HeldEffect _default_enemy;
  HeldEffect _boss_yun;
  HeldEffect _mubei_effect;
  HeldEffect _aoding_seed;
  HeldEffect _weak_effect;
  HeldEffect _weak_column;
  HeldEffect _langwaipo_sleep_effect;
  HeldEffect _mianyi_effect;

  const Ref<Task> _check_anim_task = New<Task>(true);
  const Ref<Task> _appear_task = New<Task>(true);
  const Ref<Task> _lag_task = New<Task>(true);
  const Ref<Task> _flash_effect_task = New<Task>(true);
  const Ref<Task> _die_effect_task = New<Task>(true);
  const Ref<Task> _huopao_task = New<Task>(true);
};

}  // namespace dravik::fight
