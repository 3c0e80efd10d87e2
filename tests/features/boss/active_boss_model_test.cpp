/*
 * Checks what the active boss model keeps from the server's replies, what survives a restart, and
 * the small helpers that name ranks, grades and stars. Replies are built as records and sent
 * through the opcode dispatch, so the model receives them as it would from the network. It files
 * them by activity and then by difficulty, and the tests read those maps directly. A ranking board
 * can also be saved to a file in the cache folder and read back, which one test checks for content
 * and another for time.
 */
#include <iostream>

#include "base/system/files.h"
#include "core/module/plugin_mm.h"
#include "data/entity/activities/activity.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/point_rank_messages.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/folders.h"
#include "tests/support/test.h"
#include "tests/support/timing.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;
using namespace PackPointRank;

// The file name expected in the board test spells this number out, so the two have to change
// together.
constexpr int32_t kActivity = 1203;

class ActiveBoss : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the model exists here although it is
  // declared last. It is set up before a test sends its first reply.
  ActiveBoss() { model->OnAppInit(); }

  template <class Reply>
  static void Receive(const Ref<Reply>& reply) {
    // The opcode comes from the record's own type, so a test cannot send a reply under the wrong
    // one.
    OpcodeMap::DispatchProbuf(ToInt(Reply::kOpcode), reply);
  }

  static Ref<ActiveBossInfo> Boss(int32_t difficulty, int32_t stamp) {
    return Make<ActiveBossInfo>([&](auto& r) {
      r.active_id = kActivity;
      r.difficulty = difficulty;
      r.timestamp = stamp;
    });
  }
  static Ref<B2C_WORLD_BOSS_ACTIVE_INFO> Info(std::initializer_list<Ref<ActiveBossInfo>> bosses) {
    return Make<B2C_WORLD_BOSS_ACTIVE_INFO>([&](auto& r) { r.bosses_info = Array<Ref<ActiveBossInfo>>(bosses); });
  }
  // The nested records are made even when no rows are given, so the board then holds a present but
  // empty list. The timing test relies on this to append its rows afterwards.
  static Ref<B2C_GET_SCORE_RANK_INFO_NEW> Board(int32_t difficult,
                                                std::initializer_list<std::pair<int32_t, std::string>> rows) {
    return Make<B2C_GET_SCORE_RANK_INFO_NEW>([&](auto& r) {
      r.activity_id = kActivity;
      r.difficult = difficult;
      r.rank_list = Make<rankListInfo>([&](auto& l) {
        l.rank_list_info = Make<pointRankListInfo>([&](auto& i) {
          i.rank_list = Array<Ref<pointRankData>>();
          for (const auto& [rank, key] : rows) {
            i.rank_list->push_back(Make<pointRankData>([&](auto& e) {
              e.rank_id = rank;
              e.unique_key = key;
            }));
          }
        });
      });
    });
  }
  // Keeps the order in which the model holds the bosses, which is what the merge test compares. An
  // entry for the activity and a difficulty in each of its bosses are expected.
  Array<int32_t> HeldDifficulties() const {
    Array<int32_t> held;
    for (const auto& boss : model->boss_info[kActivity]->bosses_info) held.push_back(*boss->difficulty);
    return held;
  }

  const Ref<ActiveBossModel> model = New<ActiveBossModel>();
};

TEST_F(ActiveBoss, AnInfoReplyMergesEachDifficultyInPlaceOrAppendsItKeepingTheFirstRecord) {
  Receive(Info({Boss(1, 10), Boss(3, 30)}));
  const Ref<B2C_WORLD_BOSS_ACTIVE_INFO> first = model->boss_info[kActivity];
  Receive(Info({Boss(2, 20)}));
  // Difficulty 2 goes to the end: the list keeps the order of arrival and is not sorted.
  EXPECT_EQ(HeldDifficulties(), (Array<int32_t>{1, 3, 2}));
  Receive(Info({Boss(1, 11)}));
  EXPECT_EQ(HeldDifficulties(), (Array<int32_t>{1, 3, 2}));
  // The same object is still held, so later replies were merged into the first record instead of
  // taking its place.
  EXPECT_EQ(model->boss_info[kActivity], first);
  EXPECT_EQ(*model->FindBoss(kActivity, 1)->timestamp, 11);

  // A reply without bosses is kept under activity 0 and announced with it.
  int32_t announced = -1;
  model->RecvBossInfo.AddLisenter(model, [&](int32_t id) { announced = id; });
  Receive(New<B2C_WORLD_BOSS_ACTIVE_INFO>());
  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(model->boss_info.Contains(0));
}

TEST_F(ActiveBoss, BoardsHistoriesAndKillersReplaceTheirDifficultyOrAppend) {
  Receive(Board(1, {{1, "a"}}));
  Receive(Board(2, {{1, "b"}}));
  Receive(Board(3, {{1, "c"}}));
  const auto replaced = Board(3, {{1, "d"}});
  Receive(replaced);
  ASSERT_EQ(model->toplist_info[kActivity].size(), 3);
  // Difficulty 3 keeps its place at index 2 and the size stays 3, but the record there is the new
  // one, compared by reference.
  EXPECT_EQ(model->toplist_info[kActivity][2], replaced);

  const auto killers = [](int32_t difficulty) {
    return Make<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([&](auto& r) {
      r.active_id = kActivity;
      r.difficulty = difficulty;
    });
  };
  Receive(killers(2));
  Receive(killers(2));
  EXPECT_EQ(model->killer_info[kActivity].size(), 1);
  // The killers' window shows the difficulty of the reply that opens it.
  EXPECT_EQ(model->killer_difficulty, 2);
}

TEST_F(ActiveBoss, AFinishIsKeptByActivityWithTheLastActivityAndDifficultyWhichARestartKeeps) {
  Receive(Make<B2C_WORLD_BOSS_ACTIVE_FINISH>([](auto& r) {
    r.active_id = kActivity;
    r.difficulty = 3;
    r.hp = 5;
  }));
  EXPECT_TRUE(model->FindFinish(kActivity));
  // The restart drops the finish itself, while the activity and difficulty it came with can still
  // be read.
  model->OnRestart();
  EXPECT_FALSE(model->FindFinish(kActivity));
  EXPECT_EQ(model->pre_active_id, kActivity);
  EXPECT_EQ(model->pre_difficult, 3);
}

TEST_F(ActiveBoss, TheBoardLastLeftIsKeptInAFileAndAnEmptyBoardLeavesTheOldOne) {
  // Without a saved file the answer is null, not an empty board.
  EXPECT_FALSE(model->GetOldTopList(kActivity, 2));
  Receive(Board(2, {{1, "x"}, {2, "y"}}));
  model->SaveOldTopList(kActivity, 2);
  const Files::Path file = Folders::Cache() / "activeboss" / "active_1203_difficult_2";
  // Each row is saved as a pair of rank and key, in the order of the board.
  EXPECT_EQ(Files::ReadText(file), R"([[1,"x"],[2,"y"]])");
  // Saving the empty board must not overwrite the file. The board now held has no rows, so the two
  // found below can only come from the first save.
  Receive(Board(2, {}));
  model->SaveOldTopList(kActivity, 2);
  model->OnRestart();
  const auto old = model->GetOldTopList(kActivity, 2);
  ASSERT_EQ(old->rank_list.size(), 2);
  EXPECT_EQ(*old->rank_list[1]->rank_id, 2);
  EXPECT_EQ(*old->rank_list[1]->unique_key, "y");

  // Valid JSON of the wrong shape gives an empty board and a logged error, unlike a missing file,
  // which gives null.
  Files::Write(file, R"({"not":"a list"})");
  const ExpectedErrors errors;
  EXPECT_TRUE(model->GetOldTopList(kActivity, 2)->rank_list.empty());
  EXPECT_TRUE(errors.Has("GetOldTopList fail error"));
}

TEST_F(ActiveBoss, TheBoardsFileOfAThousandRowsIsWrittenAndReadInAboutTwiceTheTimeOfFiveHundred) {
  // Difficulty 1 holds 500 rows, 2 a thousand, each under its own file.
  for (const int32_t difficulty : {1, 2}) {
    const auto board = Board(difficulty, {});
    for (int i = 0; i < 500 * difficulty; ++i) {
      board->rank_list->rank_list_info->rank_list->push_back(Make<pointRankData>([&](auto& e) {
        e.rank_id = i + 1;
        e.unique_key = Format("player_{0}", i);
      }));
    }
    Receive(board);
  }
  const auto round_trip = [&](int32_t difficulty) {
    // The difficulty is captured by value because this lambda is returned and outlives the
    // parameter of the outer one.
    return [this, difficulty] {
      return BestSeconds(5, [&] {
        model->SaveOldTopList(kActivity, difficulty);
        // The row count is checked in each timed run, so a save or read that stopped early could
        // not pass as a fast one.
        EXPECT_EQ(model->GetOldTopList(kActivity, difficulty)->rank_list->size(), 500 * difficulty);
      });
    };
  };
  const auto [half, whole, ratio] = BestInTurns(5, round_trip(1), round_trip(2));
  std::cout << "board file: " << whole * 1000 << " ms for 1000, " << half * 1000 << " ms for 500\n";
  // Linear work gives a ratio near 2, and work that grows with the square of the rows would give
  // about 4; the extra 0.2 leaves room for noise.
  EXPECT_LE(ratio, 2.2) << whole << " s for 1000, " << half << " s for 500";
}

TEST(ActiveBossControl, RanksAreNamedToTenAndGradesHaveTheirBackgroundsAndLetters) {
  EXPECT_EQ(ActiveBossControl::GetRankStr(1, 9), "1st");
  EXPECT_EQ(ActiveBossControl::GetRankStr(3, 9), "3rd");
  EXPECT_EQ(ActiveBossControl::GetRankStr(10, 9), "10th");
  const auto grade = [](int32_t evaluate) {
    const auto row = New<entity::PointRank>();
    row->evaluate = evaluate;
    return ActiveBossControl::GetRankBg(row);
  };
  // The backgrounds are numbered against the grades: grade 5 has 1 and grade 1 has 5. Grade 0 also
  // shows background 1, although its letter is empty.
  EXPECT_EQ(grade(5), "championships/jifen_info1");
  EXPECT_EQ(grade(1), "championships/jifen_info5");
  EXPECT_EQ(grade(0), "championships/jifen_info1");
  EXPECT_EQ(ActiveBossControl::GetEvaluate(5), "SS");
  EXPECT_EQ(ActiveBossControl::GetEvaluate(0), "");
}

TEST(ActiveBossStarPair, AStarIsReachedAtItsPoints) {
  const Array<ActiveBossStarPair> stars = {{1, 1000}, {2, 3000}, {3, 6000}};
  EXPECT_EQ(ActiveBossStarPair::StarsOf(stars, 2500), 1);
  EXPECT_EQ(ActiveBossStarPair::StarsOf(stars, 3200), 2);
  // Exactly 3000 points already reach the second star, so the limit is inclusive, while 999 stays
  // below the first and gives none.
  EXPECT_EQ(ActiveBossStarPair::StarsOf(stars, 3000), 2);
  EXPECT_EQ(ActiveBossStarPair::StarsOf(stars, 999), 0);
}

}  // namespace
}  // namespace dravik
