#include "data/db/tables/shop.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/db.h"
#include "data/db/tables/gift.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/equip/equip_messages.h"
#include "features/gift/gift_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/recovery_messages.h"
#include "features/shop/addition_award_panel.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/exchange/exchange_shop_panel.h"
#include "features/shop/exchange/seed_shop_panel.h"
#include "features/shop/fund/fund_messages.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_messages.h"
#include "features/shop/shop_panel.h"
#include "features/shop/shop_utils.h"
#include "features/shop/vit_tip_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/heroes/equip.h"
#include "net/opcodes/shop/charge.h"
#include "net/opcodes/shop/gift.h"
#include "net/opcodes/shop/shop.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice/notice_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

ShopModel& Shops() { return *PluginMM::shop->model; }

void SampleStores() {
  const auto role = New<entity::Character>();
  role->max_silver = 3001;
  role->max_iron = 50000;
  role->vit = 57;
  role->max_vit = 60;
  // A new role's store sizes, as the sandbox gives them: without them the fruit and the courses read a full "0/0".
  role->fruit_capacity = role->course_capacity = 1000;
  PluginMM::character->model->Character = role;
  PluginMM::mainCity->model->SilverEachHour = 1200;
  PluginMM::mainCity->model->IronEachHour = 300;
}

/// The shops as the sandbox stocks them: every row of the fixed and the seed shop, six random goods.
void SampleShops() {
  SampleStores();
  OpenEveryFeature();
  const auto fill = [](int type, const Array<Ref<entity::ShopEquipBasic>>& rows) {
    Shops().GetShopInfo(type)->items = rows.Where([&](const auto& row) { return row->shop_type == type; });
  };
  fill(1, DB::ShopEquipBasicList);
  fill(3, DB::ShopEquipBasicList);
  Array<Ref<entity::ShopEquipBasic>> seeds;
  for (const int32_t id : {401, 402, 403, 501, 502}) seeds.push_back(DB::ShopSeedMap[id]);
  fill(4, seeds);
  fill(5, seeds);
  Array<Ref<entity::ShopEquipBasic>> random;
  for (int32_t id = 201; id <= 206; ++id) random.push_back(DB::ShopEquipRandMap[id]);
  const Ref<ShopInfo> rand = Shops().GetShopInfo(2);
  rand->items = random;
  rand->updatetime = TimeUtils::GetServerTimeSec() + 3 * 3600;
  rand->left_refresh_num = 3;
  rand->total_refresh_num = 5;
}

Ref<IPanel> Shop(std::string_view page) {
  SampleShops();
  PluginMM::shop->showShop(page);
  return FindOne<ShopPanel>();
}

/// The shop's pages ask for their data at each showing; unanswered here, so that no reply waits to be handled.
void Unanswered(PlayTest& test) {
  for (const auto opcode : {C2S::C2M_SHOP_MAIN, C2S::C2M_MONTHCARD_GET_INFO}) {
    test.sandbox.game.On(opcode, [](auto&...) {});
  }
}

/// The plus card, bought twice, one reward waiting; or never bought, twelve days into the month.
void SamplePlusCard(bool held) {
  SampleStores();
  ChargeModel& charge = *PluginMM::charge->model;
  charge.month_plus_gold = Array<int32_t>{100, 120, 150, 180, 200};
  charge.month_plusinfo = Make<PackMonthCard::month_card_info>([&](auto& card) {
    card.expire_year_month = held ? 209912 : 0;
    card.arr_buy_date = held ? Array<int32_t>{20260101, 20260201} : Array<int32_t>();
    card.can_get_reward_num = held ? 1 : 0;
  });
  const auto& card = charge.month_plusinfo;
  card->card_sort_id = 2;
  card->haveCard = held;
  card->pass_day = 12;
  card->remain_day = held ? 10 : 19;
  card->baseinfo = DB::VoucherMallBaseMap[101];
}

Ref<IPanel> OpenShopPanel() { return Shop("menu_shop"); }
TEST_F(Panels, ShopPanel) {
  Unanswered(*this);
  Check(OpenShopPanel, "ShopPanel");
}

// Each tab stands on the screen with its name inside it on one line, on every screen.
TEST_F(Panels, ShopPanel_TabsOnEveryScreen) {
  Unanswered(*this);
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto shop = Cast<ShopPanel>(OpenShopPanel());
    WaitUntilShown(shop);
    const Weak<Transform> tabs = shop->FindChild("menulist")->transform();
    ASSERT_EQ(tabs->ChildCount(), 6);
    for (int i = 0; i < tabs->ChildCount(); ++i) {
      SceneObject& tab = tabs->Child(i)->OwningObject();
      const Rect place = ScreenRect(tab);
      EXPECT_TRUE(LiesWithin(place, WholeScreen())) << tab.name << " at " << width << "x" << height;
      const Weak<Text> label = mygui_ext::FindChild<Text>(Weak<SceneObject>(&tab), "Text");
      EXPECT_TRUE(LiesWithin(DrawnRect(*label), place)) << tab.name << " at " << width << "x" << height;
      EXPECT_EQ(label->LineLayout().AlignedLines().size(), 1) << tab.name << " at " << width << "x" << height;
    }
    shop->Hide();
    Step(2);
  }
}

// Each page's list runs down to the screen's bottom on every screen: on 9:19.5 the market's and the funds' lists, of a
// fixed height, stopped a quarter of the screen above it.
TEST_F(Panels, ShopPanel_PagesReachTheBottomOfEveryScreen) {
  Unanswered(*this);
  sandbox.game.On(C2S::C2M_GIFT_GET_INFO, [](auto&...) {});
  constexpr float kMostGap = 0.05F;  // Of the screen's height.
  const std::pair<std::string_view, std::string_view> pages[] = {
      {"menu_shop", "content/menu_shop/box_scroll"},
      {"menu_charge", "content/menu_charge/charge_page/itemlist_scroll"},
      {"menu_gift", "content/menu_gift/content_scroll"},
      {"menu_fund1", "content/menu_fund1/fund_list_scroll"},
      {"menu_fund2", "content/menu_fund2/fund_list_scroll"},
  };
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    for (const auto& [page, list] : pages) {
      const Ref<IPanel> shop = Shop(page);
      WaitUntilShown(shop);
      const Rect place = ScreenRect(*Cast<ShopPanel>(shop)->FindChild(list));
      EXPECT_LT(place.yMin() / static_cast<float>(height), kMostGap) << page << " at " << width << "x" << height;
      Cast<ShopPanel>(shop)->Hide();
      Step(2);
    }
  }
}

// The market's goods of each arena tier fill their grid from its first column, as a tier's second line does, and a
// full line stands in the middle of the page, on every screen: a tier of one good stood in the middle of its grid,
// under no column of the goods above it. The page's headings and the tiers' banners start at that column too: on 3:4
// they kept to the page's edge, 100 px left of the goods.
TEST_F(Panels, ShopPanel_ATiersGoodsStartAtTheFirstColumn) {
  Unanswered(*this);
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto shop = Cast<ShopPanel>(OpenShopPanel());
    WaitUntilShown(shop);
    const std::string where = Format("at {0}x{1}", width, height);
    const Weak<List> first = mygui_ext::FindChild<List>(shop->FindChild<List>("base_list")->GetItem(0), "itemlist");
    ASSERT_GE(first->ItemCount(), 4) << "a full line";
    const Rect full = Rect::FromMinMax(ScreenRect(*first->GetItem(0)).min(), ScreenRect(*first->GetItem(3)).max());
    EXPECT_NEAR(full.center().x, ScreenRect(*first->sceneObject()).center().x, 1) << where;
    const float column = full.xMin();
    int singles = 0;
    for (const char* name : {"base_list", "limit_list"}) {
      const Weak<List> tiers = shop->FindChild<List>(name);
      for (int i = 0; i < tiers->ItemCount(); ++i) {
        const Weak<List> goods = mygui_ext::FindChild<List>(tiers->GetItem(i), "itemlist");
        if (goods->ItemCount() == 1) ++singles;
        EXPECT_NEAR(ScreenRect(*goods->GetItem(0)).xMin(), column, 1) << name << " tier " << i << " " << where;
        const Weak<SceneObject> banner = mygui_ext::FindChild(tiers->GetItem(i), "arena_info/title");
        if (banner->IsActiveInHierarchy()) {
          EXPECT_NEAR(ScreenRect(*banner).xMin(), column, 1) << name << " banner " << i << " " << where;
        }
      }
    }
    // A heading's text keeps to its box's left edge.
    for (const char* name : {"base_title", "limit_title"}) {
      EXPECT_NEAR(ScreenRect(*shop->FindChild(name)).xMin(), column, 1) << name << " " << where;
    }
    EXPECT_GT(singles, 0) << "a tier of one good";
    shop->Hide();
    Step(2);
  }
}

Ref<IPanel> OpenShopPanel_Month() {
  SamplePlusCard(true);
  return Shop("menu_yueka");
}
TEST_F(Panels, ShopPanel_Month) {
  Unanswered(*this);
  Check(OpenShopPanel_Month, "ShopPanel_Month");
}

Ref<IPanel> OpenShopPanel_MonthUnbought() {
  SamplePlusCard(false);
  return Shop("menu_yueka");
}
TEST_F(Panels, ShopPanel_MonthUnbought) {
  Unanswered(*this);
  Check(OpenShopPanel_MonthUnbought, "ShopPanel_MonthUnbought");
}

/// Level 2 is current and level 3 waits.
PANEL_ROW(MonthTipPanel) {
  SamplePlusCard(true);
  return ShowNew<MonthTipPanel>();
}

PANEL_ROW(MonthTip2Panel) {
  SamplePlusCard(true);
  return ShowNew<MonthTip2Panel>();
}

PANEL_ROW(MonthTip2Panel_Unbought) {
  SamplePlusCard(false);
  return ShowNew<MonthTip2Panel>();
}

/// The charge page: never bought, both month cards to buy, the ten-purchase pack twice bought; or every pack bought
/// once, the plus card held and renewable, and the ten-purchase pack bought twelve times.
void SampleCharge(bool bought) {
  SamplePlusCard(bought);
  OpenEveryFeature();
  ChargeModel& charge = *PluginMM::charge->model;
  charge.xufei_day = 1;
  charge.month_normalinfo = Make<PackMonthCard::month_card_info>([](auto& card) {
    card.expire_year_month = 0;
    card.can_get_reward_num = 0;
  });
  charge.month_normalinfo->card_sort_id = 1;
  ChargeModel::ApplyCardRule(*charge.month_normalinfo);
  if (bought) charge.month_plusinfo->ExpireTime = TimeUtils::GetServerTimeAsDateTime().AddDays(1);
  for (const auto& row : DB::VoucherMallBaseList) row->total_buy_cnt = bought ? 1 : 0;
  if (const auto pack = PluginMM::gift->model->GetGiftInfo(155)) pack->have_buy_total = bought ? 12 : 2;
}

Ref<IPanel> OpenShopPanel_Charge() {
  SampleCharge(false);
  return Shop("menu_charge");
}
TEST_F(Panels, ShopPanel_Charge) {
  Unanswered(*this);
  Check(OpenShopPanel_Charge, "ShopPanel_Charge");
}

// A product's texts run up to its price on every screen: at 3:4 their box kept the width of 9:16, leaving a gap.
TEST_F(Panels, ShopPanel_Charge_OnEveryScreen) {
  Unanswered(*this);
  constexpr float kMostGap = 40;
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const Ref<IPanel> shop = OpenShopPanel_Charge();
    WaitUntilShown(shop);
    const Weak<List> products = Cast<ShopPanel>(shop)->FindChild<List>("content/menu_charge/charge_page/itemlist");
    ASSERT_GT(products->ItemCount(), 0);
    for (int i = 0; i < products->ItemCount(); ++i) {
      const Weak<SceneObject> product = products->GetItem(i);
      const Weak<SceneObject> box = mygui_ext::FindChild(product, "box0")->IsActiveSelf()
                                        ? mygui_ext::FindChild(product, "box0")
                                        : mygui_ext::FindChild(product, "box1");
      const Rect texts = ScreenRect(*box);
      const Rect price = ScreenRect(*mygui_ext::FindChild(product, "btn_recharge"));
      EXPECT_LT(texts.xMax(), price.xMin()) << i << " at " << width << "x" << height;
      EXPECT_GT(texts.xMax(), price.xMin() - kMostGap) << i << " at " << width << "x" << height;
    }
    Cast<ShopPanel>(shop)->Hide();
    Step(2);
  }
}

Ref<IPanel> OpenShopPanel_ChargeBought() {
  SampleCharge(true);
  return Shop("menu_charge");
}
TEST_F(Panels, ShopPanel_ChargeBought) {
  Unanswered(*this);
  Check(OpenShopPanel_ChargeBought, "ShopPanel_ChargeBought");
}

/// Fund 1 bought, its first goal claimed and the second ready.
Ref<IPanel> OpenShopPanel_Fund() {
  const auto fund = DB::FundBaseList.Find([](const auto& row) { return row->id == 1; });
  fund->is_buy = true;
  const auto goals = fund->tasklist();
  for (const auto& goal : *goals) goal->status = goal->id == 101 ? 2 : goal->id == 102 ? 1 : 0;
  return Shop("menu_fund1");
}
TEST_F(Panels, ShopPanel_Fund) {
  Unanswered(*this);
  Check(OpenShopPanel_Fund, "ShopPanel_Fund");
}

/// A silver capacity of 3001 sells 1500 silver for 3 diamonds.
PANEL_ROW(ShopBuyCoinPanel) {
  SampleStores();
  return ShopBuyCoinPanel::ShowPanel(ShopBuyCoinPanel::COIN_TYPE);
}

PANEL_ROW(ShopBuyCoinPanel_Iron) {
  SampleStores();
  return ShopBuyCoinPanel::ShowPanel(ShopBuyCoinPanel::IRON_TYPE);
}

/// The entry of 10 diamonds and 5 more for each, with 3 bought.
PANEL_ROW(ShopItemTipPanel) {
  const auto entry = DB::ShopEquipBasicMap[4];
  entry->have_buy_num = 3;
  return ShowNew<ShopItemTipPanel>(entry, nullptr);
}

PANEL_ROW(ShopItemTipPanel_SoldOut) {
  const auto entry = DB::ShopEquipBasicMap[2];
  entry->have_buy_num = entry->repeat_num;
  return ShowNew<ShopItemTipPanel>(entry, nullptr);
}

/// Three points short of full, the next one in five minutes.
PANEL_ROW(VitTipPanel) {
  SampleShops();
  PluginMM::character->model->Recoverylist =
      Array<Ref<PackRecovery::Recovery>>{Make<PackRecovery::Recovery>([](auto& r) {
    r.sort_id = 1;
    r.tm = TimeUtils::GetGameTimeSec() + 300;
    r.interval = 360;
  })};
  return VitTipPanel::ShowPanel();
}

// The tip that a purchase brings rests over the window's top for its three seconds: it lay over the close button, on
// every screen.
TEST_F(Panels, VitTipPanel_APurchasesTipLeavesTheCloseButtonClear) {
  BaseMM::notice->initNoticeView();
  const auto tips = WaitForPanel<NoticePanel>();
  WaitUntilShown(tips);
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<VitTipPanel>(OpenVitTipPanel());
    WaitUntilShown(panel);
    BaseMM::notice->ShowTip(Lang::GetString("shop_tip8"));
    RunFor(0.6);
    const Weak<SceneObject> tip = tips->FindChild<List>("text_list")->GetItem(0);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(ScreenRect(*tip).Overlaps(ScreenRect(*panel->FindChild("btn_exit"))))
        << "at " << width << "x" << height;
    panel->Hide();
    RunFor(4);
  }
}

// Two purchases made of the day's two: the buy button's count hides, and it stays pressable until the entry's own
// limit. A second opening replaces the first.
TEST_F(Panels, VitTipPanel_TheCountOfTheDaysPurchasesHidesAtTwoAndTheLimitGreysTheButton) {
  const auto panel = Cast<VitTipPanel>(OpenVitTipPanel());
  WaitUntilShown(panel);
  const Ref<entity::ShopEquipBasic> entry = Shops().GetShopItemInfoById(1, 1);
  const Weak<Selectable> buy = panel->FindChild("btn_buy")->GetComponent<Selectable>();
  EXPECT_TRUE(panel->FindChild("btn_buy/tips")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("btn_buy/tips")), Lang::GetString("moneybar_tip16", "gold8", 2));
  entry->have_buy_num = 2;
  Shops().OnDataUpdate.Invoke();
  EXPECT_FALSE(panel->FindChild("btn_buy/tips")->IsActiveSelf());
  EXPECT_TRUE(buy->interactable());
  entry->have_buy_num = entry->repeat_num;
  Shops().OnDataUpdate.Invoke();
  EXPECT_FALSE(buy->interactable());

  const Ref<VitTipPanel> second = VitTipPanel::ShowPanel();
  WaitUntilShown(second);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(second->IsShow());
}

// A potion of the bag is drunk whether or not the shop stocks the energy entry: buying wants the entry, using does not.
TEST_F(Panels, VitTipPanel_UsesAPotionOfTheBagWithoutTheShopsEntry) {
  sandbox.game.RecordRequests();
  sandbox.game.On(C2S::C2M_CH_EQUIP_USE_EQUIP, [](auto&...) {});
  PluginMM::character->model->Character = New<entity::Character>();
  PluginMM::character->model->Recoverylist =
      Array<Ref<PackRecovery::Recovery>>{Make<PackRecovery::Recovery>([](auto& r) {
    r.sort_id = 1;
    r.tm = TimeUtils::GetGameTimeSec() + 300;
    r.interval = 360;
  })};
  PluginMM::package->model->ItemList = Array{Make<PackChItemPackage::ItemPackage>([](auto& entry) {
    entry.ch_equip_id = 41;
    entry.equip_id = VitTipPanel::kBigPotion;
    entry.stack_num = 2;
    entry.order_by = 3;
  })};
  const ExpectedErrors no_entry;
  const Ref<VitTipPanel> panel = VitTipPanel::ShowPanel();
  WaitUntilShown(panel);
  ASSERT_FALSE(Shops().GetShopItemInfoById(1, 1));
  Tap(panel->FindChild("btn_use_item"));
  WaitUntil("the use", [&] { return !sandbox.game.Requests<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>().empty(); }, 3);
  const auto use = sandbox.game.Requests<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>()[0];
  EXPECT_EQ(*use->ch_equip_id, 41);
  EXPECT_EQ(*use->equip_id, VitTipPanel::kBigPotion);
  EXPECT_EQ(*use->order_by, 3);
  EXPECT_EQ(*use->use_num, 1);
}

PANEL_ROW(ExchangeShopPanel) {
  SampleShops();
  return ExchangeShopPanel::ShowPanel();
}

Ref<IPanel> OpenSeedShopPanel() {
  SampleShops();
  return SeedShopPanel::ShowPanel();
}
TEST_F(Panels, SeedShopPanel) {
  Unanswered(*this);
  Check(OpenSeedShopPanel, "SeedShopPanel");
}

// The fixed goods out of their show dates are left out, the limited ones all shown; those are on sale within the sale's
// period up to its last second, and while there are any.
TEST_F(Panels, SeedShopPanel_TheLimitedGoodsAreOnSaleUpToThePeriodsLastSecond) {
  Unanswered(*this);
  SampleShops();
  DB::ShopSeedMap[401]->is_show = 0;
  DB::ShopSeedMap[501]->is_show = 0;
  ASSERT_TRUE(SeedShopPanel::haveRandItem());
  {
    const Ref<SeedShopPanel> shop = SeedShopPanel::ShowPanel();
    WaitUntilShown(shop);
    const auto listed = [&](std::string_view list, std::string_view item) {
      return static_cast<bool>(shop->FindChild(Format("scroll/box/{0}/{1}", list, item), false, false));
    };
    EXPECT_FALSE(listed("base_list", "shopitem_4_401"));
    EXPECT_TRUE(listed("base_list", "shopitem_4_402"));
    EXPECT_TRUE(listed("limit_list", "shopitem_5_501"));
    EXPECT_TRUE(shop->FindChild("limit_title")->IsActiveSelf());
    shop->Hide();
    Step(2);
  }
  const int64_t end = TimeUtils::GetServerTimeSecByDateTime(Shops().SeedShopConfig()->endtime);
  const auto set_clock = [](int64_t server_sec) {
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), server_sec * 1000, 0);
    Step(1);  // The clock is read once a frame.
  };
  set_clock(end);
  EXPECT_TRUE(SeedShopPanel::haveRandItem());
  set_clock(end + 1);
  EXPECT_FALSE(SeedShopPanel::haveRandItem());
  const Ref<SeedShopPanel> panel = SeedShopPanel::ShowPanel();
  WaitUntilShown(panel);
  EXPECT_FALSE(panel->FindChild("limit_title")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("topbox/timeout")->IsActiveSelf());
  EXPECT_TRUE(panel->FindChild("base_title")->IsActiveSelf());
  set_clock(end - 3600);
  Shops().GetShopInfo(5)->items->clear();
  EXPECT_FALSE(SeedShopPanel::haveRandItem()) << "no limited goods";
}

/// A bonus period of two days more, whose pack is the triple summon's.
PANEL_ROW(AdditionAwardPanel) {
  DB::ParseAndInitCsvData(
      "AwardAddition", "-\nid,title,intro,gift_id\n1,Harvest Week,Every stage gives half again as much silver.,49\n");
  PluginMM::mailbox->model->addition_award_list = Make<PackReward::M2C_AWARD_ADDITION>([](auto& r) {
    r.award_addition_list = Array<Ref<PackReward::AwardAdditionList>>{Make<PackReward::AwardAdditionList>([](auto& a) {
      a.type = 1;
      a.start_time = TimeUtils::GetServerTimeSec() - 3600;
      a.end_time = TimeUtils::GetServerTimeSec() + 2 * 86400;
      a.active_id = 1;
    })};
  });
  return ShowNew<AdditionAwardPanel>(1);
}

// The buttons follow the pack at each gift change; the countdown runs on through them and hides once its end passes.
TEST_F(Panels, AdditionAwardPanel_TheButtonsFollowThePackAndTheCountdownEndsByItself) {
  const auto first = Cast<AdditionAwardPanel>(OpenAdditionAwardPanel());
  WaitUntilShown(first);
  first->Hide();
  (*PluginMM::mailbox->model->addition_award_list->award_addition_list)[0]->end_time =
      TimeUtils::GetServerTimeSec() + 2;
  const auto panel = ShowNew<AdditionAwardPanel>(1);
  WaitUntilShown(panel);
  const Ref<entity::GiftBase> pack = DB::GiftBaseMap[49];
  EXPECT_TRUE(panel->FindChild("times")->IsActiveSelf());
  for (const bool sold_out : {true, false, true}) {
    pack->have_buy_num = sold_out ? pack->buy_times : 0;
    PluginMM::gift->model->OnGiftUpdate.Invoke();
    EXPECT_EQ(panel->FindChild("btn_recharge")->IsActiveSelf(), !sold_out) << sold_out;
    EXPECT_EQ(panel->FindChild("btn_reward")->IsActiveSelf(), sold_out) << sold_out;
  }
  RunFor(4);
  EXPECT_FALSE(panel->FindChild("times")->IsActiveSelf());
}

class ShopPages : public Panels {};

// The merchant's half of the market stays hidden while its feature is locked, whatever stock the server sent, and the
// tiers above the player's read locked; once open, its refresh asks with the price of the refresh card in the market
// while the bag holds none.
TEST_F(ShopPages, TheMerchantHidesWhileLockedAndARefreshWithoutACardAsksWithTheCardsPrice) {
  Unanswered(*this);
  SampleShops();
  const auto merchant = [] { return PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_SHOP_RAND); };
  merchant()->is_open = false;
  PluginMM::shop->showShop(ShopPanel::SHOP);
  Ref<ShopPanel> shop = FindOne<ShopPanel>();
  WaitUntilShown(shop);
  for (const char* name : {"timeout", "limit_title", "btn_refresh"}) {
    EXPECT_FALSE(shop->FindChild(name)->IsActiveSelf()) << name;
  }
  EXPECT_TRUE(shop->FindChild("base_title")->IsActiveSelf());
  // The tiers above the player's are told locked; the first tier has no banner.
  const Weak<List> tiers = shop->FindChild<List>("base_list");
  for (int i = 0; i < tiers->ItemCount(); ++i) {
    const Weak<SceneObject> tier = tiers->GetItem(i);
    const int level = std::stoi(tier->name.substr(std::string_view("itemlistcontent").size()));
    EXPECT_EQ(mygui_ext::FindChild(tier, "arena_info")->IsActiveSelf(), level > 0) << tier->name;
    if (level > 0) EXPECT_TRUE(mygui_ext::FindChild(tier, "arena_info/unlock_tips")->IsActiveSelf()) << tier->name;
  }
  shop->Hide();
  Step(2);

  merchant()->is_open = true;
  PluginMM::shop->showShop(ShopPanel::SHOP);
  shop = FindOne<ShopPanel>();
  WaitUntilShown(shop);
  ASSERT_TRUE(shop->FindChild("btn_refresh")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(shop->FindChild("btn_refresh/num")), "3/5");
  ASSERT_EQ(PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_SHOP_REFRESH), 0);
  Tap(shop->FindChild("btn_refresh"));
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"),
            Lang::GetString("shop_tip4", ShopUtils::GetPriceStr(*DB::ShopEquipBasicMap[2])));
}

// No exchange while its feature is locked. An exchange entry for holders of the plus card, tapped without it, offers
// the card at once and opens no amount window; and an open window keeps its goods past its group's end, asking the
// server nothing.
TEST_F(ShopPages, TheExchangeOpensOnlyUnlockedOffersThePlusCardAtOnceAndKeepsItsGoodsPastItsEnd) {
  sandbox.game.RecordRequests();
  Unanswered(*this);
  SampleShops();
  // The month's group's course, the second of its three.
  const int32_t group = PluginMM::shop->model->ExchangeShopOpenGroupId();
  ASSERT_GT(group, 0);
  const int32_t course = group * 10 + 2;
  DB::ShopEquipBasicMap[course]->only_monthcard_plus = 1;
  ASSERT_FALSE(PluginMM::charge->model->isPlusCardValid());
  // Locked, the exchange has no open group and no window, whatever its dates.
  const auto exchange_feature = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_EXCHANGE);
  exchange_feature->is_open = false;
  EXPECT_TRUE(PluginMM::shop->model->IsExchangeShopOpen(group));
  EXPECT_FALSE(PluginMM::shop->model->ExchangeShopOpenGroup());
  EXPECT_EQ(PluginMM::shop->model->ExchangeShopOpenGroupId(), 0);
  EXPECT_FALSE(ExchangeShopPanel::ShowPanel());
  exchange_feature->is_open = true;
  const auto exchange = ExchangeShopPanel::ShowPanel();
  ASSERT_TRUE(exchange);
  WaitUntilShown(exchange);
  Tap(exchange->FindChild(Format("shopitem_3_{0}", course)));
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"), Lang::GetString("gift_plus_buy"));
  EXPECT_FALSE(UIManager::FindPanel<ShopItemTipPanel>());
  UIManager::FindPanel<CommonMessagePanel>()->Hide();

  const int goods = exchange->FindChild<List>("limit_list")->ItemCount();
  ASSERT_GT(goods, 0);
  exchange->m_groupconfig->endtime = TimeUtils::GetServerTimeAsDateTime().AddSeconds(1);
  PluginMM::shop->model->OnDataUpdate.Invoke();
  const size_t asked = sandbox.game.Requests<PackShop::C2M_SHOP_MAIN>().size();
  RunFor(2.5);
  EXPECT_TRUE(exchange->Visible());
  EXPECT_EQ(exchange->FindChild<List>("limit_list")->ItemCount(), goods);
  EXPECT_EQ(sandbox.game.Requests<PackShop::C2M_SHOP_MAIN>().size(), asked);
}

/// The fund info as the server sends it: each fund's goals as (goal, state) pairs.
void FundInfo(std::initializer_list<std::tuple<int32_t, int32_t, std::vector<std::pair<int32_t, int32_t>>>> funds) {
  const auto info = Make<PackFund::M2C_GET_FUND_INFO>([&](auto& r) {
    auto& list = r.fund_list.Ensure();
    for (const auto& [id, bought, goals] : funds) {
      list.push_back(Make<PackFund::FundList>([&](auto& fund) {
        fund.fund_id = id;
        fund.is_buy = bought;
        auto& tasks = fund.task_list.Ensure();
        for (const auto& [goal, state] : goals) {
          tasks.push_back(Make<PackFund::TaskList>([&](auto& task) {
            task.task_id = goal;
            task.is_get = state;
          }));
        }
      }));
    }
  });
  OpcodeMap::DispatchProbuf(ToInt(PackFund::M2C_GET_FUND_INFO::kOpcode), info);
}

// A goal that the table lacks is logged and skipped, a fund that it lacks changes nothing; the page lists the goals
// from the highest id, and a goal not yet met on a bought fund says so and leads to it.
TEST_F(ShopPages, TheFundSkipsWhatItsTablesLackListsItsGoalsFromTheLastAndLeadsToOneNotMet) {
  sandbox.game.RecordRequests();
  Unanswered(*this);
  SampleShops();
  {
    ExpectedErrors errors;
    FundInfo({{1, 1, {{101, 2}, {999, 1}, {102, 1}, {103, 0}, {104, 2}, {105, 2}}}, {77, 1, {{101, 0}}}});
    EXPECT_TRUE(errors.Has("基金表找到到 taskid:999 taskindex:1"));
  }
  const auto fund = DB::FundBaseList.Find([](const auto& row) { return row->id == 1; });
  EXPECT_TRUE(fund->is_buy);
  EXPECT_TRUE(fund->havereward);
  EXPECT_FALSE(fund->finish);
  EXPECT_EQ(DB::FundTaskMap[101]->status, 2) << "untouched by the fund that the table lacks";

  PluginMM::shop->showShop(ShopPanel::FUND1);
  const auto shop = Cast<ShopPanel>(FindOne<ShopPanel>());
  WaitUntilShown(shop);
  const Weak<List> goals = shop->FindChild<List>("menu_fund1/fund_list");
  ASSERT_EQ(goals->ItemCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(goals->GetItem(i)->name, Format("taskitem{0}", 105 - i));
  EXPECT_TRUE(mygui_ext::FindChild(goals->GetItem(4), "get")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(goals->GetItem(4), "btn_get")->IsActiveSelf());

  // Led to the market, which the sample's stages would refuse with a tip of their own.
  DB::FundTaskMap[103]->function_id = OpenFuncDefs::ID_SHOP_BASIC;
  Tap(mygui_ext::FindChild(goals->GetItem(2), "btn_get"));
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("fund_tip3"));
  WaitUntil("the market", [&] { return shop->FindChild<ToggleGroup>("menulist")->GetSelectedItemId() == "menu_shop"; });
  EXPECT_TRUE(sandbox.game.Requests<PackFund::C2M_GET_FUND_AWARD>().empty());
}

// A fund whose store product the table lacks lists its goals with no price, and its button buys nothing.
TEST_F(ShopPages, AFundWithoutItsProductListsItsGoalsAndPaysNothing) {
  Unanswered(*this);
  SampleShops();
  const auto fund = DB::FundBaseList.Find([](const auto& row) { return row->id == 1; });
  fund->voucher_id = 999999;
  ExpectedErrors errors;
  PluginMM::shop->showShop(ShopPanel::FUND1);
  const auto shop = Cast<ShopPanel>(FindOne<ShopPanel>());
  WaitUntilShown(shop);
  EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
  EXPECT_FALSE(errors.Has("NullError"));
  EXPECT_GT(shop->FindChild<List>("menu_fund1/fund_list")->ItemCount(), 0);
  EXPECT_EQ(mygui_ext::GetText(shop->FindChild("menu_fund1/btn_get/Text")), "");
  Tap(shop->FindChild("menu_fund1/btn_get"));
  EXPECT_TRUE(errors.Has("dopay: no product"));
  EXPECT_FALSE(errors.Has("NullError"));
}

class PlusCardWindows : public Panels {};

// Three rewards waiting: the plus-card window's button counts them and asks before taking them; the next level's line
// shows only from the renewal day on.
TEST_F(PlusCardWindows, ThePlusWindowAsksBeforeTakingSeveralRewardsAndShowsTheNextLevelFromTheRenewalDay) {
  SamplePlusCard(true);
  ChargeModel& charge = *PluginMM::charge->model;
  charge.month_plusinfo->can_get_reward_num = 3;
  const int today = TimeUtils::GetServerTimeAsDateTime().Day();
  charge.xufei_day = today + 1;
  const auto window = ShowNew<MonthTip2Panel>();
  WaitUntilShown(window);
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("box/btn_get/Text")), Lang::GetString("month_card_get1", 3));
  EXPECT_FALSE(window->FindChild("box/text_info2")->IsActiveSelf());
  EXPECT_FALSE(window->FindChild("box/text_info3")->IsActiveSelf());
  Tap(window->FindChild("box/btn_get"));
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"), Lang::GetString("month_card_tip9"));
  UIManager::FindPanel<CommonMessagePanel>()->Hide();

  charge.xufei_day = today;
  charge.OnMonthUpdate.Invoke();
  ASSERT_TRUE(window->FindChild("box/text_info3")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("box/text_info3/Text")),
            Lang::GetString("month_card_tip6", charge.month_plusinfo->get_moshi_num(true)));
}

// Without the card, the days missed this month are told once a day, and never on the month's first day.
TEST_F(PlusCardWindows, TheDaysMissedAreToldOnceADayButNotOnTheFirst) {
  SamplePlusCard(false);
  PluginMM::character->model->Character->max_tollgate_id = 103101;  // The stage from which the reminder is given.
  const auto& card = PluginMM::charge->model->month_plusinfo;
  card->pass_day = 1;
  Ref<MonthTip2Panel> window = ShowNew<MonthTip2Panel>();
  WaitUntilShown(window);
  EXPECT_EQ(BaseMM::notice->LastTip(), "");
  EXPECT_FALSE(ChargeUtils::TodayHaveShowMonthTip(2));
  window->Hide();
  Step(2);

  card->pass_day = 12;
  window = ShowNew<MonthTip2Panel>();
  WaitUntilShown(window);
  const int daily = card->get_moshi_num(false);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("month_card_tipcard2", 12 * daily));
  EXPECT_TRUE(ChargeUtils::TodayHaveShowMonthTip(2));
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("box/text_info2/Text")),
            Lang::GetString("month_card_tip12", 12 * daily));
}

// The level table shows the current level and the next that the table has: level 1 waiting before any purchase, the
// last level alone once reached.
TEST_F(PlusCardWindows, TheLevelTableShowsTheCurrentLevelAndTheNextWithinTheTable) {
  struct Case {
    int bought;
    std::vector<int> levels;
    int current;
  };
  for (const Case& c : {Case{0, {1}, 0}, Case{2, {2, 3}, 2}, Case{5, {5}, 5}, Case{7, {5}, 5}}) {
    SamplePlusCard(c.bought > 0);
    Array<int32_t> dates;
    for (int i = 0; i < c.bought; ++i) dates.push_back(20260101 + i);
    PluginMM::charge->model->month_plusinfo->arr_buy_date = dates;
    const auto table = ShowNew<MonthTipPanel>();
    WaitUntilShown(table);
    const Weak<List> rows = table->FindChild<List>("itemlist");
    ASSERT_EQ(rows->ItemCount(), c.levels.size()) << c.bought << " bought";
    for (int i = 0; i < rows->ItemCount(); ++i) {
      const int k = c.levels[i];
      EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(i), "title")),
                Lang::GetString("month_card_tip7", k));
      EXPECT_EQ(mygui_ext::FindChild(rows->GetItem(i), "icon_now")->IsActiveSelf(), k == c.current) << k;
      EXPECT_EQ(mygui_ext::FindChild(rows->GetItem(i), "icon_wait")->IsActiveSelf(), k == c.current + 1) << k;
    }
    table->Hide();
    Step(2);
  }
}

// The month-card page asks for the cards once more when its countdown reaches midnight.
TEST_F(PlusCardWindows, ThePageAsksForTheCardsAgainAtMidnight) {
  sandbox.game.RecordRequests();
  Unanswered(*this);
  SamplePlusCard(true);
  const Ref<ShopPanel> shop = Cast<ShopPanel>(Shop("menu_yueka"));
  WaitUntilShown(shop);
  const auto asked = [&] { return sandbox.game.Requests<PackMonthCard::C2M_MONTHCARD_GET_INFO>().size(); };
  WaitUntil("the page's ask", [&] { return asked() == 1; });
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  AdvanceServerClock(TruncToInt((TimeUtils::GetNextDay(now) - now).TotalSeconds()) - 2);
  WaitUntil("midnight's ask", [&] { return asked() == 2; }, 10);
  RunFor(2);
  EXPECT_EQ(asked(), 2);
}

// The plus card's loop stays on its page: another tab of the shop fades the page out but keeps it, and the loop, which
// no fade dims, must not go on drawing over that tab.
TEST_F(PlusCardWindows, ThePlusCardsLoopLeavesWithItsPage) {
  Unanswered(*this);
  SamplePlusCard(true);
  const Ref<ShopPanel> shop = Cast<ShopPanel>(Shop("menu_yueka"));
  WaitUntilShown(shop);
  RunFor(0.5);
  const auto loop = [&] {
    const auto effects = shop->FindChild("yueka_item_plus/icon_yueka")->GetComponentsInChildren<ParticalInstance>();
    return effects.size() == 1 ? effects[0] : nullptr;
  };
  // Out of sight is behind the camera, below the screen.
  const auto hidden = [&](const Weak<ParticalInstance>& effect) {
    return effect->transform()->Position().z < UIChain::HidePos.z / 2;
  };
  ASSERT_TRUE(loop());
  EXPECT_FALSE(hidden(loop())) << "on its page";
  Tap(shop->FindChild("menulist/menu_shop"));
  RunFor(1);
  ASSERT_TRUE(shop->FindChild("content/menu_yueka")->IsActiveInHierarchy()) << "the page faded out and kept";
  ASSERT_TRUE(loop());
  EXPECT_TRUE(hidden(loop())) << "on the market";
  Tap(shop->FindChild("menulist/menu_yueka"));
  RunFor(1);
  ASSERT_TRUE(loop());
  EXPECT_FALSE(hidden(loop())) << "on its page again";
}

// The loops of the charge page's products and ten-purchase claim, and of the market's plus-card marks, stay on their
// page too: another tab fades it out but keeps it, and leaving the shop takes them away with it.
TEST_F(PlusCardWindows, EachPagesLoopsLeaveWithItsPage) {
  Unanswered(*this);
  SampleCharge(true);  // the ten-purchase pack bought twelve times, its claim looping
  for (const auto& [page, other] : {std::pair{"menu_charge", "menu_shop"}, std::pair{"menu_shop", "menu_charge"}}) {
    const Ref<ShopPanel> shop = Cast<ShopPanel>(Shop(page));
    WaitUntilShown(shop);
    RunFor(0.5);
    const Array<Weak<ParticalInstance>> loops =
        shop->FindChild(Format("content/{0}", page))->GetComponentsInChildren<ParticalInstance>();
    // Out of sight is gone, under a node that is not drawn, or behind the camera, below the screen.
    const auto shown = [&] {
      return loops
          .Where([](const Weak<ParticalInstance>& effect) {
        return effect && !effect->IsExpire() && effect->sceneObject()->IsActiveInHierarchy() &&
               effect->transform()->Position().z >= UIChain::HidePos.z / 2;
      }).size();
    };
    ASSERT_GT(shown(), 0U) << page << " on its page";
    Tap(shop->FindChild(Format("menulist/{0}", other)));
    RunFor(1);
    ASSERT_TRUE(shop->FindChild(Format("content/{0}", page))->IsActiveInHierarchy()) << page << " faded out and kept";
    EXPECT_EQ(shown(), 0U) << page << " on " << other;
    Tap(shop->FindChild(Format("menulist/{0}", page)));
    RunFor(1);
    EXPECT_GT(shown(), 0U) << page << " on its page again";
    shop->Hide();
    RunFor(1);
    EXPECT_EQ(shown(), 0U) << page << " with the shop left";
  }
}

class ChargeReplies : public Panels {};

template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(Reply::kOpcode), reply);
}

Ref<PackVoucherAchieve::VoucherDetail> Achievement(int32_t id, int32_t status, int32_t target, int32_t value) {
  return Make<PackVoucherAchieve::VoucherDetail>([&](auto& r) {
    r.id = id;
    r.status = static_cast<uint8_t>(status);
    r.target = target;
    r.value = value;
    r.reset_time = 0;
  });
}

// Achievement replies before the achievements change and tell nothing; a reward without its entry marks the entry
// taken, one with it replaces it; an update takes only what it carries.
TEST_F(ChargeReplies, TheAchievementsRepliesMergeIntoWhatWasReceivedAndWaitForIt) {
  using namespace PackVoucherAchieve;
  ChargeModel& charge = *PluginMM::charge->model;
  std::string told;
  charge.OnRecvVoucherReward.AddLisenter(Unowned([&](int id) { told += Format("reward {0};", id); }));
  charge.OnRecvVoucherAchieveUpdate.AddLisenter(Unowned([&] { told += "update;"; }));
  Deliver(Make<M2C_VOUCHER_ACHIEVE_REWARD>([](auto& r) {
    r.id = 1;
    r.cur_score = 5;
  }));
  Deliver(Make<M2C_VOUCHER_ACHIEVE_UPDATE>([](auto& r) { r.cur_score = 5; }));
  EXPECT_FALSE(charge.voucher_achieve_info);
  EXPECT_EQ(told, "");

  Deliver(Make<M2C_VOUCHER_ACHIEVE_MAIN>([](auto& r) {
    r.is_open = 1;
    r.get_hero_status = 0;
    r.datas = Array{Achievement(1, 1, 10, 10), Achievement(2, 1, 20, 20)};
    r.end_time = 0;
    r.cur_score = 3;
    r.target_score = 100;
    r.award_hero_id = 0;
  }));
  const auto entry = [&](int i) { return (*charge.voucher_achieve_info->datas)[i]; };
  Deliver(Make<M2C_VOUCHER_ACHIEVE_REWARD>([](auto& r) {
    r.id = 1;
    r.cur_score = 7;
  }));
  EXPECT_EQ(entry(0)->status, 2);
  EXPECT_EQ(entry(0)->target, 10);
  EXPECT_EQ(charge.voucher_achieve_info->cur_score, 7);
  Deliver(Make<M2C_VOUCHER_ACHIEVE_REWARD>([](auto& r) {
    r.id = 2;
    r.cur_score = 8;
    r.data = Achievement(2, 0, 40, 8);
  }));
  EXPECT_EQ(entry(1)->status, 0);
  EXPECT_EQ(entry(1)->target, 40);
  EXPECT_EQ(entry(1)->value, 8);
  EXPECT_FALSE(charge.CheckAchieveChargeReddot());

  Deliver(Make<M2C_VOUCHER_ACHIEVE_UPDATE>([](auto& r) {
    r.data = Achievement(1, 1, 50, 9);
    r.get_hero_status = 1;
  }));
  EXPECT_EQ(entry(0)->status, 1);
  EXPECT_EQ(entry(0)->target, 50);
  EXPECT_EQ(charge.voucher_achieve_info->get_hero_status, 1);
  EXPECT_EQ(charge.voucher_achieve_info->cur_score, 8) << "absent from the update";
  EXPECT_EQ(charge.voucher_achieve_info->is_open, 1);
  EXPECT_EQ(told, "reward 1;reward 2;update;");
}

// The gold bag is had only while unlocked, not yet fully collected and not expired; its reply, like the month cards',
// sets the month-card tab's dot by the plus card's waiting reward.
TEST_F(ChargeReplies, TheGoldBagIsHadUntilCollectedOrExpiredAndItsReplySetsTheMonthCardsDot) {
  SampleStores();
  OpenEveryFeature();
  ChargeModel& charge = *PluginMM::charge->model;
  const int now = TimeUtils::GetServerTimeSec();
  const auto bag = [&](int got, int expire) {
    Deliver(Make<PackGoldBag::M2C_GOLD_BAG_INFO>([&](auto& r) {
      r.get_gold = got;
      r.total_gold = 300;
      r.expire_time = expire;
      r.award_last_time = now - 2 * 86400;
      r.single_day_gold = 30;
    }));
  };
  bag(100, now + 86400);
  EXPECT_TRUE(charge.HaveGoldBag());
  EXPECT_TRUE(charge.HaveGoldBagGet());
  bag(300, now + 86400);
  EXPECT_FALSE(charge.HaveGoldBag()) << "fully collected";
  bag(100, now - 1);
  EXPECT_FALSE(charge.HaveGoldBag()) << "expired";

  SamplePlusCard(true);
  bag(100, now + 86400);
  EXPECT_TRUE(UILogic::HasFlag("ShopPanel/menulist/menu_yueka"));
  charge.month_plusinfo->can_get_reward_num = 0;
  bag(100, now + 86400);
  EXPECT_FALSE(UILogic::HasFlag("ShopPanel/menulist/menu_yueka"));
}

class ChargePage : public Panels {};

// Never bought, a pack shows its badge and first bonus, and no bonus box without one; bought, its later bonus and its
// recommended mark. A card not held shows this month's figures; the normal card held is gone, and the plus card held
// and renewable shows next month's.
TEST_F(ChargePage, ThePacksBonusesFollowTheFirstPurchaseAndTheCardsShowWhatTheyGive) {
  Unanswered(*this);
  const auto text = [](int id, std::string_view path) {
    return mygui_ext::GetText(mygui_ext::FindChild(FindNode(Format("charge_item{0}", id)), path));
  };
  const auto shown = [](int id, std::string_view path) {
    return mygui_ext::FindChild(FindNode(Format("charge_item{0}", id)), path)->IsActiveSelf();
  };
  Ref<ShopPanel> shop = Cast<ShopPanel>(OpenShopPanel_Charge());
  WaitUntilShown(shop);
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  EXPECT_FALSE(shown(1, "awardbox")) << "no first bonus";
  EXPECT_EQ(text(4, "beishu/Text"), "X2");
  EXPECT_EQ(text(4, "awardbox/Text"), Lang::GetString("charge_tip2", "100%"));
  EXPECT_FALSE(shown(4, "btn_recharge/better"));
  const ChargeModel& charge = *PluginMM::charge->model;
  const auto& normal = charge.month_normalinfo;
  EXPECT_EQ(text(100, "box1/number"), Format("#572{0}", now.Day() * normal->get_moshi_num(false)));
  EXPECT_EQ(text(100, "box1/text_reward"),
            Lang::GetString("month_card_tip5", normal->get_moshi_num(false), normal->remain_day));
  EXPECT_EQ(text(101, "box1/text_name"), Lang::GetString(Format("month_card_plus_{0}", now.Month())));
  EXPECT_EQ(text(101, "box1/number"), Format("#572{0}", now.Day() * charge.month_plusinfo->get_moshi_num(false)));
  shop->Hide();
  Step(2);

  SampleCharge(true);
  PluginMM::charge->model->month_normalinfo->haveCard = true;
  shop = Cast<ShopPanel>(Shop("menu_charge"));
  WaitUntilShown(shop);
  EXPECT_FALSE(shown(4, "beishu"));
  EXPECT_EQ(text(4, "awardbox/Text"), Lang::GetString("charge_tip2", "15%"));
  EXPECT_TRUE(shown(4, "btn_recharge/better"));
  EXPECT_FALSE(FindNode("charge_item100")) << "held";
  const auto& plus = charge.month_plusinfo;
  ASSERT_TRUE(plus->can_xufei());
  const DateTime next = now.AddMonths(1);
  const int days = DateTime::DaysInMonth(next.Year(), next.Month());
  EXPECT_EQ(text(101, "box1/text_name"), Lang::GetString(Format("month_card_plus_{0}", next.Month())));
  EXPECT_EQ(text(101, "box1/number"), Format("#572{0}", days * plus->get_moshi_num(true)));
  EXPECT_EQ(text(101, "box1/text_reward"), Lang::GetString("month_card_tip5", plus->get_moshi_num(true), days));
}

// A card whose store product the table lacks draws the rest of the plus-card window, and its button pays nothing.
TEST_F(PlusCardWindows, ACardWithoutItsProductDrawsTheRestAndPaysNothing) {
  SamplePlusCard(false);
  ExpectedErrors errors;
  PluginMM::charge->model->month_plusinfo->baseinfo = DB::VoucherMallBaseMap[999999];
  const auto window = ShowNew<MonthTip2Panel>();
  WaitUntilShown(window);
  EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
  EXPECT_FALSE(errors.Has("NullError"));
  const int days =
      DateTime::DaysInMonth(TimeUtils::GetServerTimeAsDateTime().Year(), TimeUtils::GetServerTimeAsDateTime().Month());
  EXPECT_EQ(mygui_ext::GetText(window->FindChild("box/text_info1/Text")),
            Lang::GetString("month_card_tip1", days * PluginMM::charge->model->month_plusinfo->get_moshi_num(false)));
  Tap(window->FindChild("btn_get"));
  EXPECT_TRUE(errors.Has("dopay: no product"));
  EXPECT_FALSE(errors.Has("NullError"));
}

// The plus card's marks draw: the loop about its icon on the card page, and the one about its item in its window.
TEST_F(PlusCardWindows, ThePlusCardsIconAndItemLoopsDrawParticles) {
  Unanswered(*this);
  SamplePlusCard(true);
  const auto lit = [&](const Weak<SceneObject>& under, int id) {
    int particles = 0, found = 0;
    for (const Weak<ParticalInstance> effect : under->GetComponentsInChildren<ParticalInstance>()) {
      if (effect->res_id != id) continue;
      ++found;
      for (const Weak<ParticleEmitter>& emitter : effect->sceneObject()->GetComponentsInChildren<ParticleEmitter>()) {
        particles += emitter->ParticleCount();
      }
    }
    EXPECT_EQ(found, 1) << id;
    return particles;
  };
  const auto page = Shop("menu_yueka");
  WaitUntilShown(page);
  RunFor(0.5);
  EXPECT_GT(lit(Cast<ShopPanel>(page)->FindChild("menu_yueka"), 404403), 0);
  const auto window = ShowNew<MonthTip2Panel>();
  WaitUntilShown(window);
  RunFor(0.5);
  EXPECT_GT(lit(window->FindChild("box"), 404158), 0);
}

}  // namespace
}  // namespace dravik
