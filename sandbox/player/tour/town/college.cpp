// The college's training: its button opens the choice of a hero, and a hero opens its card on the level-up page; its
// heroes' button pages through the college's own cards.

#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_up_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"

namespace dravik::sandbox {
namespace {

constexpr int kCollege = 17;
constexpr int kBrann = 1;

Ref<HeroSelectPanel> OpenTraining(ClientDriver& driver) {
  return Roads::OpenBuilding<HeroSelectPanel>(driver, kCollege);
}

}  // namespace

TOUR_STEP(CollegeTraining) { return OpenTraining(driver); }

TOUR_STEP(CollegeLevelUp) {
  OpenTraining(driver);
  driver.Tap(Format("heroitem{0}", kBrann));
  const Ref<HeroInfoPanel> card = driver.WaitForPanel<HeroInfoPanel>();
  ClientDriver::WaitUntil("the level-up page", [&] { return card->panel_type == HeroInfoPanel::Panel_type_up; });
  return card;
}

TOUR_STEP(CollegeCards) {
  driver.TapInTown(kCollege);
  driver.Tap("btn_growth");
  const Ref<HeroUpPanel> cards = driver.WaitForPanel<HeroUpPanel>();
  ClientDriver::WaitUntil("the centred card", [&] { return cards->GetCurLogic() != nullptr; });
  return cards;
}

}  // namespace dravik::sandbox
