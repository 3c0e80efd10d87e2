#include "features/task/season/lantu_control.h"

#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/task/season/lantu_messages.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackLantu;

/// Levels (1, 0), (2, 500), (3, 1000), (4, 2000), each with a common and a bought reward but level 3's common one.
void FourLevels() {
  DB::LantuVisionBaseList.clear();
  for (const auto& [level, stars] : {std::pair{1, 0}, {2, 500}, {3, 1000}, {4, 2000}}) {
    DB::LantuVisionBaseList.push_back(Make<entity::LantuVisionBase>([&](auto& row) {
      row.id = level;
      row.level = level;
      row.suit_id = 1;
      row.star_num = stars;
      row.common_rewards = level == 3 ? ValueList::Make() : ValueList(Array<Value>{Value::ListOf({21010119, 10})});
      row.vision_rewards = Array<Value>{Value::ListOf({21011702, 5})};
    }));
  }
}

Ref<LantuTask> Card(int32_t order, int32_t status) {
  return Make<LantuTask>([&](auto& r) {
    r.id = 6000 + order;
    r.order = order;
    r.status = status;
    r.value = 0;
    r.target = 1;
  });
}

/// The one control of the test, holding a season of these stars and claims.
LantuControl& Season(int32_t star, int32_t reward_level, int32_t bought = 0, int32_t vision_level = 0) {
  static const Ref<LantuControl> control = New<LantuControl>();
  const int32_t now = TimeUtils::GetServerTimeSec();
  control->model->lantu_info = Make<M2C_LANTU_INFO>([&](auto& r) {
    r.tasks = Array{Card(1, 1), Card(2, 0), Card(11, 0), Card(12, 2)};
    r.vision = Make<VisionInfo>([&](auto& v) {
      v.star = star;
      v.reward_level = reward_level;
      v.is_vision_buy = bought;
      v.vision_reward_level = vision_level;
    });
    r.start_time = now - 1;
    r.end_time = now + 100;
    r.refresh_time = now + 200;
    r.vision_star = 10;
  });
  return *control;
}

TEST(LantuControl, ClaimableLevelsStopBelowTheFirstLevelNotReached) {
  FourLevels();
  const struct {
    int32_t star, reward_level, bought, vision_level;
    int count;
  } cases[] = {
      {950, 1, 0, 0, 1},   // level 2's common reward
      {950, 1, 1, 0, 3},   // and the bought ones of levels 1 and 2
      {2500, 1, 0, 0, 2},  // every level reached: 2 and 4, since level 3 has no common reward
      {2500, 4, 1, 2, 2},  // the bought ones of 3 and 4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Season(c.star, c.reward_level, c.bought, c.vision_level).GetRewardRedflagCount(), c.count) << c.star;
  }
}

TEST(LantuControl, TheStarsIntoTheCurrentLevelAndWhatItSpans) {
  FourLevels();
  EXPECT_EQ(Season(950, 1).GetLantuVisionStar(), std::pair(450, 500));
  // Past the last row the last level counts on.
  EXPECT_EQ(Season(2500, 1).GetLantuVisionStar(), std::pair(1500, 1000));
}

TEST(LantuControl, CardsCountUntilTheChallengesEnd) {
  FourLevels();
  LantuControl& control = Season(0, 0);
  EXPECT_EQ(control.GetTiaozhanCount(), std::pair(1, 1));  // The done card; the daily one in progress.
  control.DailyTasksSeen();
  EXPECT_EQ(control.GetTiaozhanCount(), std::pair(1, 0));
  control.model->lantu_info->end_time = TimeUtils::GetServerTimeSec() - 1;
  EXPECT_EQ(control.GetTiaozhanCount(), std::pair(0, 0));
}

TEST(LantuControl, TheBoughtTracksStarsByTheDaysBegun) {
  FourLevels();
  LantuControl& control = Season(0, 0);
  EXPECT_EQ(control.GetStarCanGet(), 10);  // A second after the start.
  control.model->lantu_info->start_time = TimeUtils::GetServerTimeSec();
  EXPECT_EQ(control.GetStarCanGet(), 0);
  EXPECT_FALSE(control.IsVisionTiaozhanCanGet());
  EXPECT_TRUE(Season(0, 0, 1).IsVisionTiaozhanCanGet());  // Bought, and never given.
}

}  // namespace
}  // namespace dravik
