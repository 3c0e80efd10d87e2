// The shop window from a fresh account at home: the market, the resources, the month card and the growth fund.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/shop.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/shop.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/equip/item_get_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/exchange/exchange_shop_panel.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/shop/fund/fund_messages.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_logic.h"
#include "features/shop/shop_messages.h"
#include "features/shop/shop_panel.h"
#include "features/shop/vit_tip_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/shop/charge.h"
#include "net/records/sys_info.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackShop;

// The item that entry 4 of shop 1 sells; the market test counts it in the bag before and after
// buying four.
constexpr int32_t kWindowSummonScroll = 21010021;
// The item behind the energy tip's use button. One of them restores 60 energy, and the energy test
// waits for the new account to hold exactly one.
constexpr int32_t kWindowPotion = 21011504;
/// Two quick taps on one button are one.
constexpr double kTapWait = 0.5;

// Drives the client's own panels by taps against the sandbox server, then checks three places: the
// client's models, the texts and flags on screen, and the requests the sandbox recorded. Waits
// stand between a tap and its check because the answer arrives later. Some tests write straight
// into a client model, which leaves the sandbox's store as it was; others change the store through
// its sessions.
class ShopWindowTest : public PlayTest {
 public:
  // Recording starts before any test enters the game, so counts run from the login on, not from
  // the last tap. Tests on messages that may already have been sent take a count first and compare
  // against it.
  ShopWindowTest() { sandbox.game.RecordRequests(); }

  // Reads the character from the model at every call, so a comparison inside a wait sees the
  // current gold or energy. It can be null early on, which is why the silver test waits for it.
  static const Ref<entity::Character>& role() { return PluginMM::character->model->Character; }
  // The path is relative to the view and may go through nested nodes with slashes, as in
  // "btn_refresh/num".
  static std::string Text(const Ref<UILogic>& view, std::string_view path) {
    return mygui_ext::GetText(view->FindChild(path));
  }
  // Gives the id of the chosen toggle, such as "menu_shop", which is the same form OpenShop and
  // OpenPage take.
  static std::string SelectedPage(const Ref<ShopPanel>& shop) {
    return shop->FindChild<ToggleGroup>("menulist")->GetSelectedItemId();
  }

  // Enters the game and waits until the merchant's stock (shop 2) has arrived, so the window is
  // not opened on an empty list. Tests that need to act between the login and the window call
  // EnterGame and OpenPage themselves.
  Ref<ShopPanel> OpenShop(std::string_view page) {
    EnterGame();
    WaitUntil("the shops", [] { return !PluginMM::shop->model->GetShopInfo(2)->items->empty(); });
    return OpenPage(page);
  }

  // Needs the game already entered and the "shop" button in reach. The window picks a first page
  // by itself, and which one depends on the account, so the helper waits for that choice before
  // deciding whether to switch.
  Ref<ShopPanel> OpenPage(std::string_view page) {
    Tap("shop");
    const auto shop = WaitForPanel<ShopPanel>();
    WaitUntil("the page", [&] { return Contains(SelectedPage(shop), "menu_"); });
    // The tap is left out when the window already opened on the wanted page.
    if (SelectedPage(shop) != page) Tap(shop->FindChild(Format("menulist/{0}", page)));
    // Lets the double-tap time pass, so that the caller's first tap is not taken as the second
    // half of this one.
    RunFor(kTapWait);
    return shop;
  }

  // Writes to the server's store of every open session, so it has an effect only after the game is
  // entered. Fixing the day keeps the plus-card tests from depending on the date they run on.
  void PinRenewalDay(int32_t day) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) { sandbox::StoreOf(session).plus_xufei_day = day; });
  }
};

TEST_F(ShopWindowTest, TheMerchantsCountdownAsksForNewStockOnceItRunsOutAndStopsAtTheAnswer) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_1_4");
  const Ref<ShopInfo> merchant = PluginMM::shop->model->GetShopInfo(2);
  // The sandbox keeps this time while the client's copy is changed below, so its return in the
  // model proves that the server's answer has been applied.
  const int64_t expire = merchant->updatetime;
  merchant->updatetime = TimeUtils::GetServerTimeSec() + 2;
  // The new end time is written behind the window's back; raising the event makes the window draw
  // again and count down from it.
  PluginMM::shop->model->OnDataUpdate.Invoke();
  const size_t asked = sandbox.game.Requests<C2M_SHOP_MAIN>().size();
  // Two seconds were set, so the label must pass through one second left. The next check then
  // shows that no request goes out while time remains.
  WaitUntil("the countdown", [&] { return Text(shop, "timeout") == Lang::GetString("shop_tip1", "00:00:01"); }, 3);
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOP_MAIN>().size(), asked);
  WaitUntil("the request", [&] { return sandbox.game.Requests<C2M_SHOP_MAIN>().size() > asked; }, 4);
  // One request asks for both the market (1) and the merchant (2).
  EXPECT_EQ(*sandbox.game.Requests<C2M_SHOP_MAIN>().back()->shop_type, (Array<int32_t>{1, 2}));
  WaitUntil("the answer's stock", [&] { return merchant->updatetime == expire; });
  // Five more seconds, well beyond the two-second retry, show that a valid answer ends the asking:
  // the total stays at one request.
  RunFor(5);
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOP_MAIN>().size(), asked + 1);
}

// A server whose every answer still holds an out-of-date stock is asked again once every two seconds, though each
// answer draws the window anew and starts its countdown again.
TEST_F(ShopWindowTest, AnAnswerWithStockStillOutOfDateIsAskedAgainOnlyOnceEveryTwoSeconds) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_1_4");
  // Takes over the answer to this message for the rest of the test. The goods and counts are the
  // store's real ones; only the expiry is made stale.
  sandbox.game.On<C2M_SHOP_MAIN>([](sandbox::Session& session, const Ref<C2M_SHOP_MAIN>&) {
    sandbox::Store& store = sandbox::StoreOf(session);
    session.Send(Make<M2C_SHOP_MAIN>([&](auto& r) {
      r.shop_type = Array<int32_t>{1, 2};
      r.data_basic = store.shops[1]->entries;
      r.data_rand = store.shops[2]->entries;
      // Reckoned afresh for every answer, so each one arrives already five seconds out of date and
      // the client never gets a valid end time.
      r.expire = static_cast<uint32_t>(sandbox::ServerTimeSec() - 5);
      r.cnt_left = store.shops[2]->cnt_left;
      r.cnt_total = store.shops[2]->cnt_total;
    }));
  });
  const size_t asked = sandbox.game.Requests<C2M_SHOP_MAIN>().size();
  PluginMM::shop->model->GetShopInfo(2)->updatetime = TimeUtils::GetServerTimeSec() - 5;
  // Starts the cycle: the redraw finds an end time five seconds past and has to ask.
  PluginMM::shop->model->OnDataUpdate.Invoke();
  RunFor(4);
  const size_t sent = sandbox.game.Requests<C2M_SHOP_MAIN>().size() - asked;
  // Four seconds at one request per two seconds give two, or three when both ends of the span
  // catch one, as at 0, 2 and 4. Asking on every redraw would go far beyond three.
  EXPECT_GE(sent, 2U);
  EXPECT_LE(sent, 3U);
}

// A jump of the server's clock reaches the merchant's countdown at once, by the server's time answer, and one past its
// end brings the next stock; the countdown never shows less than nought on the way.
TEST_F(ShopWindowTest, TheMerchantsCountdownFollowsTheServersClockAtOnceAndRunsOnToTheNextStock) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_1_4");
  const Ref<ShopInfo> merchant = PluginMM::shop->model->GetShopInfo(2);
  const int64_t expire = merchant->updatetime;
  // Builds the label expected for a number of seconds left, through the same language entry and
  // time format that the window is checked against.
  const auto left = [](int64_t seconds) {
    return Lang::GetString("shop_tip1", TimeUtils::Format_Time_By_Seconds(static_cast<int32_t>(seconds), true));
  };
  const size_t time_asked = sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size();
  // Leaves one hour on the clock: with 10000 seconds to go, the jump is 10000 - 3600 = 6400.
  AdvanceServerClock(expire - TimeUtils::GetServerTimeSec() - 3600);
  RunFor(0.6);  // The countdown's step.
  // The 0.6 seconds just run may have crossed a full second, so 3599 is as right as 3600.
  EXPECT_THAT(Text(shop, "timeout"), testing::AnyOf(left(3600), left(3599)));
  // The client sent no time request of its own: the jump reached it without being asked for.
  EXPECT_EQ(sandbox.game.Requests<PackSysInfo::C2B_GET_SERVER_TIME>().size(), time_asked);

  const size_t asked = sandbox.game.Requests<C2M_SHOP_MAIN>().size();
  // From about an hour before the end, this lands roughly one minute past it, so the stock is
  // overdue at once.
  AdvanceServerClock(3600 + 60);
  bool below_nought = false;
  WaitUntil("the next stock", [&] {
    // The flag is kept once set, so a minus sign seen at any poll fails the test even if the label
    // is right again by the end.
    below_nought = below_nought || Contains(Text(shop, "timeout"), "-");
    return merchant->updatetime > expire;
  });
  RunFor(0.6);
  EXPECT_FALSE(below_nought);
  const int64_t next = merchant->updatetime - TimeUtils::GetServerTimeSec();
  // The label is redrawn in steps and may lag behind the clock, in which case it still shows one
  // second more than is left.
  EXPECT_THAT(Text(shop, "timeout"), testing::AnyOf(left(next), left(next + 1)));
  EXPECT_GT(sandbox.game.Requests<C2M_SHOP_MAIN>().size(), asked);
}

TEST_F(ShopWindowTest, TheMarketGroupsByTierSellsAtGrowingPricesAndRefreshesTheMerchant) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_1_4");
  const Weak<List> groups = shop->FindChild<List>("base_list");
  ASSERT_EQ(groups->ItemCount(), 3);
  // The number in the name is the group's and the position is its place in the list: group 2
  // stands before group 1.
  EXPECT_EQ(groups->GetItem(0)->name, "itemlistcontent0");
  EXPECT_EQ(groups->GetItem(1)->name, "itemlistcontent2");
  EXPECT_EQ(groups->GetItem(2)->name, "itemlistcontent1");

  // Four of 10 diamonds, 5 more for each, at most 20.
  const int64_t gold = role()->gold;
  // Baseline for the bag. The gold and the scrolls are waited for separately below, so neither has
  // to arrive first.
  const int64_t scrolls = PluginMM::package->model->GetItemNum(kWindowSummonScroll);
  Tap("shopitem_1_4");
  const auto amount = WaitForPanel<ShopItemTipPanel>();
  amount->FindChild<NumberInput>("input_bar")->set_value(4);
  Tap(amount->FindChild("btn_buy"));
  // The four cost 10 + 15 + 20 + 20 = 65; without the cap the fourth would have cost 25 and the
  // sum would be 70.
  WaitUntil("the purchase", [&] { return role()->gold == gold - 65; });
  const auto buys = sandbox.game.Requests<C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  // The client works out the total itself and sends it along, so its price steps have to agree
  // with what the server takes.
  EXPECT_EQ(buys[0]->total_price, 65U);
  EXPECT_EQ(buys[0]->buy_num, 4U);
  WaitUntil("the scrolls", [&] { return PluginMM::package->model->GetItemNum(kWindowSummonScroll) == scrolls + 4; });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("shop_tip8"));

  // A tier above the player's: the item's tip with the lock, nothing bought.
  RunFor(1.1);
  // The pause above outlasts the second in which another amount window is not opened, so this tap
  // cannot be swallowed by the purchase before it.
  Tap("shopitem_1_5");
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  EXPECT_EQ(tip->setup.lock_text, Lang::GetString("shop_item_tip6", "Silver"));
  tip->Hide();

  // The merchant's refresh without a card, for diamonds: the next six of the table.
  const auto has = [](int32_t id) {
    return PluginMM::shop->model->GetShopInfo(2)->items->Find([&](const auto& e) { return e->id == id; }) != nullptr;
  };
  // Entry 207 must be absent first, or its presence later would not prove that the stock had
  // changed.
  ASSERT_FALSE(has(207));
  // Taken anew, since the purchase above has already lowered the gold.
  const int64_t before = role()->gold;
  Tap(shop->FindChild("btn_refresh"));
  WaitForPanel<CommonMessagePanel>();
  // Confirms the question; the refresh is sent and paid for after this tap.
  Tap("btn1");
  WaitUntil("the new stock", [&] { return has(207); });
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOP_REFRESH>().size(), 1);
  // The refresh card's price in the market, as the question said.
  EXPECT_EQ(role()->gold, before - DB::ShopEquipBasicMap[2]->equip_price);
  // The count has its own wait because the label is redrawn after the model has changed.
  WaitUntil("the count", [&] { return Text(shop, "btn_refresh/num") == "2/5"; });
}

TEST_F(ShopWindowTest, TheMerchantsPiecesBetterThanTheBagsAreDottedAndTheDotsGoWithTheStock) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_2_201");
  // Asks for the flag by its name rather than looking at a node, so it also works for goods that
  // have left the window.
  const auto dotted = [](int32_t id) { return UILogic::HasFlag(Format("ShopLogic/shopitem_2_{0}", id)); };
  // Every good of the stock is dotted exactly when it is a piece better than any of its kind in the bag.
  const auto dots = [&] {
    // Worked out at every call, because both the bag and the stock change between the calls.
    const auto best = ShopLogic::TakeBestQualities(PluginMM::package->model->Equiplist);
    int count = 0;
    for (const auto& entry : *PluginMM::shop->model->GetShopInfo(2)->items) {
      // Checks both directions: a missing dot on a better piece fails, and so does a dot on
      // anything else.
      EXPECT_EQ(dotted(entry->id), ShopLogic::IsBetterThanBag(entry, best)) << entry->id;
      count += dotted(entry->id) ? 1 : 0;
    }
    return count;
  };
  // The returned count is dropped here, as the starting bag does not fix a number; the checks
  // inside are what matter.
  dots();
  // With a bag of fruit alone every piece on sale is better.
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
    // This message goes straight into the client's dispatcher, not through the sandbox. The client
    // then sees a bag with one stack of three fruit and no equipment, while the server's bag is
    // unchanged.
    r.size_show = 100;
    r.items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([](auto& e) {
      e.order_by = 1;
      e.equip_id = 21010115;
      e.ch_equip_id = 9001;
      e.stack_num = 3;
    }));
  }));
  // Raises the shop's update by hand so that the dots are judged against the new bag before they
  // are counted.
  PluginMM::shop->model->OnDataUpdate.Invoke();
  EXPECT_EQ(dots(), 3);
  Tap(shop->FindChild("btn_refresh"));
  WaitForPanel<CommonMessagePanel>();
  Tap("btn1");
  const auto on_sale = [](int32_t id) {
    return PluginMM::shop->model->GetShopInfo(2)->items->Find([&](const auto& e) { return e->id == id; }) != nullptr;
  };
  WaitUntil("the new stock", [&] { return on_sale(207); });
  RunFor(kTapWait);
  EXPECT_EQ(dots(), 3);
  // The first stock was drawn from 201 to 206. Those no longer on sale must have lost their dot;
  // any that stayed were already checked by dots().
  for (int32_t id = 201; id <= 206; ++id) {
    if (!on_sale(id)) EXPECT_FALSE(dotted(id)) << id;
  }
}

TEST_F(ShopWindowTest, TheExchangeShopListsTheOpenGroupAloneAndTradesCourses) {
  EnterGame();
  WaitUntil("the exchange", [] { return !PluginMM::shop->model->GetShopInfo(3)->items->empty(); });
  Tap(WaitForNode("exchange_shop"));
  const auto exchange = WaitForPanel<ExchangeShopPanel>();
  // The month's group's three, numbered by the group, by their order; group 4 is over.
  const int32_t group = PluginMM::shop->model->ExchangeShopOpenGroupId();
  // Group 4 has ended, so a group of 4 or less would mean that the client chose a closed one.
  ASSERT_GT(group, 4);
  // Entry ids are the group times ten plus the place: place 2 of group 5 is "shopitem_3_52".
  const auto entry = [&](int place) { return Format("shopitem_3_{0}", group * 10 + place); };
  WaitForNode(entry(2));
  const Weak<List> goods = exchange->FindChild<List>("limit_list");
  ASSERT_EQ(goods->ItemCount(), 3);
  // Places 2, 1, 3 show that the list follows the entries' own order and not their ids.
  EXPECT_EQ(goods->GetItem(0)->name, entry(2));
  EXPECT_EQ(goods->GetItem(1)->name, entry(1));
  EXPECT_EQ(goods->GetItem(2)->name, entry(3));
  const int64_t courses = PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_PRIMARY_COURSE);
  Tap(entry(2));
  const auto amount = WaitForPanel<ShopItemTipPanel>();
  EXPECT_EQ(Text(amount, "btn_buy/Text"), Lang::GetString("exchangeshop_tip1"));
  Tap(amount->FindChild("btn_buy"));
  // One trade of this entry costs 40 courses, taken from the bag and not from the gold.
  WaitUntil("the courses paid", [&] {
    return PluginMM::package->model->GetItemNum(EquipDefs::FUNCTION_EQUIP_ID_PRIMARY_COURSE) == courses - 40;
  });
  // The purchase count is waited for apart from the payment, so the test does not rely on which
  // update comes first.
  WaitUntil("the count",
            [&] { return PluginMM::shop->model->GetShopItemInfoById(group * 10 + 2, 3)->have_buy_num == 1; });
}

TEST_F(ShopWindowTest, APlusOnlyEntryWithoutThePlusCardOffersTheMonthCardPage) {
  const auto shop = OpenShop("menu_shop");
  WaitForNode("shopitem_1_6");
  Tap("shopitem_1_6");
  const auto amount = WaitForPanel<ShopItemTipPanel>();
  Tap(amount->FindChild("btn_buy"));
  WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(mygui_ext::GetText(WaitForNode("btn_group/btn1")), Lang::GetString("gift_plus_buy1"));
  // Accepts the offer. The window that is already open changes its page, so the same shop
  // reference is used for the check.
  Tap("btn_group/btn1");
  WaitUntil("the month-card page", [&] { return SelectedPage(shop) == "menu_yueka"; });
  // The client stops at the question: no purchase was sent to the server.
  EXPECT_TRUE(sandbox.game.Requests<C2M_SHOP_BUY>().empty());
}

TEST_F(ShopWindowTest, TheEnergyTipDrinksTheBagsPotionThenBuysAnotherAndDrinksIt) {
  EnterGame();
  WaitUntil("the shops", [] { return !PluginMM::shop->model->GetShopInfo(1)->items->empty(); });
  const auto potions = [] { return PluginMM::package->model->GetItemNum(kWindowPotion); };
  // The potion must be in the bag before the panel opens, or the use button would have nothing to
  // drink.
  WaitUntil("the new player's potion", [&] { return potions() == 1; });
  const int32_t vit = role()->vit;
  Tap("energy_item");
  const auto panel = WaitForPanel<VitTipPanel>();
  RunFor(kTapWait);
  // The count is part of the text together with its colour name: gold8 while a potion is held,
  // red2 when none is left.
  EXPECT_EQ(Text(panel, "btn_use_item/tips"), Lang::GetString("moneybar_tip15", "gold8", 1));
  Tap(panel->FindChild("btn_use_item"));
  WaitUntil("the bag's potion", [&] { return role()->vit == vit + 60 && potions() == 0; });
  WaitUntil("none left",
            [&] { return Text(panel, "btn_use_item/tips") == Lang::GetString("moneybar_tip15", "red2", 0); });
  // Drinking from the bag is not a purchase, so the purchase counted below comes from the buy
  // button alone.
  EXPECT_TRUE(sandbox.game.Requests<C2M_SHOP_BUY>().empty());

  RunFor(kTapWait);
  Tap(panel->FindChild("btn_buy"));
  WaitForPanel<CommonMessagePanel>();
  Tap("btn1");
  // The sum of both potions: 60 from the bag and 60 from the bought one, which is drunk without a
  // further tap.
  WaitUntil("the energy", [&] { return role()->vit == vit + 120; });
  const auto buys = sandbox.game.Requests<C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->shop_type, 1U);
  EXPECT_EQ(buys[0]->id, 1U);
  EXPECT_EQ(buys[0]->buy_num, 1U);
  // This field asks for the bought potion to be used at once; without it the potion would only go
  // into the bag.
  EXPECT_EQ(*buys[0]->use_num, 1);
}

TEST_F(ShopWindowTest, TheAmountWindowStepsByTensWithinWhatIsLeft) {
  EnterGame();
  WaitUntil("the shops", [] { return !PluginMM::shop->model->GetShopInfo(1)->items->empty(); });
  // Five refresh cards on sale, three bought.
  const auto entry = PluginMM::shop->model->GetShopItemInfoById(2, 1);
  // Set in the client's model alone, with nothing bought on the server. It leaves 5 - 3 = 2, which
  // becomes the input's upper limit.
  entry->have_buy_num = 3;
  PluginMM::shop->showShopItemTips(entry);
  const auto amount = WaitForPanel<ShopItemTipPanel>();
  RunFor(kTapWait);
  const Weak<NumberInput> input = amount->FindChild<NumberInput>("input_bar");
  EXPECT_EQ(input->MaxValue(), 2);
  // Ten more would go past the two that are left, so the value stops at 2.
  Tap(amount->FindChild("btn_addten"));
  EXPECT_EQ(input->value(), 2);
  EXPECT_EQ(Text(amount, "btn_buy/price"), "#57260");
  RunFor(kTapWait);
  // Ten fewer than 2 would be -8; the value stops at 1, the smallest amount that can be bought.
  Tap(amount->FindChild("btn_delten"));
  EXPECT_EQ(input->value(), 1);
  // A second window within the second is not opened.
  PluginMM::shop->showShopItemTips(entry);
  RunFor(0.1);
  // Finding the very same panel object proves that the second call did not replace the window.
  EXPECT_EQ(UIManager::FindPanel<ShopItemTipPanel>(), amount);
}

TEST_F(ShopWindowTest, TheEnergyTipCountsToTheNextPointAndToFullOrHidesBothAtTheCap) {
  EnterGame();
  // The list is null until the recovery times arrive, and both the panel and the code below read
  // its first entry.
  WaitUntil("the energy's clock", [] { return PluginMM::character->model->Recoverylist != nullptr; });
  const auto panel = ShowNew<VitTipPanel>();
  WaitUntil("the tip", [&] { return panel->Visible(); });
  RunFor(0.6);
  const Ref<entity::Character> me = role();
  const int32_t interval = PluginMM::character->model->vit_recover_time();
  ASSERT_GT(interval, 0);
  // Three points short of full, so that the time to full differs from the time to the next point.
  // This changes the client's character only.
  me->vit = me->max_vit - 3;
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  RunFor(0.6);
  ASSERT_TRUE(panel->FindChild("item3")->IsActiveSelf());
  // The entry holds a moment in game time, not a duration, so the current time is taken off.
  const int32_t next = (*PluginMM::character->model->Recoverylist)[0]->tm - TimeUtils::GetGameTimeSec();
  // The texts refresh every half second: a second may have passed since.
  const auto shown = [](int32_t seconds) {
    return testing::AnyOf("#634" + LangUtils::GetTimeStr(seconds), "#634" + LangUtils::GetTimeStr(seconds + 1));
  };
  EXPECT_THAT(Text(panel, "item2/Text"), shown(next));
  // The first of three points comes after "next" and the other two one interval apart: with 120
  // seconds to go and an interval of 300, full is 120 + 2 * 300 = 720 seconds away.
  EXPECT_THAT(Text(panel, "item3/Text"), shown(next + 2 * interval));
  // A point that falls due hides both until the server's next recovery time.
  (*PluginMM::character->model->Recoverylist)[0]->tm = TimeUtils::GetGameTimeSec() + 1;
  PluginMM::character->model->EventOnRecovery.Invoke();
  WaitUntil("the point", [&] { return !panel->FindChild("item2")->IsActiveSelf(); });
  EXPECT_FALSE(panel->FindChild("item3")->IsActiveSelf());
  (*PluginMM::character->model->Recoverylist)[0]->tm = TimeUtils::GetGameTimeSec() + interval;
  PluginMM::character->model->EventOnRecovery.Invoke();
  // Checked without a wait: the event's handlers run inside Invoke, so the nodes are already
  // switched when it returns.
  EXPECT_TRUE(panel->FindChild("item2")->IsActiveSelf());
  // At the cap nothing recovers, so both nodes must hide although the recovery time set above
  // still lies ahead.
  me->vit = me->max_vit;
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  EXPECT_FALSE(panel->FindChild("item2")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("item3")->IsActiveSelf());
}

TEST_F(ShopWindowTest, AMonthCardReplyWithoutTheDailyAmountsDrawsThePlusCardAtLevelNought) {
  // The server leaves the plus card's amounts out: no level, no diamonds a day, nothing to renew.
  sandbox.game.On(C2S::C2M_MONTHCARD_GET_INFO, [](sandbox::Session& session, auto&...) {
    // Replaces the month-card answer before the game is entered, so the client never sees an
    // ordinary one first.
    session.Send(Make<PackMonthCard::M2C_MONTHCARD_GET_INFO>([](auto& r) {
      const auto card = [](int32_t expire) {
        return Make<PackMonthCard::month_card_info>([&](auto& c) {
          // Both cards get an expiry of 0, which stands for no card held.
          c.expire_year_month = expire;
          c.can_get_reward_num = 0;
        });
      };
      r.normal = card(0);
      r.plus = card(0);
      r.normal_gold = 30;
      r.plus_xufei_day = 25;
    }));
  });
  const auto shop = OpenShop("menu_yueka");
  WaitUntil("the card", [] { return PluginMM::charge->model->month_plusinfo != nullptr; });
  RunFor(kTapWait);
  EXPECT_FALSE(shop->FindChild("yueka_item_plus/icon_months")->IsActiveSelf());
  EXPECT_EQ(Text(shop, "yueka_item_plus/info2/text_list/moshi"), Lang::GetString("month_card_plus_tip6", 0));
  PluginMM::shop->showMonthTip();
  // With no amounts sent there are no levels to list, and the panel must open empty rather than
  // fail.
  EXPECT_EQ(WaitForPanel<MonthTipPanel>()->FindChild<List>("itemlist")->ItemCount(), 0);
}

TEST_F(ShopWindowTest, TheSeedShopSellsForExactlyItsPriceInSeedsAndCallsTheBannersHero) {
  EnterGame();
  // 200 seeds, the price of Kael's banner.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    // The new account already holds 5 seeds, so 195 more make exactly 200. Should the starting
    // number change, the wait below would not be met.
    change.AddItem(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED, 195);
    change.Send();
  });
  WaitUntil("the seeds", [] { return PluginMM::package->model->seed_num == 200; });
  SeedShopPanel::ShowPanel();
  const auto shop = WaitForPanel<SeedShopPanel>();
  Tap(WaitForNode("shopitem_5_501"));
  Tap(WaitForPanel<ShopItemTipPanel>()->FindChild("btn_buy"));
  WaitUntil("Kael", [] { return PluginMM::hero->model->HasHeroByheroid(11301); });
  // The whole 200 are spent, which shows that holding exactly the price is enough.
  EXPECT_EQ(PluginMM::package->model->seed_num, 0);
  const auto buys = sandbox.game.Requests<C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->total_price, 200U);
  // The bought item is used in the same request, which is how the hero arrives without a second
  // step.
  EXPECT_EQ(*buys[0]->use_num, 1);
  // The banner of a hero held shows it, and takes no tap.
  WaitUntil("the owned mark", [] {
    return mygui_ext::GetText(mygui_ext::FindChild(FindNode("shopitem_5_501"), "gotflag")) ==
           Lang::GetString("shop_tip12");
  });

  // Too few seeds: where seeds are had.
  RunFor(1.1);
  Tap(WaitForNode("shopitem_5_502"));
  Tap(WaitForPanel<ShopItemTipPanel>()->FindChild("btn_buy"));
  WaitForPanel<ItemGetPanel>();
  // Still the one purchase from before: the shortage is noticed by the client and nothing is sent.
  EXPECT_EQ(sandbox.game.Requests<C2M_SHOP_BUY>().size(), 1);
  (void)shop;
}

TEST_F(ShopWindowTest, TheTownsSilverIsSoldOnlyUpToTheStoreAtTheServersOwnPrice) {
  EnterGame();
  WaitUntil("the role", [] { return role() != nullptr; });
  const int64_t gold = role()->gold;
  // The free space in the silver store. It must be above zero, or the first purchase would be
  // refused like the second.
  const int32_t room = role()->max_silver - role()->silver;
  ASSERT_GT(room, 0);
  // Twice the room, for one diamond.
  PluginMM::shop->model->SendBuyBuildingItem(1, room * 2, 1);
  WaitUntil("the silver", [&] { return role()->silver == role()->max_silver; });
  // The server ignores the offered price and charges one diamond per 625 silver begun, for the
  // room and not for the amount asked. Adding 624 rounds up: 625 silver cost 1 diamond, 626 cost
  // 2.
  EXPECT_EQ(role()->gold, gold - (room + 624) / 625);
  // A full store sells nothing.
  PluginMM::shop->model->SendBuyBuildingItem(1, 100, 1);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "Your store is full."; });
  // The same figure as before, so the refused purchase took no diamonds.
  EXPECT_EQ(role()->gold, gold - (room + 624) / 625);
}

/// The month's figures of the plus card's page at 100 diamonds a day: the whole month's without the card (-1), else
/// those of that many days so far.
std::string Figures(int days) {
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  // Uses the server's month, as the page does. In a month of 30 days, -1 gives 3000, 90 and 7200,
  // while 10 gives 1000 of 3000, 30 of 90 and 2400 of 7200.
  const int month = DateTime::DaysInMonth(now.Year(), now.Month());
  if (days < 0) return Lang::GetString("month_card_plus_tip4", month * 100, month * 3, month * 240);
  return Lang::GetString("month_card_plus_tip11", days * 100, month * 100, days * 3, month * 3, days * 240,
                         month * 240);
}

/// Pays the plus card on its page, claims today's diamonds and checks the button that follows.
void PayAndClaim(ShopWindowTest& test, const Ref<ShopPanel>& shop, const std::string& after) {
  // One button both pays and claims; its label tells which of the two the next tap will do.
  const Weak<SceneObject> button = shop->FindChild("yueka_item_plus/btn_get");
  const auto label = [&] { return mygui_ext::GetText(mygui_ext::FindChild(button, "Text")); };
  const auto figures = [&] { return ShopWindowTest::Text(shop, "yueka_item_plus/intro_box/Text1"); };
  PlayTest::WaitUntil("the whole month", [&] { return figures() == Figures(-1); });
  test.Tap(button);
  PlayTest::WaitUntil("the card", [] { return PluginMM::charge->model->isPlusCardValid(); });
  PlayTest::WaitUntil("its claim", [&] { return label() == Lang::GetString("month_card_get"); });
  // Today's reward waits, so the days so far end yesterday.
  const int today = TimeUtils::GetServerTimeAsDateTime().Day();
  // On the 10th this is nine days. On the 1st it is 0, which still uses the form with days so far,
  // because only a negative number selects the whole-month text.
  EXPECT_EQ(figures(), Figures(today - 1));
  const int64_t gold = ShopWindowTest::role()->gold;
  PlayTest::RunFor(kTapWait);
  test.Tap(button);
  // Waits for exactly 100 more than before the claim, the daily amount that Figures also reckons
  // with.
  PlayTest::WaitUntil("the diamonds", [&] { return ShopWindowTest::role()->gold == gold + 100; });
  PlayTest::WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("month_card_tip11"); });
  PlayTest::WaitUntil("the button", [&] { return label() == Lang::GetString(after); });
  EXPECT_EQ(figures(), Figures(today));
}

TEST_F(ShopWindowTest, ThePlusCardIsPaidClaimedAndThenOpensTheShopOnTheStore) {
  const auto shop = OpenShop("menu_yueka");
  // No month has a 32nd day, so the renewal day is never reached and the button ends on its third
  // label.
  PinRenewalDay(32);
  PayAndClaim(*this, shop, "month_card_get3");

  RunFor(kTapWait);
  Tap(shop->FindChild("yueka_item_plus/icon_months"));
  const auto levels = WaitForPanel<MonthTipPanel>();
  const Weak<List> rows = levels->FindChild<List>("itemlist");
  // Two rows: the level held now and the one waiting after it.
  ASSERT_EQ(rows->ItemCount(), 2);
  EXPECT_TRUE(mygui_ext::FindChild(rows->GetItem(0), "icon_now")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindChild(rows->GetItem(1), "icon_wait")->IsActiveSelf());
  levels->Hide();
  shop->Hide();
  RunFor(kTapWait);
  // Tapped directly rather than through OpenPage, which would move to a chosen page and hide the
  // one the window opens on by itself.
  Tap("shop");
  WaitUntil("the store's page", [&] { return SelectedPage(WaitForPanel<ShopPanel>()) == "menu_charge"; });
}

TEST_F(ShopWindowTest, APlusCardHeldFromTheRenewalDayCanBeRenewed) {
  const auto shop = OpenShop("menu_yueka");
  // Every date is on or after the 1st, so renewal is open whatever day the test runs.
  PinRenewalDay(1);
  PayAndClaim(*this, shop, "month_card_get2");
}

TEST_F(ShopWindowTest, TheFundIsDottedUntilShownThenBoughtAndItsReadyGoalsClaimed) {
  EnterGame();
  // Waits for fund 1 to hold a goal with status 1, one that is ready; the dot checked next depends
  // on it.
  WaitUntil("the funds", [] {
    return DB::FundBaseList.Find([](const auto& f) { return f->id == 1; })->tasklist()->Find([](const auto& g) {
      return g->status == 1;
    }) != nullptr;
  });
  EXPECT_TRUE(UILogic::HasFlag("ShopPanel/menulist/menu_fund1"));
  RunFor(1);
  EXPECT_TRUE(UILogic::HasFlag("BottomLogic/shop")) << "the bottom bar's dot, before the shop was ever opened";
  const auto shop = OpenPage("menu_fund1");
  // Showing the page is enough to clear the dot while the fund is not bought, even though a goal
  // is still ready.
  EXPECT_FALSE(UILogic::HasFlag("ShopPanel/menulist/menu_fund1"));

  // A ready goal of the fund not bought pays for the fund.
  const Weak<List> goals = shop->FindChild<List>("menu_fund1/fund_list");
  Tap(mygui_ext::FindChild(WaitForNode("taskitem102"), "btn_get"));
  WaitUntil("bought", [] { return BaseMM::notice->LastTip() == Lang::GetString("fund_tip2"); });
  const auto fund = DB::FundBaseList.Find([](const auto& f) { return f->id == 1; });
  WaitUntil("the fund", [&] { return fund->is_buy; });
  EXPECT_TRUE(UILogic::HasFlag("ShopPanel/menulist/menu_fund1")) << "a reward is ready";

  const int64_t fruit = PluginMM::package->model->GetItemNum(21010346);
  RunFor(kTapWait);
  // The same button as before, but now that the fund is owned it claims the reward.
  Tap(mygui_ext::FindChild(WaitForNode("taskitem102"), "btn_get"));
  WaitUntil("the reward", [&] { return PluginMM::package->model->GetItemNum(21010346) == fruit + 5; });
  const auto claims = sandbox.game.Requests<PackFund::C2M_GET_FUND_AWARD>();
  // A single claim in total: the first tap on this button paid for the fund and did not send one.
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims[0]->task_id, 102);
  WaitUntil("the mark", [] { return mygui_ext::FindChild(WaitForNode("taskitem102"), "get")->IsActiveSelf(); });
  // The claimed goal keeps its row and gets a mark; the list still has its five.
  EXPECT_EQ(goals->ItemCount(), 5);
}

TEST_F(ShopWindowTest, ABoughtFundWithEveryRewardTakenIsFinishedAndLeavesTheWindow) {
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    for (const auto& fund : sandbox::StoreOf(session).funds) {
      if (fund->fund_id != 1) continue;
      fund->is_buy = 1;
      // Marks every goal of fund 1 as taken. Together with is_buy this is the state in which the
      // client counts a fund as finished.
      for (const auto& task : *fund->task_list) task->is_get = 2;
    }
    // Changing the store tells the client nothing, so the fund answer is sent as though it had
    // been asked for.
    sandbox::AnswerAsAsked<PackFund::C2M_GET_FUND_INFO>(session);
  });
  const auto fund = DB::FundBaseList.Find([](const auto& f) { return f->id == 1; });
  WaitUntil("finished", [&] { return fund->finish; });
  EXPECT_FALSE(fund->havereward);
  EXPECT_FALSE(UILogic::HasFlag("ShopPanel/menulist/menu_fund1"));
  const auto shop = OpenPage("menu_shop");
  EXPECT_FALSE(shop->FindChild("menulist/menu_fund1")->IsActiveSelf());
  // The second fund keeps its entry: a finished fund hides its own page and not the others.
  EXPECT_TRUE(shop->FindChild("menulist/menu_fund2")->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
