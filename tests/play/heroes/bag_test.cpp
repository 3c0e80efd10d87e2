// The bag and the pieces of a logged-in player, against the sandbox's account.

#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/defs/hero_defs.h"
#include "data/entity/character.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "features/role/system_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/summon_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/server.h"
#include "net/records/common.h"
#include "platform/sdk/desktop_sdk.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"
#include "tests/play/heroes/bag_changes.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/ui_logic.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChItemPackage;
using PackChEquip::C2M_CH_EQUIP_GET;
using PackChEquip::C2M_CH_EQUIP_USE_EQUIP;

constexpr int32_t kSilverPouch = 21010301;  // A stack of 150, used in batches.
constexpr int32_t kTimedCharm = 21010801;
// A piece of quality 4. The exchange test relies on that: its filling loop ends only because each
// one added raises the count of that quality.
constexpr int32_t kWardensMail = 22010501;

// Fixture for tests that mix two ways in. Requests such as SendUse go to the sandbox, whose
// answers must be waited for, while Change feeds the client's own message handler and leaves the
// sandbox's account as it was. The literal counts in the tests are those of the freshly seeded
// account.
class BagTest : public PlayTest {
 public:
  // Recording starts before the login, so a test can also claim that the login itself sent no
  // request of a kind.
  BagTest() { sandbox.game.RecordRequests(); }

  static const Ref<PackageModel>& bag() { return PluginMM::package->model; }

  // Tests must wait for the whole bag before they call Change, since a change that comes earlier
  // is dropped.
  void EnterWithBag() {
    EnterGame();
    WaitUntil("the bag", [] { return bag()->HasBag(); });
  }

  // The change is merged before this returns, so the tests read the model right after it without
  // waiting.
  static void Change(std::initializer_list<std::tuple<int16_t, int32_t, int64_t>> entries) { ChangeBag(entries); }
  // Gives null when no entry has the slot, which is how the tests see that a stack is gone.
  static Ref<ItemPackage> Slot(int16_t slot) {
    return bag()->ItemList.Find([&](const auto& entry) { return entry->order_by == slot; });
  }
};

TEST_F(BagTest, TheLoginFillsTheBagAndEveryPieceWithoutAsking) {
  EnterWithBag();
  EXPECT_EQ(bag()->ItemList.size(), 67);
  EXPECT_EQ(bag()->Equiplist.size(), 21);
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 150);
  EXPECT_EQ(bag()->fruit_num, 120 + 40 + 10);
  EXPECT_EQ(bag()->course_num, 50);
  EXPECT_EQ(bag()->size_show(), 200);

  // The details of the pieces come apart from the bag's entries, so they need a wait of their own.
  WaitUntil("the pieces", [] { return PluginMM::equip->model->EquipDic.size() == 22; });
  // Searched by instance, because several entries may share one item id.
  const Ref<ItemPackage> mail =
      bag()->GetChItemsBySortID(1002).Find([](const auto& e) { return e->ch_equip_id == 111; });
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->ch_equipinfo()->level, 5);
  EXPECT_EQ(mail->ch_equipinfo()->equip_id, kWardensMail);
  EXPECT_EQ(mail->ch_equipinfo()->addi_attrib->size(), 1);
  // The expiry is a point in server time, in seconds, so a charm still valid lies ahead of now.
  EXPECT_GT(PluginMM::equip->model->GetEquip(201, kTimedCharm)->use_expire, TimeUtils::GetServerTimeSec());
  for (const auto& entry : bag()->Equiplist) EXPECT_GE(entry->ch_equipinfo()->level, 1);
  // Checked last on purpose: looking up a piece whose details the client lacks asks the server for
  // it, so the reads above would have left a request here.
  EXPECT_TRUE(sandbox.game.Requests<C2M_CH_EQUIP_GET>().empty());
}

TEST_F(BagTest, AChangeIsMatchedBySlotAlone) {
  EnterWithBag();
  Change({{100, kSilverPouch, 5}});
  // An unknown slot makes a new entry, flagged as new and with no growth counted yet.
  EXPECT_TRUE(Slot(100)->is_new);
  EXPECT_EQ(Slot(100)->add_num, 0);
  // Kept to show that later changes update this same object instead of replacing it.
  const Ref<ItemPackage> stack = Slot(100);

  Change({{100, kSilverPouch, 8}});
  Change({{100, kWardensMail, 9}});  // A known slot keeps its item.
  EXPECT_EQ(Slot(100), stack);
  EXPECT_EQ(stack->equip_id, kSilverPouch);
  // Not a running sum: the stack went from 5 to 8 to 9, yet 1 is left. The fall to 4 below does
  // not touch it either.
  EXPECT_EQ(stack->add_num, 1);
  Change({{100, kSilverPouch, 4}});
  EXPECT_EQ(stack->add_num, 1);
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 154);

  // A count of 0 removes the known slot 100 and adds nothing for the unknown slot 101.
  Change({{100, kSilverPouch, 0}, {101, kSilverPouch, 0}});
  EXPECT_FALSE(Slot(100));
  EXPECT_FALSE(Slot(101));
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 150);

  bag()->ClearNoticeCount();
  EXPECT_EQ(bag()->GetChItemNoticeCount(0), 0);
}

TEST_F(BagTest, AChangeAsksOnlyForThePiecesTheClientHasNotMet) {
  EnterWithBag();
  WaitUntil("the pieces", [] { return PluginMM::equip->model->EquipDic.size() == 22; });
  // ChangeBag derives the instance from the slot, but this test has to choose it, to name a piece
  // that the client already knows.
  const auto piece = [](int16_t slot, int32_t instance) {
    return Make<ItemPackage>([&](auto& e) {
      e.order_by = slot;
      e.equip_id = kWardensMail;
      e.ch_equip_id = instance;
      e.stack_num = 1;
    });
  };
  const auto change = New<M2C_CHITEM_PACKAGE_UPDATE>();
  // Piece 111 stays in its own slot and has its details since the login; 777 is new to the client,
  // so only it may be asked for.
  change->items = Array{piece(bag()->GetItemByChEquipid(111)->order_by, 111), piece(300, 777)};
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode), change);
  WaitUntil("the question", [this] { return !sandbox.game.Requests<C2M_CH_EQUIP_GET>().empty(); });
  // The bag's check and the first look-up of the new piece each ask for it; the known piece is never asked for.
  for (const auto& asked : sandbox.game.Requests<C2M_CH_EQUIP_GET>()) {
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(asked->arr_ch_equip_id.size(), 1);
    EXPECT_EQ(asked->arr_ch_equip_id[0], 777);
  }
}

TEST_F(BagTest, AnotherAccountStartsWithoutTheLastBagWhileAReconnectionKeepsIt) {
  EnterWithBag();
  const Ref<HeroSummonModel>& summons = PluginMM::hero_summon->model;
  // Three of the month's summons are used, so that the count has something to lose when the
  // account changes.
  const auto drawn = Make<PackGetHero::M2C_GET_HERO_GET_FREE_INFO>([](auto& reply) {
    reply.free_info = Make<PackGetHero::FreeInfo>([](auto& info) {
      info.normal_get_hero = 0;
      info.next_normal_get_hero_time = 0;
      info.daily_get_hero = 0;
      info.next_daily_get_hero_time = 0;
      info.month_hero_times = 3;
    });
  });
  OpcodeMap::DispatchProbuf(ToInt(drawn->kOpcode), drawn);
  ASSERT_EQ(summons->GetMonthHeroLeftTimes(), HeroPoolDefs::MONTH_HERO_GET_NUM - 3);
  // OnRestart reads this static to decide what to keep. It is set by hand here, so that the models
  // are tested without a real restart.
  BaseApp::restart_type = RestartType::Reconnect;
  bag()->OnRestart();
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 150);
  BaseApp::restart_type = RestartType::ChangeAccount;
  bag()->OnRestart();
  // Each model clears its own state; the bag's restart does not reach the summons.
  summons->OnRestart();
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 0);
  // Nor the month's count of the summons, until the next account's reply.
  EXPECT_EQ(summons->GetMonthHeroLeftTimes(), HeroPoolDefs::MONTH_HERO_GET_NUM);
  EXPECT_EQ(bag()->fruit_num, 0);
  Change({{20, kSilverPouch, 149}});  // Before the next whole bag, and so dropped.
  EXPECT_FALSE(bag()->HasBag());
  // The static outlives the test, so it is put back for whatever runs next in the process.
  BaseApp::restart_type = RestartType::None;
}

TEST_F(BagTest, ASecondPlayerStartsFromTheNewAccountNotFromTheFirstPlayersChanges) {
  EnterWithBag();
  // Read anew at each call, since the restart may leave no character for a while and then another
  // one.
  const auto role = [] { return PluginMM::character->model->Character; };
  const std::string first = role()->unique_key;
  const int32_t seeded_silver = role()->silver;
  PluginMM::equip->model->SendUse(bag()->GetItemByEquipid(kSilverPouch), 3, 0);
  // Waits for both effects, 150 - 3 = 147 pouches and more silver, so that the first player has
  // really changed before the switch.
  WaitUntil("the use", [&] { return bag()->GetItemNum(kSilverPouch) == 147 && role()->silver > seeded_silver; });

  sdk->settings.Set("sdk.account", "second");
  BaseMM::base_loader->Restart(RestartType::ChangeAccount, true);
  // The key must differ as well: until the restart has cleared them, the first player's character
  // and bag would pass the other conditions.
  WaitUntil("the second player's bag",
            [&] { return role() && role()->unique_key != first && bag()->HasBag() && !bag()->ItemList.empty(); });
  // The first player's gain and the three used pouches must not show in the second account.
  EXPECT_EQ(role()->silver, seeded_silver);
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 150);
  EXPECT_EQ(bag()->ItemList.size(), 67);
}

TEST_F(BagTest, TheItemsThatPassATestCountEveryStackOfThemOnce) {
  EnterWithBag();
  // A second stack of the same item, in a slot of its own.
  Change({{100, kSilverPouch, 5}});
  const auto pouches =
      ItemUtils::GetNeedItems([](const Ref<ItemBoxInfo>& box) { return box->baseinfo->id == kSilverPouch; });
  // One box for the item and not one for each stack, holding 150 + 5 = 155.
  ASSERT_EQ(pouches.size(), 1);
  EXPECT_EQ(pouches[0]->num, 155);
}

TEST_F(BagTest, AStackUsedInABatchLosesThatMany) {
  EnterWithBag();
  const Ref<ItemPackage> pouch = bag()->GetItemByEquipid(kSilverPouch);
  PluginMM::equip->model->SendUse(pouch, 3, 0);
  WaitUntil("the use", [] { return bag()->GetItemNum(kSilverPouch) == 147; });
  WaitUntil("its tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("equip_tip1"); });
  const auto uses = sandbox.game.Requests<C2M_CH_EQUIP_USE_EQUIP>();
  // The batch is a single request that carries the number, not three requests for one pouch each.
  ASSERT_EQ(uses.size(), 1);
  const auto& use = uses[0];
  EXPECT_EQ(use->order_by, pouch->order_by);
  EXPECT_EQ(use->use_num, 3);
  EXPECT_EQ(use->ex_value, 0);
}

TEST_F(BagTest, AUseTheServerRefusesShowsItsTextAndKeepsTheBag) {
  // Takes the place of the sandbox's own answer to a use, and replies with the general error
  // message, whose id the client turns into a text.
  sandbox.game.On<C2M_CH_EQUIP_USE_EQUIP>([](sandbox::Session& session, Ref<C2M_CH_EQUIP_USE_EQUIP>) {
    const auto error = ValueTable::Make();
    error->Set("err_id", 2102);
    session.SendJson(S2C::M2C_COMMON_ERROR, error);
  });
  EnterWithBag();
  PluginMM::equip->model->SendUse(bag()->GetItemByEquipid(kSilverPouch), 3, 0);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::FindError(2102); });
  // The client takes nothing off in advance, so a refusal leaves nothing to restore.
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 150);
}

TEST_F(BagTest, TheNoticesOfAKindLeaveOutAPieceWornInALineUp) {
  EnterWithBag();
  const auto& lineups = PluginMM::zhenrong->model->zhenrongData;
  // Until the line-ups are in, the sword would not count as worn and the notices below would
  // differ.
  WaitUntil("the line-ups", [&] { return !lineups->isEmpty(); });
  const Ref<ItemPackage> sword = bag()->GetItemByChEquipid(101);
  ASSERT_TRUE(lineups->isEquipUsed(sword->ch_equipinfo()));
  // The worn sword grows, a new piece and a new item come.
  Change({{sword->order_by, sword->equip_id, 2}, {300, kWardensMail, 1}, {301, kSilverPouch, 3}});
  // The sword's growth is noted on its entry, yet the count of its kind below is 1, for the new
  // piece alone.
  EXPECT_EQ(sword->add_num, 1);
  EXPECT_EQ(bag()->GetChItemNoticeCount(EquipDefs::EQUIP_BASE_SORT_ID_ZHBEI), 1);
  // Notices count entries, not units: the new stack of three pouches gives 1.
  EXPECT_EQ(bag()->GetChItemNoticeCount(EquipDefs::EQUIP_BASE_SORT_ID_DAOJU), 1);
  EXPECT_EQ(bag()->GetChItemNoticeCount(EquipDefs::EQUIP_BASE_SORT_ID_CHIP), 0);
  // Kind 0 is the total over the kinds, here 1 + 1 + 0.
  EXPECT_EQ(bag()->GetChItemNoticeCount(0), 2);
}

TEST_F(BagTest, ABagWithoutItsListIsEmptyAndAnExtensionWithoutItsKindIsTheItems) {
  EnterWithBag();
  int gets = 0;
  Array<bool> extended;
  const Ref<Object> owner = New<Object>();
  bag()->OnRecvPackageGet.AddLisenter(owner, [&] { ++gets; });
  bag()->OnRecvPackageExtend.AddLisenter(owner, [&](bool is_zb) { extended.push_back(is_zb); });
  {
    // Its own scope, so that the error is expected for this one message and not for the rest of
    // the test.
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_GET::kOpcode),
                              Make<M2C_CHITEM_PACKAGE_GET>([](auto& r) { r.size_show = 50; }));
    EXPECT_TRUE(errors.Has("背包道具为空"));
  }
  EXPECT_EQ(gets, 1);
  // An empty bag still counts as received, which is what lets the change below be merged instead
  // of dropped.
  EXPECT_TRUE(bag()->HasBag());
  EXPECT_TRUE(bag()->ItemList.empty());
  EXPECT_TRUE(bag()->Equiplist.empty());
  EXPECT_EQ(bag()->fruit_num, 0);
  EXPECT_EQ(bag()->size_show(), 50);
  // A whole bag replaces both capacities, so the one missing from the reply falls to 0; a mere
  // change keeps what it leaves out.
  EXPECT_EQ(bag()->size_show_zb(), 0);
  // A change to the empty bag is merged, and one with no capacity keeps the bag's.
  Change({{5, kSilverPouch, 7}});
  EXPECT_EQ(bag()->GetItemNum(kSilverPouch), 7);
  EXPECT_EQ(bag()->size_show(), 50);

  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_EXTEND::kOpcode), New<M2C_CHITEM_PACKAGE_EXTEND>());
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_EXTEND::kOpcode),
                            Make<M2C_CHITEM_PACKAGE_EXTEND>([](auto& r) { r.is_zb = true; }));
  // Both messages are heard, in order, and the one without its kind reads as false.
  EXPECT_EQ(extended, (Array<bool>{false, true}));
}

TEST_F(BagTest, SixteenPiecesOfAQualityUnlockItsExchangeOnceAndSaveTheSettingsOnce) {
  EnterWithBag();
  const Ref<PackCommon::sys_config>& settings = PluginMM::system->model->sys_config;
  // An empty table, so that no grade is already unlocked by the account's settings.
  settings->kv = decltype(settings->kv)::Make();
  const auto saves = [this] { return sandbox.game.Requests<PackCommon::C2B_SYS_CONFIG_SAVE>().size(); };
  // Counts the seeded pieces too, so the loop below tops up to 15 whatever the account starts
  // with.
  const auto quality_four = [] {
    return bag()->Equiplist.Where([](const auto& entry) { return entry->equipbase()->quality == 4; }).size();
  };
  int16_t slot = 400;
  while (quality_four() < 15) Change({{slot++, kWardensMail, 1}});
  EXPECT_FALSE(settings->kv->Contains(ClientDataType::TYPE_EQUIP_EXCHANGE_S));
  // The sixteenth piece crosses the limit. Only the grade of quality 4 opens, and its neighbours
  // stay shut.
  Change({{slot++, kWardensMail, 1}});
  EXPECT_EQ(settings->kv->Get(ClientDataType::TYPE_EQUIP_EXCHANGE_S), 1);
  EXPECT_FALSE(settings->kv->Contains(ClientDataType::TYPE_EQUIP_EXCHANGE_A));
  EXPECT_FALSE(settings->kv->Contains(ClientDataType::TYPE_EQUIP_EXCHANGE_SS));
  Change({{slot++, kWardensMail, 1}});
  // Leaves time for a late or second save to go out; the seventeenth piece must not cause one.
  RunFor(0.5);
  EXPECT_EQ(saves(), 1);
}

TEST_F(BagTest, TheBagIsFullPastItsCapacityAndItsDotStaysOffForAWornPiece) {
  EnterWithBag();
  const auto& lineups = PluginMM::zhenrong->model->zhenrongData;
  WaitUntil("the line-ups", [&] { return !lineups->isEmpty(); });
  bag()->ClearNoticeCount();
  // Recomputed after the counts are cleared, so the dot starts off and what follows is due to the
  // changes alone.
  PluginMM::package->HandleRedDot();
  const Ref<ItemPackage> sword = bag()->GetItemByChEquipid(101);
  Change({{sword->order_by, sword->equip_id, 2}});
  EXPECT_FALSE(UILogic::HasFlag("BottomLogic/bag"));
  Change({{300, kSilverPouch, 1}});
  EXPECT_TRUE(UILogic::HasFlag("BottomLogic/bag"));

  // With the capacity equal to the number of entries the bag is not yet full; one entry more makes
  // it so.
  const int capacity = bag()->ItemList.size();
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode),
                            Make<M2C_CHITEM_PACKAGE_UPDATE>([&](auto& r) { r.size_show = capacity; }));
  EXPECT_FALSE(PluginMM::package->IsPackageFull());
  Change({{301, kSilverPouch, 1}});
  EXPECT_TRUE(PackageControl::CheckPackageFull());
}

TEST_F(BagTest, TheStorageWarningNamesTheFullStoreAndItsButtonsRunTheirOwnCallbacks) {
  EnterWithBag();
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  // The suffix picks the question's text and first is the key of btn1's label, which differs when
  // only iron is full.
  struct Case {
    bool silver, iron;
    int suffix;
    std::string_view first;
  };
  for (const Case& c : {Case{true, false, 1, "package_full_no"}, Case{false, true, 2, "package_iron_full"},
                        Case{true, true, 3, "package_full_no"}}) {
    SCOPED_TRACE(c.suffix);
    // A store is full at its maximum, and one below it is not.
    role->silver = c.silver ? role->max_silver : role->max_silver - 1;
    role->iron = c.iron ? role->max_iron : role->max_iron - 1;
    EXPECT_TRUE(PluginMM::package->CheckSilverIronFull());
    Array<int> ran;
    PluginMM::package->ShowSilverIronFullTips(Unowned([&] { ran.push_back(1); }), Unowned([&] { ran.push_back(2); }));
    const auto box = WaitForPanel<CommonMessagePanel>();
    EXPECT_EQ(box->GetText("content"), Lang::GetString(Format("package_silveriron_full{0}", c.suffix)));
    EXPECT_EQ(box->GetText("btn1/Text"), Lang::GetString(c.first));
    EXPECT_EQ(box->GetText("btn_no/Text"), Lang::GetString("package_full_yes"));
    // btn_no runs the first callback and btn1 the second. The iron case taps btn_no, so both
    // buttons are covered.
    Tap(box->FindChild(c.suffix == 2 ? "btn_no" : "btn1"));
    WaitUntil("the box to close", [] { return !UIManager::FindPanel<CommonMessagePanel>(); });
    EXPECT_EQ(ran, (Array<int>{c.suffix == 2 ? 1 : 2}));
  }
  role->silver = role->max_silver - 1;
  role->iron = role->max_iron - 1;
  EXPECT_FALSE(PluginMM::package->CheckSilverIronFull());
  // With neither store full there is nothing to ask: the call logs an error and opens no box.
  const ExpectedErrors errors;
  PluginMM::package->ShowSilverIronFullTips(Unowned([] {}), Unowned([] {}));
  EXPECT_TRUE(errors.Has("not full"));
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
}

TEST_F(BagTest, AnItemCostOffersExchangeItemsThenDiamondsForTheShortfall) {
  EnterWithBag();
  static constexpr int32_t kTonic = 21010033;  // Each stands for 30 of the needed item.
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  // Reuses the slot of a held stack, because changes are matched by slot and another slot would
  // make a second stack. A count of 0 takes the tonics away.
  const auto tonics = [](int64_t count) {
    const Ref<ItemPackage> held = bag()->GetItemByEquipid(kTonic);
    Change({{held ? *held->order_by : int16_t{600}, kTonic, count}});
  };
  const std::string title = DB::EquipBaseDic[kTonic]->title;
  struct Case {
    int64_t tonics;
    int need, have, per_diamond;
    int32_t gold;
    std::string text;
  };
  // Three tonics stand for 90. A need of 80 takes ceil(80 / 30) = 3 of them and no diamonds. A
  // need of 100 lacks 10 more, at 2 for a diamond 5 diamonds, so 4 lead to the mall. Without
  // tonics, 35 - 10 = 25 costs 12.5, rounded up to 13.
  for (const Case& c : {Case{3, 80, 0, 2, 0, Lang::GetString("college_new_tip8", "Time", 3, title)},
                        Case{3, 100, 0, 2, 5, Lang::GetString("college_new_tip7", "Time", 5, 3, title)},
                        Case{3, 100, 0, 2, 4, Lang::GetString("charge_moshibuzu")},
                        Case{0, 35, 10, 2, 13, Lang::GetString("college_new_tip6", "Time", 13)}}) {
    SCOPED_TRACE(c.text);
    tonics(c.tonics);
    role->gold = c.gold;
    int ran = 0;
    TipsUtils::CheckItemIsOK("Time", c.need, c.have, kTonic, c.per_diamond, Unowned([&] { ++ran; }), "test");
    const auto box = WaitForPanel<CommonMessagePanel>();
    EXPECT_EQ(box->GetText("content"), c.text);
    // The mall's box is turned down here, so that the mall stays shut.
    const bool to_mall = c.text == Lang::GetString("charge_moshibuzu");
    Tap(box->FindChild(to_mall ? "btn_no" : "btn1"));
    WaitUntil("the box to close", [&] { return !box->IsShow(); });
    EXPECT_EQ(ran, to_mall ? 0 : 1);
  }
  int ran = 0;
  // Nothing is short, so the callback runs within the call and no box opens.
  TipsUtils::CheckItemIsOK("Time", 30, 30, kTonic, 2, Unowned([&] { ++ran; }), "test");
  EXPECT_EQ(ran, 1);
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());

  // Enough of the item still asks, naming how many are spent.
  tonics(40);
  // Here the tonic is the needed item itself: 25 of the 40 held are enough, so the price of 10
  // diamonds each does not come into it.
  TipsUtils::CheckItemOKAndBuy(kTonic, 25, 10, "", [](std::string text) { return text; }, Unowned([&] { ++ran; }), "");
  const auto box = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(box->GetText("content"), Lang::GetString("sign_tip6", 25, title));
  Tap(box->FindChild("btn1"));
  WaitUntil("the box to close", [&] { return !box->IsShow(); });
  // One run from the call without a box and one from this answer.
  EXPECT_EQ(ran, 2);
}

// The diamonds compared as the player answers are those noted as the box opened: a box left open while they change
// compares the old amount, both ways.
TEST_F(BagTest, AnItemCostComparesTheDiamondsNotedAsItsBoxOpened) {
  EnterWithBag();
  static constexpr int32_t kTonic = 21010033;
  // Held tonics would cover part of the cost and change the diamonds asked for.
  if (const Ref<ItemPackage> held = bag()->GetItemByEquipid(kTonic)) Change({{*held->order_by, kTonic, 0}});
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  struct Case {
    std::string_view name;
    int32_t at_open, at_answer;
    std::function<void(Action<>)> ask;
    bool ran;
  };
  // Short by 25 at 2 for a diamond, which makes 13, just what the first case holds as its box
  // opens.
  const auto by_diamonds = [](Action<> then) { TipsUtils::CheckItemIsOK("Time", 35, 10, kTonic, 2, then, ""); };
  // 25 items at 10 diamonds each cost 250, the amount that the last two cases have at one end and
  // lack at the other.
  const auto for_item = [](Action<> then) {
    TipsUtils::CheckItemOKAndBuy(kTonic, 25, 10, "", [](std::string text) { return text; }, then, "");
  };
  for (const Case& c : {Case{"diamonds for the shortfall", 13, 0, by_diamonds, true},
                        Case{"diamonds for the items", 250, 0, for_item, true},
                        Case{"diamonds short at the start", 0, 250, for_item, false}}) {
    SCOPED_TRACE(c.name);
    role->gold = c.at_open;
    int ran = 0;
    c.ask(Unowned([&] { ++ran; }));
    const auto box = WaitForPanel<CommonMessagePanel>();
    // Changed between the opening and the tap, so the result tells which of the two amounts was
    // compared.
    role->gold = c.at_answer;
    Tap(box->FindChild("btn1"));
    WaitUntil("the box to close", [&] { return !box->IsShow(); });
    EXPECT_EQ(ran, c.ran ? 1 : 0);
    RunFor(0.2);
    const auto mall = UIManager::FindPanel<CommonMessagePanel>();
    // Either the callback runs or the way to the mall is offered, never both.
    EXPECT_EQ(mall && mall->IsShow(), !c.ran) << "the way to the mall";
    if (mall && mall->IsShow()) {
      // Turned down, so that the next case waits for its own box and does not find this one.
      Tap(mall->FindChild("btn_no"));
      WaitUntil("the mall's box to close", [&] { return !mall->IsShow(); });
    }
  }
}

}  // namespace
}  // namespace dravik
