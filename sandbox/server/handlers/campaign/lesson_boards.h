#pragma once

#include "base/base.h"

namespace dravik::PackFight {
struct M2C_FIGHT_INFO;
}  // namespace dravik::PackFight

namespace dravik::sandbox {

/// The board of a prologue battle whose lessons ask for moves: each lesson points at one move and takes no other, so
/// the board that the battle starts with, and the refills that its seed draws, must make each of those moves match
/// what the lesson teaches when a player follows the lessons in turn. `passed` is the furthest stage passed as the
/// battle begins, by which the battle and its story choose their lessons. A battle without such lessons keeps its
/// board; true when the board was laid out.
bool LayOutLessonBoard(PackFight::M2C_FIGHT_INFO& set_up, int32_t scene_id, int32_t passed);

}  // namespace dravik::sandbox
