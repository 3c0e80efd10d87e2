#pragma once

#include "util/math/easing.h"

namespace dravik::fight {

/// The timing and geometry of the battle's animations. Whole numbers of time are milliseconds, fractions seconds.
struct BattleTuning {
  // Above 0, these replace the values of `ArtConfig`; the first two only in the editor.
  static inline int role_move_time_each_row = 0;
  static inline float anim_time_scale = 0;
  static inline int jump_back_prepare_time = 0;
  static inline int jump_back_time = 0;

  // The enemies.
  static constexpr int role_move_time_each_column = 500;
  static constexpr float role_appear_duration = 2.0F;
  static constexpr float lag_time = 0.2F;
  /// Enemies stand one row nearer, and none walks in the first round.
  static inline bool no_move_round_1 = true;

  // The board.
  static constexpr auto ease_type = easing::EaseType::Sine_InOut;
  static constexpr float swap_item_duration = 0.15F;
  static constexpr int xiao_4_bom_delay = 100;
  static constexpr int xiao_5_bom_delay = 400;
  static constexpr float xiao_5_cycle_speed = 2000;
  static constexpr float xiao_5_boom_time = 0.45F;
  static constexpr int emlimation_wait = 150;
  static constexpr int ui_moveup_item_wait_time = 100;
  static constexpr int ui_supply_item_wait_time = 150;
  static constexpr float ui_move_item_speed = 180;
  static constexpr float ui_appear_move_item_speed = 140;
  static constexpr int change_fobidden_alpha_time = 60;

  // A cleared piece's flight over the screen, then over the field.
  static constexpr int ui_wait_before_fly = 200;
  static constexpr float ui_fly_speed = 1550;
  static constexpr float ui_fly_dest_y = 750;
  static constexpr float ui_fly_dest_y_behined = 440;
  static constexpr int ui_trans_wait_time = 30;
  static constexpr int fly_ground_stop_row_if_miss = 13;
  static constexpr float fly_ground_speed = 60;

  // Floating numbers.
  static constexpr float fight_text_x_param = 30;
  static constexpr float fight_text_y_param = 60;
  static constexpr int fight_text_random_param = 10;

  // Energy.
  static constexpr float add_mp_bezir_x_param = 0.9F;
  static constexpr float add_mp_bezir_y_param = 1.6F;
  static constexpr float add_mp_bezir_speed = 1000;
  static constexpr float extract_effect_fly_speed = 30;
  static constexpr float full_mp_flash_duration = 0.66F;

  // A boss's loot.
  static constexpr float drop_duration = 0.95F;
  static constexpr float drop_gravity = 115;
};

}  // namespace dravik::fight
