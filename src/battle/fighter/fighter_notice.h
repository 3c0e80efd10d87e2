#pragma once

#include <cstdint>

namespace dravik::fight {

/// What a fighter tells its view. The comments name the parameter.
enum class FighterNotice : int32_t {
  Invalid,
  UpdateHp,
  UpdateMp,
  ForrbiddenMP,
  UpdateBuffer,
  UpdateRetinue,
  UpdatePostion,
  UpdateBodySize,
  UpdateLeftRound,
  UpdateDropableItem,
  OnIdle,
  OnAttack,  ///< The animation's name.
  StartMove,
  StopMove,
  JumpBack,
  BodyAnim,  ///< The clip's name.
  OnRelive,
  StopAnim,
  ContinueAnim,
  UpdateAoDing,
  OnAoDingAttack,
  OnSetDefaultEnemy,
  OnClearDefaultEnemy,
  LangWaiPo_day,    ///< The turns left.
  LangWaiPo_night,  ///< The turns left.
  BufferMianYi,     ///< Whether the immunity is on.
  LagAnim,
};

}  // namespace dravik::fight
