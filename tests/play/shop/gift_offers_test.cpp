#include <chrono>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/task/task_runners.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/shop.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/scene.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_open_messages.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_messages.h"
#include "features/gift/gift_panels.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/shop/addition_award_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/activity/activity_open.h"
#include "net/records/character.h"
#include "net/records/gift_equip.h"
#include "net/status/network_status_panel.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/session.h"
#include "sandbox/server/gifts.h"
#include "sandbox/server/town/home.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/play.h"
#include "tests/play/shop/plus_card.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kGoldPack = 3;
constexpr int kFirstChargeHero = 11406;  // Row 21's featured hero.
constexpr int kOwnedOfferHero = 10105;   // The hero offer's last, which a new player owns.
constexpr int kOfferHero = 11407;
constexpr int kAchievementHero = 11401;
constexpr int kDiamonds = 21011702;

class GiftOffers : public PlayTest {
 public:
  static int64_t Gold() { return PluginMM::character->model->Character->gold; }
  static int64_t Items(int32_t id) { return PluginMM::package->model->GetItemNum(id); }
  static bool Owns(int32_t hero) { return PluginMM::hero->model->HasHeroByheroid(hero); }
  static Ref<entity::GiftBase> Gift(int32_t id) { return DB::GiftBaseMap[id]; }
  static void WaitForTip(std::string_view text) {
    WaitUntil(text, [&] { return BaseMM::notice->LastTip() == text; });
  }
  /// Until the window of that class has gone.
  template <class Panel>
  static void WaitForClosed() {
    WaitUntil(Format("{0} closed", TypeNameOf<Panel>()), [] { return !UIManager::FindPanel<Panel>(); });
  }

  void SetUp() override { EnterTheTown(); }

  void EnterTheTown() {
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
  PluginMM::charge->model->first_reward_info = Make<PackVoucherMall::M2C_FIRST_VOUCHER_INFO>([](auto& r) {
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
  WaitForNode("custom_gift");
  const int64_t fruit = Items(21010115);
  Tap("btn_buy");
  WaitUntil("the picks", [&] { return Items(21010115) == fruit + 20; });
  ASSERT_EQ(sdk->payments.size(), 1);
  EXPECT_THAT(sdk->payments[0][2].ToString(),
              testing::StartsWith("sort_id:5|param:1,21010114,5,21010115,20,21010346,10|"));
  WaitForClosed<DiyGiftPanel>();
  WaitUntil("the icon gone", [] { return FindNode("custom_gift") == nullptr; });
  EXPECT_FALSE(PluginMM::gift->model->cur_gift_info);
}

// The offer's icon counts its time down to its last second, and closes as the offer ends.
TEST_F(GiftOffers, TheDiyOffersIconClosesAsItsTimeEnds) {
  sandbox.game.ForEachSession(sandbox::OfferDiyGift);
  WaitForPanel<DiyGiftPanel>();
  Tap("btn_exit");
  WaitForClosed<DiyGiftPanel>();
  WaitForNode("custom_gift");
  const int64_t end = PluginMM::gift->model->cur_gift_info->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() - 1);
  WaitUntil("the last second", [] { return TextOf("custom_gift/timer") == "00:00:01"; });
  WaitUntil("the icon gone", [] { return FindNode("custom_gift") == nullptr; });
  EXPECT_GE(TimeUtils::GetServerTimeSec(), end);
}

// An offer that the server marks as shown opens neither its icon nor its window, one that has ended opens its icon and
// no window, one from the summons that comes while their window is open waits for that window to close, and one that
// comes away from the town waits for its next entry.
TEST_F(GiftOffers, ADiyOfferShownOrEndedOpensNoWindowAndOneOverTheSummonsOrAwayFromTownWaits) {
  const auto offer = [](int32_t end, Optional<int32_t> showed) {
    const auto info = Make<PackDiyGift::M2C_DIY_GIFT_INFO>([&](auto& r) {
      r.gift = Make<PackDiyGift::DiyGift>([&](auto& g) {
        g.gift_id = 1;
        g.end_time = end;
        g.showed = showed;
        g.equips = Array{Make<PackChEquip::gift_equip>([](auto& e) {
          e.equip_id = 21010114;
          e.equip_num = 5;
        })};
      });
    });
    OpcodeMap::DispatchProbuf(ToInt(info->kOpcode), info);
  };
  const auto icon_open = [] { return PluginMM::mainUI->topright->IsLogicOpen(TopRightMenuType::Custom_gift); };
  const int32_t now = TimeUtils::GetServerTimeSec();
  DiyGiftPanel::selectitems.push_back(New<ItemBoxInfo>());  // A pick of an offer before: each offer starts afresh.
  offer(now + 3600, 1);
  EXPECT_TRUE(DiyGiftPanel::selectitems.empty());
  RunFor(0.5);
  EXPECT_TRUE(PluginMM::gift->model->cur_gift_info);
  EXPECT_FALSE(icon_open());
  EXPECT_FALSE(UIManager::FindPanel<DiyGiftPanel>());
  offer(now - 1, {});
  EXPECT_TRUE(icon_open());  // Until the bar's own clock closes it.
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<DiyGiftPanel>());

  DB::DiyGiftEventMap[1]->trigger_sort_id = 2;
  const Ref<HeroSummonListPanel> hall = ShowNew<HeroSummonListPanel>();
  WaitUntil("the summons", [&] { return hall->Visible(); });
  offer(now + 3600, {});
  RunFor(0.5);
  EXPECT_TRUE(PluginMM::gift->model->need_show_giftInfo);
  EXPECT_FALSE(UIManager::FindPanel<DiyGiftPanel>());
  hall->Hide();
  WaitForPanel<DiyGiftPanel>()->Hide();
  EXPECT_FALSE(PluginMM::gift->model->need_show_giftInfo);

  // One that comes away from the town, as after a won stage, waits for the town's next entry.
  DB::DiyGiftEventMap[1]->trigger_sort_id = 1;
  const Ref<entity::SceneBase> scene = PluginMM::scene->model->SceneBase;
  const int32_t town = scene->scene_sort_id;
  scene->scene_sort_id = town + 1;
  offer(now + 3600, {});
  scene->scene_sort_id = town;
  RunFor(0.5);
  EXPECT_TRUE(PluginMM::gift->model->need_show_giftInfo);
  EXPECT_FALSE(UIManager::FindPanel<DiyGiftPanel>() && UIManager::FindPanel<DiyGiftPanel>()->IsShow());
  SceneTask::Run(PluginMM::mainCity->ShowPanel_EnterMcity());
  WaitUntil("the offer at the town's entry",
            [] { return UIManager::FindPanel<DiyGiftPanel>() && UIManager::FindPanel<DiyGiftPanel>()->IsShow(); });
  EXPECT_FALSE(PluginMM::gift->model->need_show_giftInfo);
}

// An offer not taken comes again with the next login, and opens at home with its icon.
TEST_F(GiftOffers, AnOfferNotTakenComesBackAtTheNextLogin) {
  sandbox.game.ForEachSession(sandbox::OfferDiyGift);
  WaitForPanel<DiyGiftPanel>();
  Tap("btn_exit");
  WaitForClosed<DiyGiftPanel>();
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  WaitUntil("the offer again", [] { return PluginMM::gift->model->cur_gift_info != nullptr; });
  WaitForPanel<DiyGiftPanel>();
  EXPECT_EQ(PluginMM::gift->model->cur_gift_info->itemlist.size(), 5);
  // Its icon opens it again.
  Tap("btn_exit");
  WaitForClosed<DiyGiftPanel>();
  Tap("custom_gift");
  WaitForPanel<DiyGiftPanel>();
}

// Once paid, the first charge's button claims the reward: the featured hero joins the roster and the reward's
// diamonds join the player's; then the button closes the window and the icon goes.
TEST_F(GiftOffers, TheFirstChargeRewardBringsItsHeroAndItemsAndThenTheIconGoes) {
  ASSERT_FALSE(Owns(kFirstChargeHero));
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kGoldPack]);
  WaitUntil("the first charge", [] { return PluginMM::charge->model->first_reward_info->first_voucher_status == 1; });
  const int64_t diamonds = Gold();  // With the pack's, which come before the first charge's news.
  Tap("firstcharge");
  WaitForPanel<FirstChargePanel2>();
  EXPECT_EQ(TextOf("btn_reward"), Lang::GetString("first_charge_btn2"));
  Tap("btn_reward");
  WaitUntil("the hero", [] { return Owns(kFirstChargeHero); });
  WaitUntil("the diamonds", [&] { return Gold() > diamonds; });
  WaitUntil("the button", [] { return TextOf("btn_reward") == Lang::GetString("first_charge_btn3"); });
  EXPECT_TRUE(UIManager::FindPanel<FirstChargePanel2>());
  RunFor(0.5);  // The first tap's press has ended: two on one spot so close would make one double tap.
  Tap("btn_reward");
  WaitForClosed<FirstChargePanel2>();
  WaitUntil("the icon gone", [] { return FindNode("firstcharge") == nullptr; });
}

// The window opens on a hero that a newcomer can buy, its price bright. The owned hero greys the price, and its tap is
// refused with its tip and nothing is paid; another brightens it again, is paid with its id and joins the roster, and
// the sold-out pack swaps the buy button for the closing one and takes its icon away.
TEST_F(GiftOffers, TheHeroOfferRefusesAnOwnedHeroAndPaysForAnotherByItsId) {
  ASSERT_TRUE(Owns(kOwnedOfferHero));
  ASSERT_FALSE(Owns(kOfferHero));
  Tap("chargehero");
  const Ref<MyPanel2> panel = WaitForPanel<ChargeHeroSPanel>();
  const Weak<List> heroes = mygui_ext::FindChild<List>(panel->sceneObject(), "hero_list/scroll_rect_info/content");
  ASSERT_EQ(heroes->ItemCount(), 3);
  const auto price_grey = [&] {
    return FindNode("btn_recharge")->GetComponent<Graphic>()->show_type() == GraphicShowType::Gray;
  };
  const auto ticked = [&](int position) {
    return mygui_ext::FindChild(heroes->GetItem(position), "icon_get")->IsActiveSelf();
  };
  EXPECT_FALSE(price_grey());
  EXPECT_FALSE(ticked(0));
  EXPECT_TRUE(ticked(2));

  Tap(heroes->GetItem(2));
  RunFor(0.3);
  EXPECT_TRUE(price_grey());
  Tap("btn_recharge");
  WaitForTip(Lang::GetString("charge_heros_has_get"));
  EXPECT_TRUE(sdk->payments.empty());

  Tap(heroes->GetItem(0));
  RunFor(0.3);
  EXPECT_FALSE(price_grey());
  Tap("btn_recharge");
  WaitUntil("the hero", [] { return Owns(kOfferHero); });
  ASSERT_EQ(sdk->payments.size(), 1);
  const std::string key = PluginMM::character->model->Character->unique_key;
  EXPECT_EQ(sdk->payments[0][2], Value(Format("sort_id:6|param:50|unique_key:{0}|param2:{1}", key, kOfferHero)));
  WaitUntil("the pack sold out", [] { return Gift(50)->buy_outtime(); });
  WaitUntil("the closing button",
            [] { return FindNode("btn_reward") != nullptr && FindNode("btn_recharge") == nullptr; });
  Tap("btn_reward");
  WaitForClosed<ChargeHeroSPanel>();
  WaitUntil("the icon gone", [] { return FindNode("chargehero") == nullptr; });
}

// The new-player gift's first level counts down its stock with each purchase and reads "sold out" at the end; its
// diamonds join the player's, where the money bars read them, and not the bag.
TEST_F(GiftOffers, TheNewPlayerGiftsFirstLevelSellsItsStockThenShowsSoldOut) {
  const Ref<entity::GiftBase> level1 = Gift(DB::OneInfoBaseMap[20]->values[4].To<int>());
  ASSERT_EQ(level1->buy_times, 3);
  const int64_t diamonds = Gold();
  Tap("multilevel");
  WaitForPanel<MultiLevelFirstChargePanel>();
  EXPECT_EQ(TextOf("level1/number/Text"), Lang::GetString("gift_tip2", 3, 3));
  EXPECT_EQ(TextOf("level1/btn_buy/Text"), level1->GetBuyText());
  Tap("level1/btn_buy");
  WaitUntil("the first", [] { return TextOf("level1/number/Text") == Lang::GetString("gift_tip2", 2, 3); });
  WaitUntil("the diamonds", [&] { return Gold() == diamonds + 30; });
  EXPECT_EQ(Items(kDiamonds), 0);
  for (int left = 1; left >= 0; --left) {
    RunFor(0.5);
    Tap("level1/btn_buy");
    WaitUntil("the next", [&] { return TextOf("level1/number/Text") == Lang::GetString("gift_tip2", left, 3); });
  }
  EXPECT_EQ(TextOf("level1/btn_buy/Text"), Lang::GetString("shop_tip11"));
  EXPECT_EQ(level1->have_buy_num, 3);
  ASSERT_EQ(sdk->payments.size(), 3);
  const std::string key = PluginMM::character->model->Character->unique_key;
  EXPECT_EQ(sdk->payments[2][2], Value(Format("sort_id:3|param:{0}|unique_key:{1}|param2:", level1->id, key)));
}

// Before the advert the first pack is for sale; the watched advert brings the second at its price, with the first's
// beside it; leaving then asks first.
TEST_F(GiftOffers, TheAdvertGiftShowsTheSecondPackAfterTheAdvertAndAsksBeforeLeaving) {
  const Ref<entity::AdsConfig> ads = DB::AdsConfigMap[4];
  WaitUntil("the advert ready", [] { return PluginMM::mainCity->CanPlayAds(AdsViewType::reward_box); });
  Tap("ads_gift");
  const Ref<MyPanel2> panel = WaitForPanel<AdsGiftChargePanel>();
  RunFor(0.3);
  const auto text = [&](std::string_view path) { return mygui_ext::GetText(panel->FindChild(path)); };
  const auto shown = [&](std::string_view path) { return panel->FindChild(path)->IsActiveInHierarchy(); };
  EXPECT_EQ(text("title"), ads->adsBeforeGiftbase()->title);
  EXPECT_FALSE(shown("btn_buy/price1"));
  EXPECT_EQ(text("btn_buy/price2"), ads->adsBeforeGiftbase()->GetBuyText());
  Tap(panel->FindChild("btn_ads"));
  WaitUntil("the second pack", [&] { return text("title") == ads->adsAfterGiftbase()->title; });
  EXPECT_TRUE(shown("btn_buy/price1"));
  EXPECT_EQ(text("btn_buy/price1/Text"), ads->adsBeforeGiftbase()->GetBuyText());
  EXPECT_EQ(text("btn_buy/price2"), ads->adsAfterGiftbase()->GetBuyText());
  EXPECT_EQ(text("btn_buy/discount"), ads->off_text);
  EXPECT_FALSE(shown("btn_ads"));
  Tap(panel->FindChild("btn_exit"));
  const Ref<MyPanel2> question = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(mygui_ext::GetText(question->FindChild("content")), Lang::GetString("gift_tip11"));
  EXPECT_TRUE(UIManager::FindPanel<AdsGiftChargePanel>());
  Tap(question->FindChild("btn_group/btn1"));
  WaitForClosed<AdsGiftChargePanel>();
}

// A tap on the icon between the last pack's purchase and the icon's next refresh opens nothing.
TEST_F(GiftOffers, TheAdvertGiftsIconOpensNothingOnceItsPackIsSoldOut) {
  const Ref<entity::GiftBase> before = DB::AdsConfigMap[4]->adsBeforeGiftbase();
  const Weak<SceneObject> icon = WaitForNode("ads_gift");
  // Just after a refresh of its countdown, which comes every half second, the next one is furthest away.
  const std::string timer = TextOf("ads_gift/timer");
  WaitUntil("the icon's refresh", [&] { return TextOf("ads_gift/timer") != timer; });
  before->have_buy_num = before->buy_times;  // As the purchase's reply leaves it.
  Click(CenterOf(icon));
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<AdsGiftChargePanel>());
  WaitUntil("the icon gone", [] { return FindNode("ads_gift") == nullptr; });
}

// After the connection was lost, the login again brings the icon back, also when the list of the open activities, which
// it shows only with, comes after the town has shown.
TEST_F(GiftOffers, TheChargeAchievementsIconComesBackWithTheLoginAfterALostConnection) {
  WaitForNode("chargeachieve");
  sandbox.game.ForEachSession(&sandbox::Session::Close);
  WaitForPanel<NetworkStatusPanel>();
  RunFor(3);  // A restart is ignored in the program's first seconds.
  sandbox.game.On(C2S::C2M_GET_ACTIVITY_OPEN_LIST, [](sandbox::Session&, auto&) {});
  {
    const ExpectedErrors errors;
    Tap("btn_ok");
    EnterTheTown();
  }
  RunFor(1);
  EXPECT_FALSE(FindNode("chargeachieve"));
  sandbox.game.On(C2S::C2M_GET_ACTIVITY_OPEN_LIST, nullptr);
  PluginMM::activity_open->model->RequestActivityInfo();
  WaitForNode("chargeachieve");
}

// The ready achievement's points fill the bar; the full bar's tap claims the hero and closes the window.
TEST_F(GiftOffers, TheChargeAchievementsClaimThePointsAndThenTheHeroFromTheFullBar) {
  ASSERT_FALSE(Owns(kAchievementHero));
  Tap("chargeachieve");
  WaitForPanel<ChargeAchievePanel>();
  WaitForNode("hero_info/progress_bar/number");
  EXPECT_EQ(TextOf("hero_info/progress_bar/number"), "40/100");
  Tap("btn_get");
  WaitUntil("the full bar", [] { return TextOf("hero_info/progress_bar/number") == Lang::GetString("gift_tip6"); });
  RunFor(1.5);  // The reward's animation takes no taps.
  Tap("hero_info/progress_bar");
  WaitUntil("the hero", [] { return Owns(kAchievementHero); });
  WaitForClosed<ChargeAchievePanel>();
  WaitUntil("the icon gone", [] { return FindNode("chargeachieve") == nullptr; });
}

// The server closing the summon offer's activity takes its icon away.
TEST_F(GiftOffers, ClosingTheSummonOffersActivityTakesItsIconAway) {
  WaitForNode("summonss");
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN>([](auto& r) {
      r.data = Make<PackActivityOpen::activityOpenInfo>([](auto& a) {
        a.sort_id = 1;
        a.subclass_id = 60;
        a.open_status = 0;
      });
    }));
  });
  WaitUntil("the icon gone", [] { return FindNode("summonss") == nullptr; });
  EXPECT_FALSE(PluginMM::activity_open->model->IsActivityOpen(1, 60));
  EXPECT_TRUE(FindNode("equipss"));
}

// The day's free pack dots the shop's gift tab; its tap takes it at once, with no question, and the dot goes.
TEST_F(GiftOffers, TheFreePackDotsTheGiftTabAndIsTakenAtOnce) {
  static constexpr int kFreeGift = 301;
  static constexpr int kFruit = 21010115;  // Five of them in the pack.
  const auto dotted = [] { return UILogic::HasFlag("ShopPanel/menulist/menu_gift"); };
  WaitUntil("the dot", dotted);
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_gift"));
  const int64_t fruit = Items(kFruit);
  Tap(WaitForNode(Format("giftitem{0}/btn_buy", kFreeGift)));
  WaitUntil("the pack", [&] { return Items(kFruit) == fruit + 5; });
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  WaitUntil("the count", [] { return Gift(kFreeGift)->have_buy_num == 1; });
  EXPECT_FALSE(dotted());
  EXPECT_TRUE(sdk->payments.empty());
}

// The day's free pack, once taken, is there again after the server's midnight, and dots the tab again.
TEST_F(GiftOffers, TheDaysFreePackComesBackAfterMidnight) {
  static constexpr int kFreeGift = 301;
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_gift"));
  Tap(WaitForNode(Format("giftitem{0}/btn_buy", kFreeGift)));
  WaitUntil("the pack taken", [] { return Gift(kFreeGift)->have_buy_num == 1; });
  const int32_t now = TimeUtils::GetServerTimeSec();
  HostClock::Advance(86400 - now % 86400 + 1);
  WaitUntil("the pack back", [] { return Gift(kFreeGift)->have_buy_num == 0; });
  WaitUntil("the dot", [] { return UILogic::HasFlag("ShopPanel/menulist/menu_gift"); });
}

// A pack limited by the week may be bought again from the Monday after, and one of buy type 3 on 1 January of the next
// year, where their countdowns end; the midnights between, the first of a month among them, start only the day's
// counts again.
TEST_F(GiftOffers, TheWeeksPacksComeBackOnMondayAndTheYearsOnTheFirstOfJanuary) {
  using namespace std::chrono;
  static constexpr int kOncePerDay = 301;
  static constexpr int kThreeAWeek = 302;
  static constexpr int kThreeAYear = 304;
  const auto today = [] { return floor<days>(sys_seconds{seconds{TimeUtils::GetServerTimeSec()}}); };
  const auto after_midnight_of = [&](sys_days day) {
    HostClock::Advance(
        static_cast<double>(duration_cast<seconds>(day - today()).count() - TimeUtils::GetServerTimeSec() % 86400 + 1));
  };
  const auto bought = [](int32_t id) { return Gift(id)->have_buy_num; };
  // The year's pack is for holders of the plus month card.
  HoldThePlusCard(sandbox);
  // A Tuesday early enough in a month before December that the week and the month end within its year.
  sys_days tuesday = today() + days{1};
  while (weekday{tuesday} != Tuesday || year_month_day{tuesday}.day() > day{20} ||
         year_month_day{tuesday}.month() == December) {
    tuesday += days{1};
  }
  after_midnight_of(tuesday);
  for (const int32_t id : {kOncePerDay, kThreeAWeek, kThreeAYear}) PluginMM::gift->model->SenBuyItem(id);
  WaitUntil("all three bought",
            [&] { return bought(kOncePerDay) == 1 && bought(kThreeAWeek) == 1 && bought(kThreeAYear) == 1; });
  // Where the countdowns end.
  const year_month_day date{tuesday};
  const sys_days monday = tuesday + days{6};
  const sys_days first = (date.year() / date.month() + months{1}) / 1;
  const sys_days new_year = (date.year() + years{1}) / January / 1;
  const auto sec = [](sys_days day) { return static_cast<int>(sys_seconds{day}.time_since_epoch().count()); };
  EXPECT_EQ(Gift(kThreeAWeek)->GetNextFreshTimeSec(), sec(monday));
  EXPECT_EQ(Gift(kThreeAYear)->GetNextFreshTimeSec(), sec(new_year));

  after_midnight_of(tuesday + days{1});
  WaitUntil("the day's count started again", [&] { return bought(kOncePerDay) == 0; });
  EXPECT_EQ(bought(kThreeAWeek), 1);
  EXPECT_EQ(bought(kThreeAYear), 1);

  after_midnight_of(monday);
  WaitUntil("the week's count started again", [&] { return bought(kThreeAWeek) == 0; });
  EXPECT_EQ(bought(kThreeAYear), 1);

  // The first of the next month is no turn for it.
  after_midnight_of(first);
  PluginMM::gift->model->SenBuyItem(kOncePerDay);
  WaitUntil("the day's pack bought on the first", [&] { return bought(kOncePerDay) == 1; });
  EXPECT_EQ(bought(kThreeAYear), 1);

  after_midnight_of(new_year);
  WaitUntil("the year's count started again", [&] { return bought(kThreeAYear) == 0; });
}

// A gold pack that the server finds too dear is refused with its error's text, and no count changes.
TEST_F(GiftOffers, AGoldPackTheServerFindsTooDearIsRefusedAndCountsNothing) {
  static constexpr int kGoldGift = 302;
  Gift(kGoldGift)->order_by = 0;  // At the head of the list, in sight.
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_gift"));
  WaitForNode(Format("giftitem{0}/btn_buy", kGoldGift));
  const int64_t gold = Gold();
  ASSERT_GE(gold, Gift(kGoldGift)->cost_gold);
  // The diamonds spent elsewhere, before the client hears of it.
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = 10; });
  Tap(Format("giftitem{0}/btn_buy", kGoldGift));
  const Ref<MyPanel2> question = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(mygui_ext::GetText(question->FindChild("content")),
            Lang::GetString("gift_tip4", Gift(kGoldGift)->cost_gold, Gift(kGoldGift)->title));
  Tap(question->FindChild("btn_group/btn1"));
  WaitForTip("You do not hold enough diamonds for that gift.");
  RunFor(0.5);
  EXPECT_EQ(Gift(kGoldGift)->have_buy_num, 0);
  EXPECT_EQ(Gift(kGoldGift)->have_buy_total, 0);
  EXPECT_EQ(Gold(), gold);
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { EXPECT_FALSE(sandbox::StoreOf(session).gifts_bought->Contains(kGoldGift)); });
}

// The server, too, sells a pack for holders of the plus month card only to them: without the card the purchase is
// refused with its error's text and takes and counts nothing.
TEST_F(GiftOffers, APlusCardPackIsSoldOnlyToAHolderOfThePlusCard) {
  static constexpr int kPlusPack = 304;  // 50 diamonds.
  ASSERT_EQ(Gift(kPlusPack)->only_monthcard_plus, 1);
  const int64_t gold = Gold();
  PluginMM::gift->model->SenBuyItem(kPlusPack);
  WaitForTip("That gift is only for holders of the plus month card.");
  RunFor(0.5);
  EXPECT_EQ(Gift(kPlusPack)->have_buy_num, 0);
  EXPECT_EQ(Gold(), gold);

  HoldThePlusCard(sandbox);
  PluginMM::gift->model->SenBuyItem(kPlusPack);
  WaitUntil("the count", [] { return Gift(kPlusPack)->have_buy_num == 1; });
  EXPECT_EQ(Gold(), gold - 50);
}

// The login's reward addition shows its icon; a tap opens its window with the table's texts and its countdown.
TEST_F(GiftOffers, TheRewardAdditionOpensFromItsIconWithItsTextsAndCountdown) {
  WaitUntil("the icon's title",
            [] { return FindNode("addition_award/text") && TextOf("addition_award/text") == "Harvest"; });
  Tap("addition_award");
  const Ref<MyPanel2> panel = WaitForPanel<AdditionAwardPanel>();
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("title")), "Harvest Week");
  WaitUntil("the countdown", [&] { return panel->FindChild("times")->IsActiveInHierarchy(); });
  EXPECT_THAT(mygui_ext::GetText(panel->FindChild("times/Text")), testing::HasSubstr("2"));
  Tap(panel->FindChild("btn_exit"));
  WaitForClosed<AdditionAwardPanel>();
}

}  // namespace
}  // namespace dravik
