// The own guild as the guild's answers leave it and its pushes patch it, the jobs and commands that the control
// answers from it, and the bosses' look-ups.

#include "features/gang/gang_model.h"

#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/text/rich/rich_text_parser.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGang;

// Hands the reply to the dispatcher under the opcode of its own type, so the model's registered
// handlers do the work and no test calls them directly. They have run when this returns, which is
// why the checks can follow at once.
template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

// The id and the key are given apart because the pushes look members up by either one, and some
// tests list one key twice. The nick follows from the id, so id 2 is "member 2".
Ref<GangMemberData> Member(int32_t id, std::string key, int32_t job) {
  return Make<GangMemberData>([&](auto& m) {
    m.id = id;
    m.unique_key = std::move(key);
    m.gang_job = static_cast<uint8_t>(job);
    m.nick = Format("member {0}", id);
  });
}

// Enters the game before each test, since the helpers dereference the PluginMM controls and need
// the player's own key. They are functions and not stored references, so each call reads the
// current control and model.
class GangModelTest : public PlayTest {
 protected:
  void SetUp() override { EnterGame(); }
  static GangModel& model() { return *PluginMM::gang->model; }
  static GangControl& control() { return *PluginMM::gang; }
  static std::string Own() { return PluginMM::character->model->OwnKey(); }
  static std::string LastTip() { return BaseMM::notice->LastTip(); }

  /// The player's guild of the given members, with the given free counts.
  static void OwnGuild(Array<Ref<GangMemberData>> members, Optional<int32_t> cmd_free = {},
                       Optional<int32_t> world_free = {}) {
    // A full answer replaces the guild held before, so a test can call this again to start from a
    // known state. A count that is not given stays absent, which differs from a count of 0.
    Deliver(Make<B2C_GANG_GET_SELF_GANG_INFO>([&](auto& r) {
      r.gang_info = Make<GangData>([&](auto& g) {
        g.id = 7001;
        g.title = "Salt Wardens";
        g.notice = "old";
        g.arr_member = std::move(members);
        // The one application and the arena score of 5 are there for the patch test, which checks
        // that an update without applications, or with another score, leaves them alone.
        g.arr_join_apply = Array{Make<JoinApply>([](auto& a) { a.unique_key = "applicant"; })};
        g.prestige = Make<GangPrestige>([](auto& p) { p.arena_score = 5; });
      });
      r.gang_cmd_free_left = cmd_free;
      r.gang_world_free_left = world_free;
    }));
  }
  // Dereferences both the answer and its guild, so it may be used only while a guild is held;
  // after a kick or a leave, check model().gang_info instead.
  static const GangData& Cached() { return *model().gang_info->gang_info; }
};

TEST_F(GangModelTest, TheOwnJobIsTheFirstEntryOfTheOwnKey) {
  // A guild with the id 0 counts as none, although the answer does carry a record.
  Deliver(Make<B2C_GANG_GET_SELF_GANG_INFO>([](auto& r) { r.gang_info = Make<GangData>([](auto& g) { g.id = 0; }); }));
  EXPECT_FALSE(control().HasGang());
  EXPECT_EQ(control().SelfGangJob(), 0);

  // The own key is listed twice, with jobs 3 and 1: the search stops at the first, so the result
  // is 3, neither the last entry's job nor the other member's 4.
  OwnGuild({Member(1, "other", 4), Member(2, Own(), 3), Member(3, Own(), 1)});
  EXPECT_TRUE(control().HasGang());
  EXPECT_EQ(control().SelfGangJob(), 3);
  OwnGuild({Member(1, "other", 4)});
  EXPECT_EQ(control().SelfGangJob(), 0) << "a guild without the player's entry";
  EXPECT_EQ(GangControl::GetGangPosition(4), "Master");
}

TEST_F(GangModelTest, AKickOrLeavingOfThePlayerClearsTheGuildBeforeTheEvent) {
  // Members 2 and 3 share the key "a", so a kick that removed every match would leave one member
  // and not two.
  OwnGuild({Member(1, Own(), 1), Member(2, "a", 1), Member(3, "a", 1)});
  const Ref<Object> owner = New<Object>();
  bool cleared_when_heard = false;
  // The listener notes whether the guild was already gone when the event came; if the model raised
  // the event first and cleared afterwards, this would stay false.
  model().RecvKickoutMember.AddLisenter(owner, [&](auto) { cleared_when_heard = !model().gang_info; });

  // Another member's kick takes the first entry of the key, and one of no member changes nothing.
  const auto kick = [](std::string key) {
    Deliver(Make<B2C_GANG_KICKOUT_MEMBER>([&](auto& r) {
      r.leader_unique_key = "master";
      r.member_unique_key = std::move(key);
      r.leader_nick = "Ilse";
      r.title = "Salt Wardens";
    }));
  };
  kick("a");
  EXPECT_EQ(Cached().arr_member.size(), 2);
  kick("nobody");
  EXPECT_EQ(Cached().arr_member.size(), 2);
  EXPECT_FALSE(cleared_when_heard);

  kick(Own());
  EXPECT_TRUE(cleared_when_heard);
  EXPECT_EQ(LastTip(), "Ilse has removed you from Salt Wardens.");
  EXPECT_FALSE(control().HasGang());

  // The kick has just cleared the guild, so it is set up again for the leave to have something to
  // clear.
  OwnGuild({Member(1, Own(), 1)});
  Deliver(Make<B2C_GANG_MEMBER_LEAVE>([&](auto& r) {
    r.member_unique_key = Own();
    r.nick = "me";
  }));
  EXPECT_FALSE(model().gang_info);
}

TEST_F(GangModelTest, PushesPatchOnlyWhatTheyCarry) {
  OwnGuild({Member(1, Own(), 4), Member(2, "b", 1)});
  // The update sets only the id, the notice and the prestige. The notice changes, the unset title
  // keeps its old text, and the score of 99 must not replace the 5.
  Deliver(Make<B2C_GANG_UPDATE_ATTRIB>([](auto& r) {
    r.gang_info = Make<GangData>([](auto& g) {
      g.id = 7001;
      g.notice = "new";
      g.prestige = Make<GangPrestige>([](auto& p) { p.arena_score = 99; });
    });
  }));
  EXPECT_EQ(Cached().notice, "new");
  EXPECT_EQ(Cached().title, "Salt Wardens");
  EXPECT_EQ(Cached().prestige->arena_score, 5) << "the prestige is not merged";
  EXPECT_EQ(Cached().arr_join_apply.size(), 1) << "an update without applications keeps them";

  // These entries carry no key, so the id alone finds the member: 2 is the second entry of the
  // list and 99 matches nobody.
  Deliver(Make<B2C_GANG_MEMBER_UPDATE_ATTRIB>([](auto& r) {
    r.gang_member = Array{Make<GangMemberData>([](auto& m) {
      m.id = 2;
      m.gang_job = 2;
    }),
                          Make<GangMemberData>([](auto& m) {
      m.id = 99;
      m.gang_job = 3;
    })};
  }));
  EXPECT_EQ(Cached().arr_member[1]->gang_job, 2);
  EXPECT_EQ(Cached().arr_member[1]->nick, "member 2") << "absent fields keep their values";
  EXPECT_EQ(Cached().arr_member.size(), 2) << "an update of no member adds none";

  // Another's acceptance appends the member as it comes, even one already listed.
  Deliver(Make<B2C_GANG_ACCEPT_APPLY>([](auto& r) {
    r.applier_unique_key = "b";
    r.member = Member(2, "b", 1);
    r.auth_unique_key = "x";
    r.title = "Salt Wardens";
  }));
  EXPECT_EQ(Cached().arr_member.size(), 3);

  // A count of the kind 3 is not written to gang_cmd_free_left, which OwnGuild left absent here.
  Deliver(Make<B2C_GANG_CMD_FREE_LEFT>([](auto& r) {
    r.free_left = 0;
    r.cd_type = 3;
  }));
  EXPECT_FALSE(model().gang_info->gang_cmd_free_left.has_value());
  Deliver(Make<B2C_GANG_APPLY_DENY_ALL>([](auto& r) { r.auth_unique_key = "x"; }));
  // A refusal of all empties the list but leaves it present, so presence and emptiness are checked
  // apart. The key "x" is not the player's: the list empties whoever refused.
  ASSERT_TRUE(Cached().arr_join_apply);
  EXPECT_TRUE(Cached().arr_join_apply.empty());
}

TEST_F(GangModelTest, ACommandNeedsAnOfficerAndAFreeCountThatIsNotZero) {
  // Recording has to start before the first command, or the count at the end would miss it.
  sandbox.game.RecordRequests();
  struct Case {
    int32_t job;
    Optional<int32_t> world_free;
    int32_t type;
    bool sent;
    std::string_view tip;
  };
  // Jobs 4 and 3 may send and job 1 may not. An absent count does not block, so the first case
  // goes out, while a count of 0 stops type 2. The last case sends type 3 with the same count at
  // 0, so that count does not limit type 3.
  for (const Case& c :
       {Case{4, {}, 2, true, ""}, Case{3, 1, 2, true, ""},
        Case{4, 0, 2, false, "No free message of that kind is left today."},
        Case{1, {}, 2, false, "Only the guild master and deputies can recruit."}, Case{3, 0, 3, true, ""}}) {
    OwnGuild({Member(1, Own(), c.job)}, {}, c.world_free);
    EXPECT_EQ(control().SendGangCmd("join us", c.type), c.sent) << c.job << " " << c.type;
    if (!c.sent) EXPECT_EQ(LastTip(), c.tip);
  }
  // The requests do not arrive at once, so the test waits for the three that the cases allow; the
  // exact comparison after it fails if a refused command was recorded too.
  WaitUntil("the commands", [&] { return sandbox.game.Requests<C2B_GANG_CMD>().size() >= 3; });
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_CMD>().size(), 3);
}

/// An answer that several players hear tells only the one it concerns, each with the tip of what happened to them.
TEST_F(GangModelTest, EachAnswerTellsOnlyThePlayerItConcerns) {
  OwnGuild({Member(1, Own(), 4), Member(2, "other", 1)});
  // The returned function captures by value because it runs later from the case table, when these
  // parameters are gone. The inner lambda may capture by reference, as it runs within the call.
  const auto appointed = [](std::string key, int32_t job) {
    return [key, job] {
      Deliver(Make<B2C_GANG_APPOINT_JOB>([&](auto& r) {
        r.gang_job = job;
        r.member_unique_key = key;
        r.is_up = 1;
      }));
    };
  };
  // The two flags choose the tip: direct and success 1, 1 tells of joining, 0, 1 tells that the
  // application was sent, and 1, 0 tells nothing.
  const auto joined = [](std::string key, uint8_t direct, uint8_t success) {
    return [key, direct, success] {
      Deliver(Make<B2C_GANG_JOIN_APPLY>([&](auto& r) {
        r.gang_id = 7002;
        r.is_direct_join = direct;
        r.is_success = success;
        r.unique_key = key;
        r.title = "Ember Court";
      }));
    };
  };
  const auto refused_all = [](std::string key) {
    return [key] { Deliver(Make<B2C_GANG_APPLY_DENY_ALL>([&](auto& r) { r.auth_unique_key = key; })); };
  };
  struct Case {
    std::function<void()> deliver;
    std::string tip;  ///< Empty: none.
  };
  for (const Case& c : {
           Case{appointed(Own(), 4), Lang::GetString("gang_notice_zhuanranga_master")},
           Case{appointed(Own(), 2), Lang::GetString("gang_notice_change_job", Lang::GetString("gang_job_2"))},
           Case{appointed("other", 3), ""},
           Case{joined(Own(), 1, 1), Lang::GetString("gang_notice_join_gang", "Ember Court")},
           Case{joined(Own(), 0, 1), Lang::GetString("gang_notice_apply_send")},
           Case{joined(Own(), 1, 0), ""},
           Case{joined("other", 1, 1), ""},
           Case{refused_all(Own()), Lang::GetString("gang_notice_apply_refuse")},
           Case{refused_all("other"), ""},
       }) {
    // Overwrites the last tip, so that an empty expectation proves the answer showed nothing and
    // does not read the tip of the case before.
    BaseMM::notice->ShowTip("");
    c.deliver();
    EXPECT_EQ(LastTip(), c.tip);
  }
  // The own succession: the time left until it falls due.
  Deliver(Make<B2C_GANG_JIREN_APPLY>([](auto& r) {
    r.oldleader_nick = "Ilse";
    r.auth_unique_key = Own();
    // The record holds a point in server time, whereas the tip shows what is left of it: 3 * 3600
    // = 10800 seconds.
    r.expire_time = TimeUtils::GetServerTimeSec() + 3 * 3600;
  }));
  EXPECT_EQ(LastTip(), Lang::GetString("gang_notice_jiren_master", LangUtils::GetTimeStr(3 * 3600)));
  EXPECT_EQ(model().gang_info->has_apply_jiren, true);
}

TEST_F(GangModelTest, TheBossesLookUpsFollowTheirTables) {
  // A grade inside the table gives its icon text, and 0 and 6, which lie outside, give an empty
  // string.
  EXPECT_EQ(GangBossNewControl::GetEvaluateIcon(3), "#607");
  EXPECT_EQ(GangBossNewControl::GetEvaluateIcon(0), "");
  EXPECT_EQ(GangBossNewControl::GetEvaluateIcon(6), "");
  EXPECT_EQ(GangBossControl::GetMonsterTextColor(0), 301);
  EXPECT_EQ(GangBossControl::GetMonsterTextColor(4), 801);

  const std::string title = Lang::GetString("gangboss_chat_toplist_title");
  const std::string killed = Lang::GetString("gangboss_chat_toplist_title1");
  const std::string escaped = Lang::GetString("gangboss_chat_toplist_title2");
  // The list is flat, four values to a row: 1, "Ilse", 9, 300 becomes the first line here.
  const std::string rows = "[1] <color=blue1>Ilse</color> (9) 300\n[2] <color=blue1>Vey</color> (4) 120\n";
  EXPECT_EQ(GangBossControl::FormatGangBossTopList("[]"), title + "\n");
  EXPECT_EQ(GangBossControl::FormatGangBossTopList(R"([1,"Ilse",9,300,2,"Vey",4,120])"), title + "\n" + rows);
  // Nine values are two rows of four and one left over, and that last value picks the title: 1 for
  // killed, 0 for escaped. With exactly eight, the plain title stays.
  EXPECT_EQ(GangBossControl::FormatGangBossTopList(R"([1,"Ilse",9,300,2,"Vey",4,120,1])"), killed + "\n" + rows);
  EXPECT_EQ(GangBossControl::FormatGangBossTopList(R"([1,"Ilse",9,300,2,"Vey",4,120,"0"])"), escaped + "\n" + rows);
  // The last value still picks the title when the two before it are too few for a row, and it
  // counts as text as well as a number.
  EXPECT_EQ(GangBossControl::FormatGangBossTopList(R"([1,"Ilse","1"])"), killed + "\n");
  EXPECT_EQ(GangBossControl::FormatGangBossTopList("not a list"), title + "\n");
  // A name that carries tags stays a name: the row's colour closes after it, and the rows after it keep theirs.
  const std::string tagged = "</color><size=90>Mal";
  EXPECT_EQ(GangBossControl::FormatGangBossTopList(R"([1,"</color><size=90>Mal",9,300])"),
            title + "\n[1] <color=blue1>" + RichTextParser::Escape(tagged) + "</color> (9) 300\n");

  EXPECT_EQ(PluginMM::gang_boss->GetGangBossTimes(), 0);
  // Only times is read by this test; the boss's own values just fill the record.
  const auto state = Make<PackGangBoss::B2C_GANG_BOSS_INFO>([](auto& r) {
    r.boss_base = Make<PackGangBoss::GangBossBase>([](auto& b) {
      b.max_star = 5;
      b.star = 2;
      b.next_star = 2;
      b.end_time = 1;
      b.star_up_end_time = 1;
      b.next_time = 1;
      b.hp = 1;
      b.max_hp = 1;
    });
    r.times = 2;
  });
  Deliver(Make<PackGangBoss::M2C_GANG_BOSS_FINISH>([&](auto& r) {
    r.harm_score = 1;
    r.kill_score = 1;
    r.gang_boss_info = state;
    r.is_kill = false;
  }));
  EXPECT_EQ(PluginMM::gang_boss->GetGangBossTimes(), 2) << "the finish carries the state";

  // A reconnection keeps the old boss's state, which the server sends only when it will; another account drops it.
  for (const auto [type, times] : {std::pair{RestartType::Reconnect, 2}, std::pair{RestartType::ChangeAccount, 0}}) {
    // OnRestart takes its reason from this global, so it is set before the call. The reconnection
    // has to come first, since the change of account drops the state that it must be seen to keep.
    BaseApp::restart_type = type;
    PluginMM::gang_boss->model->OnRestart();
    EXPECT_EQ(PluginMM::gang_boss->GetGangBossTimes(), times) << static_cast<int>(type);
  }
  // The global outlives the test, so it is put back.
  BaseApp::restart_type = RestartType::None;
}

TEST_F(GangModelTest, TheEndRewardIsTheFirstOfTheNewBoss) {
  // Only the id and the module matter to the search; the module tells whose reward it is.
  const auto reward = [](uint32_t id, uint32_t module) {
    return Make<PackReward::Reward>([&](auto& r) {
      r.sort_id = 3;
      r.id = id;
      r.title_id = 0;
      r.intro_id = 0;
      r.module_id = module;
      r.status = 0;
      r.timestamp = 0;
      r.expire = 0;
    });
  };
  // Stores the whole answer under the key 3, so each call replaces the rewards of the one before.
  const auto others = [&](Array<Ref<PackReward::Reward>> rewards) {
    PluginMM::mailbox->model->otherRewardMap.Set(3, Make<PackReward::M2C_REWARD_GET_OTHER>([&](auto& r) {
      r.sort_id = 3;
      r.reward = std::move(rewards);
    }));
  };
  EXPECT_FALSE(PluginMM::gang_bossnew->GetEndReward());
  others({reward(1, 37)});
  EXPECT_FALSE(PluginMM::gang_bossnew->GetEndReward()) << "the war's reward is not the boss's";
  // Id 1 belongs to module 37 and is passed over; ids 2 and 3 are both of module 6, and the first
  // of them is returned.
  others({reward(1, 37), reward(2, 6), reward(3, 6)});
  EXPECT_EQ(PluginMM::gang_bossnew->GetEndReward()->id, 2);
}

}  // namespace
}  // namespace dravik
