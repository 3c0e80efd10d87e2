#pragma once

#include <cstdint>

/// The art ids of the figures that have behaviour of their own.
namespace dravik::fight::MonsterRes {

inline constexpr int32_t kWide = 11322;
inline constexpr int32_t kSquirrel = 11328;
/// Out of the board's reach until its first attack.
inline constexpr int32_t kGlider = 11332;
inline constexpr int32_t kCannon = 11334;
inline constexpr int32_t kSeedBearer = 11414;
inline constexpr int32_t kBlackSwan = 11422;
inline constexpr int32_t kWolfGrandmother = 11430;
inline constexpr int32_t kSnowman = 21010;
inline constexpr int32_t kFirstCarriage = 21020;
inline constexpr int32_t kLastCarriage = 21022;
inline constexpr int32_t kDragon = 21030;
inline constexpr int32_t kLava = 21040;
inline constexpr int32_t kShiPoBody = 21050;
inline constexpr int32_t kShiPoLeftHand = 21051;
inline constexpr int32_t kShiPoRightHand = 21052;
inline constexpr int32_t kThreeHeadedDragon = 21060;

}  // namespace dravik::fight::MonsterRes
