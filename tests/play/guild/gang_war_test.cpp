// The guild war's tab as a guild's master and a member use it against the sandbox: the opening, the application
// through the defence editor, the stage's clock moving the war on, the point chest, the automatic application and the
// quit, the score tip after a war battle, a won war battle, the cycle's end reward, and the hub's card.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/gang_defs.h"
#include "data/entity/mode.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/gang/guild_war.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGangWar;

// The guild that the member's test applies to join. A player who gets in this way has a guild
// without being its master, which is the state that greys the opening.
constexpr int32_t kEmberCourt = 7002;
// The scene that a war battle is played in. The score tip's test also writes it as the last scene,
// to stand for a return from such a battle without fighting one.
constexpr int32_t kWarScene = 20003;

// Hands a reply built by the test to the dispatcher under the reply's own opcode, with no request
// sent. Assigning the model's field instead would skip the handling that decides on the score tip.
template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

// The helpers build on one another. OpenWar founds the guild and opens its war, Apply needs that
// war's tab on screen, and ToTheFight expects the application to be made, so a test calls them in
// that order.
class GangWarPlay : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    // Recording starts after the game is entered, so the counts of Sent leave out what the entry
    // itself requested.
    sandbox.game.RecordRequests();
  }
  static GangWarModel& model() { return *PluginMM::gangwar->model; }
  // Dereferences the latest state, so one must have come first. An answer puts a new object in the
  // field: call War() afresh after a wait instead of keeping its reference.
  static const B2C_GANG_WAR_ENTER_INFO& War() { return *model().enter_info; }

  /// Founds a guild, whose master the player is, and closes the window that the founding opens.
  static void Found() {
    PluginMM::gang->model->SendC2M_GANG_CREATE("Brine Keep", 1, 1, 1, "");
    WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
    WaitForPanel<GangMainPanel>()->Hide();
    // Without this wait, OpenTab could be handed the founding's window while it is still closing.
    WaitUntil("the window closed", [] { return !UIManager::FindPanel<GangMainPanel>(); });
  }
  static std::string TabText(std::string_view path) { return mygui_ext::GetText(OfTab(path)); }
  /// A node of the war's tab, shown or not.
  static Weak<SceneObject> OfTab(std::string_view path) {
    // The path is relative to the war's tab: "no_info" becomes "viewstack/gang_pvp/no_info". The
    // guild window must be open, since the found panel is used unchecked.
    return UIManager::FindPanel<GangMainPanel>()->FindChild(Format("viewstack/gang_pvp/{0}", path), false, false);
  }
  /// The guild window on the war's tab, once the war's state has come.
  static Ref<GangMainPanel> OpenTab() {
    // Cleared so that the wait below ends on a state that arrives from now on. One kept from
    // earlier would end it at once, and the test would read old values.
    model().enter_info = nullptr;
    PluginMM::gang->ShowGangMainPanel("gang_pvp");
    const Ref<GangMainPanel> window = WaitForPanel<GangMainPanel>();
    WaitUntil("the war's state", [] { return model().enter_info != nullptr; });
    RunFor(0.3);
    return window;
  }
  /// The founded guild's war opened by its master from the tab.
  Ref<GangMainPanel> OpenWar() {
    Found();
    const Ref<GangMainPanel> window = OpenTab();
    Tap("btn_open_pvp");
    WaitUntil("the war opened", [] { return War().open != 0; });
    RunFor(0.3);
    return window;
  }
  /// Changes the player's guild's war in the sandbox, and asks for the state again.
  void OnServer(const std::function<void(sandbox::GuildWar&, sandbox::GuildWarStanding&)>& change) {
    // The guild is identified by the client's own state, so the war's state must have come before
    // this is called.
    const int32_t gang_id = War().own_gang->gang_id;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      for (const Ref<sandbox::GuildWar>& war : sandbox::ServerGuildWars().wars) {
        // The change runs for every session that the sandbox holds, with the same war. Setting
        // values, as the callers do, gives the same result however often it runs; adding to them
        // would not.
        if (war->gang_id == gang_id) change(*war, sandbox::GuildWarStandingOf(session));
      }
    });
    // Keeping the old state alive means that the new one cannot reuse its address, so the
    // comparison below notices a fresh answer even when its contents are the same.
    const Ref<B2C_GANG_WAR_ENTER_INFO> before = model().enter_info;
    model().SendC2B_GANG_WAR_ENTER_INFO();
    WaitUntil("the new state", [&] { return model().enter_info != before; });
    RunFor(0.2);
  }
  template <class Request>
  size_t Sent() {
    // The count runs from SetUp and is not reset between steps, so an expected number covers
    // everything the test has done so far.
    return sandbox.game.Requests<Request>().size();
  }
  /// Applies through the tab's editor of the defence.
  void Apply() {
    Tap(OfTab("pvp_info/btn_apply"));
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    // The line-up editor serves other modes too. These two checks tell that it was opened for the
    // war's defence and that its first button confirms.
    EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE);
    EXPECT_EQ(editor->ZhenrongView->Btn1_text, Lang::GetString("btn_ok"));
    // Confirming the line-up is what sends the application; the tap on the tab only opened the
    // editor.
    Tap(editor->FindChild("btn1"));
    WaitUntil("applied", [] { return War().is_apply == 1; });
  }
  /// The sandbox's clock past the applications' end, and the fight's state.
  void ToTheFight() {
    // The stage's end is a server time in seconds. With 30 seconds left the clock moves by 31, one
    // second past the end.
    AdvanceServerClock(War().time - TimeUtils::GetServerTimeSec() + 1);
    // Nothing here requests the state, so a window that runs the stage's countdown must still be
    // open, or this wait does not end.
    WaitUntil("the fight", [] { return War().stage == GangWarDefs::GANG_WAR_STAGE_FOR_FIGHT; });
    // The strongholds may be there without an enemy side, so both are checked before the tests
    // dereference them.
    WaitUntil("the strongholds", [] { return model().occupy_info && model().occupy_info->enemy_occupy; });
  }
  static std::string Said(std::string_view key) { return Lang::GetString(key); }
};

TEST_F(GangWarPlay, TheMasterOpensTheWarWhichAMemberIsToldOnlyTheMasterMay) {
  Found();
  OpenTab();
  EXPECT_TRUE(OfTab("no_info")->IsActiveSelf());
  EXPECT_EQ(TabText("no_info/Image/Text"),
            Lang::GetString("gangwar_notopen_tip", Said("gangwar_notopen_anystage"), 2, 0));
  Tap("btn_open_pvp");
  WaitUntil("the war opened", [] { return War().open != 0; });
  RunFor(0.3);
  EXPECT_EQ(Sent<C2B_GANG_WAR_OPEN>(), 1U);
  EXPECT_EQ(War().stage, GangWarDefs::GANG_WAR_STAGE_FOR_APPLY);
  EXPECT_FALSE(OfTab("no_info")->IsActiveSelf());
  EXPECT_EQ(TabText("pvp_info/Text"), Said("gangwar_title1"));
  EXPECT_EQ(TabText("pvp_info/btn_apply/Text"), Said("gangwar_btn_apply"));
  EXPECT_EQ(TabText("pvp_info/battle_info/player_name"), "Brine Keep");
  // No opponent is set while applications are open. The name appears once the fight's stage
  // begins.
  EXPECT_EQ(TabText("pvp_info/battle_info/enemy_name"), "");
  EXPECT_TRUE(UILogic::HasFlag("GangWarLogic/pvp_info/bottom/btn_apply")) << "this cycle's application is unseen";
}

TEST_F(GangWarPlay, AMemberSeesTheOpeningGreyAndCannotOpen) {
  PluginMM::gang->model->SendC2B_GANG_JOIN_APPLY(kEmberCourt);
  WaitUntil("the own guild", [] { return PluginMM::gang->HasGang(); });
  OpenTab();
  EXPECT_FALSE(OfTab("no_info/btn_open_pvp")->GetComponent<Selectable>()->interactable());
  // The greyed button is tapped on purpose, to show that its look and its effect agree.
  Tap("btn_open_pvp");
  // A request that must not be sent gives nothing to wait for, so the test lets some time pass
  // before it counts.
  RunFor(0.3);
  EXPECT_EQ(Sent<C2B_GANG_WAR_OPEN>(), 0U);
  EXPECT_TRUE(OfTab("no_info")->IsActiveSelf());
}

TEST_F(GangWarPlay, AnApplicationThroughTheDefenceEditorAndTheClockMoveTheWarOn) {
  OpenWar();
  Apply();
  EXPECT_EQ(Sent<C2M_GANG_WAR_APPLY>(), 1U);
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("gangwar_apply_ok"); });
  RunFor(0.3);
  EXPECT_EQ(TabText("pvp_info/btn_apply/Text"), Said("gangwar_btn_enter"));
  EXPECT_EQ(TabText("pvp_info/info/text4"), Lang::GetString("gangwar_gang_applycnt", 1));
  EXPECT_LE(War().time - TimeUtils::GetServerTimeSec(), 30) << "the first application ends the stage soon";

  // The tab's countdown asks again once the stage has ended; the fight is against Ember Court.
  ToTheFight();
  RunFor(0.3);
  EXPECT_EQ(TabText("pvp_info/Text"), Said("gangwar_title2"));
  EXPECT_EQ(TabText("pvp_info/battle_info/enemy_name"), "Ember Court");
  // The attacks at the fight's start; the test of a won attack sees this fall to 2.
  EXPECT_EQ(War().attack_num, 3);
  EXPECT_FALSE(OfTab("pvp_info/bottom/btn_tuichu")->IsActiveSelf());
  const auto& enemy = *model().occupy_info->enemy_occupy;
  ASSERT_EQ(enemy.size(), 5);
  // One fallen, one under attack and one locked by sample players; the war window orders them as it shows them.
  const auto count = [&](auto&& test) { return std::ranges::count_if(enemy, test); };
  EXPECT_EQ(count([](const auto& s) { return s->type == GangWarDefs::GANG_WAR_PK_STATUS_BE_DEAD; }), 1);
  EXPECT_EQ(count([](const auto& s) { return s->type == GangWarDefs::GANG_WAR_PK_STATUS_BE_ATTACKED; }), 1);
  // The lock is optional, and an absent one counts as not locked.
  EXPECT_EQ(count([](const auto& s) { return s->pre_attack_status.value_or(0) == 1; }), 1);
  for (const auto& stronghold : enemy) EXPECT_EQ(stronghold->hero_hps.size(), 5);
  // One application was made, the player's own, and the own side has one stronghold.
  ASSERT_EQ(model().occupy_info->own_occupy.size(), 1);
}

TEST_F(GangWarPlay, AnApplicationOutsideItsStageIsRefusedWithoutATip) {
  OpenWar();
  OnServer([](sandbox::GuildWar& war, auto&) { war.stage = GangWarDefs::GANG_WAR_STAGE_FOR_REST; });
  int answers = 0;
  const Ref<Object> owner = New<Object>();
  // A refusal shows no tip, so the answer's event is the sign that it has come. Checking the tip
  // before then would pass without proving anything.
  model().RecvApply.AddLisenter(owner, [&] { ++answers; });
  // Sent past the button, whose tap in this stage gives the tip checked at the end. This way it is
  // the server's refusal that is tested.
  model().SendC2M_GANG_WAR_APPLY();
  WaitUntil("the answer", [&] { return answers == 1; });
  EXPECT_NE(BaseMM::notice->LastTip(), Said("gangwar_apply_ok"));
  EXPECT_EQ(War().is_apply, 0);
  Tap(OfTab("pvp_info/btn_apply"));
  WaitUntil("the rest's tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("gangwar_notstart"); });
}

TEST_F(GangWarPlay, ThePointChestExplainsItselfUntilFullAndThenClaimsOnce) {
  OpenWar();
  OnServer([](sandbox::GuildWar& war, sandbox::GuildWarStanding& standing) {
    // One point short of the 25 that the chest needs, so a tap still explains it. The player's 8
    // of these 24 are 33.3 percent, shown as 33.
    war.points = 24;
    standing.points = 8;
  });
  EXPECT_EQ(TabText("pvp_info/info/chest_bar/times"), "24/25");
  // An entry of the chest's row that is no item id is logged and left out; the others are shown.
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap[18];
  // Taken before the bad entry goes in, so the later comparison proves that this entry alone was
  // dropped.
  const size_t ids = row->values->size();
  row->values->push_back(Value(std::string("oops")));
  {
    const ExpectedErrors errors;
    Tap(OfTab("pvp_info/info/chest_bar/btn_chest"));
    const Ref<CommonRewardAndTipsPanel> tips = WaitForPanel<CommonRewardAndTipsPanel>();
    EXPECT_EQ(tips->desc, Lang::GetString("gangwar_boxreward_tips", 25, 33.0F)) << "8 of 24 points, in whole percent";
    EXPECT_EQ(tips->equipItems->size(), ids);
    EXPECT_TRUE(errors.Has("oops")) << Join(errors.Lines(), "\n");
    tips->Hide();
  }
  // The row belongs to the table that all tests in this process share, so the bad entry has to
  // come out again.
  row->values->pop_back();
  EXPECT_EQ(Sent<C2B_GET_GANG_WAR_POINT_BOX_AWARD>(), 0U);

  // Exactly the chest's threshold: 25 of 25 is enough to claim, where 24 was not.
  OnServer([](sandbox::GuildWar& war, auto&) { war.points = 25; });
  // The bag may already hold some of this item, so the claim is measured as a difference of one.
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(21010114);
  Tap(OfTab("pvp_info/info/chest_bar/btn_chest"));
  WaitUntil("the chest taken", [] { return War().can_get_award == 0; });
  EXPECT_EQ(Sent<C2B_GET_GANG_WAR_POINT_BOX_AWARD>(), 1U);
  EXPECT_EQ(PluginMM::package->model->GetEquipNumberByID(21010114), held + 1);
  RunFor(0.3);
  EXPECT_EQ(mygui_ext::GetSpriteName(OfTab("pvp_info/info/chest_bar/btn_chest/Image")->GetComponent<Image>()),
            "icon_chest2");
}

TEST_F(GangWarPlay, TheAutomaticApplicationAndTheMastersQuit) {
  const Ref<GangMainPanel> window = OpenWar();
  Tap(OfTab("pvp_info/check_info/item"));
  WaitUntil("switched on", [] { return War().is_auto_auto_apply == 1; });
  // Stops the test here when nothing was recorded, since the next line reads the first request.
  ASSERT_EQ(Sent<C2B_GANG_WAR_AUTO_APPLY>(), 1U);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_WAR_AUTO_APPLY>()[0]->type, 1);

  // Quitting asks first: the request goes out after the question's first button is tapped, not on
  // this tap.
  Tap(OfTab("pvp_info/btn_tuichu"));
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the question", [&] { return ask->Visible(); });
  Tap(ask->FindChild("btn_group/btn1"));
  WaitUntil("the war closed", [] { return War().open == 0; });
  RunFor(0.3);
  EXPECT_EQ(Sent<C2B_GANG_WAR_QUIT>(), 1U);
  EXPECT_TRUE(window->FindChild("viewstack/gang_pvp/no_info")->IsActiveSelf());
}

/// The master's quit, wherever it comes from, closes a war window that is open: the state that follows says the war is
/// closed.
TEST_F(GangWarPlay, TheMastersQuitClosesAnOpenWarWindow) {
  OpenWar();
  Apply();
  // No tap opens this window: it follows from the application made in Apply.
  const Ref<GangWarMainPanel> window = WaitForPanel<GangWarMainPanel>();
  WaitUntil("the war window shown", [&] { return window->Visible(); });
  model().SendC2B_GANG_WAR_QUIT();
  WaitUntil("the war window closed", [&] { return !window->IsShow(); });
  EXPECT_EQ(War().open, 0);
}

TEST_F(GangWarPlay, TheScoreTipFollowsAWarBattleOnly) {
  OpenWar();
  // The best score told is kept in the preferences, so a value left by an earlier run would change
  // which scores give a tip.
  MyPlayerPrefs::SetInt("gangwar_ch_score", 0);
  const auto scored = [](int32_t score) {
    // A copy of the current state, so that the reply differs from it in the score alone and the
    // model's own object stays as it was.
    const auto state = New<B2C_GANG_WAR_ENTER_INFO>(*model().enter_info);
    state->own_ch_score = score;
    // A marker: if the reply gives no tip, the last tip is still "-". The tip is read straight
    // after the delivery, so it must be shown within the dispatch.
    BaseMM::notice->ShowTip("-");
    Deliver(state);
    return BaseMM::notice->LastTip();
  };
  EXPECT_EQ(scored(500), "-") << "not back from the war's scene";
  // The score is stored even though no tip was shown, so the next tip counts from 500: 1500 - 500
  // = 1000.
  EXPECT_EQ(MyPlayerPrefs::GetInt("gangwar_ch_score"), 500);
  PluginMM::scene->model->LastSceneID = kWarScene;
  EXPECT_EQ(scored(1500), Lang::GetString("gangwar_main_scorechange", 1000));
  EXPECT_EQ(scored(1000), "-") << "below the best told";
  EXPECT_EQ(MyPlayerPrefs::GetInt("gangwar_ch_score"), 1500);

  // A new cycle's lower score stays silent and keeps the best told, which the next tip counts from.
  model().enter_info->cycle = model().enter_info->cycle + 1;
  EXPECT_EQ(scored(500), "-") << "a new cycle below the best told";
  EXPECT_EQ(MyPlayerPrefs::GetInt("gangwar_ch_score"), 1500);
  // Counted from the best told, 1800 - 1500 = 300, and not from the 500 delivered just before.
  EXPECT_EQ(scored(1800), Lang::GetString("gangwar_main_scorechange", 300));
  EXPECT_EQ(MyPlayerPrefs::GetInt("gangwar_ch_score"), 1800);
}

// A won attack on a free stronghold scores, spends an attack and the heroes, and the cycle's end mails its reward,
// whose cycle and guild the top lists are asked by.
TEST_F(GangWarPlay, AWonAttackScoresAndTheCyclesEndMailsItsReward) {
  OpenWar();
  Apply();
  ToTheFight();
  // The guild may already have points, so the win is checked as a gain of 500 on this value.
  const int32_t own_score = War().own_gang->gang_score;
  Ref<PackGangWar::OccupyInfo> free;
  for (const auto& stronghold : *model().occupy_info->enemy_occupy) {
    // Takes the first stronghold that has type 1 and no lock. The sample players' fallen, attacked
    // and locked ones would not do for this attack.
    if (!free && stronghold->type == 1 && stronghold->pre_attack_status.value_or(0) != 1) free = stronghold;
  }
  ASSERT_TRUE(free);
  // Seeds the sandbox's fights before the attack starts, since the checks below rely on a win.
  sandbox::SeedFights(1);
  model().SendC2M_GANG_WAR_START_PK(free->id);
  WaitUntil("the war's scene", [] {
    // The scene may be null while the game moves between scenes, so it is tested before its id is
    // read.
    const auto& scene = PluginMM::scene->model->SceneBase;
    return scene && scene->id == kWarScene;
  });
  sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle();
  WaitUntil("the fight's result", [] { return model().finish_info != nullptr; });
  const B2C_GANG_WAR_FIGHT_RESULT& result = *model().finish_info;
  ASSERT_TRUE(result.is_win);
  EXPECT_EQ(result.get_score, 500);
  EXPECT_EQ(result.enemy_result->hero_hp_list.size(), 5);
  // The state arrives separately from the fight's result, so the scores below are read after it
  // shows the spent attack.
  WaitUntil("the state after", [] { return War().attack_num == 2; });
  EXPECT_EQ(War().own_gang->gang_score, own_score + 500);
  EXPECT_EQ(War().own_ch_score, 500);
  WaitUntil("the heroes used", [] { return model().used_hero_list && model().used_hero_list->ch_hero_ids; });
  EXPECT_EQ(model().used_hero_list->ch_hero_ids.size(), 5);

  AdvanceServerClock(sandbox::kDay);
  WaitUntil("the end reward", [] { return PluginMM::gangwar->GetEndReward() != nullptr; });
  const Ref<PackReward::Reward> reward = PluginMM::gangwar->GetEndReward();
  // The reward carries the cycle and the guild's id as text, and the ranking request below uses
  // the same two values as numbers.
  EXPECT_EQ(reward->incomes->var1.value_or(""), "1");
  EXPECT_EQ(reward->incomes->var2.value_or(""), ToText(War().own_gang->gang_id));
  model().SendC2B_GANG_WAR_RANK(1, War().own_gang->gang_id);
  WaitUntil("the top lists", [] { return model().rank_info != nullptr; });
  // The enemy's list can be absent, so the test stops here instead of reading a title through
  // null.
  ASSERT_TRUE(model().rank_info->enemy_top_list);
  EXPECT_EQ(model().rank_info->my_top_list->gang_title, "Brine Keep");
  EXPECT_EQ(model().rank_info->enemy_top_list->gang_title, "Ember Court");
}

TEST_F(GangWarPlay, TheHubsCardShowsTheNumberTheDotAndTheStagesClock) {
  OpenWar();
  // The war is opened from the guild window, which must be gone before the test goes home and on
  // to the hub.
  UIManager::FindPanel<GangMainPanel>()->Hide();
  WaitUntil("the window closed", [] { return !UIManager::FindPanel<GangMainPanel>(); });
  ReachHome();
  Tap("risk");
  const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
  WaitUntil("the hub shown", [&] { return hub->Visible(); });
  // Scrolls to the row with id 9 first, so that its card, wanfa_9, is in view when it is looked
  // up.
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == 9; }), true, false);
  RunFor(0.5);
  const Weak<SceneObject> card = FindNode("wanfa_9");
  EXPECT_TRUE(mygui_ext::FindChild(card, "reddot")->IsActiveSelf()) << "open and not applied";
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(card, "reddot/text")), "1");
  EXPECT_FALSE(mygui_ext::FindChild(card, "reddot2")->IsActiveSelf());
  EXPECT_TRUE(mygui_ext::FindChild(card, "times")->IsActiveSelf());
  // Only the start is compared, because the rest of the text is a clock that keeps running.
  EXPECT_TRUE(mygui_ext::GetText(mygui_ext::FindChild(card, "times/Text")).starts_with("Applications close in"));
}

}  // namespace
}  // namespace dravik
