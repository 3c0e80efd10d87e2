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
/// The growth fruit's sources.
void ShowFruitGet();
/// The college of the highest level can train a hero.
bool CanHeroUp();
/// The player holds more of some fruit than one course of the building's level costs.
bool CanLearnOne(const Ref<PackBuildings::BuildingsPositionDetail>& Buildinfo);
/// Empty below the level cap, else the college's warning.
std::string GetHeroTupoTips(const Ref<HeroInfo>& info);
int32_t getCostSilver(const Ref<HeroInfo>& info);
/// A short duration from minutes: "2d", "1h", "30m".
std::string GetTimeStr(int min);

}  // namespace dravik::CollegeUtils
