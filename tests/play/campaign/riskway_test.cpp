#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_control.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/server/campaign/campaign.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackRiskWay;
using namespace PackTimeReward;

constexpr int32_t kBrannFragment = 21010601;

/// A new player past the first milestone's stage, at home.
class Journey : public PlayTest {
 public:
  Journey() : PlayTest(DisplayForPictures()) {}
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      sandbox::SubjectOf<sandbox::Campaign>(session).pass_tollgate_id = 111030;
      sandbox::SendCampaignProgress(session);
    });
    WaitUntil("the progress and both tracks", [] {
      const auto& progress = PluginMM::tollgate->model->tollgote_info;
      return progress && progress->pass_tollgate_id == 111030 && model().RiskWayInfo && model().TimeRewardInfo;
    });
  }
  static RiskwayModel& model() { return *PluginMM::riskway->model; }
};

TEST_F(Journey, TheTopRightEntryOpensTheTrackWhereAReachedMilestoneIsClaimed) {
  EXPECT_TRUE(PluginMM::riskway->HasReddot());
  EXPECT_FALSE(PluginMM::riskway->AllRewardFetch());
  Tap("riskway");
  const Ref<RiskwayPanel> panel = WaitForPanel<RiskwayPanel>();
  EXPECT_EQ(panel->next_fetch_id(), 1);

  const int64_t fragments = PluginMM::package->model->GetItemNum(kBrannFragment);
  // Brann is the player's own and below the top quality, so the fragments are asked about first.
  Tap("item 0");
  Tap("btn1");
  WaitUntil("the claim", [] {
    const auto& ids = model().RiskWayInfo->rewarded_ids;
    return ids && ids->Contains(1);
  });
  EXPECT_EQ(sandbox.game.Requests<C2M_RISKWAY_GET_REWARD>().size(), 1);
  EXPECT_EQ(PluginMM::package->model->GetItemNum(kBrannFragment), fragments + 10);
  // The next milestone has no reward and lies ahead: the focus, with nothing to claim.
  EXPECT_EQ(panel->next_fetch_id(), 2);
}

// The journey's red dot keeps to the top corner of its picture, the head of the hero that the next milestone gives:
// it covered the middle of the hero's face.
TEST_F(Journey, TheEntrysRedDotLeavesTheHerosFaceClear) {
  ASSERT_TRUE(PluginMM::riskway->HasReddot());
  const Weak<SceneObject> entry = WaitForNode("riskway");
  WaitUntil("the dot", [&] { return mygui_ext::FindChild(entry, "flag", true, false) != nullptr; });
  RunFor(0.5);
  Screenshot("journey_dot");
  const Rect dot = ScreenRect(*mygui_ext::FindChild(entry, "flag"));
  const Weak<SceneObject> head = mygui_ext::FindChild(entry, "head");
  const Weak<SceneObject> picture = head->IsActiveSelf() ? head : mygui_ext::FindChild(entry, "run_box");
  ASSERT_TRUE(picture->IsActiveInHierarchy());
  const Rect face = ScreenRect(*picture);
  // The face is the middle of the picture, its eyes a little above the centre.
  const Rect middle{face.x + face.width * 0.2F, face.y + face.height * 0.2F, face.width * 0.6F, face.height * 0.6F};
  EXPECT_FALSE(dot.Overlaps(middle)) << testing::PrintToString(dot) << " over " << testing::PrintToString(face);
}

TEST_F(Journey, TheFirstTimedRewardIsFetchableAtOnceAndTheNextWaitsItsRow) {
  Tap("riskway");
  const Ref<RiskwayPanel> panel = WaitForPanel<RiskwayPanel>();
  WaitUntil("fetchable", [&] { return panel->can_fetch_time_reward(); });
  Tap("btn_time_reward");
  WaitForPanel<CommonRewardPanel>();
  WaitUntil("the next row's wait", [] { return model().TimeRewardInfo->rewarded_id == 1; });
  // The second row waits 600 seconds.
  EXPECT_GE(model().TimeRewardInfo->cd_expire, TimeUtils::GetServerTimeSec() + 590);
  EXPECT_EQ(PluginMM::riskway->GetTimeRewardExpire(), model().TimeRewardInfo->cd_expire);
  EXPECT_FALSE(panel->can_fetch_time_reward());
  EXPECT_EQ(sandbox.game.Requests<C2M_TIMEREWARD_GET_REWARD>().size(), 1);
}

TEST_F(Journey, TheSandboxRefusesAMilestoneNotReachedOrWithoutRewardAndATimedRewardBeforeItsTime) {
  model().FetchRiskwayReward(3);  // its stage, 112040, lies ahead
  model().FetchRiskwayReward(2);  // it gives nothing
  model().FetchTimeReward();
  WaitUntil("the first timed reward", [] { return model().TimeRewardInfo->rewarded_id == 1; });
  model().FetchTimeReward();  // the second waits ten minutes
  WaitUntil("four claims", [this] {
    return sandbox.game.Requests<C2M_RISKWAY_GET_REWARD>().size() == 2 &&
           sandbox.game.Requests<C2M_TIMEREWARD_GET_REWARD>().size() == 2;
  });
  RunFor(0.5);
  const auto& fetched = model().RiskWayInfo->rewarded_ids;
  EXPECT_TRUE(!fetched || fetched->empty());
  EXPECT_EQ(model().TimeRewardInfo->rewarded_id, 1);
}

// A reconnection is the same player: both tracks stay until the server's next answer. Any other restart forgets them,
// so that the last player's reached milestone lights no red dot of the next one's.
TEST_F(Journey, OnlyAReconnectionKeepsBothTracks) {
  ASSERT_TRUE(PluginMM::riskway->HasReddot());
  const auto track = model().RiskWayInfo;
  const auto timed = model().TimeRewardInfo;
  for (const auto [type, kept] :
       {std::pair{RestartType::Reconnect, true}, std::pair{RestartType::ChangeAccount, false},
        std::pair{RestartType::ChangeServer, false}, std::pair{RestartType::ChangeChar, false}}) {
    SCOPED_TRACE(static_cast<int>(type));
    model().RiskWayInfo = track;
    model().TimeRewardInfo = timed;
    BaseApp::restart_type = type;
    model().OnRestart();
    EXPECT_EQ(model().RiskWayInfo != nullptr, kept);
    EXPECT_EQ(model().TimeRewardInfo != nullptr, kept);
    PluginMM::riskway->UpdateRiskReddot();
    EXPECT_EQ(PluginMM::riskway->HasReddot(), kept);
  }
  BaseApp::restart_type = RestartType::None;
}

/// Milestones at 111030 (a reward), 111080, 112040 (a reward) and 113080.
TEST_F(Journey, TheFocusAndTheTrackFollowTheFetchedAndReachedMilestones) {
  struct Case {
    int32_t passed;
    Array<int32_t> fetched;
    int32_t focus;
    float track;
  };
  for (const auto& [passed, fetched, focus, track] : {
           Case{0, {}, 1, 0},                  // nothing reached: the first row
           Case{111030, {}, 1, 1.0F / 5},      // reached, to fetch
           Case{112040, {}, 1, 3.0F / 5},      // the first reward among the reached
           Case{112040, {1}, 3, 3.0F / 5},     // past a reached row without reward
           Case{112040, {1, 3}, 4, 3.0F / 5},  // none reached after the fetched: the first after them
           Case{113080, {1, 3}, 4, 1},         // the last reached after them, and the whole track
           Case{113080, {1, 3, 4}, 0, 1},      // nothing after them: no focus
       }) {
    SCOPED_TRACE(Format("passed {0}, fetched {1}", passed, fetched.size()));
    const auto progress = Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& r) { r.pass_tollgate_id = passed; });
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(progress->kOpcode), progress);
    const auto track_info = Make<M2C_RISKWAY_GET_INFO>([&](auto& r) {
      r.max_tollgate_id = passed;
      r.rewarded_ids = fetched;
    });
    OpcodeMap::DispatchProbuf(static_cast<uint32_t>(track_info->kOpcode), track_info);
    const Ref<RiskwayPanel> panel = PluginMM::riskway->ShowMainPanel();
    WaitUntil("the track", [&] { return panel->Visible(); });
    EXPECT_EQ(panel->next_fetch_id(), focus);
    EXPECT_FLOAT_EQ(panel->FindChild<ClipSlider>("bottom/slider")->GetValue(), track);
  }
}

}  // namespace
}  // namespace dravik
