// The item, reward and bag windows.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/item.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/gift_panels.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/equip_utils.h"
#include "features/equip/item_get_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/render/textures/picture.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// A piece, a legendary piece, fruit, a fragment, a hero fragment and a hero card, silver and diamonds.
constexpr std::array<std::pair<int32_t, int32_t>, 8> kRewards{{{22010301, 1},
                                                               {22010104, 1},
                                                               {21010115, 120},
                                                               {23010101, 4},
                                                               {21010601, 6},
                                                               {21010602, 1},
                                                               {21011505, 250000},
                                                               {21011702, 300}}};

// Builds new items from the first count entries of kRewards, so Rewards(4) ends at the fragment
// with its stack of 4. The array is indexed without a range check, so count must stay between 0
// and 8.
SharedArray<Ref<entity::EquipItem>> Rewards(int count = kRewards.size()) {
  auto items = SharedArray<Ref<entity::EquipItem>>::Make();
  for (int i = 0; i < count; ++i) {
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = kRewards[i].first;
    item->stack_num = kRewards[i].second;
  }
  return items;
}

// Three rows share this and differ only in the status and the button's label. The window is
// returned only after the run below, so a row gets it settled and not halfway through its opening.
Ref<IPanel> Reward(int32_t status, std::string button) {
  const auto panel = CommonRewardPanel::ShowPanel({.title = "Book Reward",
                                                   .desc = "Every hero of the page has been found.",
                                                   .buttonstr = std::move(button),
                                                   .equiplist = Rewards(),
                                                   .get_status = status});
  // Past the reveal, so that every box shows.
  PlayTest::RunFor(2);
  return panel;
}

PANEL_ROW(CommonRewardPanel_NotClaimable) { return Reward(CommonRewardPanel::kNotClaimable, "Claim"); }
PANEL_ROW(CommonRewardPanel) { return Reward(CommonRewardPanel::kClaimable, "Claim"); }
PANEL_ROW(CommonRewardPanel_Claimed) { return Reward(CommonRewardPanel::kClaimed, "Claimed"); }
PANEL_ROW(CommonRewardAndTipsPanel) {
  return CommonRewardAndTipsPanel::ShowPanel("Siege Rewards", "Hold the stronghold until the war ends to win these.",
                                             Rewards(4));
}
PANEL_ROW(CommonEquipListInfoPanel) {
  Array<Ref<entity::RewardEquipItem>> drops;
  for (const auto& [id, num] : kRewards) {
    // This window takes RewardEquipItem, which keeps its amount in num, so Rewards() with its
    // stack_num cannot be reused here.
    const auto& drop = drops.emplace_back(New<entity::RewardEquipItem>());
    drop->equip_id = id;
    drop->num = num;
  }
  return CommonEquipListInfoPanel::ShowTip("Drops", drops);
}

using PackChItemPackage::ItemPackage;

/// A bag entry, which the bag also holds.
Ref<ItemPackage> Held(int16_t slot, int32_t item, int32_t instance, int64_t count) {
  const auto entry = Make<ItemPackage>([&](auto& e) {
    e.order_by = slot;
    e.equip_id = item;
    e.ch_equip_id = instance;
    e.stack_num = count;
  });
  // The message lists this one entry alone, so each call describes a bag with a single item in it.
  const auto bag = Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    r.items = Array{entry};
    r.size_show = 200;
  });
  // Goes through the opcode's dispatch, the way a server message is handed on. Callers write
  // Held() inside the argument of ShowPanel, so the dispatch has run before the window opens.
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode), bag);
  return entry;
}

Ref<entity::ChEquip> Piece(int32_t instance, int32_t item, int32_t level) {
  // The level, id and extra attributes are written after GetEquip and so replace whatever it
  // filled in. The level decides what the tip lists: the tests below expect a buff row for
  // 22010104 at level 3 and none at level 2.
  const Ref<entity::ChEquip> piece = PluginMM::equip->model->GetEquip(0, item);
  piece->id = instance;
  piece->level = level;
  piece->addi_attrib = Array{Make<entity::Effects>([](auto& set) { set.attack = 12; })};
  return piece;
}

PANEL_ROW(DaojuTipsPanel) { return DaojuTipsPanel::ShowPanel({.equipbase = DB::EquipBaseDic[21010115]}); }
PANEL_ROW(DaojuTipsPanel_Batch) {
  return DaojuTipsPanel::ShowPanel({.iteminfo = Held(20, 21010301, 308, 150), .equipbase = DB::EquipBaseDic[21010301]});
}
PANEL_ROW(DaojuTipsPanel_Timed) {
  const auto charm = New<entity::ChEquip>();
  charm->id = 201;
  charm->equip_id = 21010801;
  // Three days and ten minutes ahead: 259200 + 600 = 259800 seconds. The spare 600 keeps the time
  // left above three whole days while the row is opened and drawn.
  charm->use_expire = TimeUtils::GetServerTimeSec() + 3 * 86400 + 600;
  // The number 201 has to agree in three places: the charm's id, its key here and the instance
  // given to Held below. It is what ties the bag entry to the piece that carries the expiry.
  PluginMM::equip->model->EquipDic[201] = charm;
  return DaojuTipsPanel::ShowPanel({.iteminfo = Held(34, 21010801, 201, 1), .equipbase = DB::EquipBaseDic[21010801]});
}
PANEL_ROW(EquipTipPanel) { return PluginMM::equip->ShowEquipTip(Piece(107, 22010301, 4), true); }
PANEL_ROW(EquipTipPanel_Legendary) { return PluginMM::equip->ShowEquipTip(Piece(103, 22010104, 3)); }
PANEL_ROW(EquipTipPanel_Fragment) {
  // Only the table row is given, with null for the first argument. The call's result is not used
  // here, so the open window is looked up by its type afterwards.
  PluginMM::equip->ShowEquipChipTip(nullptr, DB::EquipBaseDic[23010101]);
  return FindOne<EquipTipPanel>();
}
class RewardWindows : public Panels {};

// Each callback appends its own letter to calls, and std::exchange reads and empties the string in
// one step. A callback that ran twice would read "oo" or "cc" and fail, and nothing carries over
// into the next window's check.
TEST_F(RewardWindows, AnItemShowsItsTipAndEachWayOutRunsItsOwnCallbackOnce) {
  std::string calls;
  // Opens the window with the given status and runs two seconds past its showing, so that the taps
  // land after the reveal. The callbacks hold calls by reference, and each window is closed before
  // the test ends.
  const auto show = [&](int32_t status) {
    const auto panel = CommonRewardPanel::ShowPanel({.title = "Book Reward",
                                                     .buttonstr = "Claim",
                                                     .equiplist = Rewards(2),
                                                     .get_status = status,
                                                     .callback_ok = Unowned([&] { calls += 'o'; }),
                                                     .Callback_Close = Unowned([&] { calls += 'c'; })});
    WaitUntilShown(panel);
    RunFor(2);
    return panel;
  };
  auto panel = show(CommonRewardPanel::kClaimable);
  // Rewards(2) holds just the two pieces, so whichever item the search finds, the window to wait
  // for is EquipTipPanel.
  Tap(panel->FindChild("rewards/item", true));
  WaitUntil("the item's tip", [] { return UIManager::FindPanel<EquipTipPanel>() != nullptr; });
  EXPECT_TRUE(panel->IsShow());
  // The tip goes first, so that the tap on the button meets the reward window alone.
  UIManager::FindPanel<EquipTipPanel>()->Hide();
  RunFor(1);
  Tap(panel->FindChild("btn_group/btn_ok"));
  RunFor(1);
  // Exactly "o": claiming also closes the window, yet the close callback must stay silent.
  EXPECT_EQ(std::exchange(calls, ""), "o");
  EXPECT_FALSE(panel->IsShow());

  // Once claimed, the button is hidden and its label moves to the "got" mark, which is why "Claim"
  // is read from there. The back key then counts as a close by the player.
  panel = show(CommonRewardPanel::kClaimed);
  EXPECT_FALSE(panel->FindChild("btn_group/btn_ok")->IsActiveInHierarchy());
  EXPECT_EQ(panel->GetText("btn_group/got/Text"), "Claim");
  UIManager::OnPressBack();
  RunFor(1);
  EXPECT_EQ(std::exchange(calls, ""), "c");
  EXPECT_FALSE(panel->IsShow());

  panel = show(CommonRewardPanel::kClaimable);
  Tap(panel->FindChild("btn_exit"));
  RunFor(1);
  EXPECT_EQ(std::exchange(calls, ""), "c") << "the close button";
  EXPECT_FALSE(panel->IsShow());

  panel = show(CommonRewardPanel::kNotClaimable);
  panel->Debug_Click("btn_group/btn_ok");
  RunFor(1);
  EXPECT_EQ(calls, "") << "not yet claimable";
  EXPECT_TRUE(panel->IsShow());
  panel->Hide();
  EXPECT_EQ(calls, "") << "hidden by the game, not closed by the player";
}

// Each revealed reward shone turning rays over its own box and its neighbours' for three seconds, so that the items
// read only once the reveal was over: the boxes look nearly the same while every reveal still plays as after.
class RewardReveals : public Panels {
 public:
  // The test compares captured frames, so the fixture asks the host for an offscreen display.
  RewardReveals() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RewardReveals, TheRevealLeavesTheItemsReadable) {
  const auto panel = CommonRewardPanel::ShowPanel({.title = "Book Reward", .equiplist = Rewards()});
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("rewards/list");
  const auto box = [&](int i) { return ScreenRect(*list->GetItem(i)->Child(0)); };
  // The effect is searched for by name at every call, and a missing one counts as not showing. The
  // wait below can therefore poll before the last item's reveal has begun.
  const auto shows = [&](int i) {
    const Weak<SceneObject> effect = mygui_ext::FindChild(list->GetItem(i), "effect_404064", false, false);
    return effect && effect->IsActiveInHierarchy();
  };
  WaitUntil("the last item's reveal", [&] { return shows(list->ItemCount() - 1); }, 6);
  RunFor(0.3);  // past the last box's pop
  // The comparison means something only if the reveals overlap. Had the first one ended by now,
  // its box would be compared at rest with itself and pass for nothing.
  ASSERT_TRUE(shows(0)) << "the first reveal still plays";
  const Picture revealing = CaptureFrame();
  // Longer than the three seconds a reveal lasts, so the second picture has the boxes without any
  // effect.
  RunFor(4);
  const Picture after = CaptureFrame();
  // Judged box by box, so that one item hidden by its reveal fails even when the rest hardly
  // change.
  for (int i = 0; i < list->ItemCount(); ++i) {
    EXPECT_LT(ShareChanged(revealing, after, box(i)), 0.15) << "item " << i;
  }
}

class EquipAttributes : public Panels {};

// Each attribute of the piece's level and each of its buffs is a row of its own, and a redraw drops the rows before.
TEST_F(EquipAttributes, TheTipListsEachAttributeAndBuffOfAPieceInARowOfItsOwn) {
  const Ref<EquipTipPanel> tip = PluginMM::equip->ShowEquipTip(Piece(103, 22010104, 3));
  WaitUntilShown(tip);
  const Weak<SceneObject> rows = tip->FindChild("content/ext_attrib/value");
  // Rows are named from 1, so text(1) is the attribute and text(2) the buff that follows it.
  const auto text = [&](int row) {
    return mygui_ext::GetText(mygui_ext::FindChild(rows, Format("valueitem{0}/value", row)));
  };
  EXPECT_EQ(text(1), "Attack +252");
  EXPECT_EQ(text(2), "Attack is raised by 40.00%.");
  EXPECT_FALSE(mygui_ext::FindChild(rows, "valueitem1/quality")->IsActiveSelf());
  EXPECT_EQ(rows->GetComponent<List>()->ItemCount(), 2);
  // The result is the number the next row would take: 3 after two rows, 2 after one. This draws
  // into the list the open tip has already filled, so rows left from before would show in the
  // counts below.
  EXPECT_EQ(EquipUtils::updateEquipExtAttrib(rows, Piece(104, 22010104, 3)), 3);

  // Below its third level the blade has no buff.
  EXPECT_EQ(EquipUtils::updateEquipExtAttrib(rows, Piece(105, 22010104, 2)), 2);
  EXPECT_EQ(rows->GetComponent<List>()->ItemCount(), 1);
  EXPECT_EQ(text(1), "Attack +216");

  // A buff that the table lacks has no row, logged, and the rest are drawn: the list stopped at it.
  const Ref<entity::EquipUpgrade> level3 = EquipUtils::GetEquipUpgradeInfo(3, 22010104);
  // Keeps the row's own buffs. The next statement assigns a new list instead of editing this one,
  // so the original can be put back.
  const ValueList buffs = level3->buffer_ids;
  level3->buffer_ids = ValueList(Array<Value>{999999, 501});
  {
    // The unknown 999999 stands before 501, so the second row appears only if drawing goes on past
    // the failure. The result stays 3 because the skipped buff takes no row number.
    const ExpectedErrors errors;
    EXPECT_EQ(EquipUtils::updateEquipExtAttrib(rows, Piece(106, 22010104, 3)), 3);
    EXPECT_TRUE(errors.Has("999999"));
  }
  // The row belongs to the shared table, and later lookups of this level would meet the changed
  // buffs. The checks in between are EXPECTs, which do not leave the test, so a failed one still
  // reaches this line.
  level3->buffer_ids = buffs;
  EXPECT_EQ(text(1), "Attack +252");
  EXPECT_EQ(text(2), "Attack is raised by 40.00%.");
}

PANEL_ROW(ItemGetPanel) {
  PluginMM::equip->ShowItemGet(23010301);
  return FindOne<ItemGetPanel>();
}
PANEL_ROW(GiftEquipListPanel) {
  return GiftEquipListPanel::ShowPanel(Array{Make<entity::EquipItem>([](auto& item) {
    item.equip_id = 21010346;
    item.stack_num = 15;
  }),
                                             Make<entity::EquipItem>([](auto& item) {
    item.equip_id = 21010114;
    item.stack_num = 5;
  })});
}
PANEL_ROW(GiftEquipSelectPanel) { return GiftEquipSelectPanel::ShowPanel(Held(23, 21010501, 311, 5)); }
PANEL_ROW(GiftEquipSelectPanel_Chosen) {
  const auto panel = GiftEquipSelectPanel::ShowPanel(Held(23, 21010501, 311, 5));
  Panels::WaitUntilShown(panel);
  // Items count from 0, so this ticks the second choice. The wait above comes first because the
  // list is reached through the shown window.
  panel->FindChild<List>("select_box/itemlist")->GetItem(1)->GetComponent<Toggle>()->Set(true, true);
  return panel;
}
PANEL_ROW(GiftEquipSelectPanel_Summary) {
  const auto panel = GiftEquipSelectPanel::ShowPanel(Held(23, 21010501, 311, 5));
  Panels::WaitUntilShown(panel);
  const Weak<SceneObject> second = panel->FindChild<List>("select_box/itemlist")->GetItem(1);
  second->GetComponent<Toggle>()->Set(true, true);
  // Pressed after the tick, so the row shows what the window makes of a choice already made.
  panel->Debug_Click("btn_select");
  return panel;
}

}  // namespace

// A single choice gift opens one gift, so it shows no count to choose; the steps of ten go with the count, where they
// stood beside it and stayed in view, doing nothing that showed.
TEST_F(Panels, GiftEquipSelectPanel_ASingleGiftShowsNoCountNorItsStepsOfTen) {
  // The three controls must agree in each case: all hidden for a stack of 1, all shown for a stack
  // of 5.
  for (const auto& [stack, shown] : {std::pair{int64_t{1}, false}, std::pair{int64_t{5}, true}}) {
    SCOPED_TRACE(stack);
    const auto panel = GiftEquipSelectPanel::ShowPanel(Held(23, 21010501, 311, stack));
    WaitUntilShown(panel);
    for (const char* name : {"input_bar", "btn_addten", "btn_delten"}) {
      EXPECT_EQ(panel->FindChild(name)->IsActiveInHierarchy(), shown) << name;
    }
    // Closed before the next stack, so that the second case opens the window afresh.
    panel->Hide();
  }
}

}  // namespace dravik
