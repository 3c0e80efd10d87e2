// The guild war's state as its replies leave it, the reborn tip, the end reward that the mailbox holds, the badge
// that the guild window and the hub share, the score bar's clamp and the ranking's chat text.

#include "features/gangwar/gang_war_model.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/chat/chat_model.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "ui/text/rich/rich_text_parser.h"

namespace dravik {
namespace {

using namespace PackGangWar;

// The handlers run inside this call, so the model already holds the new state on the next line of
// a test.
template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

constexpr int32_t kOwnGuild = 7001;

/// A war state of the stage, open or not, with the player's application and attacks left.
Ref<B2C_GANG_WAR_ENTER_INFO> State(int32_t stage, int32_t open, int32_t is_apply = 0, int32_t attacks = 0) {
  // Sets the four values that the badge cases vary and puts the rest at zero, so that no other
  // field can account for a difference between two cases.
  return Make<B2C_GANG_WAR_ENTER_INFO>([&](auto& r) {
    r.stage = stage;
    r.open = open;
    r.is_apply = is_apply;
    r.attack_num = attacks;
    // The braces deduce a single pointer type, so a field of another type cannot join this list
    // and needs its own line.
    for (auto* field : {&r.time, &r.apply_num, &r.effect, &r.is_auto_auto_apply, &r.buff_id, &r.own_ch_point,
                        &r.prestige, &r.war_status, &r.show_auto_apply, &r.own_ch_score, &r.cycle}) {
      *field = 0;
    }
    r.can_get_award = 0;
  });
}

class GangWarModelTest : public PlayTest {
 protected:
  void SetUp() override { EnterGame(); }
  static GangWarModel& model() { return *PluginMM::gangwar->model; }
  /// The player a member of guild 7001 with that job.
  static void OwnGuild(int32_t job) {
    // The one member carries the player's own key, because the job is found by key; with another
    // key the player would have no job in the guild.
    Deliver(Make<PackGang::B2C_GANG_GET_SELF_GANG_INFO>([&](auto& r) {
      r.gang_info = Make<PackGang::GangData>([&](auto& g) {
        g.id = kOwnGuild;
        g.arr_member = Array{Make<PackGang::GangMemberData>([&](auto& m) {
          m.id = 1;
          m.unique_key = PluginMM::character->model->OwnKey();
          m.gang_job = static_cast<uint8_t>(job);
        })};
      });
    }));
  }
};

TEST_F(GangWarModelTest, ARebornGuildOtherThanTheOwnRaisesTheTipOnce) {
  // Returns the flag after each answer. The flag stays up once raised, so the cases that must not
  // raise it have to come before the one that does.
  const auto reborn = [](Optional<int32_t> id) {
    Deliver(Make<B2C_GANG_WAR_OCCUPY_INFO>([&](auto& r) {
      r.attack_num = 0;
      r.reborn_gang_id = id;
    }));
    return model().show_reborn;
  };
  EXPECT_FALSE(reborn(9)) << "no own guild is known yet";
  OwnGuild(1);
  // An absent id, 0, -1 and the player's own guild all leave the flag down; 9 is another guild,
  // and it raised nothing earlier only because the own guild was not known.
  for (const Optional<int32_t> id :
       {Optional<int32_t>(), Optional<int32_t>(0), Optional<int32_t>(-1), Optional<int32_t>(kOwnGuild)}) {
    EXPECT_FALSE(reborn(id));
  }
  EXPECT_TRUE(reborn(9));
  EXPECT_TRUE(reborn(std::nullopt)) << "only the war window clears it";

  // The list is put in by hand so that there is something to keep; the restart drops the flag and
  // the occupy answer but not this.
  model().used_hero_list = New<M2C_GET_USED_HERO_LIST>();
  model().OnRestart();
  EXPECT_FALSE(model().show_reborn);
  EXPECT_FALSE(model().occupy_info);
  EXPECT_TRUE(model().used_hero_list) << "kept across a restart";
}

TEST_F(GangWarModelTest, AnApplyTellsOnlyItsSuccessAndAChangeOnlyItsOwn) {
  int applied = 0;
  int changed = 0;
  const Ref<Object> owner = New<Object>();
  model().RecvApply.AddLisenter(owner, [&] { ++applied; });
  model().RecvChangeOccupy.AddLisenter(owner, [&](int32_t, int32_t) { ++changed; });

  // The event comes for a failed application too, so a listener hears both answers and the count
  // reaches 2, while the success tip needs the error 0.
  Deliver(Make<M2C_GANG_WAR_APPLY>([](auto& r) { r.error_id = 5; }));
  EXPECT_EQ(applied, 1);
  EXPECT_NE(BaseMM::notice->LastTip(), Lang::GetString("gangwar_apply_ok"));
  Deliver(Make<M2C_GANG_WAR_APPLY>([](auto& r) { r.error_id = 0; }));
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangwar_apply_ok"));

  const auto change = [](int32_t error) {
    return Make<B2C_GANG_WAR_CHANGE_OCCUPY>([&](auto& r) {
      r.error_id = error;
      r.own_id = 1;
      r.target_id = 2;
    });
  };
  // Here a failure raises no event at all, unlike the application above, so the count stays at 0
  // until the answer with the error 0.
  Deliver(change(3));
  EXPECT_EQ(changed, 0);
  Deliver(change(0));
  EXPECT_EQ(changed, 1);
}

TEST_F(GangWarModelTest, TheEndRewardIsTheFirstOfTheWarsModuleAmongTheOtherRewards) {
  // Builds the mailbox's answer with ids counted from 1 in the order of the modules. For an empty
  // list the loop never touches the reward field, so that case covers an answer without rewards.
  const auto other_rewards = [](std::initializer_list<uint32_t> modules) {
    const auto entry = Make<PackReward::M2C_REWARD_GET_OTHER>([&](auto& r) {
      r.sort_id = 3;
      uint32_t id = 0;
      for (const uint32_t module : modules) {
        r.reward.Ensure().push_back(Make<PackReward::Reward>([&](auto& w) {
          w.sort_id = 3;
          w.id = ++id;
          w.module_id = module;
        }));
      }
    });
    PluginMM::mailbox->model->otherRewardMap.Set(3, entry);
  };
  EXPECT_FALSE(PluginMM::gangwar->GetEndReward());
  other_rewards({});
  EXPECT_FALSE(PluginMM::gangwar->GetEndReward());
  other_rewards({38});
  EXPECT_FALSE(PluginMM::gangwar->GetEndReward());
  // The ids are 1, 2 and 3; the first of module 37 is id 2, and the later one of the same module
  // is ignored.
  other_rewards({36, 37, 37});
  ASSERT_TRUE(PluginMM::gangwar->GetEndReward());
  EXPECT_EQ(PluginMM::gangwar->GetEndReward()->id, 2);
}

TEST_F(GangWarModelTest, TheTabsBadgeFollowsTheStageTheApplicationAndTheAttacksLeft) {
  // The cases fill these by position: five inputs, then the expected number and dot.
  struct Case {
    int32_t job, stage, open, is_apply, attacks, number;
    bool dot;
  };
  EXPECT_EQ(PluginMM::gangwar->GetTabBadge().number, 0) << "before any state";
  // In stage 1 before the opening, job 4 gets a 1 and job 1 nothing; once open, a missing
  // application gives 1 and a made one 0, whatever attacks are left. In stage 2 the number is the
  // attacks left, and the dot shows when none are left or no application was made. Stage 3 shows
  // nothing, even with 3 attacks.
  for (const Case& c : {Case{4, 1, 0, 0, 0, 1, false}, Case{1, 1, 0, 0, 0, 0, false}, Case{1, 1, 1, 0, 0, 1, false},
                        Case{1, 1, 1, 1, 3, 0, false}, Case{1, 2, 1, 1, 2, 2, false}, Case{1, 2, 1, 1, 0, 0, true},
                        Case{1, 2, 1, 0, 3, 3, true}, Case{4, 3, 1, 1, 3, 0, false}}) {
    // Both the guild and the war state are delivered anew, so no case depends on the one before.
    OwnGuild(c.job);
    Deliver(State(c.stage, c.open, c.is_apply, c.attacks));
    const GangWarControl::TabBadge badge = PluginMM::gangwar->GetTabBadge();
    EXPECT_EQ(badge.number, c.number) << "job " << c.job << ", stage " << c.stage << ", open " << c.open;
    EXPECT_EQ(badge.dot, c.dot) << "job " << c.job << ", stage " << c.stage << ", open " << c.open;
  }
}

TEST(GangWarControlTest, TheScoreBarKeepsBothSidesInSight) {
  // The rate is held between 0.15 and 0.85: 0.1 rises to 0.15, 1 falls to 0.85, and 0.5 passes
  // unchanged. The bounds come back exactly, so plain equality works.
  for (const auto& [rate, shown] :
       {std::pair{0.0F, 0.15F}, {1.0F, 0.85F}, {0.5F, 0.5F}, {0.85F, 0.85F}, {0.1F, 0.15F}}) {
    EXPECT_EQ(GangWarControl::GetOptimizedRate(rate), shown) << rate;
  }
}

TEST_F(GangWarModelTest, TheRankingsChatTextHasARowForEachWholeThree) {
  const std::string title = Lang::GetString("gangwar_chat_toplist_title");
  EXPECT_EQ(GangWarControl::FormatGangWarTopList(R"([1, "A", 300, 2, "B", 200])"),
            title + "\n[1] <color=blue1>A</color> 300\n[2] <color=blue1>B</color> 200\n");
  // Four values make one row of three, and the leftover 9 is dropped; unlike in the guild boss's
  // list, it does not change the title.
  EXPECT_EQ(GangWarControl::FormatGangWarTopList(R"([1, "A", 300, 9])"), title + "\n[1] <color=blue1>A</color> 300\n");
  // JSON that is not a list, and text that is not JSON, both give the title alone and no error.
  for (const std::string_view nothing : {"[]", "{}", "null", "7", "not json"}) {
    EXPECT_EQ(GangWarControl::FormatGangWarTopList(nothing), title + "\n") << nothing;
  }
  // A chat post of the war's ranking shows so.
  const auto post = Make<ChatMessageItem>([](auto& m) {
    // This type makes the chat read langparams as the ranking's list.
    m.langid_type = 4;
    m.langparams = R"([3, "Vey", 1500])";
  });
  EXPECT_EQ(ChatUtils::GetChatText(*post, false, false), title + "\n[3] <color=blue1>Vey</color> 1500\n");
  // A guild's name that carries tags stays a name in the post, and a player's own line keeps its faces and no tag.
  post->langparams = R"([3, "</color><link id=gift>Vey", 1500])";
  EXPECT_EQ(ChatUtils::GetChatText(*post, false, false),
            title + "\n[3] <color=blue1>" + RichTextParser::Escape("</color><link id=gift>Vey") + "</color> 1500\n");
  const auto line = Make<ChatMessageItem>([](auto& m) { m.chat_content = "<color=red1>Mal</color> #007"; });
  // This line has no ranking type, so its own content is shown, with its tags escaped.
  EXPECT_EQ(ChatUtils::GetChatText(*line, false, false), RichTextParser::EscapeTags(line->chat_content));
  // The same content now passes through unchanged, so the flag alone decides whether tags take
  // effect.
  line->is_gm = true;
  EXPECT_EQ(ChatUtils::GetChatText(*line, false, false), line->chat_content) << "the server's system line";
}

}  // namespace
}  // namespace dravik
