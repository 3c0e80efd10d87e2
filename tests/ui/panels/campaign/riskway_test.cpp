#include "core/module/plugin_mm.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

template <class Record>
void Push(const Ref<Record>& record) {
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
}

/// Past the first milestone, none fetched, the timed reward `wait` seconds away.
Ref<RiskwayPanel> ShowJourney(int32_t wait) {
  Push(Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& r) { r.pass_tollgate_id = 111040; }));
  Push(Make<PackRiskWay::M2C_RISKWAY_GET_INFO>([](auto& r) { r.max_tollgate_id = 111040; }));
  Push(Make<PackTimeReward::M2C_TIMEREWARD_GET_INFO>([&](auto& r) {
    r.cd_expire = TimeUtils::GetServerTimeSec() + wait;
    r.rewarded_id = 1;
  }));
  return PluginMM::riskway->ShowMainPanel();
}

PANEL_ROW(RiskwayPanel) { return ShowJourney(600); }
PANEL_ROW(RiskwayPanel_Ready) { return ShowJourney(0); }

// The timed gift's clock and wait show while it counts down, and go once it is ready, rather than read 00:00:00.
TEST_F(Panels, RiskwayPanel_TheGiftsClockShowsOnlyWhileItCountsDown) {
  const Ref<RiskwayPanel> journey = ShowJourney(2);
  WaitUntilShown(journey);
  const Weak<SceneObject> clock = journey->FindChild("btn_time_reward/times/Text");
  EXPECT_TRUE(clock->IsActiveInHierarchy());
  EXPECT_TRUE(mygui_ext::GetText(clock).starts_with("00:00:0")) << mygui_ext::GetText(clock);
  RunFor(3);
  EXPECT_FALSE(clock->IsActiveInHierarchy());
  EXPECT_FALSE(journey->FindChild("btn_time_reward/times/wait")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace dravik
