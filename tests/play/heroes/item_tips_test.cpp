// The tips of items, opened as the player opens them: from a battle's drops, from rewards and from bag entries.

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/gift_panels.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/item_get_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/shop/shop_utils.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/heroes/bag_changes.h"
#include "tests/play/play.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using PackChEquip::C2M_CH_EQUIP_CHIP_MIXTRUE;
using PackChEquip::C2M_CH_EQUIP_USE_EQUIP;

// Opens item tips in a running game and checks which panel answers for which item, what its
// buttons offer and which requests go out. The tests enter the game, wait for the data they need,
// show a tip through a control or a tap, then act on the panel by its node names. They work on the
// models behind PluginMM and on the DB tables, and some change these before the tip is shown,
// because the panel is to be filled from the changed data.
constexpr int32_t kFruit = 21010115;
constexpr int32_t kHelm = 22010301;
constexpr int32_t kBlueprint = 21010901;  // Shows where it can be had, even from the bag.

class ItemTipsTest : public PlayTest {
 public:
  // Recording starts before a test enters the game, so index 0 of Requests is the first request of
  // that type in the whole test, and an empty list means that none was sent at any point.
  ItemTipsTest() { sandbox.game.RecordRequests(); }

  // Hands out the control's own field by reference, so each call reads the model that the control
  // holds at that moment.
  static const Ref<PackageModel>& bag() { return PluginMM::package->model; }
  // The tests use bag entries without checking them for null, so the bag has to be there first.
  // The pieces are waited for separately, in the equip model; at least 13 are needed, and more do
  // no harm.
  void EnterWithBag() {
    EnterGame();
    WaitUntil("the bag", [] { return bag()->HasBag(); });
    WaitUntil("the pieces", [] { return PluginMM::equip->model->EquipDic.size() >= 13; });
  }
  // Waits until the panel can no longer be found. Without this, a following WaitForPanel of the
  // same type could pick up the tip that is still closing. The type can't be deduced, so callers
  // name it.
  template <class Panel>
  static void BackCloses() {
    PressBack();
    WaitUntil("the tip to close", [] { return !UIManager::FindPanel<Panel>(); });
  }
  // Looks the cell up again on each call, so callers need not keep a node from before the list was
  // redrawn.
  static Weak<SceneObject> Cell(const Ref<MyPanel2>& panel, std::string_view list, int index) {
    return panel->FindChild<List>(list)->GetItem(index);
  }
};

TEST_F(ItemTipsTest, EachDropOfABattleOpensTheTipOfItsKindWithoutUseOrShare) {
  EnterGame();
  StartBattle();
  // Two of each kind make three cells, not six. They stand in the order of adding: 0 is the fruit,
  // 1 the helm and 2 the blueprint, which the taps below rely on.
  for (const int32_t item : {kFruit, kHelm, kBlueprint}) PluginMM::fight->Battle()->AddDropEquip(item, 2);
  // The board hides the button in this battle; its click is what opens the list.
  UIManager::FindPanel<FightPanel>()->Debug_OnClick("btn_view_drop");
  const auto drops = WaitForPanel<CommonEquipListInfoPanel>();
  ASSERT_EQ(drops->FindChild<List>("items_group")->ItemCount(), 3);

  Tap(Cell(drops, "items_group", 0));
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  // Gives the tip time to fill itself in, so that a button missing below is one it really hides
  // and not one it has yet to show.
  RunFor(0.5);
  EXPECT_FALSE(tip->FindChild("btn1")->IsActiveInHierarchy());
  EXPECT_FALSE(tip->FindChild("btn_share")->IsActiveInHierarchy());
  BackCloses<DaojuTipsPanel>();

  Tap(Cell(drops, "items_group", 1));
  WaitForPanel<EquipTipPanel>();
  EXPECT_EQ(TextOf("ext_attrib/empty"), Lang::GetString("equip_tip7"));
  BackCloses<EquipTipPanel>();

  // The stage sources ask the campaign, which has no progress yet in this battle and says so.
  const ExpectedErrors no_progress;
  Tap(Cell(drops, "items_group", 2));
  WaitForPanel<ItemGetPanel>();
  // The town's buildings are the first source with a way there; in a battle its road leaves the window where it is.
  // `Town.TheFeaturesRoadsLeadToTheirBuildingsPlotsWindowsAndStages` follows it at home.
  Tap(WaitForNode("btn_goto"));
  BackCloses<ItemGetPanel>();
}

TEST_F(ItemTipsTest, TheRewardDialogRevealsItsBoxesOneByOneAndItsButtonRunsOnce) {
  EnterWithBag();
  int32_t claimed = 0;
  const auto rewards = Array{Make<entity::EquipItem>([](auto& item) {
    item.equip_id = kFruit;
    item.stack_num = 5;
  }),
                             Make<entity::EquipItem>([](auto& item) {
    item.equip_id = kHelm;
    item.stack_num = 1;
  })};
  const auto dialog = CommonRewardPanel::ShowPanel({.title = "Book",
                                                    .buttonstr = "Claim",
                                                    .equiplist = rewards,
                                                    .get_status = CommonRewardPanel::kClaimable,
                                                    .callback_ok = Unowned([&claimed] { ++claimed; })});
  WaitUntil("the dialog", [&] { return dialog->Visible(); });
  // A cell exists from the start, but its "item" child stays inactive until its turn in the
  // reveal, so the child is what has to be asked.
  const auto box = [&](int i) { return mygui_ext::FindChild(Cell(dialog, "rewards/list", i), "item"); };
  // Must come straight after the dialog turns visible: any further wait here could let the second
  // box appear first.
  EXPECT_FALSE(box(1)->IsActiveInHierarchy());
  WaitUntil("the reveal", [&] { return box(1)->IsActiveInHierarchy(); }, 5);
  Tap(box(0));
  WaitForPanel<DaojuTipsPanel>();
  EXPECT_TRUE(dialog->Visible());
  BackCloses<DaojuTipsPanel>();
  Tap("btn_ok");
  // The count is read only after the dialog has gone, so a second run of the callback while it
  // closes would show as 2.
  WaitUntil("the dialog to close", [] { return !UIManager::FindPanel<CommonRewardPanel>(); });
  EXPECT_EQ(claimed, 1);
}

TEST_F(ItemTipsTest, TheStackOf150UsesThreeAfterMaxAndASetValue) {
  EnterWithBag();
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(21010301));
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("its tip", [&] { return tip->Visible(); });
  EXPECT_EQ(TextOf("btn_addten/Text"), "MAX");
  Tap("btn_addten");
  EXPECT_EQ(tip->FindChild<InputField>("num_input")->text(), "150");
  // Replaces the 150 that MAX has just put in, so the request must carry the later value: 150 - 3
  // leaves 147.
  tip->FindChild<NumberInput>("input_bar")->set_value(3);
  Tap("btn1");
  WaitUntil("the use", [] { return bag()->GetItemNum(21010301) == 147; });
  const auto use = sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>()[0];
  // The request names the stack by its order_by. The entry can still be looked up here because 147
  // of the item remain.
  EXPECT_EQ(use->order_by, bag()->GetItemByEquipid(21010301)->order_by);
  EXPECT_EQ(use->use_num, 3);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("equip_tip1"));

  // The account keeps the use: the bag that a reconnection brings holds the three fewer.
  const Ref<PackChItemPackage::ItemPackage> before = bag()->GetItemByEquipid(21010301);
  BaseMM::base_loader->Restart(RestartType::Reconnect, false);
  // The old entry already reads 147, so waiting for the number would pass before the new bag had
  // come. A different object shows that the entry was replaced, and since "before" keeps the old
  // one alive, the new one can't have the same address.
  WaitUntil("the bag again", [&] {
    const auto stack = bag()->GetItemByEquipid(21010301);
    return stack && stack != before;
  });
  EXPECT_EQ(bag()->GetItemNum(21010301), 147);
}

TEST_F(ItemTipsTest, AStackBeyondA32BitCountOffersTheLargest32BitNumber) {
  EnterWithBag();
  // Reuses the order_by of the stack of 150, so that this entry is changed to 3,000,000,000 and no
  // second one is added.
  ChangeBag({{bag()->GetItemByEquipid(21010301)->order_by, 21010301, 3'000'000'000}});
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(21010301));
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("its tip", [&] { return tip->Visible(); });
  Tap("btn_addten");
  // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, and cut to 32 bits it
  // would read as -1,294,967,296. The field has to stop at the largest number instead.
  EXPECT_EQ(tip->FindChild<InputField>("num_input")->text(), "2147483647");
}

TEST_F(ItemTipsTest, AChoiceGiftAsksForAChoiceThenOpensAndListsWhatItGave) {
  EnterWithBag();
  // Read before the gifts are opened: three gifts at 5 each must add 15 to whatever the bag held.
  const int64_t before = bag()->GetItemNum(21010346);
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(21010501));
  const auto gift = WaitForPanel<GiftEquipSelectPanel>();
  WaitUntil("the choice", [&] { return gift->Visible(); });
  // Nothing is chosen yet, so this tap must bring only the notice and leave the window on its
  // first step.
  Tap("btn_select");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("bag_gift_select_tip3"));
  Tap(Cell(gift, "select_box/itemlist", 1));
  ASSERT_TRUE(Cell(gift, "select_box/itemlist", 1)->GetComponent<Toggle>()->isOn());
  gift->FindChild<NumberInput>("input_bar")->set_value(3);
  RunFor(0.3);  // The choice settles before the next tap, as a player's would.
  Tap("btn_select");
  // Selecting sends nothing by itself: it leads to a second step, sure_box, and btn_ok there
  // confirms. The ASSERT stops the test here if that step is missing, since the next tap needs its
  // button.
  ASSERT_TRUE(gift->FindChild("sure_box")->IsActiveInHierarchy());
  Tap("btn_ok");
  const auto list = WaitForPanel<GiftEquipListPanel>();
  EXPECT_EQ(bag()->GetItemNum(21010346), before + 15);
  // The use request carries the chosen item's id in ex_value, which is how the choice made in the
  // window reaches the server.
  EXPECT_EQ(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>()[0]->ex_value, 21010346);
  WaitUntil("the list", [&] { return list->Visible(); });
  Tap(Cell(list, "rewards/list", 0));
  WaitForPanel<DaojuTipsPanel>();
}

TEST_F(ItemTipsTest, EnoughFragmentsForgeAPieceAndTooFewShowWhereToFindThem) {
  EnterWithBag();
  const ExpectedErrors no_progress;                               // As above.
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(23010301));  // 4 of 10.
  WaitForPanel<ItemGetPanel>();
  BackCloses<ItemGetPanel>();

  PluginMM::package->ShowTip(bag()->GetItemByEquipid(23010101));  // 10 of 10.
  const auto tip = WaitForPanel<EquipTipPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  Tap("btn1");
  // The same tip stays open and turns from the fragments to the forged piece. Both conditions are
  // needed: the new id shows that the piece has arrived, and the empty button text that the tip
  // has been set up anew for it.
  WaitUntil("the new piece", [&] { return tip->chinfo->equip_id == 22010101 && tip->Button_text1.empty(); }, 10);
  EXPECT_TRUE(tip->Visible());
  EXPECT_FALSE(tip->FindChild("buttonlist/btn1")->IsActiveInHierarchy());
  // Forging takes 10 fragments and there were 10, so none is left.
  EXPECT_EQ(bag()->GetItemNum(23010101), 0);
  EXPECT_EQ(sandbox.game.Requests<C2M_CH_EQUIP_CHIP_MIXTRUE>().size(), 1);
}

TEST_F(ItemTipsTest, AWornPieceIsTakenOffEveryTeamAfterTheQuestion) {
  EnterWithBag();
  const auto& lineups = PluginMM::zhenrong->model->zhenrongData;
  WaitUntil("the line-ups", [&] { return !lineups->isEmpty(); });
  // 101 is the id of one particular piece, not of a table row as the longer ids elsewhere are.
  const Ref<PackChItemPackage::ItemPackage> sword = bag()->GetItemByChEquipid(101);
  // The sword must be worn to begin with, or the last wait of this test would pass at once and
  // prove nothing.
  ASSERT_TRUE(lineups->isEquipUsed(sword->ch_equipinfo()));
  // Despite its name, this call first opens the piece's tip. The piece comes off only after the
  // tip's button and then the question have been answered.
  PluginMM::equip->UnbindZhenrongEquip(sword);
  const auto tip = WaitForPanel<EquipTipPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_EQ(TextOf("buttonlist/btn1/Text"), Lang::GetString("zhenrong_tip24"));
  Tap("buttonlist/btn1");
  // By the window's own node, since another at home has a "content" too.
  EXPECT_EQ(WaitForPanel<CommonMessagePanel>()->GetText("content"), Lang::GetString("zhenrong_tip25"));
  Tap("btn1");
  WaitUntil("the piece to come off", [&] { return !lineups->isEquipUsed(sword->ch_equipinfo()); });
}

TEST_F(ItemTipsTest, EachKindOfItemShownFromOutsideTheBagOpensItsOwnTip) {
  EnterWithBag();
  constexpr int32_t kHeroCard = 21010602;  // Of hero 10101.
  constexpr int32_t kSummonScroll = 21010701;
  constexpr int32_t kGift = 21010501;  // A choice from the bag, a plain tip from anywhere else.
  // Passing a bare id instead of a bag entry is what makes the item one from outside the bag: the
  // tip has no stack to act on.
  PluginMM::package->ShowTip(kHeroCard);
  const Ref<HeroInfoPanel> card = WaitForPanel<HeroInfoPanel>();
  // The panel can be there before its view and hero are, so each is checked before the next is
  // read.
  WaitUntil("the card's hero", [&] {
    const auto view = card->GetCurLogic();
    return view && view->m_heroinfo && view->m_heroinfo->heroid() == 10101;
  });
  card->Hide();
  // The test still holds a reference to the panel, so it asks the panel itself whether it is
  // shown.
  WaitUntil("the card to close", [&] { return !card->IsShow(); });

  PluginMM::package->ShowTip(kSummonScroll);
  auto tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_TRUE(tip->FindChild("btn1")->IsActiveInHierarchy());
  EXPECT_EQ(TextOf("btn1/Text"), Lang::GetString("fight_fail_tips_summon"));
  BackCloses<DaojuTipsPanel>();

  PluginMM::package->ShowTip(kGift);
  tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  // The same gift passed as a bag entry opens the choice panel, as the choice gift tests show. By
  // id it must open the plain tip, with no button to use it.
  EXPECT_FALSE(UIManager::FindPanel<GiftEquipSelectPanel>());
  EXPECT_FALSE(tip->FindChild("btn1")->IsActiveInHierarchy());
  BackCloses<DaojuTipsPanel>();

  // An id that no row has opens nothing.
  PluginMM::package->ShowTip(99999999);
  // Leaves time for a tip to open, so that finding none means something.
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>());
}

TEST_F(ItemTipsTest, TheUseTipCountsTheDaysLeftCapsItsNumberAndOpensTheSummonsForADiscount) {
  EnterWithBag();
  constexpr int32_t kTimedCharm = 21010801;
  const Ref<PackChItemPackage::ItemPackage> charm = bag()->GetItemByEquipid(kTimedCharm);
  ASSERT_TRUE(charm);
  // 3 hours are an eighth of a day and show as 1, while 50 hours are a little over 2 days and show
  // as 2. So whole days are counted downwards, but never below 1 for time that is left; rounding
  // up would make the second case 3.
  for (const auto& [hours, days] : {std::pair{3, 1}, {50, 2}}) {
    // The expiry belongs to the piece's own record in the equip model, found by the charm's
    // ch_equip_id. It is set before the tip opens and is in seconds of server time, so 3 hours add
    // 10,800.
    PluginMM::equip->model->GetEquip(charm->ch_equip_id, charm->equipbase())->use_expire =
        static_cast<int32_t>(TimeUtils::GetServerTimeSec() + hours * 3600);
    PluginMM::package->ShowTip(charm);
    const auto tip = WaitForPanel<DaojuTipsPanel>();
    WaitUntil("the tip", [&] { return tip->Visible(); });
    EXPECT_TRUE(tip->FindChild("topbox/validtime")->IsActiveSelf()) << hours;
    EXPECT_EQ(tip->GetText("topbox/validtime"), Lang::GetString("package_item_validtime", days)) << hours;
    BackCloses<DaojuTipsPanel>();
  }

  // A hook's cap holds below the count and is no cap above it.
  const Ref<PackChItemPackage::ItemPackage> pouch = bag()->GetItemByEquipid(21010301);  // 150 of them.
  // The most that can be used is the smaller of cap and stack: 5 against 150 gives 5, and 200
  // against 150 gives 150. The btn_addten button works only from 11 upwards, so it is off in the
  // first case and on in the second.
  for (const auto& [cap, most] : {std::pair{5, 5}, {200, 150}}) {
    // Opened with its setup directly, because the cap is passed in there.
    const auto tip = DaojuTipsPanel::ShowPanel({.iteminfo = pouch, .equipbase = pouch->equipbase(), .max_num = cap});
    WaitUntil("the tip", [&] { return tip->Visible(); });
    EXPECT_EQ(tip->FindChild<NumberInput>("input_bar")->MaxValue(), most) << cap;
    EXPECT_EQ(tip->FindChild("btn_addten")->GetComponent<Selectable>()->interactable(), most >= 11) << cap;
    BackCloses<DaojuTipsPanel>();
  }

  ChangeBag({{700, 21010702, 1}});  // A summon discount.
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(21010702));
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_EQ(TextOf("btn1/Text"), Lang::GetString("package_tip_summon_discount"));
  Tap("btn1");
  WaitForPanel<HeroSummonListPanel>();
  // The discount's button only leads to the summons, so the item must not be used up on the way.
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>().empty());
}

TEST_F(ItemTipsTest, AChoiceGiftRefusesNoughtGiftsKeepsATappedChoiceAndGoesBackAfresh) {
  EnterWithBag();
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(21010501));
  const auto gift = WaitForPanel<GiftEquipSelectPanel>();
  WaitUntil("the choice", [&] { return gift->Visible(); });
  // A function and not a stored toggle, so that each check reads the cell that the list shows at
  // that moment.
  const auto choice = [&] { return Cell(gift, "select_box/itemlist", 1)->GetComponent<Toggle>(); };
  const auto input = gift->FindChild<NumberInput>("input_bar");
  Tap(Cell(gift, "select_box/itemlist", 1));
  ASSERT_TRUE(choice()->isOn());
  // The choice is already made here, so the number 0 is the sole reason left for a refusal, and
  // its notice differs from the one for a missing choice.
  input->set_value(0);
  RunFor(0.3);
  Tap("btn_select");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("bag_gift_select_tip5"));
  EXPECT_FALSE(gift->FindChild("sure_box")->IsActiveInHierarchy());

  // The chosen one tapped again shows its item and stays chosen.
  RunFor(0.3);
  Tap(Cell(gift, "select_box/itemlist", 1));
  WaitForPanel<DaojuTipsPanel>();
  BackCloses<DaojuTipsPanel>();
  // A second tap on a toggle would normally switch it off; here it must only open the tip.
  EXPECT_TRUE(choice()->isOn());

  input->set_value(2);
  RunFor(0.3);
  Tap("btn_select");
  ASSERT_TRUE(gift->FindChild("sure_box")->IsActiveInHierarchy());
  // Going back clears the first step: the number returns from 2 to 1 and the choice is dropped, so
  // the player has to choose again.
  Tap("btn_no");
  EXPECT_TRUE(gift->FindChild("select_box")->IsActiveInHierarchy());
  EXPECT_EQ(input->value(), 1);
  EXPECT_FALSE(choice()->isOn());
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>().empty());
}

/// An item that the tables lack, offered by a gift: drawn as an empty box beside the others, it opens no tip when
/// tapped again, and confirming it opens nothing, since the server cannot be told which it was.
TEST_F(ItemTipsTest, AChoiceGiftsItemOfNoRowIsDrawnEmptyAndOpensNothing) {
  EnterWithBag();
  constexpr int32_t kGift = 21010501;
  // Changes the gift's row in the shared table, and so must come before the tip is shown. Each
  // pair is an item id and a number; 21999999 has no row, while 21010346 has one.
  DB::EquipBaseDic[kGift]->function_value2 =
      Json::TryRead(R"({"get_equips": [[21999999, 5], [21010346, 5]]})").AsTable();
  const ExpectedErrors no_row;
  PluginMM::package->ShowTip(bag()->GetItemByEquipid(kGift));
  const auto gift = WaitForPanel<GiftEquipSelectPanel>();
  WaitUntil("the choice", [&] { return gift->Visible(); });
  // The item without a row still takes up a cell, so the indices of the others do not shift.
  EXPECT_EQ(gift->FindChild<List>("select_box/itemlist")->ItemCount(), 2);
  Tap(Cell(gift, "select_box/itemlist", 0));
  RunFor(0.3);
  // The first tap chose the item. A second tap on a chosen one opens its tip, as the test above
  // shows, but here there is no row to show.
  Tap(Cell(gift, "select_box/itemlist", 0));
  RunFor(0.3);
  EXPECT_TRUE(Cell(gift, "select_box/itemlist", 0)->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>());
  Tap("btn_select");
  ASSERT_TRUE(gift->FindChild("sure_box")->IsActiveInHierarchy());
  Tap("btn_ok");
  // Confirming closes the window although nothing was sent, so the closing is waited for before
  // the requests are counted.
  WaitUntil("the choice closed", [&] { return !gift->IsShow(); });
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>().empty());
  EXPECT_TRUE(no_row.Has("the choice has no row"));
}

/// A tip whose row, or whose card's hero, the tables lack opens nothing, and the log says so.
TEST_F(ItemTipsTest, ATipOfNoRowOpensNothing) {
  EnterWithBag();
  // Static, so that the lambdas below can use it without capturing it, even where a reference is
  // bound to it.
  static constexpr int32_t kNoItem = 21999999;
  const std::pair<std::string_view, std::function<void()>> cases[] = {
      {"a hero card of no hero",
       [] {
    // The card's own row stays. Only the hero it points to is missing, so the failure comes one
    // step later than with an item that has no row.
    DB::EquipBaseDic[21010602]->function_value1 = 19999;
    PluginMM::package->ShowTip(21010602);
  }},
      {"a held item of no row",
       [] {
    // Puts 3 of the unknown item into the bag first, so that the call below takes the way for an
    // owned item and not the one to its sources.
    ChangeBag({{900, kNoItem, 3}});
    ShopUtils::UseItemOrBuy(kNoItem);
  }},
      {"a piece of no row, as a summon or a line-up names it",
       [] { PluginMM::equip->ShowEquipTip(PluginMM::equip->model->GetEquip(5001, 22999999), false); }},
  };
  for (const auto& [name, show] : cases) {
    SCOPED_TRACE(name);
    // A new collector for each case, so the lines logged by one can't satisfy the check of the
    // next.
    const ExpectedErrors no_row;
    show();
    RunFor(0.3);
    EXPECT_FALSE(UIManager::FindPanel<HeroInfoPanel>());
    EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>());
    // This panel may exist as long as it is not shown, whereas the two above must not be found at
    // all.
    const Ref<EquipTipPanel> piece_tip = UIManager::FindPanel<EquipTipPanel>();
    EXPECT_FALSE(piece_tip && piece_tip->IsShow());
    // Something must be logged, but no line may speak of a NullError: the missing row has to be
    // noticed and reported, not run into as a null.
    EXPECT_FALSE(no_row.Lines().empty());
    for (const std::string& line : no_row.Lines()) EXPECT_EQ(line.find("NullError"), std::string::npos) << line;
  }
}

TEST_F(ItemTipsTest, UseOrBuyOpensTheUseTipOfAnOwnedItemThatTheShopSellsAndTheSourcesOfOneItLacks) {
  ReachHome();
  WaitUntil("the bag", [] { return bag()->HasBag(); });
  ShopUtils::UseItemOrBuy(21010301);  // Owned, and sold by the market.
  const auto tip = WaitForPanel<DaojuTipsPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  // Compares the objects, not just the ids: the tip must hold the bag's own entry, since using the
  // item acts on that stack.
  EXPECT_EQ(tip->setup.iteminfo, bag()->GetItemByEquipid(21010301));
  BackCloses<DaojuTipsPanel>();

  // Makes sure that none is owned, because a single one in the bag would lead to the other branch.
  ASSERT_EQ(bag()->GetItemNum(21010545), 0);  // Neither owned nor sold.
  ShopUtils::UseItemOrBuy(21010545);
  const auto sources = WaitForPanel<ItemGetPanel>();
  EXPECT_FALSE(UIManager::FindPanel<DaojuTipsPanel>());
}

}  // namespace
}  // namespace dravik
