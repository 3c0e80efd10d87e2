#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/task/task_runners.h"
#include "data/entity/store/gift.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/main_city/main_city_control.h"
#include "features/shop/charge/charge_control.h"
#include "sandbox/server/gifts.h"
#include "sandbox/server/home.h"
#include "tests/play/play.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

class GiftOffers : public PlayTest {
 public:
  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession(sandbox::EnterHome);
    WaitUntil("the town", [] {
      return PluginMM::scene->model->LastSceneID == sandbox::kHomeScene && PluginMM::scene->IsSceneLoaded() &&
             PluginMM::mainCity->GetCityBuilding(21) != nullptr && PluginMM::gift->model->giftdataget;
    });
  }
};

// Two preparations while the gift data is still to come each start a routine; only the first to run opens the
// first-charge window, and later preparations open none.
TEST_F(GiftOffers, TheFirstChargeWindowOpensOnceInItsChapterOverTwoPreparations) {
  PluginMM::charge->model->_first_reward_info = Make<PackVoucherMall::M2C_FIRST_VOUCHER_INFO>([](auto& r) {
    r.first_voucher_status = 0;
    r.end_time = TimeUtils::GetServerTimeSec() + 3600;
  });
  ASSERT_TRUE(PluginMM::gift->CheckFirstCharge());
  PluginMM::tollgate->model->curInfo.cur_chapter_id = 10100;
  PluginMM::gift->model->giftdataget = false;
  PluginMM::gift->HandleUpdateFirstShow();
  PluginMM::gift->HandleUpdateFirstShow();
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<FirstChargePanel2>());
  PluginMM::gift->model->giftdataget = true;
  WaitForPanel<FirstChargePanel2>();
  RunFor(0.3);
  EXPECT_TRUE(PluginMM::gift->hasshow);
  // A second window would be left once the first hides.
  UIManager::FindPanel<FirstChargePanel2>()->Hide();
  RunFor(0.1);
  EXPECT_FALSE(UIManager::FindPanel<FirstChargePanel2>());
  PluginMM::gift->HandleUpdateFirstShow();
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<FirstChargePanel2>());
}

// At home the offer opens by itself and its icon shows; a fourth pick is refused, and buying takes three.
TEST_F(GiftOffers, TheDiyOfferOpensAtHomeAndTakesThreePicks) {
  sandbox.game.ForEachSession(sandbox::OfferDiyGift);
  const Ref<DiyGiftPanel> panel = WaitForPanel<DiyGiftPanel>();
  ASSERT_TRUE(PluginMM::gift->model->cur_gift_info);
  EXPECT_EQ(PluginMM::gift->model->cur_gift_info->itemlist.size(), 5);
  EXPECT_TRUE(DiyGiftPanel::selectitems.empty());
  Tap("add");
  RunFor(0.3);
  for (int i = 0; i < 4; ++i) {
    Tap(mygui_ext::FindChild<List>(panel->sceneObject(), "selectitem_list")->GetItem(i));
    RunFor(0.3);
  }
  EXPECT_EQ(DiyGiftPanel::selectitems.size(), 3);
  EXPECT_EQ(DiyGiftPanel::OrderTag(1, DiyGiftPanel::selectitems), "1,21010114,5,21010115,20,21010346,10");
}

}  // namespace
}  // namespace dravik
