// The newcomer's road past the first island: the college that the town's guide asks for, built on the open plot from
// its list and sped up free, a training of the tutorial's hero in it, and the academy's first course; each guide's
// pointer is followed by a tap on what it points at, a pointer that only tells by a tap on its words.

#include "features/alchemy/daxue/daxue_main_panel.h"
#include "features/alchemy/daxue/daxue_order_panels.h"
#include "features/arena/arena_notice_panel.h"
#include "features/gift/gift_panels.h"
#include "features/guide/guide_base.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_ui/main_ui_panel.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

/// The newcomer's open plot, which the town's guide lights for the college.
constexpr int kOpenPlot = 13;
/// A pointer's fade-in, before a person would tap.
constexpr double kFadeIn = 0.5;

/// That guide's pointer, once it shows on a control that can be tapped.
Ref<task_guide::GuideArrowPanel> PointerOf(int guide) {
  Ref<task_guide::GuideArrowPanel> pointer;
  ClientDriver::WaitUntil(Format("the pointer of guide {0}", guide), [&] {
    pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
    return pointer && pointer->IsShow() && static_cast<int>(pointer->guideid) == guide && pointer->target() &&
           pointer->target()->IsActiveInHierarchy();
  }, 60);
  return pointer;
}

/// Follows that guide's pointer: a tap on its control, or on its words for one that only tells.
void Follow(int guide) {
  const Ref<task_guide::GuideArrowPanel> pointer = PointerOf(guide);
  ClientDriver::RunFor(kFadeIn);
  const Ref<task_guide::RegisterClickInfo>& told = pointer->register_info();
  if (told && told->showtype == task_guide::GuideShowType::SHOWTYPE_D) {
    ClientDriver::Tap(pointer->FindChild("dialog1"));
  } else {
    ClientDriver::Tap(pointer->target());
  }
  ClientDriver::WaitUntil(Format("guide {0}'s pointer followed", guide),
                          [&] { return !pointer->IsShow() || pointer->register_info() != told; });
}

template <class Panel>
Ref<Panel> CollegeShown() {
  ClientDriver::WaitUntil(TypeNameOf<Panel>(), [] {
    const Ref<Panel> panel = UIManager::FindPanel<Panel>();
    return panel && panel->IsShow();
  });
  return UIManager::FindPanel<Panel>();
}

}  // namespace

// The plot that the town's guide lights opens its list, where the next guide points at the college. The arena's notice
// of the watch tower opened before it is read and closed, and the gift that the first won stages offer may stand over
// the town by then, and is closed too.
NEWCOMER_STEP(CityBuildingListPanel) {
  if (const Ref<ArenaNoticePanel> notice = UIManager::FindPanel<ArenaNoticePanel>(); notice && notice->IsShow()) {
    driver.Tap(notice->FindChild("btn_ok"));
    ClientDriver::WaitUntil("the arena's notice closed", [&] { return !notice->IsShow(); });
  }
  ClientDriver::RunFor(kFadeIn);
  if (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>(); gift && gift->IsShow()) {
    driver.PressBack();
    ClientDriver::WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }
  ClientDriver::TapInTown(kOpenPlot);
  const Ref<CityBuildingListPanel> list = CollegeShown<CityBuildingListPanel>();
  PointerOf(51);
  return list;
}

// Built, the college's overlay shows its free speed-up, which the next guide points at.
NEWCOMER_STEP(CityBuildingHeadPanel) {
  Follow(51);
  PointerOf(52);
  return UIManager::FindPanel("CityBuildingHeadPanel");
}

// Standing, the college opens its training from its button, and the picker's guide points at the tutorial's hero.
// The button's guide of the higher id comes first: 55, whose words ask to go in, while the college's overlay shows.
NEWCOMER_STEP(HeroSelectPanel) {
  Follow(52);
  Follow(55);
  const Ref<HeroSelectPanel> picker = CollegeShown<HeroSelectPanel>();
  PointerOf(56);
  return picker;
}

NEWCOMER_STEP(HeroInfoPanel) {
  Follow(56);
  const Ref<HeroInfoPanel> card = CollegeShown<HeroInfoPanel>();
  PointerOf(56);
  return card;
}

// The training begun, the card and the picker are closed as the guides point, and the academy opens on its course.
NEWCOMER_STEP(DaxueMainPanel) {
  Follow(56);
  Follow(57);
  Follow(58);
  Follow(60);
  const Ref<DaxueMainPanel> academy = CollegeShown<DaxueMainPanel>();
  PointerOf(61);
  return academy;
}

// The course begun from its window, the academy tells of it and is closed, and home points at the campaign.
NEWCOMER_STEP(MainUIPanel) {
  Follow(61);
  CollegeShown<DaxueCreatePanel>();
  ClientDriver::Tap("btn_forge");
  Follow(63);
  Follow(65);
  PointerOf(64);
  return CollegeShown<MainUIPanel>();
}

}  // namespace dravik::sandbox
