/*
 * Checks when an advert may be played, how a watched one is announced and how its unit returns to
 * use. The fixture puts a single hand-made unit into the town control's list and listens for
 * announcements. The tests then ask the control, or pass the advert model the SDK's text messages,
 * and follow the unit's status from ready through playing and loading.
 */
#include "core/module/plugin_mm.h"
#include "features/main_city/ads/ads_info.h"
#include "features/main_city/main_city_control.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

// Keeps repeats and order, so an advert announced twice would show.
struct Watcher : Object {
  void OnWatched(AdsViewType type) { seen.push_back(type); }
  Array<AdsViewType> seen;
};

/// The town's advert and the reward box's share the unit "town_reward".
class TownAds : public Panels {
 public:
  /// Called first in each test, once the client has started.
  void Arm() {
    // Set by hand, so no real loading is needed before a test can play it.
    _shared->status = AdsInfo::AdsStatus::ready;
    PluginMM::mainCity->AdsInfoList = {_shared};
    PluginMM::mainCity->EventAdsWatched.AddLisenter(watcher, &Watcher::OnWatched);
  }
  // Runs before the base fixture is torn down, while the watcher still exists. Removal needs the
  // same object and method that were added.
  ~TownAds() override {
    PluginMM::mainCity->EventAdsWatched.RemoveLisenter(watcher, &Watcher::OnWatched);
    PluginMM::mainCity->AdsInfoList.clear();
  }

  Ref<AdsInfo> _shared = New<AdsInfo>("google", "town_reward");
  const Ref<Watcher> watcher = New<Watcher>();
};

TEST_F(TownAds, TheTownsOwnAdvertIsNeverOfferedToOtherScreens) {
  Arm();
  // The unit is ready, so the refusal comes from the view type alone; the reward box gets the same
  // unit.
  EXPECT_FALSE(PluginMM::mainCity->CanPlayAds(AdsViewType::mcity));
  EXPECT_TRUE(PluginMM::mainCity->CanPlayAds(AdsViewType::reward_box));
  _shared->status = AdsInfo::AdsStatus::loading;
  EXPECT_FALSE(PluginMM::mainCity->CanPlayAds(AdsViewType::reward_box));
  EXPECT_FALSE(PluginMM::mainCity->CanPlayAds(AdsViewType::summon));  // its unit is not in the book
}

TEST_F(TownAds, AWatchedAdvertIsAnnouncedAndItsClosingLoadsTheUnitAgain) {
  Arm();
  PluginMM::mainCity->PlayAds(AdsViewType::reward_box);
  EXPECT_EQ(_shared->status, AdsInfo::AdsStatus::playing);
  EXPECT_FALSE(PluginMM::mainCity->CanPlayAds(AdsViewType::reward_box));
  // The SDK's messages at the end of the advert.
  PluginMM::ads->model->AdsCallback("admob_UserEarnedReward|town_reward");
  // The part after the bar names the unit that the message concerns.
  PluginMM::ads->model->AdsCallback("admob_close|town_reward");
  EXPECT_EQ(watcher->seen, Array{AdsViewType::reward_box});
  EXPECT_EQ(_shared->status, AdsInfo::AdsStatus::loading);
  PluginMM::ads->model->AdsCallback("admob_loadReady|town_reward");
  EXPECT_TRUE(PluginMM::mainCity->CanPlayAds(AdsViewType::reward_box));
  // Loading again reuses the listed unit and adds no second entry.
  EXPECT_EQ(PluginMM::mainCity->AdsInfoList.size(), 1U);
}

TEST_F(TownAds, NothingPlaysWithoutAReadyUnit) {
  Arm();
  // A unit already playing must not be started again, so the call announces nothing and leaves the
  // status alone.
  _shared->status = AdsInfo::AdsStatus::playing;
  PluginMM::mainCity->PlayAds(AdsViewType::reward_box);
  EXPECT_TRUE(watcher->seen.empty());
  EXPECT_EQ(_shared->status, AdsInfo::AdsStatus::playing);
}

}  // namespace
}  // namespace dravik
