// The gift offers: the top-right bar's offer icons, the left-bottom bar's packs and the DIY gift that a won stage
// brings, which the tour offers itself; and, once the period activities have begun, the festival's gift series from the
// left-bottom bar and the harvest's calendar of gifts from the summon hall's banner.

#include "features/gift/gift_panels.h"
#include "features/gift/offers/active_gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/summon/screens/hero_summon_active_logic.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/gifts.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

/// The festival, whose gifts come one a day as tabs, and the harvest, whose gifts a calendar shows.
constexpr int32_t kGiftFestival = 7;
constexpr int32_t kHarvest = 9;
/// A summon hall's banner of a gift activity.
constexpr int32_t kGiftActivityBanner = 5;

}  // namespace

TOUR_STEP(FirstChargePanel2) {
  driver.Tap("firstcharge");
  return driver.WaitForPanel<FirstChargePanel2>();
}

TOUR_STEP(MultiLevelFirstChargePanel) {
  driver.Tap("multilevel");
  return driver.WaitForPanel<MultiLevelFirstChargePanel>();
}

TOUR_STEP(ChargeHeroSPanel) {
  driver.Tap("chargehero");
  return driver.WaitForPanel<ChargeHeroSPanel>();
}

TOUR_STEP(SummonSSPanel) {
  driver.Tap("summonss");
  return driver.WaitForPanel<SummonSSPanel>();
}

TOUR_STEP(EquipSSChargePanel) {
  driver.Tap("equipss");
  return driver.WaitForPanel<EquipSSChargePanel>();
}

TOUR_STEP(EquipSChargePanel) {
  driver.Tap("equips");
  return driver.WaitForPanel<EquipSChargePanel>();
}

TOUR_STEP(ChargeAchievePanel) {
  driver.Tap("chargeachieve");
  return driver.WaitForPanel<ChargeAchievePanel>();
}

TOUR_STEP(CommonGiftChargePanel) {
  driver.Tap("activity_gift");
  return driver.WaitForPanel<CommonGiftChargePanel>();
}

TOUR_STEP(AdsGiftChargePanel) {
  driver.Tap("ads_gift");
  return driver.WaitForPanel<AdsGiftChargePanel>();
}

TOUR_STEP(MultiGiftPanel) {
  driver.Tap("multi_gift");
  return driver.WaitForPanel<MultiGiftPanel>();
}

// The first won stage brings it; at home it opens by itself.
TOUR_STEP(DiyGiftPanel) {
  driver.sandbox.game.ForEachSession(OfferDiyGift);
  return driver.WaitForPanel<DiyGiftPanel>();
}

// The left-bottom bar's "gift_list" shows the first running activity whose gift of now is on sale.
TOUR_STEP(ActiveGiftListPanel) {
  Roads::AwaitPeriodActivity(driver, kGiftFestival);
  driver.Tap("gift_list");
  return driver.WaitForPanel<ActiveGiftListPanel>();
}

TOUR_STEP(ActiveGiftCalenderPanel) {
  Roads::AwaitPeriodActivity(driver, kHarvest);
  const Ref<HeroSummonListPanel> hall = Roads::OpenSummonHall(driver);
  const Weak<List> banners = hall->FindChild<List>("content/banner_scroll/content");
  Weak<SceneObject> harvest;
  driver.WaitUntil("the harvest's banner", [&] {
    for (int index = 0; banners && index < banners->ItemCount() && !harvest; ++index) {
      const auto banner = mygui_ext::GetData(banners->GetItem(index)).As<SummonActiveBase>();
      if (banner && banner->sort_id == kGiftActivityBanner && banner->active_id == kHarvest)
        harvest = banners->GetItem(index);
    }
    return harvest != nullptr;
  });
  banners->MoveToItem(mygui_ext::GetData(harvest), true, false);
  driver.Tap(harvest);
  return driver.WaitForPanel<ActiveGiftCalenderPanel>();
}

}  // namespace dravik::sandbox
