// The scrolls that a line-up carries into a stage's battle: its item slots, a scroll used on a target, the count that
// falls in the slot, in the bag and in the next battle, and a slot used up.

#include "battle/control/fight_control.h"
#include "battle/dialogs/fighter_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/fighter/fighter.h"
#include "battle/hud/enemy_head_info_panel.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/screen/fight_panel.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/battle_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "net/dispatch/network.h"
#include "platform/host/screen.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr int32_t kStage = 111010;
constexpr int32_t kFlame = 21010401;    ///< Strikes one enemy; in the sample line-up's first slot, three of it.
constexpr int32_t kTides = 21010402;    ///< Heals every hero; in the second slot.
constexpr int32_t kNoTarget = 1054;     ///< The engine's answer to a use that it refuses.
constexpr int32_t kCampaignLineUp = 1;  ///< The line-up that carries the scrolls.

class BattleItems : public PlayTest {
 public:
  BattleItems() : PlayTest(DisplayForPictures()) { sandbox.game.RecordRequests(); }

  /// The sample player with that many of each scroll in the bag.
  void EnterWith(int64_t flames, int64_t tides) {
    EnterGame();
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      for (const auto [scroll, count] : {std::pair{kFlame, flames}, std::pair{kTides, tides}}) {
        change.TakeItem(scroll, sandbox::CountOf(sandbox::AccountOf(session), scroll) - count);
      }
      change.Send();
    });
    WaitUntil("the bag", [&] { return Held(kFlame) == flames && Held(kTides) == tides; });
    ASSERT_TRUE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_JUANZHOU));
  }

  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }
  int64_t HeldByTheServer(int32_t item) {
    int64_t count = 0;
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { count = sandbox::CountOf(sandbox::AccountOf(session), item); });
    return count;
  }

  /// Enters the stage with the line-up that carries the scrolls, and waits for the player's turn.
  void EnterStage() {
    PluginMM::tollgate->model->SendC2M_TOLLGATE_ENTRY_NEW(kStage, 1, 0, false);
    WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    panel = UIManager::FindPanel<FightPanel>();
    WaitUntil("the player's turn", [&] { return panel->CanDrag() && !panel->IsChangingGrid(); });
  }

  void LeaveTheBattle() {
    PluginMM::scene->LeaveCurrentScene();
    WaitUntil("home", IsHome);
  }

  /// The slot's count as the battle shows it, "" for an empty one.
  std::string CountShown(int slot) const { return mygui_ext::GetText(mygui_ext::FindChild(Slot(slot), "number")); }
  /// Found by name: a slot moves to the highlight layer while its use is chosen.
  Weak<SceneObject> Slot(int slot) const { return panel->FindChild(Format("item{0}", slot)); }

  /// The scrolls that the set-up of the battle under way gave each slot, as "id*count".
  Array<std::string> SetUpItems() {
    Array<std::string> items;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      for (const auto& slot : sandbox::SubjectOf<sandbox::Campaign>(session).set_up->juanzhous) {
        items.push_back(Format("{0}*{1}", *slot->equip_id, *slot->equip_num));
      }
    });
    return items;
  }

  /// The battle at each screen shape, as "BattleItems_{name}_{width}x{height}" when pictures are wanted, with `check`
  /// run at each; back at the first shape after.
  void AtEveryShape(std::string_view name, const std::function<void()>& check = {}) {
    if (!WantsPictures() && !check) return;
    for (const auto& [width, height] : kScreenShapes) {
      SCOPED_TRACE(Format("{0}x{1}", width, height));
      Screen::SetResolution(width, height);
      RunFor(0.5);
      if (check) check();
      if (WantsPictures()) SavePicture(CaptureFrame(), Format("BattleItems_{0}{1}x{2}", name, width, height));
    }
    Screen::SetResolution(kScreenShapes[0].first, kScreenShapes[0].second);
    RunFor(0.5);
  }

  /// The uses that the server was told of.
  int UsesAnswered() const { return static_cast<int>(sandbox.game.Requests<PackFight::C2M_FIGHT_USE_SKILL>().size()); }

  Ref<FightPanel> panel;
};

// The slots show the line-up's two scrolls and their counts. The flame scroll, tapped, marks the enemies it may strike;
// the first marker's enemy is struck, the slot shows one fewer, the bag on both sides holds one fewer, and the next
// battle carries what is left.
TEST_F(BattleItems, AScrollUsedOnAnEnemyStrikesItAndTheNextBattleCarriesTheRest) {
  EnterWith(3, 3);
  EnterStage();
  EXPECT_EQ(SetUpItems(), (Array<std::string>{"21010401*3", "21010402*3", "0*0", "0*0"}));
  EXPECT_EQ(CountShown(1), "X3");
  EXPECT_EQ(CountShown(2), "X3");
  EXPECT_EQ(CountShown(3), "");
  EXPECT_TRUE(panel->FindChild("item_group")->IsActiveInHierarchy());
  AtEveryShape("");

  // A list of other than four entries fills no slot, and the slots stay shown while the line-up's scrolls are open.
  auto three = Repeated<PackFight::equip_info>::Make();
  for (int i = 0; i < 3; ++i) three->push_back(New<PackFight::equip_info>());
  panel->UpdateEquipItems(three);
  EXPECT_EQ(CountShown(1), "X3");
  EXPECT_TRUE(panel->FindChild("item_group")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("bg_item_empty")->IsActiveSelf());

  // A scroll tapped while another one's target is being chosen only closes that choice.
  Tap(Slot(2));
  WaitUntil("the choice", [&] { return panel->IsWaitingUseEquipChoose(); });
  RunFor(0.1);
  panel->Debug_OnClick("item1");
  EXPECT_FALSE(panel->IsWaitingUseEquipChoose());
  EXPECT_FALSE(panel->FindChild("targte_choose_1")->IsActiveSelf());
  RunFor(0.5);
  EXPECT_FALSE(panel->FindChild("use_item_tips")->IsActiveSelf());

  Tap(Slot(1));
  WaitUntil("the choice", [&] { return panel->IsWaitingUseEquipChoose(); });
  const Weak<SceneObject> marker = panel->FindChild("targte_choose_1");
  ASSERT_TRUE(marker->IsActiveSelf());
  if (WantsPictures()) {
    RunFor(0.5);
    SavePicture(CaptureFrame(), "BattleItems_Choice");
  }
  const Ref<fight::Fighter> target = mygui_ext::GetData(marker).Cast<fight::Fighter>();
  ASSERT_TRUE(target);
  const int64_t hp = target->hp;
  Tap(marker);
  WaitUntil("the strike", [&] { return CountShown(1) == "X2" && target->hp < hp; });
  EXPECT_EQ(CountShown(2), "X3");
  WaitUntil("the bag", [&] { return Held(kFlame) == 2; });
  EXPECT_EQ(HeldByTheServer(kFlame), 2);
  EXPECT_EQ(UsesAnswered(), 1);

  LeaveTheBattle();
  EnterStage();
  EXPECT_EQ(SetUpItems(), (Array<std::string>{"21010401*2", "21010402*3", "0*0", "0*0"}));
  EXPECT_EQ(CountShown(1), "X2");
}

// Holding a fighter shows its tip, but not while a scroll waits for its target, which the hold would hide.
TEST_F(BattleItems, HoldingAFighterShowsItsTipOnlyWhileNoScrollWaitsForATarget) {
  EnterWith(3, 3);
  EnterStage();
  Tap(Slot(1));
  WaitUntil("the choice", [&] { return panel->IsWaitingUseEquipChoose(); });
  const Weak<SceneObject> marker = panel->FindChild("targte_choose_1");
  const Ref<fight::Fighter> target = mygui_ext::GetData(marker).Cast<fight::Fighter>();
  ASSERT_TRUE(target);
  PluginMM::fight->OnHoldFighterObject(target->id);
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<FighterTipsPanel>());

  Tap(marker);
  WaitUntil("the strike", [&] { return !panel->IsWaitingUseEquipChoose(); });
  PluginMM::fight->OnHoldFighterObject(target->id);
  EXPECT_EQ(WaitForPanel<FighterTipsPanel>()->FighterData, target);
}

// The last of a scroll, used on a hero, leaves its slot empty, which a tap no longer opens; the next battle brings the
// slot in empty, and the bag holds none of it.
TEST_F(BattleItems, TheLastOfAScrollLeavesItsSlotEmptyForTheRestOfTheBattleAndTheNext) {
  EnterWith(3, 1);
  EnterStage();
  EXPECT_EQ(CountShown(2), "X1");
  Tap(Slot(2));
  WaitUntil("the choice", [&] { return panel->IsWaitingUseEquipChoose(); });
  Tap(panel->FindChild("heros_item_3"));
  WaitUntil("the slot emptied", [&] { return CountShown(2).empty(); });
  EXPECT_TRUE(Slot(2)->GetComponent<Image>()->sprite()->name.ends_with("bg_item_empty2"));
  WaitUntil("the bag", [&] { return Held(kTides) == 0; });
  EXPECT_EQ(HeldByTheServer(kTides), 0);

  WaitUntil("the player's turn", [&] { return panel->CanDrag() && !panel->IsChangingGrid(); });
  Tap(Slot(2));
  RunFor(0.5);
  EXPECT_FALSE(panel->IsWaitingUseEquipChoose());
  EXPECT_EQ(UsesAnswered(), 1);

  LeaveTheBattle();
  EnterStage();
  EXPECT_EQ(SetUpItems(), (Array<std::string>{"21010401*3", "0*0", "0*0", "0*0"}));
  EXPECT_EQ(CountShown(2), "");
}

// The server spends a scroll once for each use that the client's engine allowed: a request sent again, a use that the
// engine refused and one of a scroll that the battle does not carry spend nothing.
TEST_F(BattleItems, OnlyAnAllowedUseOfACarriedScrollSpendsOneAndOnlyOnce) {
  constexpr int32_t kNotCarried = 21010405;
  EnterWith(3, 3);
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    change.AddItem(kNotCarried, 2);
    change.Send();
  });
  EnterStage();
  const int64_t not_carried = HeldByTheServer(kNotCarried);
  ASSERT_GT(not_carried, 0);
  const auto use = [](int32_t packet_seq_id, int32_t scroll, bool allowed) {
    Network::SendProbuf(Make<PackFight::C2M_FIGHT_USE_SKILL>([&](auto& r) {
      r.packet_seq_id = packet_seq_id;
      r.skill_id = r.fighter_aoi_id = 0;
      r.equip_id = scroll;
      r.client = Make<PackFight::M2C_FIGHT_USE_SKILL>([&](auto& reply) {
        reply.packet_seq_id = packet_seq_id;
        reply.fight_result = Make<PackFight::FightUnit>([&](auto& unit) {
          unit.fight_sequence_id = packet_seq_id;
          unit.op = FightDefs::OP_MY_SKILL;
          if (!allowed) unit.error = Make<PackFight::FightError>([&](auto& e) { e.err_id = kNoTarget; });
        });
      });
    }));
  };
  use(1000, kFlame, true);
  use(1000, kFlame, true);
  use(1001, kTides, false);
  use(1002, kNotCarried, true);
  WaitUntil("the uses", [&] { return UsesAnswered() == 4; });
  RunFor(0.5);
  EXPECT_EQ(HeldByTheServer(kFlame), 2);
  EXPECT_EQ(HeldByTheServer(kTides), 3);
  EXPECT_EQ(HeldByTheServer(kNotCarried), not_carried);
  WaitUntil("the bag", [&] { return Held(kFlame) == 2; });
}

// The world boss's battle carries the line-up's scrolls as a stage's does, each slot with its count, and the slots
// stand clear of the boss's bar and of the bar of its health shared by every player, on every screen.
TEST_F(BattleItems, TheWorldBossesBattleCarriesTheLineUpsScrolls) {
  EnterWith(3, 2);
  PluginMM::world_boss->model->SendC2B_WORLD_BOSS_ENTRY(kCampaignLineUp);
  WaitUntil("the boss's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  panel = UIManager::FindPanel<FightPanel>();
  WaitUntil("the player's turn", [&] { return panel->CanDrag() && !panel->IsChangingGrid(); });
  EXPECT_EQ(CountShown(1), "X3");
  EXPECT_EQ(CountShown(2), "X2");
  EXPECT_EQ(CountShown(3), "");
  const Weak<SceneObject> boss_bar = UIManager::FindPanel<BossHeadInfoPanel>()->FindChild("item");
  const Weak<SceneObject> shared_bar = UIManager::FindPanel<WorldBossFightHpPanel>()->FindChild("progress_bar");
  ASSERT_TRUE(boss_bar->IsActiveInHierarchy() && shared_bar->IsActiveInHierarchy());
  AtEveryShape("WorldBoss_", [&] {
    for (int slot = 1; slot <= 4; ++slot) {
      for (const Weak<SceneObject>& bar : {boss_bar, shared_bar}) {
        EXPECT_FALSE(ScreenRect(*Slot(slot)).Overlaps(ScreenRect(*bar))) << "slot " << slot << " over " << bar->name;
      }
    }
  });
}

}  // namespace
}  // namespace dravik
