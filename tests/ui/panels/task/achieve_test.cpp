// The role window's achievements page over the sample's four chains: one claimable, one running, one finished and one
// new; and its stage achievements.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {
namespace {

using namespace PackNormalAchieve;

Ref<AchieveDetail> Entry(int32_t id, int32_t value, int32_t target, int32_t status) {
  return Make<AchieveDetail>([&](auto& r) {
    r.id = id;
    r.value = value;
    r.target = target;
    r.status = status;
  });
}

Ref<RoleInfoPanel> ShowAchievements() {
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  PluginMM::chengjiu->model->_ACHIEVE_NORMAL = Make<M2C_NORMAL_ACHIEVE_MAIN>([](auto& r) {
    r.datas = Array{Entry(2001, 5, 5, 1), Entry(7002, 12, 20, 0), Entry(10003, 20, 20, 2), Entry(15001, 0, 10, 0)};
  });
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.nick = "Wanderer";
    role.level = 12;
  });
  return PluginMM::character->ShowRoleInfo(RoleInfoPanel::Chengjiu);
}

PANEL_ROW(RoleInfoPanel_Chengjiu) { return ShowAchievements(); }
PANEL_ROW(RoleInfoPanel_ChengjiuStages) {
  const Ref<RoleInfoPanel> window = ShowAchievements();
  Panels::WaitUntilShown(window);
  sandbox::ClientDriver::Tap("tap_bar/stage");
  return window;
}

// The window's pages stood 1,440 units high whatever the screen: on a taller one the achievements stopped at three
// quarters of its height, above an empty band.
TEST_F(Panels, RoleInfoPanel_AchievementsReachTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenRoleInfoPanel_Chengjiu, "scroll_rect_normal"), 0.05F);
}

}  // namespace
}  // namespace dravik
