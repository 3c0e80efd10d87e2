#include "battle/control/fight_control.h"
#include "battle/director/ground_info.h"
#include "battle/replay/replay_recording.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace dravik::fight {
namespace {

using Ground = FrameTest;

TEST_F(Ground, LiesAroundItsSpotAndTurnsWithIt) {
  const Weak<Transform> spot = SceneObject::Create("spot02")->transform();
  spot->SetPosition({10, 2, 30});
  const auto distance = [](int pos, int body_size, int column_offset, Vector3 expected) {
    return glm::distance(GroundInfo::AtSpot(2)->CellPosition(FieldPosition(pos), body_size, column_offset), expected);
  };
  EXPECT_LT(distance(61, 1, 0, {10 - 6.52F, 2, 30 + 3.9375F}), 1e-4);
  EXPECT_LT(distance(108, 1, 0, {10 + 6.52F, 2, 30 - 3.9375F}), 1e-4);
  EXPECT_LT(distance(86, 2, -2, {10, 2, 30}), 1e-4);

  spot->SetRotation(glm::angleAxis(kPi, Vector3(0, 1, 0)));
  EXPECT_LT(distance(61, 1, 0, {10 + 6.52F, 2, 30 - 3.9375F}), 1e-4);

  const ExpectedErrors errors;
  EXPECT_FALSE(GroundInfo::AtSpot(3));
  EXPECT_TRUE(errors.Has("can not find center object spot03!"));
}

TEST(ColorCounters, EachColorCountersExactlyOne) {
  std::vector<int> pairs;
  for (int attack = 1; attack <= 5; ++attack) {
    for (int target = 0; target <= 6; ++target) {
      if (FightControl::IsColorKezhi(attack, target)) pairs.push_back(attack * 10 + target);
    }
  }
  EXPECT_THAT(pairs, testing::ElementsAre(13, 21, 32, 45, 54));
  const ExpectedErrors errors;
  EXPECT_FALSE(FightControl::IsColorKezhi(0, 0));
  EXPECT_TRUE(errors.Has("error color 0"));
}

TEST(ReplayText, IsTakenWholeOrNotAtAll) {
  for (const char* text :
       {"", "21002", "21002||", "1|4461*|4461*abc", "1|4461", "1|x*", "1|-1*", "1|4461*0g", "1|4461*-1"}) {
    EXPECT_FALSE(ReplayRecording::Parse(text)) << text;
  }
  const Optional<ReplayRecording> recording = ReplayRecording::Parse("arena|4469*||4461*|");
  EXPECT_EQ(recording->scene_id, 0);
  ASSERT_EQ(recording->units.size(), 2);
  EXPECT_EQ(recording->units[1].op_code, 4461);
  EXPECT_FALSE(recording->units[1].pack);
}

}  // namespace
}  // namespace dravik::fight
