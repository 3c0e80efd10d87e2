#pragma once

#include "base/base.h"

namespace dravik {
class HeroInfo;
namespace entity {
struct CollegeCourse;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
}
}  // namespace dravik

/// The college's training fruits and courses.
namespace dravik::CollegeUtils {

inline constexpr int HeroFruitTypeB = 1;
inline constexpr int HeroFruitTypeA = 2;
inline constexpr int HeroFruitTypeS = 3;

/// 0 for another kind.
int32_t GetFruitEquipId(int fruit_type);
int64_t GetFruitEquipNum(int fruit_type);
/// Empty below the level cap, else the college's warning.
std::string GetHeroTupoTips(const Ref<HeroInfo>& info);
int32_t getCostSilver(const Ref<HeroInfo>& info);
/// A short duration from minutes: "2d", "1h", "30m".
std::string GetTimeStr(int min);

}  // namespace dravik::CollegeUtils
