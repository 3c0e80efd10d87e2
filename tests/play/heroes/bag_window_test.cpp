// The bag window and the growth and exchange of pieces, played from home against the sandbox's fresh account.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/role/character_control.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/ch_equip.h"
#include "resource/lang/lang.h"
#include "tests/play/heroes/bag_changes.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackChItemPackage;
using namespace PackChEquip;

constexpr int32_t kHourglass = 21040001;       // Quality 2, sells for 50.
constexpr int32_t kEmberCrystal = 21011812;    // Quality 4, sells for 500.
constexpr int32_t kBagSilverPouch = 21010301;  // Used from its tip.
constexpr int32_t kAlembicSand = 21050001;     // Sells for 300; the fresh bag holds none.
constexpr int32_t kWornSword = 101;

class BagWindowTest : public PlayTest {
 public:
  BagWindowTest() : PlayTest(DisplayForPictures()) { sandbox.game.RecordRequests(); }

  static const Ref<PackageModel>& bag() { return PluginMM::package->model; }
  static int64_t Silver() { return PluginMM::character->model->Character->silver; }

  Ref<PackagePanel> OpenBag() {
    ReachHome();
    WaitUntil("the pieces", [] { return PluginMM::equip->model->EquipDic.size() >= 22; });
    Tap("bag");
    const Ref<PackagePanel> panel = WaitForPanel<PackagePanel>();
    WaitUntil("the bag", [&] { return panel->Visible(); });
    return panel;
  }
  /// The grid's cell of the first entry of the item.
  static Weak<SceneObject> CellOf(const Ref<PackagePanel>& panel, int32_t equip_id) {
    for (const Weak<LightItem>& item : panel->FindChild<LightList>("scroll_rect_items/item_list")->ItemList()) {
      const auto cell = item->data().As<PackagePanel::Cell>();
      if (cell && cell->entry->equip_id == equip_id) return item->sceneObject();
    }
    throw UsageError(Format("no cell of {0}", equip_id));
  }
  static void WaitForTip(std::string_view key) {
    WaitUntil(key, [&] { return BaseMM::notice->LastTip() == Lang::GetString(key); });
  }
  static void Change(const Array<std::tuple<int16_t, int32_t, int64_t>>& entries) { ChangeBag(entries); }
  static Array<Ref<PackagePanel::Cell>> Cells(const Ref<PackagePanel>& panel) {
    Array<Ref<PackagePanel::Cell>> cells;
    for (const Weak<LightItem>& item : panel->FindChild<LightList>("scroll_rect_items/item_list")->ItemList()) {
      cells.push_back(item->data().As<PackagePanel::Cell>());
    }
    return cells;
  }
};

TEST_F(BagWindowTest, TwoEntriesSoldOneOfThemRareAfterTheQuestionLeaveTheBagForSilver) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Tap("btn_sell");
  ASSERT_TRUE(panel->is_buy);
  const int64_t silver = Silver();
  // Light cells share a cool-down between clicks.
  Tap(CellOf(panel, kHourglass));
  RunFor(0.3);
  Tap(CellOf(panel, kEmberCrystal));
  EXPECT_EQ(panel->FindChild<Text>("money_info/Text")->text(), Lang::GetString("package_sale_price", 5 * 50 + 2 * 500));
  if (WantsPictures()) Screenshot("PackagePanel_Selling");
  Tap("btn_ok");
  Tap("btn1");  // A piece of quality 4 asks first.
  WaitUntil("the sale", [&] { return bag()->GetItemNum(kHourglass) == 0 && bag()->GetItemNum(kEmberCrystal) == 0; });
  const auto sales = sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>();
  ASSERT_EQ(sales.size(), 1);
  EXPECT_EQ(sales[0]->items->size(), 2);
  WaitUntil("the silver", [&] { return Silver() == silver + 1250; });
  WaitUntil("sell mode off", [&] { return !panel->is_buy; });
}

/// The sale's button with nothing chosen sells nothing and leaves sell mode.
TEST_F(BagWindowTest, TheSaleWithNothingChosenSendsNothingAndLeavesSellMode) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Tap("btn_sell");
  ASSERT_TRUE(panel->is_buy);
  Tap("btn_ok");
  WaitUntil("sell mode off", [&] { return !panel->is_buy; });
  EXPECT_TRUE(sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>().empty());
}

TEST_F(BagWindowTest, AStackBeyondA32BitCountIsSoldAsTheLargestThatTheRequestCarries) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Change({{900, kAlembicSand, 3'000'000'000}});
  Tap("btn_sell");
  Tap(CellOf(panel, kAlembicSand));
  RunFor(0.3);
  // The total is read in 64 bits.
  EXPECT_EQ(panel->FindChild<Text>("money_info/Text")->text(),
            Lang::GetString("package_sale_price", int64_t{3'000'000'000} * 300));
  Tap("btn_ok");
  WaitUntil("the sale", [&] { return !sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>().empty(); });
  const auto sold = sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>()[0]->items;
  ASSERT_EQ(sold->size(), 1);
  EXPECT_EQ((*sold)[0]->stack_num, std::numeric_limits<int32_t>::max());
}

TEST_F(BagWindowTest, TheGridPadsAShortTabOrdersWornPiecesLastAndRedrawsOnceForAChange) {
  const Ref<PackagePanel> panel = OpenBag();
  // The colour 1 swords: seven plain ones, the worn one last.
  Array<Ref<PackagePanel::Cell>> cells = Cells(panel);
  ASSERT_EQ(cells.size(), 8);
  EXPECT_EQ(cells.back()->entry->ch_equip_id, kWornSword);
  EXPECT_TRUE(cells.back()->worn);

  // Colour 2: the two jerkins, padded to five cells, whose fillers take no choice.
  Tap("subtag_equip2");
  cells = Cells(panel);
  ASSERT_EQ(cells.size(), 5);
  EXPECT_EQ(cells.Where([](const auto& cell) { return cell->entry->equip_id == 0; }).size(), 3);
  Tap("btn_sell");
  Tap(panel->FindChild<LightList>("scroll_rect_items/item_list")->GetItemByIndex(4)->sceneObject());
  EXPECT_EQ(panel->FindChild<LightList>("scroll_rect_items/item_list")->GetSelectedItemCount(), 0);
  Tap("btn_quit");

  // The fragments of a colour the bag lacks: the tab's empty text.
  Tap("tag_fragment");
  Change({{28, 23010101, 0}, {29, 23010301, 0}});
  EXPECT_TRUE(panel->FindChild("no_info")->IsActiveSelf());
  EXPECT_EQ(panel->FindChild<Text>("no_info/Text")->text(), Lang::GetString("package_empty_3"));

  Tap("tag_props");
  const int before = panel->grid_refreshes();
  Array<std::tuple<int16_t, int32_t, int64_t>> fifty;
  for (int16_t slot = 1000; slot < 1050; ++slot) fifty.push_back({slot, kHourglass, 1});
  Change(fifty);
  EXPECT_EQ(panel->grid_refreshes(), before + 1);
}

TEST_F(BagWindowTest, SellModeRefusesWhatCannotBeSoldAndSellsPlainItemsWithoutAsking) {
  const Ref<PackagePanel> panel = OpenBag();
  const auto grid = [&] { return panel->FindChild<LightList>("scroll_rect_items/item_list"); };
  Tap("tag_fragment");
  Tap("btn_sell");
  WaitForTip("package_item_not_sell");
  EXPECT_FALSE(panel->is_buy);

  Tap("tag_equip");
  RunFor(0.5);  // The button's own cool-down between clicks.
  Tap("btn_sell");
  ASSERT_TRUE(panel->is_buy);
  const Array<Ref<PackagePanel::Cell>> swords = Cells(panel);
  const int worn = swords.FindIndex([](const auto& cell) { return cell->entry->ch_equip_id == kWornSword; });
  ASSERT_GE(worn, 0);
  Tap(grid()->GetItemByIndex(worn)->sceneObject());
  WaitForTip("package_item_not_sale");
  EXPECT_EQ(grid()->GetSelectedItemCount(), 0);

  // The items tab opens on its sub-tab of package type 4, which the silver pouch is not of.
  Tap("tag_props");
  EXPECT_FALSE(panel->is_buy);
  for (const auto& cell : Cells(panel)) {
    if (cell->entry->equip_id != 0) EXPECT_EQ(cell->entry->equipbase()->package_type, 4) << cell->entry->equip_id;
  }
  RunFor(0.5);
  Tap("btn_sell");
  Tap(CellOf(panel, kHourglass));
  Tap("btn_ok");
  WaitUntil("the sale", [this] { return !sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>().empty(); });
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  const auto sold = sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>()[0]->items;
  ASSERT_EQ(sold->size(), 1);
  EXPECT_EQ((*sold)[0]->equip_id, kHourglass);
}

/// A bag of 800 entries, 400 of them pieces, `swords` of which are of the first colour and the others of the second.
void BigBag(int swords) {
  const auto bag = New<M2C_CHITEM_PACKAGE_GET>();
  const auto pieces = New<M2C_CH_EQUIP_GET>();
  for (int i = 0; i < 800; ++i) {
    const bool piece = i < 400;
    const int32_t item = !piece ? 21010115 : i < swords ? 22010101 : 22010201;
    bag->items.Ensure().push_back(Make<ItemPackage>([&](auto& e) {
      e.order_by = static_cast<int16_t>(5000 + i);
      e.equip_id = item;
      e.ch_equip_id = 50000 + i;
      e.stack_num = 1;
    }));
    if (piece) {
      pieces->arr_ch_equip.Ensure().push_back(Make<ChEquip>([&](auto& r) {
        r.id = 50000 + i;
        r.equip_id = item;
        r.level = 1;
        r.fight_capacity = i % 97;
      }));
    }
  }
  bag->size_show = 400;
  OpcodeMap::DispatchProbuf(ToInt(M2C_CH_EQUIP_GET::kOpcode), pieces);
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_GET::kOpcode), bag);
}

/// The best of five refreshes of the grid, each with the frame that draws its cells, in seconds.
double RefreshTime(const Ref<PackagePanel>& panel) {
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    panel->UpdateEquipItems();
    PlayTest::Step();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

TEST_F(BagWindowTest, FourHundredCellsTakeLessThanFourAndAHalfTimesAHundred) {
  const Ref<PackagePanel> panel = OpenBag();
  BigBag(100);
  const double hundred = RefreshTime(panel);
  BigBag(400);
  const double four_hundred = RefreshTime(panel);
  EXPECT_EQ(panel->FindChild<LightList>("scroll_rect_items/item_list")->ItemCount(), 400);
  std::cout << "grid of 100 cells " << hundred * 1e3 << " ms, of 400 " << four_hundred * 1e3 << " ms\n";
  EXPECT_LT(four_hundred, 4.5 * hundred);
}

TEST_F(BagWindowTest, TheTabsShowTheirNoticesAtOpeningAndClosingTheBagClearsThem) {
  ReachHome();
  WaitUntil("the bag", [] { return bag()->HasBag(); });
  Change({{900, kBagSilverPouch, 1}, {901, 21040002, 2}});
  const Ref<PackagePanel> panel = OpenBag();
  EXPECT_TRUE(panel->FindChild("tap_group/tap_list/tag_props/red_dot")->IsActiveSelf());
  EXPECT_EQ(panel->FindChild<Text>("tap_group/tap_list/tag_props/red_dot/number")->text(), "2");
  EXPECT_FALSE(panel->FindChild("tap_group/tap_list/tag_equip/red_dot")->IsActiveSelf());
  Tap(panel->FindChild("btn_exit"));
  WaitUntil("the bag to close", [&] { return !panel->IsShow(); });
  EXPECT_EQ(bag()->GetChItemNoticeCount(0), 0);
}

TEST_F(BagWindowTest, TheExtensionAddsFiveAndStopsAt400WithoutAsking) {
  const Ref<PackagePanel> panel = OpenBag();
  // The money bar's entries have pluses of that name too.
  Tap(panel->FindChild("btn_add"));
  Tap("btn1");
  WaitUntil("the capacity", [] { return bag()->size_show_zb() == 205; });
  WaitUntil("the fill state", [&] { return panel->FindChild<Text>("number/Text")->text() == "21/205"; });

  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode),
                            Make<M2C_CHITEM_PACKAGE_UPDATE>([](auto& r) { r.size_show_zb = 400; }));
  Tap(panel->FindChild("btn_add"));
  WaitForTip("package_item_full");
  EXPECT_EQ(sandbox.game.Requests<C2M_CHITEM_PACKAGE_EXTEND>().size(), 1);
}

/// Without the extension's row the question comes all the same, without the item's name, and its yes extends.
TEST_F(BagWindowTest, TheExtensionAsksWithoutItsItemsRow) {
  const Ref<PackagePanel> panel = OpenBag();
  DB::EquipBaseDic.Set(EquipDefs::FUNCTION_EQUIP_ID_PACKAGE_EXTEND, nullptr);
  Tap(panel->FindChild("btn_add"));
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"),
            Lang::GetString("package_expand_by_gold", "",
                            PluginMM::equip->model->GetEquipPrice(EquipDefs::FUNCTION_EQUIP_ID_PACKAGE_EXTEND)));
  Tap("btn1");
  WaitUntil("the capacity", [] { return bag()->size_show_zb() == 205; });
}

TEST_F(BagWindowTest, ABagPiecesTipOffersItsUpgrade) {
  const Ref<PackagePanel> panel = OpenBag();
  PluginMM::package->ShowTip(bag()->GetItemByChEquipid(113));
  const Ref<EquipTipPanel> tip = FindOne<EquipTipPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_EQ(tip->FindChild<Text>("buttonlist/btn1/Text")->text(), Lang::GetString("equip_tip19"));
  Tap(tip->FindChild("buttonlist/btn1"));
  EXPECT_EQ(WaitForPanel<EquipUpgradePanel>()->selecEquip->id, 113);
}

TEST_F(BagWindowTest, AnItemIsUsedFromItsTip) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Tap("subtag_equip2");
  const int64_t pouches = bag()->GetItemNum(kBagSilverPouch);
  Tap(CellOf(panel, kBagSilverPouch));
  WaitForPanel<DaojuTipsPanel>();
  Tap("btn1");
  WaitUntil("the use", [&] { return bag()->GetItemNum(kBagSilverPouch) == pouches - 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>().size(), 1);
}

TEST_F(BagWindowTest, FillAllFeedsFiveUnwornPiecesAndShortSilverSendsNothing) {
  const Ref<PackagePanel> bag_panel = OpenBag();
  Tap("item_list/item 1");
  const Ref<EquipUpgradePanel> upgrade = WaitForPanel<EquipUpgradePanel>();
  const int32_t target = upgrade->selecEquip->id;
  Tap("btn_add_all");
  ASSERT_EQ(upgrade->fed().size(), 5);
  Array<int32_t> fed;
  for (const auto& piece : upgrade->fed()) fed.push_back(piece->id);
  EXPECT_FALSE(fed.Contains(kWornSword));
  EXPECT_FALSE(fed.Contains(target));
  // The preview's attributes take a full-width colon, the result's a plain one.
  EXPECT_EQ(upgrade->GetText("topbox/effecttext"), "<color=green2>Attack：+24</color>");
  if (WantsPictures()) Screenshot("EquipUpgradePanel_Played");
  const int64_t silver = Silver();
  const int64_t cost = upgrade->cost();
  // The town's selected building has a button of that name too.
  Tap(upgrade->FindChild("btn_upgrade"));
  const Ref<EquipUpgradeResPanel> result = WaitForPanel<EquipUpgradeResPanel>();
  for (const int32_t id : fed) EXPECT_FALSE(bag()->GetItemByChEquipid(id)) << id;
  EXPECT_EQ(Silver(), silver - cost);
  EXPECT_EQ(result->equipinfo->level, 2);
  WaitUntil("the result", [&] { return result->Visible(); });
  EXPECT_EQ(result->GetText("attribbox/effecttext"), "<color=green2>Attack:+24</color>");
  EXPECT_TRUE(upgrade->fed().empty());
  if (WantsPictures()) Screenshot("EquipUpgradeResPanel_Played");
  Tap("btn_ok");

  // A helm of quality 3 costs more than the silver left.
  upgrade->Hide();
  EquipUpgradePanel::ShowPanel(PluginMM::equip->model->EquipDic.at(119));
  WaitUntil("the helm's upgrade", [] { return UIManager::FindPanel<EquipUpgradePanel>() != nullptr; });
  Tap("btn_add_all");
  Tap(UIManager::FindPanel<EquipUpgradePanel>()->FindChild("btn_upgrade"));
  WaitForTip("equip_tip16");
  EXPECT_EQ(sandbox.game.Requests<C2M_CH_EQUIP_UPGRADE>().size(), 1);
}

TEST_F(BagWindowTest, ASlotOpensThePickerWhoseChoiceFillsTheSlots) {
  OpenBag();
  Tap("item_list/item 1");
  const Ref<EquipUpgradePanel> upgrade = WaitForPanel<EquipUpgradePanel>();
  Tap("additem1");
  const Ref<EquipSelectPanel> picker = WaitForPanel<EquipSelectPanel>();
  const Weak<List> candidates = picker->FindChild<List>("item_list");
  for (int i = 0; i < 2; ++i) Tap(candidates->GetItem(i));
  Tap(picker->FindChild("btn_add"));
  WaitUntil("the slots", [&] { return upgrade->fed().size() == 2; });
  // The slot drops a second tap within its click cool-down, and the frames' time may have stood still for most of it
  // while the picker's files were read.
  RunFor(Selectable::default_click_cd);
  Tap("additem1");  // A filled slot gives its piece back.
  EXPECT_EQ(upgrade->fed().size(), 1);
}

TEST_F(BagWindowTest, ThePickerOrdersByPowerAndRefusesASixthPiece) {
  OpenBag();
  Tap("item_list/item 1");
  WaitForPanel<EquipUpgradePanel>();
  Tap("additem1");
  const Ref<EquipSelectPanel> picker = WaitForPanel<EquipSelectPanel>();
  // The other plain swords, the stronger first and the lower id among equals; the worn one is not offered.
  Array<int32_t> order;
  for (const auto& piece : *picker->canSelectlist) order.push_back(piece->id);
  EXPECT_EQ(order, (Array<int32_t>{102, 118, 115, 116, 113, 114}));
  const Weak<List> candidates = picker->FindChild<List>("item_list");
  for (int i = 0; i < 6; ++i) {
    Tap(candidates->GetItem(i));
    RunFor(0.3);
  }
  WaitForTip("equip_tip18");
  EXPECT_EQ(picker->chosen().size(), 5);
  EXPECT_FALSE(candidates->GetItem(5)->GetComponent<Toggle>()->isOn());
}

// Without a piece chosen the upgrade sends nothing. The fill-all button takes the first five plain swords in bag order,
// neither the worn one nor the one already upgraded, which only a hand may choose; a filled slot's tap gives its piece
// back and the later ones move up. A legendary blade finds none to fill with, since its like is of quality 5, but a
// hand may choose it.
TEST_F(BagWindowTest, TheFillAllButtonTakesOnlyPlainPiecesAndAHandMayChooseMore) {
  OpenBag();
  const auto ids = [](const Array<Ref<entity::ChEquip>>& pieces) {
    Array<int32_t> list;
    for (const auto& piece : pieces) list.push_back(piece->id);
    return list;
  };
  const Ref<EquipUpgradePanel> upgrade = EquipUpgradePanel::ShowPanel(PluginMM::equip->model->EquipDic.at(113));
  WaitUntil("the upgrade", [&] { return upgrade->Visible(); });
  Tap(upgrade->FindChild("btn_upgrade"));
  WaitForTip("equip_tip15");
  Tap("btn_add_all");
  EXPECT_EQ(ids(upgrade->fed()), (Array<int32_t>{114, 115, 116, 117, 118}));
  RunFor(Selectable::default_click_cd);
  Tap("additem2");
  EXPECT_EQ(ids(upgrade->fed()), (Array<int32_t>{114, 116, 117, 118}));
  RunFor(Selectable::default_click_cd);
  Tap("additem5");
  const Ref<EquipSelectPanel> picker = WaitForPanel<EquipSelectPanel>();
  const Array<int32_t> offered = ids(picker->canSelectlist.Copy());
  EXPECT_TRUE(offered.Contains(102)) << "upgraded once already";
  EXPECT_FALSE(offered.Contains(kWornSword));
  EXPECT_FALSE(offered.Contains(113)) << "the piece itself";
  picker->Hide();
  upgrade->Hide();
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_UPGRADE>().empty());

  const Ref<EquipUpgradePanel> blade = EquipUpgradePanel::ShowPanel(PluginMM::equip->model->EquipDic.at(103));
  WaitUntil("the blade's upgrade", [&] { return blade->Visible(); });
  Tap("btn_add_all");
  WaitForTip("equip_tip14");
  EXPECT_TRUE(blade->fed().empty());
  Tap("additem1");
  EXPECT_EQ(ids(WaitForPanel<EquipSelectPanel>()->canSelectlist.Copy()), (Array<int32_t>{112}));
}

// A piece whose detail from the server names an item that the item table lacks is neither fed by the fill-all button
// nor offered by the picker; the others are, and the missing row is logged.
TEST_F(BagWindowTest, APieceOfAnItemTheTableLacksIsNeitherFedNorOffered) {
  OpenBag();
  const Ref<entity::ChEquip> stray = PluginMM::equip->model->EquipDic.at(114);
  stray->equip_id = 22999999;
  stray->set_baseinfo(nullptr);
  const ExpectedErrors no_row;
  const Ref<EquipUpgradePanel> upgrade = EquipUpgradePanel::ShowPanel(PluginMM::equip->model->EquipDic.at(113));
  WaitUntil("the upgrade", [&] { return upgrade->Visible(); });
  Tap("btn_add_all");
  ASSERT_FALSE(upgrade->fed().empty());
  for (const auto& piece : upgrade->fed()) EXPECT_NE(piece->id, 114);
  RunFor(Selectable::default_click_cd);
  Tap("additem1");
  RunFor(Selectable::default_click_cd);
  Tap("additem5");
  const Ref<EquipSelectPanel> picker = WaitForPanel<EquipSelectPanel>();
  EXPECT_FALSE(picker->canSelectlist.Copy().Any([](const auto& piece) { return piece->id == 114; }));
  EXPECT_TRUE(no_row.Has("key:22999999"));
  for (const std::string& line : no_row.Lines()) EXPECT_EQ(line.find("NullError"), std::string::npos) << line;
}

class ExchangeTest : public BagWindowTest {
 public:
  Ref<EquipExchangePanel> OpenExchange() {
    const Ref<PackagePanel> panel = OpenBag();
    Tap("tap_list/equip_exchange");
    Tap(mygui_ext::FindChild(panel->FindChild<List>("scroll_rect/content")->GetItem(0), "btn_exchange"));
    return WaitForPanel<EquipExchangePanel>();
  }
  void Exchange(const Ref<EquipExchangePanel>& exchange) {
    const Weak<List> pieces = exchange->FindChild<List>("scroll_rect_equip/list");
    for (int i = 0; i < 3; ++i) Tap(pieces->GetItem(i));
    EXPECT_NE(exchange->GetEquipGroupText(), "？+？+？=？");
    // The bag's rows below have buttons of that name.
    Tap(exchange->FindChild("btn_exchange"));
  }
};

TEST_F(ExchangeTest, ThreePiecesOfGradeAGiveANewOneThatTheResultShows) {
  const Ref<EquipExchangePanel> exchange = OpenExchange();
  const int before = bag()->Equiplist.size();
  Exchange(exchange);
  const Ref<EquipExchangeResultPanel> result = WaitForPanel<EquipExchangeResultPanel>();
  WaitUntil("the new piece", [&] { return bag()->GetItemByChEquipid(result->ch_equip_id) != nullptr; });
  EXPECT_EQ(bag()->Equiplist.size(), before - 2);
  EXPECT_EQ(bag()->GetItemByChEquipid(result->ch_equip_id)->equipbase()->quality, 3);
  WaitUntil("its name", [&] { return result->FindChild("text_info/info")->IsActiveSelf(); });
  if (WantsPictures()) Screenshot("EquipExchangeResultPanel_Played");
}

TEST_F(ExchangeTest, PicksFillTheFirstFreeSlotAFourthIsTakenBackAndTheTextGuessesTheSlot) {
  const Ref<EquipExchangePanel> exchange = OpenExchange();
  // The unworn pieces of grade A in bag order: a helm, boots, two helms and boots.
  const Weak<List> rows = exchange->FindChild<List>("scroll_rect_equip/list");
  const Weak<List> slots = exchange->FindChild<List>("top_info/equip_list");
  const auto held = [&](int slot) {
    const auto entry = mygui_ext::FindData<ItemPackage>(slots->GetItem(slot));
    return entry ? *entry->ch_equip_id : 0;
  };
  const auto pick = [&](int row) {
    Tap(rows->GetItem(row));
    RunFor(0.3);
  };
  for (const int row : {0, 2, 1}) pick(row);
  EXPECT_EQ(held(0), 107);
  EXPECT_EQ(held(1), 119);
  EXPECT_EQ(held(2), 109);
  const std::string helm = Lang::GetString("equip_buwei3");
  const std::string boots = Lang::GetString("equip_buwei4");
  EXPECT_EQ(exchange->GetEquipGroupText(),
            Format("{0} + {1} + {2} = {3} {4}", helm, boots, helm, Lang::GetString("equip_exchange_probable"), helm));

  pick(3);
  WaitForTip("equip_exchange_numlimit");
  EXPECT_FALSE(rows->GetItem(3)->GetComponent<Toggle>()->isOn());
  EXPECT_EQ(held(0) && held(1) && held(2), true);

  pick(2);  // The second slot's helm, taken back: only its slot empties, and the next pick fills it.
  EXPECT_EQ(held(1), 0);
  EXPECT_EQ(exchange->GetEquipGroupText(), "？+？+？=？");
  pick(3);
  EXPECT_EQ(held(1), 120);
  EXPECT_EQ(held(2), 109);
}

// The exchange wants exactly three pieces and an empty slot says where they come from; a grade that the player's
// settings leave shut says so, and opens nothing.
TEST_F(ExchangeTest, AnExchangeWantsThreePiecesAndAGradeLeftShutSaysSo) {
  const Ref<EquipExchangePanel> exchange = OpenExchange();
  WaitUntil("the exchange", [&] { return exchange->Visible(); });
  const Weak<List> rows = exchange->FindChild<List>("scroll_rect_equip/list");
  const Weak<SceneObject> last_slot = exchange->FindChild<List>("top_info/equip_list")->GetItem(2);
  for (int picked = 0; picked < 3; ++picked) {
    Tap(mygui_ext::FindChild(last_slot, "btn_add"));
    WaitForTip("equip_exchange_tip_down");
    Tap(exchange->FindChild("btn_exchange"));
    WaitForTip("equip_exchange_tips");
    Tap(rows->GetItem(picked));
    RunFor(0.3);
  }
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_EXCHANGE>().empty());
  exchange->Hide();

  PluginMM::system->model->sys_config->kv->Remove(ClientDataType::TYPE_EQUIP_EXCHANGE_A);
  const Ref<PackagePanel> panel = FindOne<PackagePanel>();
  Tap(mygui_ext::FindChild(panel->FindChild<List>("scroll_rect/content")->GetItem(0), "btn_exchange"));
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("equip_exchange_no_enter", "A"); });
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<EquipExchangePanel>());
}

TEST_F(ExchangeTest, AGradeWithTooFewUnwornPiecesIsGreyAndSaysSo) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tap_list/equip_exchange");
  // Two pieces of grade S, one of them worn.
  const Weak<SceneObject> row = panel->FindChild<List>("scroll_rect/content")->GetItem(1);
  Tap(mygui_ext::FindChild(row, "btn_exchange"));
  WaitForTip("equip_exchange_tip_limit");
  EXPECT_FALSE(UIManager::FindPanel<EquipExchangePanel>());
}

/// Every exchange changes the bag; on the exchange's tab the change leaves the exchange as it stands, with none of the
/// grid's sale, fill state or empty note over it.
TEST_F(ExchangeTest, ABagChangeOnTheExchangesTabKeepsTheExchange) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tap_list/equip_exchange");
  Change({{900, kAlembicSand, 1}});
  Step();
  EXPECT_TRUE(panel->FindChild("equip_exchange")->IsActiveSelf());
  for (const auto* id : {"btn_sell", "number", "no_info", "scroll_rect_items"})
    EXPECT_FALSE(panel->FindChild(id)->IsActiveSelf()) << id;
}

TEST_F(ExchangeTest, AReplyBeforeTheBagsChangeFillsTheResultOnTheChange) {
  sandbox.game.On<C2M_CH_EQUIP_EXCHANGE>([](sandbox::Session& session, Ref<C2M_CH_EQUIP_EXCHANGE>) {
    session.Send(Make<M2C_CH_EQUIP_EXCHANGE>([](auto& r) { r.ch_equip_id = 900; }));
  });
  Exchange(OpenExchange());
  const Ref<EquipExchangeResultPanel> result = WaitForPanel<EquipExchangeResultPanel>();
  WaitUntil("the empty result", [&] { return result->Visible(); });
  EXPECT_FALSE(result->FindChild("text_info/info")->IsActiveSelf());
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode), Make<M2C_CHITEM_PACKAGE_UPDATE>([](auto& r) {
    r.items = Array{Make<ItemPackage>([](auto& e) {
      e.order_by = 900;
      e.equip_id = 22010301;
      e.ch_equip_id = 900;
      e.stack_num = 1;
    })};
  }));
  EXPECT_TRUE(result->FindChild("text_info/info")->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
