#pragma once

#include "battle/view/held_effect.h"
#include "core/task/task.h"

namespace dravik {

class ClipSlider;
class Image;
class List;
class SceneObject;

namespace fight {
class Fighter;
class FighterBuffer;
}  // namespace fight

/// An enemy's bars, countdown, buffers and retinues: above its head, or for a lone boss across the top of the screen.
/// The enemy's view pushes the values in, and a hidden node keeps them until it shows.
class EnemyHeadInfoNode : public Object {
 public:
  /// Binds the nodes under `root`, and hides it.
  EnemyHeadInfoNode(const Weak<SceneObject>& root, bool is_boss);
  /// Hides it and forgets its enemy.
  void OnRelease();

  void SetFighter(const Ref<fight::Fighter>& fighter);
  Ref<fight::Fighter> GetFigher() const;
  void SetVisible(bool visible);
  /// From 0 to 1.
  void SetHp(float hp);
  void SetMp(float mp);
  void SetMpVisable(bool visible);
  void SetLeftRound(int round);
  /// From the screen's lower left corner. The boss's bar stays where it is.
  void SetPostion(float x, float y);
  /// Its place in the drawing order.
  void SetPanelIndex(int index) const;
  void UpdateBuffer();
  void UpdateRetinue();
  void UpdateForrbiddenMP() const;
  Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const;
  void PlaySanTouLongBufferText(int32_t count, int32_t max_count);

  const Weak<SceneObject> go;
  const bool IsBossNode;
  int32_t BossHpNum = 0;  ///< The layers of the boss's health bar.
  bool Visible = false;

 private:
  void UpdateUI();
  void UpdateHpSlider() const;
  void UpdateBossLayers() const;
  void UpdateMp();
  void UpdateRound() const;
  void UpdatePostion() const;
  void ShowBuffers();
  void ShowReflect(int element);
  void ShowRetinues() const;
  void StopAllTask() const;
  Routine PlayFullMp();
  void EndFullMp();
  Routine ShowStackCount(std::string text);

  Weak<fight::Fighter> _fighter;
  Weak<ClipSlider> _hp;   ///< The boss's front layer.
  Weak<ClipSlider> _hp2;  ///< The layer behind it.
  Weak<ClipSlider> _mp;
  Weak<Image> _mp_color_img;
  Weak<SceneObject> _flame;
  Weak<SceneObject> _fanse_node;  ///< The reflect icon, which the boss lacks.
  Weak<List> _buffer_list;
  Weak<List> _retinue_list;
  HeldEffect _zoushu_effect;

  float _hp_val = 1;
  float _mp_val = 1;
  int _round_num = 0;
  Vector2 _ui_postion;
  bool _mp_visable = false;
  bool _full_mp = false;
  bool _setted_fanshe = false;
  Array<Ref<fight::FighterBuffer>> _buf_list;

  const Ref<Task> _full_mp_task = New<Task>(true);
  const Ref<Task> _stack_count_task = New<Task>(true);
  const Ref<Task> _new_buffer_task = New<Task>(true);
};

}  // namespace dravik
