// The common windows of players and defeats, and the common layers and dialogs that no road of the game opens.

#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "sandbox/player/tour.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::sandbox {
namespace {

/// The first island of the main line, which has hard stages and which the campaign has passed by the time the tour's
/// console has moved it on.
constexpr int32_t kFirstIsland = 10111;

}  // namespace

TOUR_NOT_REACHED(FightFailPanel, "no road opens it: a lost battle shows the battle's own defeat window");

/// The map's switch to the hard stages of an island that the campaign has passed fades the screen to black and back.
TOUR_STEP(HardStagesFade) {
  driver.Tap("risk");
  driver.Tap("wanfa_1");
  const Ref<TollgateMapPanel> map = driver.WaitForPanel<TollgateMapPanel>();
  const auto view = [&] { return map->_big_map1.Lock(); };
  const auto settled = [&] { return view() && view()->canClick && !view()->isexpanding; };
  ClientDriver::WaitUntil("the map's island", [&] { return settled() && view()->isexpand; });
  // The map opens on the current island: back to the world, and then the first island.
  driver.Tap("btn_leave");
  ClientDriver::WaitUntil("the map's world", [&] { return settled() && !view()->isexpand; });
  const Weak<SceneObject> slot = view()->FindSlot(kFirstIsland);
  if (!slot) throw Error(Format("The map shows no island {0}", kFirstIsland));
  driver.Tap(mygui_ext::FindChild(slot, "btn_chapter"));
  ClientDriver::WaitUntil("the first island",
                          [&] { return settled() && view()->isexpand && map->choose_chapter_id == kFirstIsland; });
  driver.Tap("btn_exchange");
  const Ref<BlackScreenPanel> fade = driver.WaitForPanel<BlackScreenPanel>();
  ClientDriver::WaitUntil("the fade shown", [&] { return fade->Visible(); });
  return fade;
}

/// The fade takes no press: it lightens and hides by itself once the map has switched.
TOUR_CLOSE(BlackScreenPanel) {
  const Ref<BlackScreenPanel> fade = UIManager::FindPanel<BlackScreenPanel>();
  ClientDriver::WaitUntil("the fade gone", [&] { return !fade || !fade->IsShow(); });
}

TOUR_NOT_REACHED(WhiteScreenPanel,
                 "only a story's white fade shows it, as the prologue's second battle opens, which the sample player "
                 "has passed: seen on the newcomer's road (--tour --newcomer)");
TOUR_NOT_REACHED(
    CountDownPanel,
    "shows in the last ten seconds of a battle with a time limit, and no battle of the game's modes has one");
TOUR_NOT_REACHED(CommonMenuPanel2, "no window of the game asks through it; only its developer aid shows it");
TOUR_NOT_REACHED(CommonNumberPanel, "no window of the game asks for a count through it");

}  // namespace dravik::sandbox
