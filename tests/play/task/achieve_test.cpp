// The achievements from the role window: the dotted tab lists the claimable entry first, whose claim moves its chain
// on and takes the dot off; a running entry offers its feature; a reached stage's achievement offers its stage.

#include "core/module/plugin_mm.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"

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

}  // namespace
}  // namespace dravik
