// The gift offers: the top-right bar's offer icons, the left-bottom bar's packs and the DIY gift that a won stage
// brings, which the tour offers itself.

#include "features/gift/gift_panels.h"
#include "features/gift/offers/active_gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "sandbox/player/tour.h"
#include "sandbox/server/gifts.h"

namespace dravik::sandbox {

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

TOUR_NOT_REACHED(ActiveGiftListPanel,
                 "a period activity's gift series opens it, and the period activities are not built yet");
TOUR_NOT_REACHED(ActiveGiftCalenderPanel,
                 "a period activity's gift series opens it, and the period activities are not built yet");

}  // namespace dravik::sandbox
