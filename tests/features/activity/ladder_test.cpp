/*
 * Checks an activity's stage ladder: the lists kept per difficulty, how a rank is worded, when the
 * red dots light, and the old ranking saved to a cache file. The fixture loads small tables,
 * installs the period activity, character and ladder controls in `PluginMM`, and initialises the
 * ladder's model last. Tests then feed it server messages through the dispatcher and move the
 * server clock with `At`, since the rank award depends on the ladder's end.
 */
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/entity/character.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "platform/host/folders.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackActivityTollgate;

constexpr int kActivity = 7;
constexpr int kStart = 1'780'000'000;
// Must agree with the function row loaded in the fixture: it starts 0 minutes in and lasts 4320
// minutes, which is 3 days.
constexpr int kLadderEnd = kStart + 3 * 24 * 3600;

void At(int second) {
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), int64_t{second} * 1000, 0);
  TimeUtils::UpdateFrame();
}

class Ladder : public ::testing::Test {
 protected:
  Ladder() {
    At(kStart + 60);
    DB::ParseAndInitCsvData("ActiveEntraceBase", "-\nid,active_suit_id\n7,7\n");
    DB::ParseAndInitCsvData("ActiveEntraceFunction",
                            "-\nid,active_suit_id,sort_id,start_time,duration\n1,7,8,0,4320\n");
    // Places 1 and 2 are top ranks of the easy ladder.
    DB::ParseAndInitCsvData("ActivityTollgateTopRank", "-\nid,activity_id,difficult,rank\n1,7,1,\"{1,2}\"\n");
    DB::PostLoad();
    PluginMM::period_activity = New<PeriodActivityControl>();
    // The activity runs for seven days and the ladder for three, so the tests that pass the
    // ladder's end still fall inside a running activity.
    PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([](auto& r) {
      r.active_id = kActivity;
      r.start_time = kStart;
      r.end_time = kStart + 7 * 24 * 3600;
      r.entrace_time = kStart - 100;
      r.entrace_time_second = kStart;
    })};
    PluginMM::character = New<CharacterControl>();
    // One above the limit of 2, so the challenge dot starts lit and a single step down puts it
    // out.
    PluginMM::character->model->Character = Make<entity::Character>([](auto& r) { r.vit = 3; });
    PluginMM::active_tollgate = ladder;
    ladder->model->OnAppInit();
  }

  // Sends a list of one stage, so `status` alone decides whether the difficulty counts as passed.
  // The pass award is left unclaimed, and `rank_award` 1 marks the rank award as claimed.
  static void List(int difficult, int status, int my_rank, uint8_t rank_award = 0) {
    OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_LIST::kOpcode),
                              Make<B2C_ACTIVITY_TOLLGATE_LIST>([&](auto& r) {
      r.difficult = difficult;
      r.my_value = 100;
      r.my_rank_id = my_rank;
      r.total_player_num = 40;
      r.activity_id = kActivity;
      r.get_chapter_award = 0;
      r.get_rank_award = rank_award;
      r.items = Array{Make<TollgateItem>([&](auto& stage) {
        stage.id = 1;
        stage.chapter_unique_id = 601011;
        stage.difficult = difficult;
        stage.status = status;
      })};
    }));
  }

  const Ref<ActiveTollgateControl> ladder = New<ActiveTollgateControl>();
};

TEST_F(Ladder, ADifficultysNewListReplacesItsOwnInPlace) {
  // Difficulty 2 arrives first and again last. Its second list takes over index 0 with rank 5
  // instead of moving behind difficulty 1.
  List(2, TollgateItem::STATUS_OPEN, 0);
  List(1, TollgateItem::STATUS_OPEN, 0);
  List(2, TollgateItem::STATUS_PASSED, 5);
  const auto lists = ladder->model->GetTollgateLists(kActivity);
  ASSERT_EQ(lists->size(), 2U);
  EXPECT_EQ((*lists)[0]->difficult, 2);
  EXPECT_EQ((*lists)[0]->my_rank_id, 5);
  EXPECT_EQ((*lists)[1]->difficult, 1);
  ladder->model->OnRestart();
  EXPECT_FALSE(ladder->model->GetTollgateLists(kActivity));
}

TEST_F(Ladder, RanksReadAsTopPlacesOrTruncatedShares) {
  struct Case {
    int difficult, rank, total, rate;
    std::string_view title;
  };
  // Rank 2 is in the easy ladder's {1,2}, so the place itself comes back, while at difficulty 2
  // the same rank is a share: 2 of 40 is 5%. Rank 3 of 40 is 7.5%, cut to 7. Rank 0 reads as a
  // dash, and a total of 0 gives 0% instead of a division by zero.
  for (const Case& each : {Case{1, 0, 40, 0, "-"}, Case{1, 2, 40, 2, ""}, Case{1, 3, 40, 7, "7%"},
                           Case{2, 2, 40, 5, "5%"}, Case{1, 5, 0, 0, "0%"}}) {
    EXPECT_EQ(ladder->GetRankRate(kActivity, each.difficult, each.rank, each.total), each.rate) << each.rank;
    // A top place's title is a language text, which these tests do not load.
    if (!each.title.empty()) {
      EXPECT_EQ(ladder->GetRankTitle(kActivity, each.difficult, each.rank, each.total), each.title) << each.rank;
    }
  }
}

TEST_F(Ladder, TheDotsAskForStaminaAboveTwoAndForTheRankAwardOnlyOnceTheLadderHasEnded) {
  EXPECT_TRUE(ladder->CheckTiaozhanRedflag(kActivity));
  PluginMM::character->model->Character->vit = 2;
  EXPECT_FALSE(ladder->CheckTiaozhanRedflag(kActivity));

  List(1, TollgateItem::STATUS_PASSED, 3);
  EXPECT_TRUE(ladder->CheckTongguanRewardRedflag(kActivity, 1));  // All passed, the pass award unclaimed.
  EXPECT_FALSE(ladder->CheckRankReddot(kActivity, 1));            // Still running.
  At(kLadderEnd);
  EXPECT_FALSE(ladder->CheckRankReddot(kActivity, 1));  // Its last second.
  At(kLadderEnd + 1);
  EXPECT_TRUE(ladder->CheckRankReddot(kActivity, 1));
  // The clock is still past the end, so the missing rank alone puts the dot out.
  List(1, TollgateItem::STATUS_PASSED, 0);
  EXPECT_FALSE(ladder->CheckRankReddot(kActivity, 1));  // Not ranked.
  List(1, TollgateItem::STATUS_OPEN, 3, 1);
  EXPECT_FALSE(ladder->CheckRewardHasRedflag(kActivity));  // A stage to pass, the rank award claimed.
}

TEST_F(Ladder, TheOldBoardIsKeptByActivityAndDifficultyAndADamagedOneReadsAsFarAsItCan) {
  // With no board saved yet the answer is null, not an empty board.
  EXPECT_FALSE(ladder->model->GetOldRankInfo(kActivity, 2));
  OpcodeMap::DispatchProbuf(ToInt(B2C_ACTIVITY_TOLLGATE_GET_RANK::kOpcode),
                            Make<B2C_ACTIVITY_TOLLGATE_GET_RANK>([](auto& r) {
    r.activity_id = kActivity;
    r.ranks = Array{Make<ScoreRank>([](auto& board) {
      board.difficult = 2;
      board.persons = Array{Make<RankPerson>([](auto& p) {
        p.rank_id = 4;
        p.nick = "Aldric";
        p.value = 900;
        p.unique_key = "sample-aldric";
      })};
    })};
  }));
  // Saves the board received above for this activity and difficulty. The file keeps the rank and
  // the unique key of each person; the nickname and the value are not written.
  ladder->model->SaveOldTopList(kActivity, 2);
  const Files::Path file = Folders::Cache() / "activetollgate" / "active_7_difficult_2";
  EXPECT_EQ(Files::ReadText(file), R"([[4,"sample-aldric"]])");
  const auto old = ladder->model->GetOldRankInfo(kActivity, 2);
  ASSERT_EQ(old->persons->size(), 1U);
  EXPECT_EQ((*old->persons)[0]->rank_id, 4);
  // The difficulty is part of the file's name and not of its content, so the board read back
  // leaves the field unset.
  EXPECT_FALSE(old->difficult.has_value());

  // The second element is a number where a pair belongs: it costs one logged error, and the person
  // before it is still returned.
  Files::Write(file, R"([[1,"a"],7])");
  const ExpectedErrors errors;
  const auto damaged = ladder->model->GetOldRankInfo(kActivity, 2);
  EXPECT_EQ(damaged->persons->size(), 1U);
  EXPECT_EQ(errors.Count(), 1);
}

}  // namespace
}  // namespace dravik
