/*
 * Tests the red dot count of the island expeditions against a small team table. The fixture loads
 * that table and installs a fresh control, and each case then replaces the model's island and team
 * answer before asking for the count. Teams and lent heroes add to the same number, so each test
 * keeps the other source quiet.
 */
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using namespace PackIslandExplore;

/// The guild's dot count of the expeditions: the teams with something to do, an incomplete set of lent heroes, and an
/// unfetched use of one.
class IslandRedDots : public ::testing::Test {
 protected:
  IslandRedDots() {
    // Team 3 of the month card, teams 4 and 5 priced in points: 5 needs 300 left after the 100 of team 4.
    DB::ParseAndInitCsvData("IslandExploreTeam",
                            "-\nid,type,points,cost\n1,1,0,200\n2,1,0,0\n3,2,0,0\n4,3,100,0\n"
                            "5,3,300,0\n");
    DB::PostLoad();
    PluginMM::island = island;
    // Five lent heroes and an empty log add no dot, which leaves the count to the teams alone.
    island->model->SelfHelpList = Array<int32_t>{1, 2, 3, 4, 5};
    island->model->SelfHelpLog = Array<Ref<HelpLog>>();
  }

  /// Islands as {unlock, team on it}, teams as {id, state}.
  void Islands(std::vector<std::pair<int32_t, int32_t>> islands, std::vector<std::pair<int32_t, int32_t>> teams,
               int32_t points) {
    // The whole answer is built anew, so nothing of the previous case remains in the model.
    island->model->ExploreInfo = Make<M2C_GET_ISLAND_LIST_INFO>([&](auto& r) {
      r.island_list = Array<Ref<IslandList>>();
      for (const auto& [unlock, team] : islands) {
        r.island_list->push_back(Make<IslandList>([&](auto& i) {
          // The list has not grown yet when the id is computed, so ids run 10111, 10112 and so on.
          i.island_id = 10111 + r.island_list.size();
          i.unlock = unlock;
          i.team_id = team;
          i.task_id = 1;
        }));
      }
      r.team_list = Array<Ref<TeamList>>();
      for (const auto& [id, state] : teams) {
        r.team_list->push_back(Make<TeamList>([&](auto& t) {
          t.team_id = id;
          t.state = state;
          t.hero_id = 0;
          t.explore_expire_time = 0;
        }));
      }
      r.explore_point = points;
    });
  }

  const Ref<IslandExploreControl> island = New<IslandExploreControl>();
};

TEST_F(IslandRedDots, CountTheTeamsThatCanActAndThePointsLeftAfterTheCheaperTeams) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> islands;
    std::vector<std::pair<int32_t, int32_t>> teams;
    int32_t points;
    int32_t dots;
  };
  // In these rows state 1 is an idle team, 2 one that is exploring and 3 one whose result waits.
  // Teams in state 0 are weighed by their price instead. A locked island, {0, 0}, does not count
  // as free although no team is on it. With 350 points, team 4 takes 100 and the 250 left fall
  // short of team 5's 300, giving one dot; 400 points cover both.
  const std::vector<Case> cases = {
      {"a result waiting and an idle team with a free island", {{1, 2}, {1, 0}}, {{1, 1}, {2, 3}}, 0, 2},
      {"an idle team with every open island taken", {{1, 2}, {0, 0}}, {{1, 1}, {2, 2}}, 0, 0},
      {"an exploring team never", {{1, 1}}, {{1, 2}}, 0, 0},
      {"the month card's team never, points or not", {{1, 0}}, {{3, 0}}, 1000, 0},
      {"team 4 within its points", {}, {{4, 0}}, 100, 1},
      {"team 5 counts team 4's price first", {}, {{4, 0}, {5, 0}}, 350, 1},
      {"team 5 past both prices", {}, {{4, 0}, {5, 0}}, 400, 2},
      {"a team that the table lacks", {}, {{9, 0}}, 1000, 0},
  };
  for (const Case& c : cases) {
    Islands(c.islands, c.teams, c.points);
    EXPECT_EQ(island->GetRedDotNumber(), c.dots) << c.what;
  }
}

TEST_F(IslandRedDots, CountAnIncompleteOrAbsentSetOfLentHeroesAndAnUnfetchedUseWithoutAList) {
  // No island answer is set in this test, so the dots can come only from the lent heroes and their
  // log.
  EXPECT_EQ(island->GetRedDotNumber(), 0);
  island->model->SelfHelpList = nullptr;
  EXPECT_EQ(island->GetRedDotNumber(), 1);
  // Four heroes of five are incomplete and give one dot, just as the absent list did.
  island->model->SelfHelpList = Array<int32_t>{1, 2, 3, 4};
  island->model->SelfHelpLog = Array{Make<HelpLog>([](auto& l) {
    l.hero_id = 10101;
    l.help_name = "Aldric";
    l.award = 1;
    l.log_id = 1;
    l.help_time = 0;
  }),
                                     Make<HelpLog>([](auto& l) {
    l.hero_id = 10102;
    l.help_name = "Brisa";
    l.award = 0;
    l.log_id = 2;
    l.help_time = 0;
  })};
  EXPECT_TRUE(island->HasUnFetchLog());
  // One dot is for the missing fifth hero and one for the log.
  EXPECT_EQ(island->GetRedDotNumber(), 2);
}

}  // namespace
}  // namespace dravik
