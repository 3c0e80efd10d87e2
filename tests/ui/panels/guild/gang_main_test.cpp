/*
 * Shows the windows a guild's own members use and checks what they draw, refuse and send.
 * OwnGuildSample::Join puts a sample guild with the given job into the shared gang model, and a
 * panel is opened after it to draw from that model. Tests then read texts and visibility by node
 * path, tap buttons, or change the model in place and raise its signal to have an open panel
 * redraw. Time has to run between an action and its check, which is what the RunFor and WaitUntil
 * calls are for.
 */
#include "core/module/base_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/mode.h"
#include "data/defs/gang_defs.h"
#include "data/entity/mode.h"
#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gang/main/gang_send_msg_panel.h"
#include "features/gang/main/gang_setup_panel.h"
#include "features/gang/main/gang_weiwang_tips_panel.h"
#include "net/opcodes/gang/gang.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

// The job decides which buttons and rights the panel shows, so Join comes before the opening. The
// tag names the tab to start on.
Ref<IPanel> ShowAs(uint8_t job, std::string tag) {
  OwnGuildSample::Join(job);
  OpenEveryFeature();
  return GangMainPanel::ShowPanel(std::move(tag));
}

/// The info tab as the master sees it: the notice field open, the applications with their count.
PANEL_ROW(GangMainPanel) { return ShowAs(4, "gang_info"); }
/// The info tab of a plain member, with the succession offered.
PANEL_ROW(GangMainPanel_Member) { return ShowAs(1, "gang_info"); }
PANEL_ROW(GangMainPanel_Members) { return ShowAs(4, "gang_member"); }

PANEL_ROW(GangSetupPanel) {
  OwnGuildSample::Join(4);
  return GangSetupPanel::ShowPanel();
}

PANEL_ROW(GangSendMsgPanel) {
  OwnGuildSample::Join(4);
  return GangSendMsgPanel::ShowPanel(1);
}

PANEL_ROW(GangSendMsgPanel_World) {
  OwnGuildSample::Join(3);
  return GangSendMsgPanel::ShowPanel(2);
}

/// Two applications, the guild asking grade 3 by approval.
PANEL_ROW(GangApplyMasterPanel) {
  OwnGuildSample::Join(4);
  return GangApplyMasterPanel::ShowPanel();
}

// The list is removed and the grade cleared after Join, which sets up the sample guild with two
// applications and grade 3.
PANEL_ROW(GangApplyMasterPanel_Empty) {
  OwnGuildSample::Join(2);
  PluginMM::gang->model->gang_info->gang_info->arr_join_apply = nullptr;
  PluginMM::gang->model->gang_info->gang_info->arena_big_level = uint16_t{0};
  return GangApplyMasterPanel::ShowPanel();
}

// The three parts add up to 2650, the prestige total expected on the info tab below.
PANEL_ROW(GangWeiwangTipsPanel) { return GangWeiwangTipsPanel::ShowPanel(1800, 600, 250); }

/// A follower's info tab: the guild's card from the cached guild, the applications' count, the notice closed, the
/// succession offered; and the fallbacks of a guild without prestige, grade asked or notice.
TEST_F(Panels, GangMainPanel_TheInfoTabDrawsTheOwnGuildsCard) {
  const auto panel = Cast<GangMainPanel>(ShowAs(2, "gang_info"));
  WaitUntilShown(panel);
  // Paths are relative to the info tab, which keeps the expectations below short.
  const auto text = [&](std::string_view node) {
    return mygui_ext::GetText(panel->FindChild(Format("viewstack/gang_info/{0}", node)));
  };
  const auto shown = [&](std::string_view node) {
    return panel->FindChild(Format("viewstack/gang_info/{0}", node))->IsActiveSelf();
  };
  EXPECT_EQ(text("title"), "Salt Wardens");
  EXPECT_EQ(text("info1/Text"), "6/30");
  EXPECT_EQ(text("info2/gang_prestige/Text"), "2650");
  EXPECT_EQ(text("info3/Text"), "2★");
  EXPECT_EQ(text("info4/Text"), Lang::GetString("gang_main_arena_level", DB::ArenaLevelMap[3]->title));
  EXPECT_EQ(text("info5/Text"), Lang::GetString("gang_main_join0"));
  EXPECT_EQ(text("gang_notice/Text"), "Boss at nine, everyone in.");
  EXPECT_TRUE(shown("buttons/line1/btn_invite_list/number"));
  EXPECT_EQ(text("buttons/line1/btn_invite_list/number/Text"), "2");
  // The same button belongs to job 3 and above: the refusal test below expects job 3 to be named
  // when job 2 tries to send.
  EXPECT_FALSE(shown("buttons/line1/btn_gang_message")) << "a follower sends no command";
  EXPECT_TRUE(shown("card/info/btn_notice")) << "nor edits the notice";
  EXPECT_TRUE(shown("card/btn_successor"));

  // References into the live model, not copies: the edits below change the very guild that the
  // open panel draws.
  GangModel& model = *PluginMM::gang->model;
  PackGang::GangData& gang = *model.gang_info->gang_info;
  gang.prestige = nullptr;
  // Zero stands for no grade asked and has no title of its own, so the card is expected to show
  // the title of grade 1.
  gang.arena_big_level = uint16_t{0};
  gang.notice = "";
  gang.arr_join_apply = nullptr;
  model.gang_info->has_apply_jiren = true;
  // Editing the fields tells the panel nothing; this signal makes it draw the card again, and the
  // short run after it gives the redraw time.
  model.RecvGangInfo.Invoke();
  RunFor(0.1);
  EXPECT_EQ(text("info2/gang_prestige/Text"), "0");
  EXPECT_EQ(text("info4/Text"), Lang::GetString("gang_main_arena_level", DB::ArenaLevelMap[1]->title));
  EXPECT_EQ(text("gang_notice/Text"), Lang::GetString("gang_main_default_notice"));
  EXPECT_FALSE(shown("buttons/line1/btn_invite_list/number"));
  EXPECT_FALSE(shown("card/btn_successor")) << "applied already";
}

/// The members online first, the strongest first among each; the own row marked, each with its job and state.
TEST_F(Panels, GangMainPanel_TheMembersComeOnlineAndStrongestFirst) {
  OwnGuildSample::Join(4);
  OpenEveryFeature();
  // Held by reference on purpose. Opening the member tab reorders this same array, and the checks
  // below read the new order through it.
  const Repeated<PackGang::GangMemberData>& members = PluginMM::gang->model->gang_info->gang_info->arr_member;
  // Corin is at index 4 before the panel opens and at index 5 afterwards, so this line must stay
  // ahead of ShowPanel to reach the right member.
  members[4]->logout_time = 0;  // Corin: no time to show.
  const Ref<GangMainPanel> panel = GangMainPanel::ShowPanel("gang_member");
  WaitUntilShown(panel);
  std::vector<std::string> order;
  for (const Ref<PackGang::GangMemberData>& member : members) order.push_back(*member->nick);
  EXPECT_EQ(order, (std::vector<std::string>{"Isolde", "Wren", "Rowan", "Nessa", "Bram", "Corin"}));
  const Weak<List> list = panel->FindChild<List>("viewstack/gang_member/scroll/content");
  // The index counts in the sorted order, so 0 is Isolde and 5 is Corin. The row is found by the
  // member's record, not by its place in the list.
  const auto cell = [&](int at, std::string_view node) {
    const Weak<SceneObject> row = list->FindItemByData(Value(members[at]));
    return row ? mygui_ext::GetText(mygui_ext::FindChild(row, node)) : std::string("(no row)");
  };
  // Rowan is the player's own character, whose name is wrapped in a colour tag; the other names
  // are drawn plain, as Isolde's shows.
  EXPECT_EQ(cell(2, "player_name"), "<color=green>Rowan</color>");
  EXPECT_EQ(cell(0, "player_name"), "Isolde");
  EXPECT_EQ(cell(0, "player_position"), Lang::GetString("gang_job_3"));
  EXPECT_EQ(cell(0, "state"), Lang::GetString("gang_main_online"));
  EXPECT_EQ(cell(0, "amount"), "1500");
  // Index 4 is Bram after the sort. The expected text is formatted from his own record, so it
  // follows the sample if his logout time changes.
  EXPECT_EQ(cell(4, "state"), TimeFormatter::FormatExpireTime3(*members[4]->logout_time));
  EXPECT_EQ(cell(5, "state"), "") << "offline without a time";
}

/// Each right refused on the info tab, the applications and the message window says which, and the window stays.
TEST_F(Panels, GangMainPanel_EachRightRefusedSaysWhich) {
  // The refusal names the lowest job that would be allowed, so the number is the job needed and
  // not the job of the player who tapped.
  const auto job_needed = [](int32_t job) {
    return Lang::GetString("gang_main_invalid_job2", GangControl::GetGangPosition(job));
  };
  using Open = Ref<IPanel> (*)();
  // Each opener converts its panel to Ref<IPanel>, so that the three fit one function pointer type
  // and can stand in the same table. They capture nothing, which that conversion requires.
  const Open info = [] { return Ref<IPanel>(GangMainPanel::ShowPanel("gang_info")); };
  const Open applications = [] { return Ref<IPanel>(GangApplyMasterPanel::ShowPanel()); };
  const Open message = [] { return Ref<IPanel>(GangSendMsgPanel::ShowPanel(1)); };
  struct Case {
    uint8_t job;
    Open open;
    std::string_view node;
    std::string tip;
  };
  // Each case gives the player's job, the window, the button and the tip expected. Rejecting all
  // applications as job 1, for example, must name job 2. The master's case runs the other way: job
  // 4 is refused leaving because it is the highest.
  for (const Case& c : {
           Case{2, info, "viewstack/gang_info/card/flag", Lang::GetString("gang_main_change_flag_fail")},
           Case{2, info, "viewstack/gang_info/buttons/line1/btn_setup", Lang::GetString("gang_main_change_flag_fail")},
           Case{1, info, "viewstack/gang_info/card/info/btn_notice", job_needed(3)},
           Case{4, info, "viewstack/gang_info/buttons/line2/btn_get_away",
                Lang::GetString("gang_main_master_leave_fail")},
           Case{2, applications, "rank_select/rank_info/btn_right_arrow",
                Lang::GetString("gang_apply_master_set_fail")},
           Case{1, applications, "btn_all_reject", job_needed(2)},
           Case{2, message, "btn_send", job_needed(3)},
       }) {
    // Joining anew for each case replaces the job left by the case before, and it has to happen
    // before the window opens.
    OwnGuildSample::Join(c.job);
    OpenEveryFeature();
    const auto panel = Cast<MyPanel2>(c.open());
    WaitUntilShown(panel);
    // Clears the last tip. The first two cases expect the same text, so without this the second
    // would pass on the tip left by the first even if its own tap said nothing.
    BaseMM::notice->ShowTip("");
    ClientDriver::Tap(panel->FindChild(c.node));
    RunFor(0.2);
    EXPECT_EQ(BaseMM::notice->LastTip(), c.tip) << c.node << " as job " << int{c.job};
    EXPECT_TRUE(panel->Visible()) << c.node;
    // The window is hidden and given time to go, so that the next case, often on the same panel,
    // opens afresh.
    panel->Hide();
    RunFor(0.3);
  }
}

/// The applications with their heads and grades, an applicant of no grade in the table without one; the grade asked
/// by its icon and name, the top grades by names of their own; the join rule's choice.
TEST_F(Panels, GangApplyMasterPanel_DrawsTheApplicationsAndTheGradeAsked) {
  OwnGuildSample::Join(4);
  PackGang::GangData& gang = *PluginMM::gang->model->gang_info->gang_info;
  // The second applicant is spoiled before the panel opens, so the first drawing already meets an
  // unknown grade and a missing level. The first applicant stays whole for comparison.
  gang.arr_join_apply[1]->arena_level = uint16_t{99};
  gang.arr_join_apply[1]->level = Optional<uint16_t>();
  const auto panel = Cast<MyPanel2>(Ref<IPanel>(GangApplyMasterPanel::ShowPanel()));
  WaitUntilShown(panel);
  const auto shown = [&](std::string_view node) { return panel->FindChild(node)->IsActiveSelf(); };
  const auto grade_node = [&](std::string_view node) { return Format("rank_select/rank_info/{0}", node); };
  // The sample guild asks grade 3, so its numbered icon is on and its neighbour is checked to be
  // off.
  EXPECT_TRUE(shown(grade_node("level/number3")));
  EXPECT_FALSE(shown(grade_node("level/number4")));
  EXPECT_TRUE(shown(grade_node("names/name")));
  EXPECT_FALSE(shown(grade_node("names/name_1st")));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild(grade_node("names/name"))), Lang::GetString("arena_big_level") + "3");
  EXPECT_EQ(panel->FindChild<Toggle>("join_select/item2")->isOn(), true) << "by application";

  const Weak<List> list = panel->FindChild<List>("scroll_gang_list/content");
  const auto row = [&](int at) { return list->FindItemByData(Value(gang.arr_join_apply[at])); };
  // Both rows must exist before their children are read; the second one existing at all already
  // shows that bad data does not drop an applicant.
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row(0), "player_name")), "Tamsin");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row(0), "head/level/Text")), "18");
  EXPECT_TRUE(mygui_ext::FindChild(row(0), "level")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row(1), "head/level/Text")), "") << "no level";
  EXPECT_FALSE(mygui_ext::FindChild(row(1), "level")->IsActiveSelf()) << "a grade that the table lacks";

  // Grade 8 is one of those with a name node of its own, so name_1st replaces the common name that
  // grade 3 used.
  gang.arena_big_level = uint16_t{8};
  gang.is_direct_join = uint8_t{1};
  // This panel is refreshed here by the signal for changed settings, not by RecvGangInfo, which
  // the info tab test raises.
  PluginMM::gang->model->RecvGangModify.Invoke();
  RunFor(0.1);
  EXPECT_TRUE(shown(grade_node("names/name_1st")));
  EXPECT_FALSE(shown(grade_node("names/name")));
  EXPECT_EQ(panel->FindChild<Toggle>("join_select/item1")->isOn(), true) << "at once";
}

/// The settings start from the guild's language, grade asked and join rule, and step them.
TEST_F(Panels, GangSetupPanel_StartsFromTheGuildAndStepsItsSettings) {
  OwnGuildSample::Join(4);
  const auto panel = Cast<MyPanel2>(Ref<IPanel>(GangSetupPanel::ShowPanel()));
  WaitUntilShown(panel);
  const auto text = [&](std::string_view node) { return mygui_ext::GetText(panel->FindChild(node)); };
  EXPECT_EQ(text("info4/input_bar/num_input/text"), Lang::GetString("arena_big_level") + "3");
  // The two sets of text keys number the join rule in opposite ways: by application is
  // gang_set_jointype1 here but gang_main_join0 on the info tab.
  EXPECT_EQ(text("info5/input_bar/num_input/text"), Lang::GetString("gang_set_jointype1")) << "by application";
  EXPECT_EQ(mygui_ext::FindChild<InputField>(panel->FindChild("info2"), "name_input")->text(), "Salt Wardens");
  // Both settings are changed before either is read, so the check also shows that one step does
  // not undo the other.
  ClientDriver::Tap(panel->FindChild("info4/input_bar/btn_addlevel"));
  ClientDriver::Tap(panel->FindChild("info5/btn_deljoin"));
  RunFor(0.1);
  EXPECT_EQ(text("info4/input_bar/num_input/text"), Lang::GetString("arena_big_level") + "4");
  EXPECT_EQ(text("info5/input_bar/num_input/text"), Lang::GetString("gang_set_jointype0")) << "at once";
}

/// The grade asked steps by one either way, grade 1 included, and the save asks the grade shown.
TEST_F(Panels, GangSetupPanel_StepsTheGradeAskedOneAtATime) {
  sandbox.game.On(C2S::C2B_GANG_SET_DATA, [](auto&...) {});  // The sample guild is the client's alone.
  // Recording has to start before the first save, as the loop reads the request back from this
  // record.
  sandbox.game.RecordRequests();
  struct Case {
    uint16_t from;
    std::string_view button;
    int to;
  };
  // The cases surround grade 1, where a step could easily be lost: 0 and 1 share a title on the
  // info tab, yet here they are separate steps. Going down from 1 must give 0, and going up from 0
  // must give 1, not 2.
  for (const Case& step : {Case{0, "btn_addlevel", 1}, Case{1, "btn_addlevel", 2}, Case{1, "btn_dellevel", 0},
                           Case{2, "btn_dellevel", 1}}) {
    const std::string what = Format("{0} from {1}", step.button, step.from);
    OwnGuildSample::Join(4);
    // Set before the panel opens, because the settings start from the guild's values at that time.
    PluginMM::gang->model->gang_info->gang_info->arena_big_level = step.from;
    const auto panel = Cast<MyPanel2>(Ref<IPanel>(GangSetupPanel::ShowPanel()));
    WaitUntilShown(panel);
    ClientDriver::Tap(panel->FindChild(Format("info4/input_bar/{0}", step.button)));
    RunFor(0.1);
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("info4/input_bar/num_input/text")),
              Lang::GetString("arena_big_level") + ToText(step.to))
        << what;
    // Requests from earlier cases stay in the record, so the wait is for the count to grow past
    // this one. Waiting for any request at all would end at once from the second case on, and
    // back() would return the previous save.
    const size_t sent = sandbox.game.Requests<PackGang::C2B_GANG_SET_DATA>().size();
    ClientDriver::Tap(panel->FindChild("btn_ok"));
    WaitUntil("the settings sent", [&] { return sandbox.game.Requests<PackGang::C2B_GANG_SET_DATA>().size() > sent; });
    const Ref<PackGang::C2B_GANG_SET_DATA> request = sandbox.game.Requests<PackGang::C2B_GANG_SET_DATA>().back();
    // A save carries a list of settings told apart by type, with values as text. If none is for
    // the grade, asked stays empty and the comparison fails, so a save that leaves the grade out
    // is caught too.
    std::string asked;
    for (const Ref<PackGang::GangSetData>& setting : request->set_list)
      if (setting->changetype == GangDefs::GANG_ATTR_CHANGE_TYPE_ARENA_BIG_LEVEL) asked = setting->changevalue;
    EXPECT_EQ(asked, ToText(step.to)) << what;
    panel->Hide();
  }
}

}  // namespace
}  // namespace dravik
