#include "battle/dialogs/fail_tips_panel.h"
#include "battle/director/battle.h"
#include "battle/replay/pvp_simulate_control.h"
#include "core/app/app.h"
#include "core/app/base_app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task_runners.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/db.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/scene.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/mode.h"
#include "data/defs/common_defs.h"
#include "data/defs/mode_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/mode.h"
#include "data/entity/store/gift.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/arena_messages.h"
#include "features/arena/arena_model.h"
#include "features/arena/levels/arena_first_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/friend/invite_panel.h"
#include "features/gift/offers/offer_panels.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/ads/ads_info.h"
#include "features/main_city/ads/ads_panels.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "features/summon/summon_messages.h"
#include "features/task/task_guide_control.h"
#include "net/records/active.h"
#include "net/records/reward.h"
#include "platform/particles/particle_emitter.h"
#include "resource/lang/lang.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/town/home.h"
#include "startup/ads/ad_messages.h"
#include "startup/ads/ads_control.h"
#include "startup/login/login_control.h"
#include "startup/survey/question_panel.h"
#include "startup/survey/social_like_panel.h"
#include "tests/play/play.h"
#include "tests/support/test.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/icon_fly_interface.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// Where a stream's icons land, in the order they land.
struct Landings : Object, IIconFlyInterface {
  void OnFlyToTarget(int index, int total, int add_value) override { seen.push_back({index, total, add_value}); }
  Array<std::array<int, 3>> seen;
};

/// The town of a new player, entered from its login.
class TownFlows : public PlayTest {
 public:
  void SetUp() override {
    EnterGame();
    sandbox.game.ForEachSession(sandbox::EnterHome);
    // Entered again from itself, and built.
    WaitUntil("the town", [] {
      return PluginMM::scene->model->LastSceneID == sandbox::kHomeScene && PluginMM::scene->IsSceneLoaded() &&
             PluginMM::mainCity->GetCityBuilding(21) != nullptr;
    });
  }

  /// As the town does on coming back from that stage's battle.
  static void ReturnFromStage(int32_t stage) {
    PluginMM::scene->model->LastSceneID = kStageScene;
    PluginMM::tollgate->model->prefight_tollgateid = stage;
    PluginMM::mainCity->ShowLastBehaviorPanel();
  }
  template <class T>
  static bool IsShown() {
    const auto panel = UIManager::FindPanel<T>();
    return panel && panel->IsShow();
  }

  /// A main-line stage like the first, under another id.
  static void AddStage(int32_t id) {
    const auto row = New<entity::TollgateBase>(*DB::TollgateBaseMap[kMainStage]);
    row->id = id;
    DB::TollgateBaseList.push_back(row);
    DB::TollgateBaseMap.Set(id, row);
  }

  static constexpr int32_t kStageScene = 310001;
  static constexpr int32_t kMainStage = 111010;
};

/// The campaign's map lays over the town, and its home button takes it off again, leaving it loaded. Each showing lets
/// the guides look at it.
TEST_F(TownFlows, TheMapLaysOverTheTownAndItsCloseButtonOnlyDeactivatesIt) {
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  int late_updates = 0;
  const Ref<Object> owner = New<Object>();
  PluginMM::task_guide->RecvLateUpdate.AddLisenter(owner, [&] { ++late_updates; });
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  Tap("return_home");
  WaitUntil("the map gone", [] { return !PluginMM::mainCity->IsTollgatePanelVisable(); });
  // Shown again, the same window comes back at once, loaded.
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  EXPECT_TRUE(PluginMM::mainCity->IsTollgatePanelVisable());
  PluginMM::mainCity->HideTollgatePanel(true);
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  EXPECT_EQ(late_updates, 2);
}

/// The airship's overlay comes with the advert info, touching the airship opens the advert's tip, whose chest shows
/// what it holds before ten adverts, and its play button watches one, which the server counts.
TEST_F(TownFlows, TheAirshipOpensTheAdvertsTipWhosePlayButtonWatchesOne) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  PluginMM::mainCity->PlayAdsObject();
  WaitForPanel<AdsRewardTipsPanel>();
  Tap("btn_reward");
  const Ref<CommonRewardPanel> chest = WaitForPanel<CommonRewardPanel>();
  EXPECT_EQ(chest->setup.equiplist->size(), 4);
  RunFor(0.5);  // Every item drawn, each from its row.
  chest->Hide();
  RunFor(0.5);
  sandbox.game.RecordRequests();
  const int32_t before = PluginMM::ads->model->data->times.value_or(0);
  Tap("btn_play");
  WaitUntil("the advert counted", [&] { return PluginMM::ads->model->data->times.value_or(0) == before + 1; });
  EXPECT_EQ(sandbox.game.Requests<PackAd::C2M_AD_GET_REWARD>().size(), 1);
}

/// Without a ready advert the play button says so and keeps the tip; from the tenth advert on, the chest button claims
/// the chest and closes the tip instead of showing what it holds.
TEST_F(TownFlows, TheAdvertsTipSaysWhenNoAdvertIsReadyAndClaimsTheChestAfterTen) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  for (const Ref<AdsInfo>& unit : PluginMM::mainCity->AdsInfoList) unit->status = AdsInfo::AdsStatus::loading;
  PluginMM::mainCity->PlayAdsObject();
  const auto tip = WaitForPanel<AdsRewardTipsPanel>();
  RunFor(0.5);
  sandbox.game.RecordRequests();
  Tap("btn_play");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("mcity_ads_invalid"));
  EXPECT_TRUE(tip->IsShow());
  tip->Hide();
  RunFor(0.5);

  PluginMM::ads->model->data->times = 10;
  PluginMM::mainCity->PlayAdsObject();
  WaitUntil("the tip again", [] {
    const auto shown = UIManager::FindPanel<AdsRewardTipsPanel>();
    return shown && shown->IsShow();
  });
  RunFor(0.5);
  Tap("btn_reward");
  WaitUntil("the claim", [&] { return sandbox.game.Requests<PackAd::C2M_AD_GET_REWARD>().size() == 1; });
  EXPECT_EQ(*sandbox.game.Requests<PackAd::C2M_AD_GET_REWARD>()[0]->reward_type, 2);
  RunFor(0.5);
  EXPECT_FALSE(IsShown<AdsRewardTipsPanel>());
  EXPECT_FALSE(IsShown<CommonRewardPanel>());
}

/// The tip's play button glows, and from the tenth advert on its chest twinkles; each effect draws particles under its
/// own node.
TEST_F(TownFlows, TheAdvertsTipLightsItsPlayButtonAndFromTheTenthAdvertItsChest) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  const auto particles = [](const Weak<SceneObject>& under) {
    int n = 0;
    for (const Weak<ParticleEmitter>& e : under->GetComponentsInChildren<ParticleEmitter>()) n += e->ParticleCount();
    return n;
  };
  PluginMM::ads->model->data->cd_time = 0;
  for (const auto& [times, chest_lit] : {std::pair{9, false}, {10, true}}) {
    SCOPED_TRACE(times);
    PluginMM::ads->model->data->times = times;
    const auto tip = ShowNew<AdsRewardTipsPanel>();
    WaitUntil("the tip", [&] { return tip->Visible(); });
    RunFor(1.5);
    EXPECT_GT(particles(tip->FindChild("btn_play")), 0) << "the play button's halo draws nothing";
    EXPECT_EQ(particles(tip->FindChild("btn_reward/icon")) > 0, chest_lit);
    tip->Hide();
    RunFor(0.5);
  }
}

/// An anchor let go while its overlay still loads leaves no overlay on the screen once it has loaded.
TEST_F(TownFlows, AnAirshipOverlayLetGoWhileItLoadsNeverShows) {
  WaitUntil("the airship's overlay", [] { return IsShown<AdsHeadPanel>(); });
  auto& town = *PluginMM::mainCity;
  town.ReleaseAdsObject();
  Step(2);
  town.UpdateAdsObject();  // Its overlay is still loading in this frame.
  town.ReleaseAdsObject();
  RunFor(1);
  const auto left = UIManager::FindPanel<AdsHeadPanel>();
  EXPECT_FALSE(left && left->IsShow()) << "an overlay without its airship";
  town.UpdateAdsObject();
  WaitUntil("the overlay of a kept anchor", [] { return IsShown<AdsHeadPanel>(); });
}

/// The airship's overlay shows only while the adverts' feature is open. A town built while it was closed, as at a login
/// again after a lost connection when the list of open features comes late, shows the overlay as soon as it opens.
TEST_F(TownFlows, TheAirshipsOverlayShowsOnceItsFeatureOpensAfterTheTownWasBuilt) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  const auto tell = [&](int is_open) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      session.Send(Make<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>([&](auto& push) {
        push.character_open_func.Ensure().push_back(Make<PackOpenFunc::CharacterOpenFunc>([&](auto& feature) {
          feature.open_func_id = OpenFuncDefs::ID_AD;
          feature.is_open = is_open;
        }));
      }));
    });
    WaitUntil("the feature told", [&] { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_AD) == (is_open == 1); });
  };
  tell(0);
  sandbox.game.ForEachSession(sandbox::EnterHome);
  WaitUntil("the town left", [] { return UIManager::FindPanel<AdsHeadPanel>() == nullptr; });
  WaitUntil("the town built again",
            [] { return PluginMM::scene->IsSceneLoaded() && PluginMM::mainCity->GetCityBuilding(21) != nullptr; });
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<AdsHeadPanel>());
  tell(1);
  WaitUntil("the airship's overlay again", [] {
    const Ref<AdsHeadPanel> overlay = UIManager::FindPanel<AdsHeadPanel>();
    return overlay && overlay->Visible();
  });
}

/// Adverts switched off empty the book and take the airship's overlay away; switched on again, every unit loads anew,
/// one per unit however many placements name it, and the overlay comes back.
TEST_F(TownFlows, AdvertsSwitchedOffEmptyTheBookAndSwitchedOnLoadEachUnitOnce) {
  WaitUntil("the airship's overlay", [] { return UIManager::FindPanel<AdsHeadPanel>() != nullptr; });
  const auto& data = PluginMM::ads->model->data;
  ASSERT_TRUE(data);
  const int32_t kept = data->is_has_ad;
  data->is_has_ad = 0;
  PluginMM::mainCity->OnAdsConfigUpdate();
  EXPECT_TRUE(PluginMM::mainCity->AdsInfoList.empty());
  RunFor(0.3);
  EXPECT_FALSE(IsShown<AdsHeadPanel>());

  data->is_has_ad = 1;
  PluginMM::mainCity->OnAdsConfigUpdate();
  Array<std::pair<std::string, std::string>> units;
  for (const auto& row : DB::AdsConfigList) {
    if (!units.Contains(std::pair(row->ads_type, row->ads_id))) units.push_back({row->ads_type, row->ads_id});
  }
  ASSERT_EQ(PluginMM::mainCity->AdsInfoList.size(), units.size());
  for (const Ref<AdsInfo>& unit : PluginMM::mainCity->AdsInfoList) {
    EXPECT_NE(unit->status, AdsInfo::AdsStatus::invalid) << unit->ad_sid;
  }
  WaitUntil("the overlay again", [] { return IsShown<AdsHeadPanel>(); });
  data->is_has_ad = kept;
}

/// The chest before ten adverts is refused unanswered, where it once showed an empty reward; an advert still gives its
/// silver.
TEST_F(TownFlows, TheChestBeforeTenAdvertsGivesNoRewardWindow) {
  WaitUntil("the advert info", [] { return PluginMM::ads->model->data != nullptr; });
  sandbox.game.RecordRequests();
  PluginMM::ads->model->GetReward(2);
  WaitUntil("the request", [&] { return sandbox.game.Requests<PackAd::C2M_AD_GET_REWARD>().size() == 1; });
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>());
  PluginMM::ads->model->GetReward(1);
  EXPECT_EQ(WaitForPanel<CommonRewardPanel>()->setup.equiplist->size(), 1);
  WaitUntil("the advert counted", [] { return PluginMM::ads->model->data->times.value_or(0) == 1; });
}

/// Back from a main-line stage the map lays over the town again, but not after the two stages that end the town's
/// first roads.
TEST_F(TownFlows, TheReturnFromAMainStageReopensTheMapButNotAfterTheTwoThatEndTheFirstRoads) {
  for (const int32_t stage : {101050, 101100}) AddStage(stage);
  for (const auto& [stage, reopens] : {std::pair{kMainStage, true}, {101050, false}, {101100, false}}) {
    PluginMM::mainCity->HideTollgatePanel(true);
    ReturnFromStage(stage);
    EXPECT_EQ(PluginMM::mainCity->IsTollgatePanelVisable(), reopens) << stage;
  }
}

/// Back from a stage lost and left for the summons, their pools' list opens with the map; after a win, no advice.
TEST_F(TownFlows, ALossLeftForTheSummonsOpensTheirListBackHome) {
  ASSERT_NE(PluginMM::tollgate->model->tollgote_info, nullptr);
  FailTipsPanel::Chioce = FailTipsPanel::FailChioce::summon;
  fight::Battle::LastFail = false;
  ReturnFromStage(kMainStage);
  RunFor(0.5);
  EXPECT_FALSE(IsShown<HeroSummonListPanel>());
  fight::Battle::LastFail = true;
  ReturnFromStage(kMainStage);
  fight::Battle::LastFail = false;
  FailTipsPanel::Chioce = FailTipsPanel::FailChioce::none;
  WaitUntil("the summons' list", [] { return IsShown<HeroSummonListPanel>(); });
  EXPECT_TRUE(PluginMM::mainCity->IsTollgatePanelVisable());
}

/// An activity stage's ladder opens again only on the way back from the ladder's own scenes, and a result without its
/// ladder's part leaves the activity's window alone, logged.
TEST_F(TownFlows, TheLadderReopensOnlyFromItsOwnScenesAndNotWithoutItsPartOfTheResult) {
  constexpr int32_t kLadderScene = 310010;
  ASSERT_EQ(DB::SceneBaseMap[kLadderScene]->scene_sort_id, SceneDefs::SCENE_SORT_ID_TOLLGATE_ACTIVE);
  const Ref<entity::TollgateBase> stage =
      DB::TollgateBaseList.Find([](const auto& row) { return row->parent_sort_id == 6; });
  ASSERT_TRUE(stage);
  auto& tollgate = *PluginMM::tollgate->model;
  tollgate.prefight_tollgateid = stage->id;
  tollgate.finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([&](auto& f) {
    f.is_win = true;
    f.tollgate_id = stage->id;
  });
  {
    ExpectedErrors errors;
    PluginMM::scene->model->LastSceneID = kLadderScene;
    EXPECT_NO_THROW(PluginMM::mainCity->ShowLastBehaviorPanel());
    EXPECT_TRUE(errors.Has("has no ladder's part"));
  }
  tollgate.finish_info->activity_tollgate_finish = Make<PackTollgate::ActivityTollgateFinishInfo>([](auto& f) {
    f.active_id = 7;
    f.difficult = 2;
  });
  PluginMM::scene->model->LastSceneID = kStageScene;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<ActiveTollgateMainPanel>()) << "the ladder from a campaign scene";
  PluginMM::scene->model->LastSceneID = kLadderScene;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  WaitUntil("the ladder", [] { return UIManager::FindPanel<ActiveTollgateMainPanel>() != nullptr; });
  tollgate.finish_info = nullptr;
}

// Back from an event stage that no event holds, or whose event has no row, the slot machine opens, the missing row
// is logged and the rest of the way back runs: a loss left for the summons opens their list. It threw before that.
TEST_F(TownFlows, TheReturnFromAnEventStageWithoutItsEventLogsItAndGoesOn) {
  constexpr int32_t kHeldByNone = 209010;
  const auto stage = New<entity::TollgateBase>(*DB::TollgateBaseMap[201010]);
  stage->id = kHeldByNone;
  DB::TollgateBaseList.push_back(stage);
  DB::TollgateBaseMap.Set(kHeldByNone, stage);
  const Ref<entity::EventTollgate> orphan =
      DB::EventTollgateList.Find([](const auto& row) { return row->tollgate_id == 201020; });
  orphan->event_id = 99;
  orphan->set_eventinfo(nullptr);
  FailTipsPanel::Chioce = FailTipsPanel::FailChioce::summon;
  for (const auto& [id, logged] : {std::pair{kHeldByNone, "No event holds the stage 209010"}, {201020, "99"}}) {
    SCOPED_TRACE(id);
    ExpectedErrors errors;
    fight::Battle::LastFail = true;
    ReturnFromStage(id);
    fight::Battle::LastFail = false;
    WaitUntil("the summons' list", [] { return IsShown<HeroSummonListPanel>(); });
    EXPECT_TRUE(IsShown<EventPanel>());
    EXPECT_FALSE(UIManager::FindPanel<EventEnterPanel>());
    EXPECT_TRUE(errors.Has(logged));
    EXPECT_FALSE(errors.Has("Null"));
    UIManager::FindPanel<HeroSummonListPanel>()->Hide();
    UIManager::FindPanel<EventPanel>()->Hide();
    RunFor(0.5);
  }
  FailTipsPanel::Chioce = FailTipsPanel::FailChioce::none;
}

/// Back from the arena without its record, only the first reward of a level newly reached opens; without either,
/// nothing.
TEST_F(TownFlows, TheArenasReturnWithoutItsRecordOpensOnlyTheFirstRewardOfANewLevel) {
  constexpr int32_t kArenaScene = 20001;
  ASSERT_EQ(DB::SceneBaseMap[kArenaScene]->scene_sort_id, SceneDefs::SCENE_SORT_ID_ARENA);
  const Ref<ArenaModel>& arena = PluginMM::arena->model;
  const auto kept_info = arena->arena_info;
  const auto kept_finish = arena->arena_finish_info;
  arena->arena_info = nullptr;
  arena->arena_finish_info = Make<PackArena::M2C_ARENA_BATTLE_FIN>([](auto& fin) {
    fin.end_type = 1;
    fin.old_dt = Make<PackArena::ArenaBattleResult>([](auto& r) { r.arena_level = r.score = 0; });
    fin.new_dt = Make<PackArena::ArenaBattleResult>([](auto& r) { r.arena_level = r.score = 0; });
    fin.is_first_reach_lv = false;
  });
  PluginMM::scene->model->LastSceneID = kArenaScene;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  RunFor(0.5);
  EXPECT_FALSE(IsShown<ArenaFirstRewardPanel>());
  arena->arena_finish_info->is_first_reach_lv = true;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  WaitUntil("the first reward", [] { return IsShown<ArenaFirstRewardPanel>(); });
  EXPECT_FALSE(IsShown<ArenaMainPanel>());
  arena->arena_info = kept_info;
  arena->arena_finish_info = kept_finish;
}

/// Back from a test fight made for the arena: the arena, and over it the line-up editor on the arena's attack, ready
/// to be set as the defence, with the simulation on.
TEST_F(TownFlows, ATestFightForTheArenaComesBackToItsLineUpOverTheArena) {
  constexpr int32_t kTestFightScene = 21002;
  ASSERT_EQ(DB::SceneBaseMap[kTestFightScene]->scene_sort_id, SceneDefs::SCENE_SORT_ID_PVP_TEST);
  const int32_t kept = PluginMM::pvp_test->model->WanfaID;
  PluginMM::pvp_test->model->WanfaID = 18;
  PluginMM::scene->model->LastSceneID = kTestFightScene;
  PluginMM::mainCity->ShowLastBehaviorPanel();
  PluginMM::pvp_test->model->WanfaID = kept;
  WaitUntil("the arena", [] { return IsShown<ArenaMainPanel>(); });
  const auto editor = WaitForPanel<ZhenrongPanel>();
  const ZhenrongLogic& hooks = *editor->ZhenrongView;
  EXPECT_EQ(hooks.Wanfaid, 18);
  EXPECT_EQ(hooks.show_zhenrong_type, ZhenrongUtils::ZHENRONG_ATTACK);
  EXPECT_EQ(hooks.SelectTeamId, PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, 18)->id);
  EXPECT_EQ(hooks.Btn1_text, Lang::GetString("arena_enter_zhenrong"));
  EXPECT_TRUE(hooks.ShowSimulate);
  EXPECT_FALSE(hooks.ShowJuanzhou);
  EXPECT_FALSE(hooks.Showvit);
  EXPECT_FALSE(hooks.InitChangeHero);
}

/// The item-source window open when the town was left comes back with the map after a main stage, for the same item
/// and source, and only once; one opened from elsewhere stays closed.
TEST_F(TownFlows, TheItemSourceWindowOpenAtLeavingComesBackOnceAfterAMainStage) {
  constexpr int32_t kItem = 21010119;
  for (const int32_t from : {ItemGetPanel::FROM_DAXUE, ItemGetPanel::FROM_OTHER}) {
    const auto daxue = New<DaxuePanelInfo>();
    daxue->build_position_id = 1;
    PluginMM::equip->ShowItemGet(kItem, from, daxue);
    WaitForPanel<ItemGetPanel>();
    PluginMM::mainCity->SaveLeaveStatus();
    FindOne<ItemGetPanel>()->Hide();
    for (const bool first : {true, false}) {
      PluginMM::mainCity->HideTollgatePanel(true);
      ReturnFromStage(kMainStage);
      const Ref<ItemGetPanel> item_get = FindOne<ItemGetPanel>();
      EXPECT_EQ(item_get->IsShow(), first && from == ItemGetPanel::FROM_DAXUE) << from;
      if (!item_get->IsShow()) continue;
      EXPECT_EQ(item_get->need_item(), kItem);
      EXPECT_EQ(item_get->source_param(), daxue);
      item_get->Hide();
    }
  }
}

/// Back from the world boss while the campaign's current stage is the boss's task, the map opens instead.
TEST_F(TownFlows, TheWorldBossReturnGoesToTheMapWhenTheCurrentStageIsItsTask) {
  AddStage(102031);
  PluginMM::mainCity->HideTollgatePanel(true);
  PluginMM::tollgate->model->curInfo.cur_tollgate_id = 102031;
  PluginMM::mainCity->ShowLastBehaviorPanel_WorldBoss();
  EXPECT_TRUE(PluginMM::mainCity->IsTollgatePanelVisable());
}

/// What became due elsewhere shows in the frame of the return, without waiting for one another.
TEST_F(TownFlows, EachReturnShowsTheLevelUpAndTheQuestionnaireAtOnce) {
  PluginMM::character->model->last_level = 2;
  PluginMM::mailbox->model->needShowQuestionFlag = true;
  PluginMM::mailbox->model->questionData = Make<PackReward::M2C_SHOW_QUESTION_REWARD>([](auto& r) {
    r.question_id = "q1";
    r.over_time = TimeUtils::GetServerTimeSec() + 3600;
    r.status = 0;
  });
  SceneTask::Run(PluginMM::mainCity->ShowPanel_EnterMcity());
  Step();
  // Each window took its flag in that frame.
  EXPECT_EQ(PluginMM::character->model->last_level, 0);
  EXPECT_FALSE(PluginMM::mailbox->model->needShowQuestionFlag);
  WaitForPanel<QuestionPanel>();
}

template <class Panel>
void CloseShown() {
  if (const Ref<Panel> panel = UIManager::FindPanel<Panel>()) panel->Hide();
}

/// With its data there and no notice coming, the first entry goes on two server seconds later to its last window;
/// with the login windows switched off it shows nothing.
TEST_F(TownFlows, TheFirstEntryWaitsTwoSecondsForTheNoticeThenRunsToItsLastWindow) {
  PluginMM::character->model->needShow_likeWindow = true;
  BaseMM::login->model->ServerConfigInfo->social_url = "https://example.org/";
  // The summon pools have come, without an element pool.
  WaitUntil("the sandbox's pools", [] { return PluginMM::hero_summon->model->SummonPoolList != nullptr; });
  PluginMM::hero_summon->model->SummonPoolList = SharedArray<Ref<PackGetHero::HeroPool>>::Make();
  PluginMM::hero_summon->model->HeroPoolYuansu = nullptr;
  for (const bool login_windows : {false, true}) {
    App::save_config->show_login_panel = login_windows;
    SceneTask::Run(PluginMM::mainCity->ShowPanel_FirstEnterMcity());
    // Whole server seconds: two of them end after one to two seconds.
    RunFor(0.9);
    EXPECT_FALSE(IsShown<SocialLikePanel>());
    // The new-player gift, the day's pack and the invitation prompt come on the way; each is closed as a player
    // would.
    for (int step = 0; step < 30 && !IsShown<SocialLikePanel>(); ++step) {
      CloseShown<MultiLevelFirstChargePanel>();
      CloseShown<CommonGiftChargePanel>();
      CloseShown<InvitePanel>();
      RunFor(0.1);
    }
    EXPECT_EQ(IsShown<SocialLikePanel>(), login_windows);
  }
}

/// The server's element pool without its row in the pool table offers nothing, and the first entry goes on to its
/// last window; the pool's look-up tells of it.
TEST_F(TownFlows, TheFirstEntryPassesOverAnElementPoolThatThePoolTableLacks) {
  PluginMM::character->model->needShow_likeWindow = true;
  BaseMM::login->model->ServerConfigInfo->social_url = "https://example.org/";
  WaitUntil("the sandbox's pools", [] { return PluginMM::hero_summon->model->SummonPoolList != nullptr; });
  PluginMM::hero_summon->model->HeroPoolYuansu = Make<PackGetHero::HeroPool>([](auto& r) { r.id = 987654; });
  App::save_config->show_login_panel = true;
  const ExpectedErrors errors;
  SceneTask::Run(PluginMM::mainCity->ShowPanel_FirstEnterMcity());
  RunFor(0.9);
  for (int step = 0; step < 30 && !IsShown<SocialLikePanel>(); ++step) {
    CloseShown<MultiLevelFirstChargePanel>();
    CloseShown<CommonGiftChargePanel>();
    CloseShown<InvitePanel>();
    RunFor(0.1);
  }
  EXPECT_TRUE(IsShown<SocialLikePanel>());
  EXPECT_FALSE(UIManager::FindPanel<YuansuAdsPanel>());
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("key:987654, type:HeroPool")));
}

/// The gift pickers take a gift that the gift table lacks for one not on sale, and offer nothing for it; the gift's
/// look-up tells of it.
TEST_F(TownFlows, TheGiftPickersPassOverAGiftThatTheGiftTableLacks) {
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_Active)->is_open = true;
  const int32_t now = TimeUtils::GetServerTimeSec();
  // The harvest, whose gifts are shown as a calendar, running.
  PluginMM::period_activity->model->ActiveList =
      Array<Ref<PackActive::ActiveList>>{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = 9;
    r.start_time = now - 100;
    r.end_time = now + 3600;
    r.entrace_time = now - 200;
  })};
  const Ref<entity::ActiveEntraceBase>& harvest = DB::ActiveEntraceBaseMap[9];
  ASSERT_EQ(harvest->gift_show_type, 2);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<Ref<MyPanel2>()> pick;
    int32_t gift;
  };
  for (const Case& c : {
           Case{"the calendar's first gift",
                [] {
    DB::ParseAndInitCsvData("ActiveEntraceFunction",
                            "-\nid,active_suit_id,sort_id,active_params\n10,9,7,\"{{987655,0,1440}}\"\n");
  }, [] { return PluginMM::mainCity->GetShowLevelGift(); }, 987655},
           Case{"the latest activity's gift", [&] { harvest->gift_id = 987656; },
                [] { return PluginMM::mainCity->GetNeedShowActGift(); }, 987656},
       }) {
    c.arrange();
    const ExpectedErrors errors;
    EXPECT_FALSE(c.pick()) << c.what;
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr(Format("key:{0}, type:GiftBase", c.gift))))
        << c.what;
  }
}

/// A stream of no icons, such as the statue's collect of nothing, divides by nothing: each ends at once and still runs
/// its leave action, the building's telling its receiver the end.
TEST_F(TownFlows, StreamsOfNoIconsEndAtOnceAndStillRunTheirLeaveAction) {
  constexpr int kStatue = 7;
  WaitUntil("the statue's overlay", [] {
    const Weak<CityBuilding> statue = PluginMM::mainCity->GetCityBuilding(kStatue);
    return statue && statue->IsHeadVisable();
  });
  const Weak<SceneObject> from = PluginMM::mainCity->GetCityBuilding(kStatue)->GetHeadIconObject();
  const Weak<SceneObject> to = PluginMM::mainUI->moneybar->GetTypePosObj(MoneyType::Energy);
  const auto landings = New<Landings>();
  const Ref<Task> streams[] = {
      SceneTask::Run(PluginMM::mainCity->PlayIconFlyEffect(from, PluginMM::mainUI->moneybar, MoneyType::Energy, 0, 10,
                                                           60, PluginMM::mainCity->GetCityBuilding(kStatue))),
      SceneTask::Run(PluginMM::mainCity->PlayCommonIconFlyEffect(from, to, "common/icon-590", 5, 0, 500, landings)),
      SceneTask::Run(
          PluginMM::mainCity->PlayCommonIconFlyEffect_FromBuilding(kStatue, to, "common/icon-590", 5, 0, landings)),
  };
  Step(2);
  for (const Ref<Task>& stream : streams) EXPECT_TRUE(stream->IsDone());
  EXPECT_EQ(landings->seen, (Array<std::array<int, 3>>{{0, 0, 5}}));
}

/// A stream from a building tells its receiver each icon as it lands and the last once more as it ends.
TEST_F(TownFlows, AStreamFromABuildingTellsEachIconAndTheLastAgainAtItsEnd) {
  constexpr int kStatue = 7;
  WaitUntil("the statue's overlay", [] {
    const Weak<CityBuilding> statue = PluginMM::mainCity->GetCityBuilding(kStatue);
    return statue && statue->IsHeadVisable();
  });
  const Weak<SceneObject> to = PluginMM::mainUI->moneybar->GetTypePosObj(MoneyType::Energy);
  const auto landings = New<Landings>();
  const Ref<Task> stream = SceneTask::Run(
      PluginMM::mainCity->PlayCommonIconFlyEffect_FromBuilding(kStatue, to, "common/icon-590", 10, 5, landings));
  WaitUntil("the stream's end", [&] { return stream->IsDone(); });
  EXPECT_EQ(landings->seen,
            (Array<std::array<int, 3>>{{1, 5, 10}, {2, 5, 10}, {3, 5, 10}, {4, 5, 10}, {5, 5, 10}, {5, 5, 10}}));
}

/// A change of account or server runs the first entry's sequence again at the next entry; a change of character or a
/// reconnection does not.
TEST_F(TownFlows, AChangeOfAccountReArmsTheFirstEntryAndAReconnectionDoesNot) {
  for (const auto& [type, re_armed] : {std::pair{RestartType::ChangeAccount, true},
                                       {RestartType::ChangeServer, true},
                                       {RestartType::ChangeChar, false},
                                       {RestartType::Reconnect, false}}) {
    PluginMM::mainCity->FirstEnterMcity = false;
    BaseApp::restart_type = type;
    PluginMM::mainCity->OnRestart();
    EXPECT_EQ(PluginMM::mainCity->FirstEnterMcity, re_armed) << ToText(type);
  }
  BaseApp::restart_type = RestartType::None;
}

/// Home without the town shows the map as its screen with no bar and no building, and clears the first entry's
/// sequence; the town entered next is built.
TEST_F(TownFlows, HomeWithoutTheTownIsTheMapAndTheTownNextIsBuiltAgain) {
  constexpr int32_t kHomeWithoutTown = 10002;
  PluginMM::mainCity->FirstEnterMcity = true;
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded() &&
           PluginMM::mainCity->IsTollgatePanelVisable();
  });
  EXPECT_EQ(PluginMM::mainUI->mainui_panel->cur_mode(), MainUIMode::None);
  EXPECT_FALSE(PluginMM::mainCity->GetCityBuilding(1));
  EXPECT_FALSE(PluginMM::mainCity->FirstEnterMcity);
  // A changed position reaches the town's teams only while the town stands.
  int team_updates = 0;
  PluginMM::mainCity->EventTeamStatusUpdate.AddLisenter(Unowned([&] { ++team_updates; }));
  const auto changed = [] {
    MainCityModel& model = *PluginMM::mainCity->model;
    model.EventBuildingInfoUpdate.Invoke(model.BuildingDict.begin()->second);
  };
  changed();
  EXPECT_EQ(team_updates, 0);

  sandbox.game.ForEachSession(sandbox::EnterHome);
  WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(21) != nullptr; });
  team_updates = 0;
  changed();
  EXPECT_EQ(team_updates, 1);
  EXPECT_FALSE(PluginMM::mainCity->IsTollgatePanelVisable());
  EXPECT_EQ(PluginMM::mainUI->mainui_panel->cur_mode(), MainUIMode::MainCity);
}

/// An entry whose positions came empty says so and goes on into a town without buildings.
TEST_F(TownFlows, AnEmptyListOfPositionsIsLoggedAndTheEntryGoesOn) {
  const ExpectedErrors errors;
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<PackBuildings::M2C_BUILDINGS_POSITION_MAIN>([](auto& r) {
      r.team_num_total = 1;
      r.team_num_free = 1;
    }));
    sandbox::SendEntry(session, sandbox::kHomeScene);
  });
  WaitUntil("the error", [&] { return errors.Has("服务器没有返回建筑信息"); });
  WaitUntil("the town", [] { return PluginMM::scene->IsSceneLoaded(); });
  EXPECT_FALSE(PluginMM::mainCity->GetCityBuilding(1));
}

/// Coming back warns of a full store: from the town itself at once, from a stage only when the stage's end asks for it,
/// as a won stage that does not end its chapter does and a lost one does not.
TEST_F(TownFlows, TheReturnWarnsOfAFullStoreByTheModeLeft) {
  RunFor(1);  // The entry's own look at the stores is over.
  entity::Character& role = *PluginMM::character->model->Character;
  role.max_silver = 1000;
  role.silver = 1000;
  MainCityControl& town = *PluginMM::mainCity;
  const auto warned = [] {
    const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
    return box && box->IsShow() && box->GetText("content") == Lang::GetString("package_silveriron_full1");
  };
  // A stage's return that warns of full silver, as the town's own does.
  const auto tips = New<entity::WanfaShowResTips>();
  tips->id = 99;
  tips->wanfa_sort_id = SceneDefs::SCENE_SORT_ID_TOLLGATE;
  tips->tips_silver = 1;
  DB::WanfaShowResTipsList.push_back(tips);
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = false;
    r.tollgate_id = kMainStage;
  });
  PluginMM::scene->model->LastSceneID = kStageScene;
  SceneTask::Run(town.CheckScenario());
  RunFor(1);
  EXPECT_FALSE(warned()) << "a stage lost";
  PluginMM::tollgate->model->finish_info->is_win = true;
  SceneTask::Run(town.CheckScenario());
  WaitUntil("the stage's warning", warned);
  UIManager::FindPanel<CommonMessagePanel>()->Hide();
  RunFor(0.5);
  PluginMM::scene->model->LastSceneID = sandbox::kHomeScene;
  SceneTask::Run(town.CheckScenario());
  WaitUntil("the warning", warned);
  UIManager::FindPanel<CommonMessagePanel>()->Hide();
  RunFor(0.5);
  // A scene without its row has no kind: it is logged, and the warnings of no kind are not asked for.
  const auto no_kind = New<entity::WanfaShowResTips>();
  no_kind->id = 100;
  no_kind->wanfa_sort_id = 0;
  no_kind->tips_silver = 1;
  DB::WanfaShowResTipsList.push_back(no_kind);
  PluginMM::scene->model->LastSceneID = 987654;
  const ExpectedErrors errors;
  SceneTask::Run(town.CheckScenario());
  RunFor(1);
  EXPECT_FALSE(warned()) << "a scene without its row";
  EXPECT_TRUE(errors.Has("Key not exist, key:987654")) << Join(errors.Lines(), "\n");
}

}  // namespace
}  // namespace dravik
