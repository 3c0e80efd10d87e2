// The bag window and the growth and exchange of pieces, played from home against the sandbox's fresh account.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_exchange.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "ui/text/text.h"
#include "ui/widgets/light/light_list.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackChItemPackage;
using namespace PackChEquip;

constexpr int32_t kHourglass = 21040001;       // Quality 2, sells for 50.
constexpr int32_t kPhoenixFeather = 21011811;  // Quality 4, sells for 500.
constexpr int32_t kSilverPouch = 21010301;     // Used from its tip.
// Unlike the ids above, which are matched against an entry's equip_id, this is the id of one
// single piece, compared with the ids of the pieces fed to an upgrade.
constexpr int32_t kWornSword = 101;

class BagWindowTest : public PlayTest {
 public:
  // Recording starts before the game is entered, so a request count in a test covers the whole run
  // up to that check, not only the last step.
  BagWindowTest() : PlayTest(DisplayForPictures()) { sandbox.game.RecordRequests(); }

  static const Ref<PackageModel>& bag() { return PluginMM::package->model; }
  static int64_t Silver() { return PluginMM::character->model->Character->silver; }

  Ref<PackagePanel> OpenBag() {
    ReachHome();
    // Home can be reached before the account's pieces are in the model, so the bag is opened only
    // once at least 22 of them are there.
    WaitUntil("the pieces", [] { return PluginMM::equip->model->EquipDic.size() >= 22; });
    Tap("bag");
    const Ref<PackagePanel> panel = WaitForPanel<PackagePanel>();
    WaitUntil("the bag", [&] { return panel->Visible(); });
    return panel;
  }
  /// The grid's cell of the first entry of the item.
  static Weak<SceneObject> CellOf(const Ref<PackagePanel>& panel, int32_t equip_id) {
    // Only what the list holds at the moment is searched, so a test picks the right tab first.
    // Items without a cell's data are passed over, and an item that isn't found throws here rather
    // than handing an empty object to the tap.
    for (const Weak<LightItem>& item : panel->FindChild<LightList>("scroll_rect_items/item_list")->ItemList()) {
      const auto cell = item->data().As<PackagePanel::Cell>();
      if (cell && cell->entry->equip_id == equip_id) return item->sceneObject();
    }
    throw UsageError(Format("no cell of {0}", equip_id));
  }
  static void WaitForTip(std::string_view key) {
    // The key both names the wait and gives the expected text. Only the last tip is compared, so
    // one with the same text left from an earlier step would end the wait at once.
    WaitUntil(key, [&] { return BaseMM::notice->LastTip() == Lang::GetString(key); });
  }
};

TEST_F(BagWindowTest, TwoEntriesSoldOneOfThemRareAfterTheQuestionLeaveTheBagForSilver) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Tap("btn_sell");
  ASSERT_TRUE(panel->is_buy);
  // Read before the sale, as the base for the sum checked at the end.
  const int64_t silver = Silver();
  // Light cells share a cool-down between clicks.
  Tap(CellOf(panel, kHourglass));
  RunFor(0.3);
  Tap(CellOf(panel, kPhoenixFeather));
  // One tap on a cell chooses its entry's whole stack: 5 hourglasses at 50 and 2 feathers at 500
  // make 250 + 1000 = 1250.
  EXPECT_EQ(panel->FindChild<Text>("money_info/Text")->text(), Lang::GetString("package_sale_price", 5 * 50 + 2 * 500));
  if (WantsPictures()) Screenshot("PackagePanel_Selling");
  Tap("btn_ok");
  Tap("btn1");  // A piece of quality 4 asks first.
  WaitUntil("the sale", [&] { return bag()->GetItemNum(kHourglass) == 0 && bag()->GetItemNum(kPhoenixFeather) == 0; });
  const auto sales = sandbox.game.Requests<C2M_CHITEM_PACKAGE_EQUIP_SALE>();
  ASSERT_EQ(sales.size(), 1);
  // One request carries both entries, one item for each stack and not for each unit.
  EXPECT_EQ(sales[0]->items->size(), 2);
  WaitUntil("the silver", [&] { return Silver() == silver + 1250; });
  WaitUntil("sell mode off", [&] { return !panel->is_buy; });
}

TEST_F(BagWindowTest, TheExtensionAddsFiveAndStopsAt400WithoutAsking) {
  const Ref<PackagePanel> panel = OpenBag();
  // The money bar's entries have pluses of that name too.
  Tap(panel->FindChild("btn_add"));
  Tap("btn1");
  WaitUntil("the capacity", [] { return bag()->size_show_zb() == 205; });
  WaitUntil("the fill state", [&] { return panel->FindChild<Text>("number/Text")->text() == "21/205"; });

  // The update goes straight to the client's dispatch, past the sandbox, so only the client's idea
  // of the capacity jumps from 205 to 400.
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode),
                            Make<M2C_CHITEM_PACKAGE_UPDATE>([](auto& r) { r.size_show_zb = 400; }));
  Tap(panel->FindChild("btn_add"));
  WaitForTip("package_item_full");
  // The one request is the first extension's: at 400 the tap ends in the tip and sends nothing.
  EXPECT_EQ(sandbox.game.Requests<C2M_CHITEM_PACKAGE_EXTEND>().size(), 1);
}

TEST_F(BagWindowTest, AnItemIsUsedFromItsTip) {
  const Ref<PackagePanel> panel = OpenBag();
  Tap("tag_props");
  Tap("subtag_equip2");
  // The stack's size is the sandbox's matter, so the use is measured as one less than this count.
  const int64_t pouches = bag()->GetItemNum(kSilverPouch);
  Tap(CellOf(panel, kSilverPouch));
  WaitForPanel<DaojuTipsPanel>();
  Tap("btn1");
  WaitUntil("the use", [&] { return bag()->GetItemNum(kSilverPouch) == pouches - 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>().size(), 1);
}

TEST_F(BagWindowTest, FillAllFeedsFiveUnwornPiecesAndShortSilverSendsNothing) {
  const Ref<PackagePanel> bag_panel = OpenBag();
  Tap("item_list/item 1");
  const Ref<EquipUpgradePanel> upgrade = WaitForPanel<EquipUpgradePanel>();
  const int32_t target = upgrade->selecEquip->id;
  Tap("btn_add_all");
  ASSERT_EQ(upgrade->m_useEquipList.size(), 5);
  // The ids are copied now because a successful upgrade empties the panel's list, and they are
  // needed afterwards to look for the pieces in the bag.
  Array<int32_t> fed;
  for (const auto& piece : upgrade->m_useEquipList) fed.push_back(piece->id);
  EXPECT_FALSE(fed.Contains(kWornSword));
  EXPECT_FALSE(fed.Contains(target));
  if (WantsPictures()) Screenshot("EquipUpgradePanel_Played");
  const int64_t silver = Silver();
  // Taken before the upgrade together with the silver, since the panel's cost belongs to the
  // pieces chosen at this moment.
  const int64_t cost = upgrade->m_needcoin;
  Tap("btn_upgrade");
  const Ref<EquipUpgradeResPanel> result = WaitForPanel<EquipUpgradeResPanel>();
  for (const int32_t id : fed) EXPECT_FALSE(bag()->GetItemByChEquipid(id)) << id;
  // Checked without a wait, like the fed pieces above: the changes of bag and silver must have
  // arrived by the time the result window is found.
  EXPECT_EQ(Silver(), silver - cost);
  EXPECT_EQ(result->equipinfo->level, 2);
  EXPECT_TRUE(upgrade->m_useEquipList.empty());
  if (WantsPictures()) Screenshot("EquipUpgradeResPanel_Played");
  Tap("btn_ok");

  // A helm of quality 3 costs more than the silver left.
  upgrade->Hide();
  EquipUpgradePanel::ShowPanel(PluginMM::equip->model->EquipDic.at(119));
  WaitUntil("the helm's upgrade", [] { return UIManager::FindPanel<EquipUpgradePanel>() != nullptr; });
  Tap("btn_add_all");
  Tap("btn_upgrade");
  WaitForTip("equip_tip16");
  // Still the first upgrade's request alone: the second tap was stopped on the client by the tip.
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
  // Sought inside the picker, because other buttons on the screen share this name.
  Tap(picker->FindChild("btn_add"));
  WaitUntil("the slots", [&] { return upgrade->m_useEquipList.size() == 2; });
  Tap("additem1");  // A filled slot gives its piece back.
  EXPECT_EQ(upgrade->m_useEquipList.size(), 1);
}

// The exchange is reached through the bag, so its tests build on the bag's helpers. OpenExchange
// must come first, as Exchange works on the panel it returns.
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
    // The first three pieces offered fill the three places of the formula, whose text with nothing
    // chosen is all question marks.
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
  // The result may show before the bag holds the new piece, so the id it names is waited for in
  // the bag.
  WaitUntil("the new piece", [&] { return bag()->GetItemByChEquipid(result->ch_equip_id) != nullptr; });
  // Three pieces go and one comes: before - 3 + 1.
  EXPECT_EQ(bag()->Equiplist.size(), before - 2);
  EXPECT_EQ(bag()->GetItemByChEquipid(result->ch_equip_id)->equipbase()->quality, 3);
  WaitUntil("its name", [&] { return result->FindChild("text_info/info")->IsActiveSelf(); });
  if (WantsPictures()) Screenshot("EquipExchangeResultPanel_Played");
}

TEST_F(ExchangeTest, AReplyBeforeTheBagsChangeFillsTheResultOnTheChange) {
  // This handler answers with the new piece's id alone and sends no change of the bag, which holds
  // the two messages apart so that their order can be tested.
  sandbox.game.On<C2M_CH_EQUIP_EXCHANGE>([](sandbox::Session& session, Ref<C2M_CH_EQUIP_EXCHANGE>) {
    session.Send(Make<M2C_CH_EQUIP_EXCHANGE>([](auto& r) { r.ch_equip_id = 900; }));
  });
  Exchange(OpenExchange());
  const Ref<EquipExchangeResultPanel> result = WaitForPanel<EquipExchangeResultPanel>();
  WaitUntil("the empty result", [&] { return result->Visible(); });
  EXPECT_FALSE(result->FindChild("text_info/info")->IsActiveSelf());
  // The entry's ch_equip_id is the 900 of the reply, which is how the open result finds its piece.
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode), Make<M2C_CHITEM_PACKAGE_UPDATE>([](auto& r) {
    r.items = Array{Make<ItemPackage>([](auto& e) {
      e.order_by = 900;
      e.equip_id = 22010301;
      e.ch_equip_id = 900;
      e.stack_num = 1;
    })};
  }));
  // No time runs between the dispatch and this check, so the result must fill itself while the
  // update is being handled.
  EXPECT_TRUE(result->FindChild("text_info/info")->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
