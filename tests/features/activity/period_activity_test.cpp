#include <iostream>

#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/activity/score_award_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "tests/support/test.h"
#include "tests/support/timing.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kPeriodActivity = 7;
constexpr int kMinute = 60;

class PeriodActivity : public ::testing::Test {
 protected:
  PeriodActivity() {
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), int64_t{kStart} * 1000, 0);
    TimeUtils::UpdateFrame();
    DB::ParseAndInitCsvData("ActiveEntraceBase", "-\nid,active_suit_id\n7,7\n");
    // Signs from two minutes in for three; the gifts with the activity, one row that is not a list of three.
    DB::ParseAndInitCsvData("ActiveEntraceFunction",
                            "-\nid,active_suit_id,sort_id,start_time,duration,active_params\n"
                            "1,7,3,2,3,\n2,7,7,0,0,\"{{301,0,60},{302}}\"\n3,7,7,5,0,\n4,7,10,0,0,{}\n");
    DB::PostLoad();
    PluginMM::period_activity = activities;
    activities->model->ActiveList = Array{Make<PackActive::ActiveList>([](auto& r) {
      r.active_id = kPeriodActivity;
      r.start_time = kStart;
      r.end_time = kEnd;
      r.entrace_time = kStart - 100;
      r.entrace_time_second = kStart;
    })};
  }

  /// Moves the server's clock to that second.
  static void At(int second) {
    TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), int64_t{second} * 1000, 0);
    TimeUtils::UpdateFrame();
  }

  static constexpr int kStart = 1'780'000'000;
  static constexpr int kEnd = kStart + 7 * 24 * 3600;
  const Ref<PeriodActivityControl> activities = New<PeriodActivityControl>();
};

TEST_F(PeriodActivity, AFunctionRunsFromItsOffsetForItsDurationAndHasNotEndedAtItsLastSecond) {
  int start = 0;
  int end = 0;
  ASSERT_TRUE(activities->GetActiveFuncTimeInfo(kPeriodActivity, 3, start, end));
  EXPECT_EQ(start, kStart + 2 * kMinute);
  EXPECT_EQ(end, start + 3 * kMinute);
  int left = 0;
  At(start - kMinute);
  EXPECT_FALSE(activities->IsActiveFuncStart(kPeriodActivity, 3, left));
  EXPECT_EQ(left, kMinute);
  EXPECT_FALSE(activities->IsActiveFuncOpen(kPeriodActivity, 3));
  At(end);
  EXPECT_TRUE(activities->IsActiveFuncOpen(kPeriodActivity, 3));
  EXPECT_FALSE(activities->IsActiveFuncEnd(kPeriodActivity, 3));
  At(end + 1);
  EXPECT_FALSE(activities->IsActiveFuncOpen(kPeriodActivity, 3));
  EXPECT_TRUE(activities->IsActiveFuncEnd(kPeriodActivity, 3));

  // No duration: until the activity ends, which has ended at its own second.
  ASSERT_TRUE(activities->GetActiveFuncTimeInfo(kPeriodActivity, 10, start, end));
  EXPECT_EQ(end, kEnd);
  At(kEnd);
  EXPECT_TRUE(activities->IsActiveEnd(kPeriodActivity));
  EXPECT_TRUE(activities->IsActiveFuncOpen(kPeriodActivity, 10));
  EXPECT_EQ(activities->GetActAwardTime(kPeriodActivity), kEnd);  // No claim time: the end.
}

TEST_F(PeriodActivity, WhatIsNotListedOrHasNoFunctionAnswersNothing) {
  int start = 1;
  int end = 1;
  EXPECT_FALSE(activities->GetActiveFuncTimeInfo(8, 3, start, end));
  EXPECT_EQ(start + end, 0);
  EXPECT_FALSE(activities->GetActiveFuncTimeInfo(kPeriodActivity, 8, start, end));  // The activity's own times stay.
  EXPECT_EQ(start, kStart);
  EXPECT_FALSE(activities->GetAcitveDetail(kPeriodActivity, 8));
  EXPECT_FALSE(activities->IsActiveEnd(8));
  EXPECT_EQ(activities->GetActAwardTime(8), 0);
  EXPECT_FALSE(activities->IsAchieveGot(kPeriodActivity, 501010));
  activities->model->ActiveList = nullptr;
  EXPECT_FALSE(activities->IsActiveFuncOpen(kPeriodActivity, 3));
}

TEST_F(PeriodActivity, TheGiftOffersFollowTheFirstRowAndLeaveOutAnEntryThatIsNotThree) {
  // The first gift row of the suit is the one; a bad entry is skipped.
  const auto offers = activities->GetActivityGiftInfo(kPeriodActivity);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->size(), 1U);
  EXPECT_EQ((*offers)[0]->gift_id, 301);
  EXPECT_EQ((*offers)[0]->start_time, kStart);
  EXPECT_EQ((*offers)[0]->end_time, kStart + 60 * kMinute);
}

// The first stage of the list that the player has not played decides the stage dot, by its offset: an entry without
// its offset, or naming a stage that the tables lack, is logged and passed over; the entry of one value threw out of
// the entrance window's drawing.
TEST_F(PeriodActivity, TheFirstUnplayedStageDecidesTheStageDotAndAnEntryOfNoStageIsPassedOver) {
  DB::ParseAndInitCsvData("TollgateBase", "-\nid\n501010\n501020\n501030\n");
  DB::ParseAndInitCsvData("ActiveEntraceFunction",
                          "-\nid,active_suit_id,sort_id,start_time,duration,active_params\n"
                          "1,7,2,10,0,\"{{501010},{999999,0},{501020,0},{501030,60}}\"\n");
  DB::PostLoad();
  struct Case {
    Array<int32_t> played;
    int at;
    bool dot;
  };
  for (const Case& c : {Case{{}, kStart + 10 * kMinute - 1, false}, Case{{}, kStart + 10 * kMinute, true},
                        Case{{501020}, kStart + 10 * kMinute, false}, Case{{501020}, kStart + 70 * kMinute, true},
                        Case{{501020, 501030}, kEnd, false}}) {
    SCOPED_TRACE(Format("{0} played, at +{1} s", c.played.size(), c.at - kStart));
    activities->model->Act_Tollgate_Map[kPeriodActivity] = Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([&](auto& r) {
      r.active_id = kPeriodActivity;
      r.active_tollgates = Array<Ref<PackTollgate::ActiveTollgate>>();
      for (const int32_t id : c.played) {
        r.active_tollgates->push_back(Make<PackTollgate::ActiveTollgate>([&](auto& stage) { stage.id = id; }));
      }
    });
    At(c.at);
    const ExpectedErrors errors;
    EXPECT_EQ(activities->HasTollgteRedDot(kPeriodActivity), c.dot);
    EXPECT_TRUE(errors.Has("activity 7: the stage entry"));
    EXPECT_TRUE(errors.Has("Key not exist, key:999999"));
  }
}

/// Twenty activities of suits 1 to 20 in a table of `suits` suits of ten functions each, the sorts 1 to 10.
void ManyFunctions(int suits) {
  std::string base = "-\nid,active_suit_id\n";
  for (int id = 1; id <= 20; ++id) base += Format("{0},{0}\n", id);
  std::string functions = "-\nid,active_suit_id,sort_id,start_time,duration,active_params\n";
  for (int suit = 1; suit <= suits; ++suit) {
    for (int sort = 1; sort <= 10; ++sort) functions += Format("{0},{1},{2},0,0,\n", suit * 10 + sort, suit, sort);
  }
  DB::ParseAndInitCsvData("ActiveEntraceBase", base);
  DB::ParseAndInitCsvData("ActiveEntraceFunction", functions);
  DB::PostLoad();
}

/// The thread's processor seconds of the fastest of several rounds of the red dots' look-ups: each activity and sort,
/// as a bag update asks. The wall clock would count the time other processes held the core.
double RedDotSeconds(const PeriodActivityControl& activities) {
  constexpr int kRounds = 200;
  return BestSeconds(5, [&] {
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
      for (int id = 1; id <= 20; ++id) {
        for (int sort = 1; sort <= 10; ++sort) found += activities.GetAcitveDetail(id, sort) ? 1 : 0;
      }
    }
    EXPECT_EQ(found, kRounds * 200);
  });
}

// A bag update asks each function of every activity for its red dot: one look-up of the index each, so that a table of
// 2,000 rows costs about what one of 200 does.
TEST_F(PeriodActivity, TheRedDotsFindEachFunctionByOneLookUpWhateverTheRowsOfTheTable) {
  ManyFunctions(20);
  const int64_t before = activities->DetailLookups();
  (void)activities->GetAcitveDetail(1, 1);
  EXPECT_EQ(activities->DetailLookups(), before + 1);
  // The two tables in turns: what the machine does meanwhile falls on both alike.
  const InTurns turns = BestInTurns(5, [&] {
    ManyFunctions(20);
    return RedDotSeconds(*activities);
  }, [&] {
    ManyFunctions(200);
    return RedDotSeconds(*activities);
  });
  EXPECT_LE(turns.ratio, 1.2) << turns.second << " s for 2,000 rows, " << turns.first << " s for 200";
  std::cout << "red dots: " << turns.first * 1e6 / 200 << " us a round for 200 rows, " << turns.second * 1e6 / 200
            << " us for 2,000\n";
}

// Two thresholds of one score, or a first threshold of 0, make a segment of no width: it counts as filled, where the
// bar's fraction divided by zero.
TEST(ScoreAwards, ASegmentOfNoWidthCountsFilled) {
  const struct {
    int score, base, top;
    float part;
  } cases[] = {
      {450, 300, 600, 0.5F}, {150, 100, 300, 0.25F}, {300, 300, 300, 1.F}, {0, 0, 0, 1.F}, {700, 600, 600, 1.F},
  };
  for (const auto& [score, base, top, part] : cases) {
    EXPECT_FLOAT_EQ(ScoreSegmentPart(score, base, top), part) << score << " in " << base << ".." << top;
  }
}

TEST(ScoreAwards, EachAwardShowsWhetherItIsShortReadyOrClaimed) {
  DB::ParseAndInitCsvData("ScoreAward", "-\nid,activity_id,award_level,award_score\n1,7,1,300\n");
  DB::PostLoad();
  struct Case {
    int normal_status, plus_status, score;
    bool plus_card;
    int normal, plus;
  };
  for (const Case& each : {
           Case{0, 0, 300, true, 1, 1},   // the score equal to the threshold reaches it
           Case{0, 0, 299, true, 0, 0},   //
           Case{2, 2, 0, false, 2, 2},    // a claimed award stays claimed, the plus one after its card lapsed
           Case{1, 0, 900, false, 1, 0},  // without the card the plus award is short whatever the score
           Case{0, 1, 900, false, 1, 0},  // 1 on the wire is not a claim
       }) {
    const auto award = Make<PackScoreAward::scoreAwardData>([&](auto& r) {
      r.id = 1;
      r.award_level = 1;
      r.normal_award_status = each.normal_status;
      r.plus_award_status = each.plus_status;
    });
    EXPECT_EQ(award->get_normal_status(each.score), each.normal) << each.score;
    EXPECT_EQ(award->get_plus_status(each.score, each.plus_card), each.plus) << each.score;
  }
}

}  // namespace
}  // namespace dravik
