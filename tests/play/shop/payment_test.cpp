// Paying with real money through the desktop SDK, which has the sandbox settle each order, and the charge model's
// month cards, achievements and gold bag against the sandbox.

#include <gmock/gmock.h>

#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/shop.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/activity/activity_open_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gift/gift_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/shop_panel.h"
#include "features/summon/summon_messages.h"
#include "platform/http/http_request.h"
#include "platform/sdk/desktop_sdk.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "startup/sdk/default_sdk.h"
#include "tests/play/play.h"
#include "tests/play/shop/plus_card.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::ContentServer;

// The id is also what the order tags carry, as param:3. The first purchase adds 680 + 680 = 1360
// diamonds, a later one 680 + 68 = 748.
constexpr int kPaymentGoldPack = 3;  // 680 diamonds, and as many again the first time, 68 later.
// The hero that the achievements give once their target is reached. The roster is looked up by the
// same id.
constexpr int kPaymentAchievementHero = 11401;

// The helpers read the client's live models, which the sandbox's answers fill some time after
// login. A test therefore waits for the data it needs before it dereferences it, and again after
// each payment before it compares.
class PaymentTest : public PlayTest {
 public:
  static ChargeModel& charge() { return *PluginMM::charge->model; }
  // Read afresh on each call. Tests keep a copy from before the payment and compare differences,
  // so the starting balance does not matter.
  static int32_t Gold() { return PluginMM::character->model->Character->gold; }
  // The player's key as it stands in the unique_key part of an order tag, by which the store finds
  // whom to settle for.
  static const std::string& Key() { return PluginMM::character->model->Character->unique_key; }

  // Entering the game does not by itself mean that the charge data has come. Tests that read
  // first_reward_info straight after this call rely on the wait.
  void EnterWithCharge() {
    EnterGame();
    WaitUntil("the first charge", [] { return charge().first_reward_info != nullptr; });
  }
  /// The payments that reached the store since the last call.
  Array<ContentServer::Request> StoreOrders() {
    // The filter runs on requests already taken, so those for other paths are dropped as well. A
    // test that needs both kinds must take them once and sort them itself.
    return sandbox.web.TakeRequests().Where([](const auto& r) { return r.path == "/sdk_pay.php"; });
  }
  // The callback keeps a reference to heard, so the array has to outlive every payment result that
  // can still arrive during the test.
  void Listen(DefaultSdk::TextCallback& callback, Array<std::string>& heard) {
    callback.Add({_owner, [&heard](const std::string& text) { heard.push_back(text); }});
  }

  // Stands as the owner of the listeners that tests add, so that each need not make an object of
  // its own for it.
  const Ref<Object> _owner = New<Object>();
};

TEST_F(PaymentTest, AGoldPackPaidThroughTheSdkGivesItsBonusOnceAndStartsTheFirstCharge) {
  EnterWithCharge();
  const Ref<entity::VoucherMallBase> pack = DB::VoucherMallBaseMap[kPaymentGoldPack];
  const int32_t gold = Gold();
  ASSERT_EQ(charge().first_reward_info->first_voucher_status, 0);
  // Throws away what login sent, so that the orders counted later come from this test's payments.
  sandbox.web.TakeRequests();

  ChargeUtils::DoPay0(pack);
  WaitUntil("the diamonds", [&] { return Gold() == gold + 680 + 680; });
  ASSERT_EQ(sdk->payments.size(), 1);
  // The tag names the product and the player: sort_id:0 with param:3 is row 3 of the voucher mall.
  // The store gets this same text back as its order field.
  const std::string tag = Format("sort_id:0|param:3|unique_key:{0}|param2:", Key());
  // The desktop SDK is handed four values here. The price is in hundredths: 999 is the 9.99 that
  // the store page shows.
  EXPECT_EQ(sdk->payments[0], (Array<Value>{pack->name, 999, tag, 10}));
  const auto orders = StoreOrders();
  ASSERT_EQ(orders.size(), 1);
  EXPECT_EQ(orders[0].params.Get("order"), tag);
  EXPECT_EQ(orders[0].params.Get("amount"), "999");
  // The count and the first charge's status are waited for separately, since the arrival of the
  // diamonds does not show that these have been updated too.
  WaitUntil("the count", [&] { return pack->total_buy_cnt == 1; });
  WaitUntil("the first charge", [] { return charge().first_reward_info->first_voucher_status == 1; });
  // The achievement at two of three is now ready.
  const auto& achievements = *charge().voucher_achieve_info->datas;
  // Index 1 is the second achievement. This one payment takes its value from two to three, which
  // makes its status 1, ready to be claimed.
  WaitUntil("the achievement", [&] { return achievements[1]->status == 1; });
  EXPECT_EQ(achievements[1]->value, 3);

  ChargeUtils::DoPay0(pack);
  // The total since the start of the test: 1360 from the first payment and 748 from the second,
  // 2108 in all.
  WaitUntil("the later bonus", [&] { return Gold() == gold + 680 + 680 + 680 + 68; });
  WaitUntil("the count", [&] { return pack->total_buy_cnt == 2; });
  const auto again = StoreOrders();
  ASSERT_EQ(again.size(), 1);
  EXPECT_EQ(again[0].params.Get("order"), tag);
  // Both orders carry the same tag, so the history id is what tells them apart. Were it reused,
  // the store would answer that the order is already settled and the second payment would give
  // nothing.
  EXPECT_NE(again[0].params.Get("history_id"), orders[0].params.Get("history_id"));
}

TEST_F(PaymentTest, TheStoresPageSellsAGoldPackByItsTapAndDropsItsBadge) {
  ReachHome();
  WaitUntil("the first charge", [] { return charge().first_reward_info != nullptr; });
  const int32_t gold = Gold();
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_charge"));
  // Checked before the purchase, so that the badge's disappearance further down is a real change
  // and not its state from the beginning.
  EXPECT_TRUE(mygui_ext::FindChild(WaitForNode("charge_item3"), "beishu")->IsActiveSelf());
  EXPECT_EQ(TextOf("charge_item3/btn_recharge/Text"), "￥9.99");
  WaitUntil("the month cards", [] { return FindNode("charge_item101") != nullptr; });
  Tap("charge_item3/btn_recharge");
  WaitUntil("the diamonds", [&] { return Gold() == gold + 680 + 680; });
  ASSERT_EQ(sdk->payments.size(), 1);
  EXPECT_EQ(sdk->payments[0][2], Value(Format("sort_id:0|param:3|unique_key:{0}|param2:", Key())));
  EXPECT_EQ(sdk->payments[0].size(), 4);
  // The row is looked up again on each try, so the wait also works if the page rebuilds its rows
  // after the purchase.
  WaitUntil("the badge gone", [] { return !mygui_ext::FindChild(FindNode("charge_item3"), "beishu")->IsActiveSelf(); });
  // With the first-time bonus spent, the row advertises the later one: 68 on 680 is 10%.
  EXPECT_EQ(TextOf("charge_item3/awardbox/Text"), Lang::GetString("charge_tip2", "10%"));
}

// The store page's loyal pack, bought nine times by a new player: the tenth purchase fills its bar, whose reward takes
// ten purchases off the count and gives its item.
TEST_F(PaymentTest, TheTenthPurchaseOfTheLoyalPackFillsItsBarAndItsRewardStartsItAgain) {
  // A gift, not a row of the voucher mall: its order goes out with sort_id:3, where the gold
  // pack's has sort_id:0.
  constexpr int32_t kLoyalPack = 155;
  constexpr int32_t kReward = 21010345;
  ReachHome();
  // The bar shows a purchase count, so the page is opened once the gift counts have come.
  WaitUntil("the gift counts", [] { return PluginMM::gift->model->giftdataget; });
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_charge"));
  const Weak<SceneObject> site = WaitForNode("rechagre_site");
  // Reads the label anew on each call, so the waits below follow the bar through 9/10, 10/10 and
  // 0/10.
  const auto bar = [&] { return mygui_ext::GetText(mygui_ext::FindChild(site, "porgress_bar/percent")); };
  WaitUntil("nine of ten", [&] { return bar() == "9/10"; });
  // At nine of ten the reward button explains the condition in a tip instead of giving the reward.
  // The same button is tapped again once the bar is full.
  Tap(mygui_ext::FindChild(site, "btn_total_reward"));
  const auto condition = WaitForPanel<CommonTipPanel>();
  EXPECT_EQ(condition->text, Lang::GetString("shop_item_tip9"));
  // The tip is closed and given time to go before the next tap, which is aimed at the page beneath
  // it.
  condition->Hide();
  RunFor(0.5);
  Tap(mygui_ext::FindChild(site, "btn_total_reward_pay"));
  WaitUntil("ten of ten", [&] { return bar() == "10/10"; });
  ASSERT_EQ(sdk->payments.size(), 1);
  EXPECT_EQ(sdk->payments[0][2], Value(Format("sort_id:3|param:{0}|unique_key:{1}|param2:", kLoyalPack, Key())));

  // Counted after the payment and before the claim, so that the one item more can come only from
  // the reward.
  const int64_t rewards = PluginMM::package->model->GetItemNum(kReward);
  RunFor(0.5);
  Tap(mygui_ext::FindChild(site, "btn_total_reward"));
  WaitUntil("the reward", [&] { return PluginMM::package->model->GetItemNum(kReward) == rewards + 1; });
  WaitUntil("a new count", [&] { return bar() == "0/10"; });
  // The model agrees with the bar: ten purchases less the ten that the reward takes leave 0.
  EXPECT_EQ(PluginMM::gift->model->GetGiftInfo(kLoyalPack)->have_buy_total, 0);
}

TEST_F(PaymentTest, ACountOfAProductTheTableLacksIsReportedAndTheOthersStillCount) {
  EnterWithCharge();
  // Counts the notifications, not the rows: one message with two entries has to raise a single
  // update.
  int updates = 0;
  charge().OndataUpdate.AddLisenter({_owner, [&] { ++updates; }});
  // In place before the message is sent, so that the error for the unknown id is gathered here and
  // can be asked for at the end.
  const ExpectedErrors errors;
  const auto count = [](int32_t id) {
    return Make<PackVoucherMall::VoucherMallInfo>([&](auto& r) {
      r.id = id;
      r.total_buy_cnt = 4;
    });
  };
  // The message is pushed straight to the client without any payment. The unknown id 777 comes
  // first, so the known pack gets its count of 4 only if the client carries on past the failed
  // lookup.
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    session.Send(Make<PackVoucherMall::M2C_VOUCHER_MALL_UPDATE>(
        [&](auto& r) { r.data = Array{count(777), count(kPaymentGoldPack)}; }));
  });
  WaitUntil("the count", [] { return DB::VoucherMallBaseMap[kPaymentGoldPack]->total_buy_cnt == 4; });
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(errors.Has("Key not exist, key:777"));
}

TEST_F(PaymentTest, ACancelOrADeclineNeverReachesTheStoreAndChangesNothing) {
  // Set before the game is entered. Once the SDK is running, the answer is changed through its own
  // settings, as is done below for the decline.
  device.Set("sdk.pay", "cancel");
  EnterWithCharge();
  Array<std::string> cancelled, failed;
  // The two outcomes are reported through different callbacks: a cancel through OnDopayFail, a
  // decline through OnPaycallbackFail.
  Listen(App::sdk->OnDopayFail, cancelled);
  Listen(App::sdk->OnPaycallbackFail, failed);
  const int32_t gold = Gold();
  sandbox.web.TakeRequests();

  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kPaymentGoldPack]);
  WaitUntil("the cancel", [&] { return !cancelled.empty(); });
  // A cancel's text is a code, a bar and then the order's whole tag, while a decline passes on
  // just its own text.
  EXPECT_EQ(cancelled[0], Format("-1005|sort_id:0|param:3|unique_key:{0}|param2:", Key()));
  sdk->settings.Set("sdk.pay", "declined");
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kPaymentGoldPack]);
  WaitUntil("the decline", [&] { return !failed.empty(); });
  EXPECT_EQ(failed[0], "declined");
  // Covers both attempts, since the requests were last taken before the first of them.
  EXPECT_TRUE(StoreOrders().empty());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(DB::VoucherMallBaseMap[kPaymentGoldPack]->total_buy_cnt, 0);
}

TEST_F(PaymentTest, AStoreThatRefusesOrNeverAnswersFailsThePaymentAndSettlesNothing) {
  EnterWithCharge();
  Array<std::string> paid, failed;
  Listen(App::sdk->Paycallback, paid);
  Listen(App::sdk->OnPaycallbackFail, failed);
  const int32_t gold = Gold();
  // Replaces the store's answer. Text other than its usual one makes the payment fail, and that
  // text is what the failure callback receives.
  sandbox.web.AddEndpoint("/sdk_pay.php", [](const ContentServer::Request&) { return "refused"; });
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kPaymentGoldPack]);
  WaitUntil("the refusal", [&] { return !failed.empty(); });
  EXPECT_EQ(failed[0], "refused");

  // Puts the usual store answer back first, so that the second failure comes from the stall and
  // not from the endpoint replaced above.
  sandbox.ServeUsualAnswers();
  sandbox.web.SetFault(ContentServer::Fault::kStall, "sdk_pay");
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kPaymentGoldPack]);
  // The stalled request fails only when its time limit runs out, so this wait is given a longer
  // limit of its own. The size is 2 because the refusal is already in the list.
  WaitUntil("the time limit", [&] { return failed.size() == 2; }, 30);
  sandbox.web.SetFault(ContentServer::Fault::kNone);
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(charge().first_reward_info->first_voucher_status, 0);
}

TEST_F(PaymentTest, TheStoreSettlesEachHistoryOnceAndNothingItDoesNotKnow) {
  EnterWithCharge();
  const int32_t gold = Gold();
  // Posts an order directly to the store, past the client and its SDK, so that the test can choose
  // the history id and send tags that the client would not build. Wait blocks until the request is
  // done, so the text can be read straight after it.
  const auto post = [&](const std::string& order, const std::string& history) {
    HttpForm form;
    form.Add("order", order);
    form.Add("amount", "999");
    form.Add("history_id", history);
    const Ref<HttpRequest> request = HttpRequest::Post(sandbox.web.Url() + "sdk_pay.php", std::move(form));
    request->Send();
    request->Wait();
    return std::string(request->Text());
  };
  const std::string order = Format("sort_id:0|param:3|unique_key:{0}|param2:", Key());
  EXPECT_EQ(post(order, "h1"), "ok");
  // The same order with the same history is refused. The tag alone would not do as a key, because
  // buying a pack twice sends the same tag twice.
  EXPECT_EQ(post(order, "h1"), "error: already settled");
  // In turn: an unknown sort_id, an unknown product, a sort_id that does not go with product 3, an
  // unknown player, a tag whose parts lack their values, and an empty order.
  for (const std::string& wrong : {Format("sort_id:9|param:3|unique_key:{0}|param2:", Key()),
                                   Format("sort_id:0|param:777|unique_key:{0}|param2:", Key()),
                                   Format("sort_id:1|param:3|unique_key:{0}|param2:", Key()),
                                   std::string("sort_id:0|param:3|unique_key:nobody|param2:"),
                                   Format("sort_id:0|param|unique_key:{0}", Key()), std::string()}) {
    EXPECT_THAT(post(wrong, "h2"), testing::StartsWith("error: ")) << wrong;
  }
  WaitUntil("the diamonds", [&] { return Gold() == gold + 1360; });
  // The wait above ends as soon as the total is reached. These further rounds give a second
  // settlement the chance to show before the gold is compared again.
  for (int frame = 0; frame < 10; ++frame) WaitUntil("a frame", [] { return true; });
  EXPECT_EQ(Gold(), gold + 1360);
  EXPECT_EQ(DB::VoucherMallBaseMap[kPaymentGoldPack]->total_buy_cnt, 1);
}

// A store pack for holders of the plus month card is settled only on a holder: without the card the order settles
// nothing, and its history may be settled once the card is held.
TEST_F(PaymentTest, TheStoreSettlesAPlusCardPackOnlyOnAHolderOfThePlusCard) {
  // Static, so that the lambdas below can use it without capturing it.
  static constexpr int kPack = 303;  // 300 diamonds and five golden fruit, here for holders of the card only.
  static constexpr int kFruit = 21010347;
  // The flag is set on the sandbox's own sample row and before the player enters, so it is in
  // force for the whole session.
  const Ref<entity::GiftBase> row =
      sandbox::FindSampleRow<entity::GiftBase>("GiftBase", [](const auto& gift) { return gift->id == kPack; });
  row->only_monthcard_plus = 1;
  // The row belongs to the sample tables and not to this test, so the flag is put back on leaving,
  // also when an assertion returns early.
  const ScopeExit restore([&] { row->only_monthcard_plus = 0; });
  EnterWithCharge();
  const auto fruit = [] { return PluginMM::package->model->GetItemNum(kFruit); };
  const int64_t held = fruit();
  // Both calls send the same history id on purpose: the second can succeed only if the refused
  // first one did not use it up.
  const auto post = [&] {
    HttpForm form;
    form.Add("order", Format("sort_id:3|param:{0}|unique_key:{1}|param2:", kPack, Key()));
    form.Add("amount", "499");
    form.Add("history_id", "h1");
    const Ref<HttpRequest> request = HttpRequest::Post(sandbox.web.Url() + "sdk_pay.php", std::move(form));
    request->Send();
    request->Wait();
    return std::string(request->Text());
  };
  EXPECT_THAT(post(), testing::StartsWith("error: "));
  // Time for a wrongly given item to arrive, since the count would look unchanged straight after
  // the answer in any case.
  RunFor(0.5);
  EXPECT_EQ(fruit(), held);

  HoldThePlusCard(sandbox);
  EXPECT_EQ(post(), "ok");
  WaitUntil("the fruit", [&] { return fruit() == held + 5; });
}

TEST_F(PaymentTest, WithoutRealMoneyPaymentsUnlockedThePlayerIsToldAndNothingIsPaid) {
  EnterWithCharge();
  // Locks the function in the client's own model, which has to come after entering, when the model
  // has its data. The payment is then stopped before the SDK is called.
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_VOUCHER_SDK)->is_open = false;
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[kPaymentGoldPack]);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("charge_tip1"));
  EXPECT_TRUE(sdk->payments.empty());
}

TEST_F(PaymentTest, TheWorldStoreAsksForItsPricesOnceAndPaysWithSixArguments) {
  // This setting and the price are in place before the game is entered, because the client asks
  // for the store's prices without the test prompting it.
  device.Set("zvek.app_lyname", "world_gg");
  device.Set("sdk.price.dravik.gold680", "EUR 9.99");
  int answers = 0;
  // Counts the price answers by their line in the log, which shows a repeated question that the
  // resulting price would hide.
  LogHook hook([&](LogLevel, std::string_view line) {
    if (line.find("GoolgeProductCallback:") != std::string_view::npos) ++answers;
  });
  EnterWithCharge();
  const Ref<entity::VoucherMallBase> pack = DB::VoucherMallBaseMap[kPaymentGoldPack];
  WaitUntil("the store's price", [] { return charge().GetGoogleBill("dravik.gold680") != nullptr; });
  // The hook writes to a local counter, so it is taken off as soon as the price is there, and the
  // count is then final.
  hook.Remove();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(ChargeUtils::GetPriceStr(pack), "EUR 9.99");
  // The number is taken from the store's text too: "EUR 9.99" gives 9.99.
  EXPECT_FLOAT_EQ(ChargeUtils::GetPriceNum(pack), 9.99F);
  EXPECT_EQ(ChargeUtils::GetPriceStr(DB::VoucherMallBaseMap[2]), "$4.99");  // the store knows no price for it

  const int32_t gold = Gold();
  ChargeUtils::DoPay0(pack);
  ASSERT_EQ(sdk->payments.size(), 1);
  // Six values instead of the desktop's four, with the store's product id second. The amount stays
  // the table's 999, whatever price the store shows, and the tag is built as elsewhere.
  EXPECT_EQ(sdk->payments[0], (Array<Value>{pack->name, "dravik.gold680", "1", 999,
                                            Format("sort_id:0|param:3|unique_key:{0}|param2:", Key()), 26}));
  WaitUntil("the diamonds", [&] { return Gold() == gold + 1360; });
}

TEST_F(PaymentTest, AStorePriceThatArrivesAfterThePageWasHiddenOnceStillRedrawsIt) {
  device.Set("zvek.app_lyname", "world_gg");
  ReachHome();
  Tap("shop");
  const auto shop = WaitForPanel<ShopPanel>();
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_charge"));
  WaitForNode("charge_item2");
  RunFor(0.5);
  // Leaving the page and coming back is the point of the test: the page must still listen for
  // prices after it has been hidden once.
  Tap(shop->FindChild("menulist/menu_shop"));
  RunFor(0.5);
  Tap(shop->FindChild("menulist/menu_charge"));
  WaitForNode("charge_item2");
  // The table's own price, which shows that no store price has come yet and that the later text is
  // due to the redraw.
  EXPECT_EQ(TextOf("charge_item2/btn_recharge/Text"), "$4.99");
  // Hands the client a price answer directly, in the form the store gives it. The product here is
  // the one of row 2.
  charge().ONGetBillRes("sku=dravik.gold300&price=EUR 4.44&currencycode=EUR");
  WaitUntil("the store's price", [] { return TextOf("charge_item2/btn_recharge/Text") == "EUR 4.44"; });
}

TEST_F(PaymentTest, APaidPlusCardIsHeldAndGivesItsDayOfGoldOnce) {
  EnterWithCharge();
  charge().SendGetMonthInfo();
  WaitUntil("the month cards", [] { return charge().month_plusinfo != nullptr; });
  EXPECT_FALSE(charge().isPlusCardValid());
  EXPECT_TRUE(charge().isPlusCanBuy());
  // Row 101 of the voucher mall is the plus month card, so it is paid for in the same way as a
  // gold pack.
  ChargeUtils::DoPay0(DB::VoucherMallBaseMap[101]);
  WaitUntil("the plus card", [] { return charge().isPlusCardValid(); });
  EXPECT_EQ(charge().month_plusinfo->get_level(), 1);
  // One amount of daily gold for each level. At level 1 the first one applies, which is the 100
  // claimed below.
  EXPECT_EQ(*charge().month_plus_gold, (Array<int32_t>{100, 120, 150, 180, 200}));
  EXPECT_TRUE(charge().haveRewardCanget());

  const int32_t gold = Gold();
  charge().SendGetMonthReward(charge().month_plusinfo);
  WaitUntil("the day's gold", [&] { return Gold() == gold + 100; });
  WaitUntil("its tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("month_card_tip11"); });
  // The gold, the tip and the card's state are each waited for before the second claim, so that
  // this claim meets a card already marked as taken and its refusal cannot be mistaken for the
  // first tip.
  WaitUntil("the card's new state", [] { return !charge().haveRewardCanget(); });
  charge().SendGetMonthReward(charge().month_plusinfo);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "No month card reward is waiting."; });
  EXPECT_EQ(Gold(), gold + 100);
}

TEST_F(PaymentTest, TheReadyAchievementReachesTheTargetAndItsHeroJoinsTheRoster) {
  EnterWithCharge();
  WaitUntil("the achievements", [] { return charge().voucher_achieve_info != nullptr; });
  EXPECT_TRUE(charge().CheckAchieveChargeReddot());
  // Short of the target at first. Claiming the one ready achievement brings the score from 40 to
  // 100, and with that the hero can be taken.
  EXPECT_EQ(charge().voucher_achieve_info->cur_score, 40);
  Array<int> rewarded;
  charge().OnRecvVoucherReward.AddLisenter({_owner, [&](int id) { rewarded.push_back(id); }});
  // The argument is the achievement's id, counted from 1, while the list is indexed from 0: id 1
  // is the entry whose status turns to 2 below.
  charge().SendC2M_VOUCHER_ACHIEVE_REWARD(1);
  WaitUntil("the hero ready", [] { return charge().voucher_achieve_info->get_hero_status == 1; });
  EXPECT_EQ(rewarded, (Array<int>{1}));
  EXPECT_EQ((*charge().voucher_achieve_info->datas)[0]->status, 2);
  EXPECT_EQ(charge().voucher_achieve_info->cur_score, 100);

  Ref<PackGetHero::GetOneHero> hero;
  charge().OnRecvGetHero.AddLisenter({_owner, [&](Ref<PackGetHero::GetOneHero> got) { hero = got; }});
  // Sent only once get_hero_status is 1, the hero ready. Taking the hero moves it to 2, and the
  // red dot goes out.
  charge().SendC2M_VOUCHER_ACHIEVE_GET_HERO();
  WaitUntil("the hero", [&] { return hero != nullptr; });
  EXPECT_EQ(hero->hero_id, kPaymentAchievementHero);
  EXPECT_TRUE(PluginMM::hero->model->GetHeroinfoByHeroid(kPaymentAchievementHero));
  WaitUntil("the hero taken", [] { return charge().voucher_achieve_info->get_hero_status == 2; });
  EXPECT_FALSE(charge().CheckAchieveChargeReddot());
}

TEST_F(PaymentTest, TheAchievementsIconNamesItsHeroUntilTheHeroIsTaken) {
  ReachHome();
  WaitUntil("the achievements", [] { return charge().voucher_achieve_info != nullptr; });
  WaitForNode("chargeachieve");
  EXPECT_EQ(TextOf("chargeachieve/text"), "#607Maris");
  charge().SendC2M_VOUCHER_ACHIEVE_REWARD(1);
  WaitUntil("the hero ready", [] { return charge().voucher_achieve_info->get_hero_status == 1; });
  charge().SendC2M_VOUCHER_ACHIEVE_GET_HERO();
  // Claiming the achievement is not enough to remove the icon: the hero has to be taken, and only
  // then is the node gone.
  WaitUntil("the icon gone", [] { return FindNode("chargeachieve") == nullptr; });
}

TEST_F(PaymentTest, TheAchievementsIconCountsDownToItsEndAndThenAsksAfresh) {
  using PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN;
  ReachHome();
  WaitUntil("the achievements", [] { return charge().voucher_achieve_info != nullptr; });
  WaitForNode("chargeachieve");
  RunFor(0.5);
  const Weak<SceneObject> timer = FindNode("chargeachieve/timer");
  const int64_t left = int64_t{charge().voucher_achieve_info->end_time} - TimeUtils::GetServerTimeSec();
  ASSERT_GT(left, 86400);
  // The label may have been drawn up to a second before the time is read here, so the text for one
  // second more is accepted as well.
  EXPECT_THAT(TextOf("chargeachieve/timer"),
              testing::AnyOf(LangUtils::GetTimeStr(left), LangUtils::GetTimeStr(left + 1)));

  sandbox.game.RecordRequests();
  // Leaves the client's question unanswered. A real answer would overwrite the end time and the
  // status that the test sets by hand below.
  sandbox.game.On(PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_MAIN::kOpcode, [](auto&...) {});
  // Ended, with the hero still to take: the icon stays without its timer, and nothing is asked.
  charge().voucher_achieve_info->end_time = TimeUtils::GetServerTimeSec() - 1;
  charge().voucher_achieve_info->get_hero_status = 1;
  // Tells the icon that the info has changed, as a message from the server would, since writing to
  // the fields alone notifies nobody.
  charge().OnRecvVoucherAchieveInfo.Invoke();
  RunFor(1);
  ASSERT_TRUE(FindNode("chargeachieve"));
  EXPECT_FALSE(timer->IsActiveSelf());
  EXPECT_TRUE(sandbox.game.Requests<PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_MAIN>().empty());

  // Ending within the second: the timer shows, and once the end has passed the server is asked once.
  charge().voucher_achieve_info->end_time = TimeUtils::GetServerTimeSec() + 1;
  charge().OnRecvVoucherAchieveInfo.Invoke();
  EXPECT_TRUE(timer->IsActiveSelf());
  // The end is about a second away, so a limit of 4 leaves room for the icon to notice it and ask.
  WaitUntil("the ask", [&] { return !sandbox.game.Requests<PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_MAIN>().empty(); },
            4);
  // No answer comes, so the end stays in the past. A further second shows that the icon does not
  // ask again while it waits.
  RunFor(1);
  EXPECT_EQ(sandbox.game.Requests<PackVoucherAchieve::C2M_VOUCHER_ACHIEVE_MAIN>().size(), 1);
}

TEST_F(PaymentTest, TheGoldBagGivesTodaysShareOnceAndTheOffersOfTheDayAreOpen) {
  EnterWithCharge();
  WaitUntil("the gold bag", [] { return charge().goldbaginfo != nullptr; });
  EXPECT_TRUE(charge().HaveGoldBag());
  EXPECT_TRUE(charge().HaveGoldBagGet());
  EXPECT_FALSE(charge().todayGetFlag());
  // Kept from before the claim, because taking today's share uses up one of the days left.
  const int left = charge().GetLeftDay();
  const int32_t gold = Gold();
  charge().SendGetGoldBagReward();
  WaitUntil("today's share", [&] { return Gold() == gold + 300; });
  // The flag for today is waited for on its own, and the checks below read the bag only after it
  // has changed.
  WaitUntil("the bag's state", [] { return charge().todayGetFlag(); });
  EXPECT_EQ(charge().GetLeftDay(), left - 1);
  EXPECT_FALSE(charge().HaveGoldBagGet());
  EXPECT_EQ(charge().goldbaginfo->get_gold, 600);

  const ActivityOpenModel& offers = *PluginMM::activity_open->model;
  EXPECT_TRUE(offers.HasServerData());
  // Each gift is checked on its own, and the streamed id tells which one was closed if the check
  // fails.
  for (const int gift : {50, 60, 68, 130}) EXPECT_TRUE(offers.IsActivityOpen(1, gift)) << gift;
  EXPECT_TRUE(offers.IsActivityOpen(2, 0));
  EXPECT_GT(offers.GetActivityEndTime(3, 0), TimeUtils::GetServerTimeSec());
}

}  // namespace
}  // namespace dravik
