#pragma once

#include "battle/view/fighter_appear.h"
#include "core/task/task.h"

namespace dravik {
class ClipPlayer;
class ClipSlider;
class Image;
class List;
class Text;
}  // namespace dravik

namespace dravik::fight {

/// A hero's card under the board. The battle screen owns the card's nodes and binds them with `InitHeroAppear`.
class HeroFighterAppear : public FighterAppear {
 public:
  static constexpr Color NORMAL_MP_COLOR = Color32(64, 159, 240).ToColor();
  static constexpr Color FOBIDDEN_MP_COLOR = Color32(130, 130, 130).ToColor();

  using FighterAppear::FighterAppear;

  /// Draws the picture and frame. A null fighter, or one without a `base_id`, is an empty slot.
  static void InitHeroItem(const Weak<SceneObject>& card, const Ref<Fighter>& fighter);
  void InitHeroAppear(const Weak<SceneObject>& ui_root);
  void UpdateUIPostion();
  Weak<SceneObject> GetCenterUIObj() const { return _ui_root; }

  /// The hero's place, from 0, among those who wait to use their skill; -1 for none.
  void SetWaitingSkillIndex(int index);
  /// Lifts the skill-ready glow above a tutorial's shade, and returns it if it shows.
  Weak<SceneObject> SetFullMpEffectOverlayer_FightStudy();
  void PlayShowCard();
  void SetHeroCardHide();

  Vector2 GetHeadUIPostion() const override { return _center_postion; }
  Vector2 GetCenterUIPostion(bool /*for_string_effect*/) const override { return _center_postion; }
  void PlayDieEffect() override;
  void PlayBodyEffect(int32_t effect_id) override;
  void Destroy() override;
  Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const override;

  bool IsShowCard = false;  ///< The reveal is running.

 private:
  void OnNotice(FighterNotice notice, const Value& param) override;
  void UpdateHp();
  void ShowLowHp(const Weak<Image>& red, bool low) const;
  void UpdateMP();
  void UpdateForrbiddenMP();
  void StopFullMpEffect();
  Routine PlayFullMpEffect();
  Routine UpdateLowHp();
  void SetDieGray(bool die);

  void UpdateBuffer();
  void UpdateRetinue();
  void OnInitBufferItem(Weak<SceneObject> item, Ref<FighterBuffer> buffer);
  void OnInitRetinueItem(Weak<SceneObject> item, Ref<FighterRetinue> retinue);
  void CheakAoDingSeed();

  Routine Reveal();
  void MatchPlayerGender();
  Weak<ClipPlayer> ShowCapacityGain();
  void EndReveal();

  Weak<SceneObject> _ui_root;
  Weak<ClipSlider> _hp;
  Weak<Image> _hp_img;
  Weak<Text> _hp_text;
  Weak<ClipSlider> _mp;
  Weak<Image> _mp_color_img;
  Weak<List> _buffer_list;
  Weak<List> _retinue_list;
  Weak<SceneObject> _skill_order;
  Vector2 _center_postion;
  Array<Ref<FighterBuffer>> _buf_list;  ///< The entries that show.

  HeldEffect _full_mp_effect;
  HeldEffect _skill_order_effect;
  HeldEffect _aoding_seed;
  HeldEffect _mubei_effect;
  HeldEffect _zoushu_effect;
  HeldEffect _langwaipo_sleep_effect;
  HeldEffect _mianyi_effect;
  HeldEffect _reveal_effect;

  const Ref<Task> _full_mp_effect_task = New<Task>(true);
  const Ref<Task> _low_hp_task = New<Task>(true);
  const Ref<Task> _show_card_task = New<Task>(true);
  const Ref<Task> _new_buffer_task = New<Task>(true);
};

}  // namespace dravik::fight
