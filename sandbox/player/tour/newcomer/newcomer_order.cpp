// The order of the newcomer's road: each step goes on from where the one before it left the game, so a step's place is
// the moment of the first half hour at which its window comes.

#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

const Array<std::string_view> kNewcomerOrder = {
    // The opening: its story, the name, the prompt and the battle's rune.
    "ScenarioDialogPanel",
    "ScenarioDialogLogPanel",
    "RoleChangeGenderPanel",
    "ScenarioSkipPanel",
    "RuneGetPanel",
    // Home, the first island and its guides.
    "TollgateMapPanel",
    "GuideArrowPanel",
    "TaskTipPanel",
    // The first island's boss passed, home and the town's guide to the college.
    "GuideTipPanel",
    // The watch tower that the boss unlocked, opened from its lock while the tip only tells: the arena's notice.
    "ArenaNoticePanel",
    // The college built on the open plot and sped up, a training in it, and the academy's first course.
    "CityBuildingListPanel",
    "CityBuildingHeadPanel",
    "HeroSelectPanel",
    "HeroInfoPanel",
    "DaxueMainPanel",
    "MainUIPanel",
};

[[maybe_unused]] const bool kOrdered = Tour::NewcomerOrder(kNewcomerOrder);

}  // namespace
}  // namespace dravik::sandbox
