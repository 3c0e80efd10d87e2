// The achievements from the role window: the dotted tab lists the claimable entry first, whose claim moves its chain
// on and takes the dot off; a running entry offers its feature; a reached stage's achievement offers its stage.

#include <algorithm>
#include <functional>
#include <string>

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/tollgate.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using namespace PackNormalAchieve;

constexpr std::string_view kDot = "RoleInfoPanel/menulist/menu_chengjiu";

class Achievements : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    WaitUntil("the achievements", [] { return PluginMM::chengjiu->model->_ACHIEVE_NORMAL != nullptr; });
    OpenRoleInfo();
    Tap("menulist/menu_chengjiu");
    WaitForNode("achieve_normal2001");
  }
  static const Array<Ref<AchieveDetail>>& Entries() { return *PluginMM::chengjiu->model->_ACHIEVE_NORMAL->datas; }
};

TEST_F(Achievements, TheClaimableEntryComesFirstAndItsClaimMovesItsChainOn) {
  ASSERT_EQ(Entries().size(), 4);
  // Claimable, then running by id, then finished.
  EXPECT_EQ(Entries()[0]->id, 2001);
  EXPECT_EQ(Entries()[1]->id, 7002);
  EXPECT_EQ(Entries()[2]->id, 15001);
  EXPECT_EQ(Entries()[3]->id, 10003);
  EXPECT_TRUE(UILogic::HasFlag(kDot));
  Tap("achieve_normal2001");
  WaitUntil("the next stage", [] { return Entries()[0]->id == 2002; });
  ASSERT_EQ(sandbox.game.Requests<C2M_NORMAL_ACHIEVE_REWARD>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_NORMAL_ACHIEVE_REWARD>()[0]->id, 2001);
  EXPECT_EQ(Entries()[0]->status, 0);
  EXPECT_FALSE(UILogic::HasFlag(kDot));
  WaitForNode("achieve_normal2002");
}

TEST_F(Achievements, ARunningEntryOffersItsFeature) {
  Tap("achieve_normal7002");
  const auto box = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(box->GetText("content"), Lang::GetString("chengjiu_goto_func"));
}

TEST_F(Achievements, AStagesAchievementOffersItsStageOnceTheStageIsReached) {
  Tap("tap_bar/stage");
  // A newcomer stands at the first stage: the sixth lies beyond.
  Tap(WaitForNode("achieve_tollgate111060"));
  RunFor(0.6);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
  PluginMM::tollgate->model->curInfo.cur_tollgate_id = 111070;
  Tap("achieve_tollgate111060");
  WaitForPanel<CommonMessagePanel>();
  Tap("btn_group/btn1");
  WaitForPanel<TollgateMapPanel>();
}

// A stage whose achievement has no row, and a reward entry that names no count, leave the item and those after it
// drawn.
TEST_F(Achievements, AMissingAchievementRowOrAShortRewardLeavesTheRestDrawn) {
  // The stages before the one with an achievement get one like it.
  const Ref<entity::TollgateBase>& achieved = DB::TollgateBaseMap.Find(111060);
  for (const int32_t id : {111040, 111050}) {
    DB::TollgateBaseMap.Find(id)->achieve_id = achieved->achieve_id;
    DB::TollgateBaseMap.Find(id)->achieve_rewards = achieved->achieve_rewards;
  }
  const ValueList one_value = Value::ListOf({Value::ListOf({21010115})}).AsList();
  struct Damage {
    std::string_view what;
    std::function<void()> apply;
    std::string_view logged;
  };
  const Damage damages[] = {
      {"a stage's achievement without a row", [] { DB::TollgateBaseMap.Find(111040)->achieve_id = 99999; }, "99999"},
      {"a stage's reward of one value", [&] { DB::TollgateBaseMap.Find(111050)->achieve_rewards = one_value; },
       "tollgate 111050"},
      {"an achievement's reward of one value", [&] { DB::NormalAchieveMap.Find(2001)->rewards = one_value; },
       "achievement 2001"},
  };
  const ExpectedErrors errors;
  for (const Damage& damage : damages) damage.apply();

  Tap("tap_bar/stage");
  WaitForNode("achieve_tollgate111060");
  RunFor(0.3);
  const auto text = [](std::string_view item, std::string_view child) {
    return mygui_ext::GetText(mygui_ext::FindChild(WaitForNode(item), child));
  };
  EXPECT_EQ(text("achieve_tollgate111040", "chengjiu_desc"), "");
  EXPECT_EQ(text("achieve_tollgate111040", "number"), "1") << "the item is drawn past its achievement";
  EXPECT_EQ(text("achieve_tollgate111050", "chengjiu_desc"), DB::TollgateAchieveMap[achieved->achieve_id]->title);
  EXPECT_EQ(text("achieve_tollgate111060", "number"), "1") << "the items after it are drawn";

  // The finished chain opens again, so that the tab's drawing must reach it, after the claimable entry, to show it.
  Entries()[3]->status = 0;
  Tap("tap_bar/normal");
  RunFor(0.3);
  const Weak<SceneObject> claimable = WaitForNode("achieve_normal2001");
  const auto glows = mygui_ext::FindChild(claimable, "starbox")->GetComponentsInChildren<ParticalInstance>();
  EXPECT_TRUE(std::ranges::any_of(glows, [](const auto& effect) { return effect->res_id == 404141; }));
  EXPECT_FALSE(mygui_ext::FindChild(WaitForNode("achieve_normal10003"), "got")->IsActiveSelf())
      << "the entries after it are drawn";

  for (const Damage& damage : damages) EXPECT_TRUE(errors.Has(damage.logged)) << damage.what;
  for (const std::string& line : errors.Lines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("Error:")));
}

}  // namespace
}  // namespace dravik
