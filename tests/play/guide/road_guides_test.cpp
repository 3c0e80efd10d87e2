// The campaign road's guides of a newcomer's first islands, each from the state that the road reaches it in: the stage
// passed with the rewards of its first clear, the title tasks before it claimed with theirs, the stories told. Each
// guide's pointer is pictured on the control that it names, and a tap there reaches the control.

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/entity/hero.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_messages.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/head_get_panel.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/task/title/task_panels.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/summons.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "tests/play/shapes.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;

/// A hero of a higher quality and more fighting power than any of the tutorial's, and the weakest of those.
constexpr int32_t kBetterHero = 11408;
constexpr int32_t kWeakestHero = 10104;

class RoadGuides : public PlayTest {
 public:
  RoadGuides() : PlayTest(DisplayForPictures()) {}

  /// A newcomer home with that stage passed and the title tasks up to that one claimed, at the pictures' shape.
  void Reach(int32_t passed, int32_t last_task, const std::function<void(sandbox::Session&)>& also = {}) {
    TakeThePicturesShape();
    ReachNewcomerHome(*this, passed, last_task, also);
  }

  /// The heroes that the chest's two summons bring, put in the campaign's line-up, which they fill.
  static void SummonedIntoTheLineup(sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    const Ref<PackZhenRong::ZhenRongDetail> lineup = sandbox::FindLineup(account, 1);
    for (const int32_t id : {10103, 10104}) {
      const auto base =
          sandbox::FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == id; });
      const Ref<PackHero::HeroDetail> hero = sandbox::JoinHero(account, id, base);
      lineup->hero_info->push_back(Make<PackZhenRong::ZhenRongHeroInfo>([&](auto& place) {
        place.hero_id = id;
        place.ch_hero_id = hero->ch_hero_id;
        place.equips = Array{Make<PackChEquip::ChEquip>([](auto& equip) {
          equip.id = 0;
          equip.equip_id = 0;
        })};
      }));
    }
  }

  /// A hero of that id joins the roster, outside every line-up.
  static void JoinRoster(sandbox::Session& session, int32_t id) {
    const auto base =
        sandbox::FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == id; });
    sandbox::JoinHero(sandbox::AccountOf(session), id, base);
  }

  /// The pointer of that guide, pictured once it has faded in, and its control tapped.
  Ref<GuideArrowPanel> FollowGuide(int32_t guide) {
    const Ref<GuideArrowPanel> pointer = ExpectPointerOf(guide);
    RunFor(0.5);
    PictureOfTheScreen(Format("Guide{0}", guide));
    Tap(pointer->target());
    return pointer;
  }

  /// The third stage's line-up by the map's pointer of guide 13 and the stage's entry, and the guide `id` pointing at
  /// its fight button among the editor's bottom buttons, pictured.
  std::pair<Ref<ZhenrongPanel>, Ref<GuideArrowPanel>> TheThirdStagesLineUpPointingAtItsFight(int id) {
    OpenTheMap();
    Follow(13, "text");
    WaitForPanel<TollgateEnterPanel>();
    Tap("btn_enter");
    const Ref<ZhenrongPanel> lineup = WaitForPanel<ZhenrongPanel>();
    const Ref<GuideArrowPanel> pointer = ExpectPointer(id, "btn2");
    PictureOfTheScreen(Format("Guide{0}", id));
    EXPECT_TRUE(pointer->target()->IsChildOf(lineup->FindChild("content/bg_bottom/buttonlist")));
    return {lineup, pointer};
  }

  /// Home's "risk" and the hub's campaign card, until the map has opened the current island, its story told.
  void OpenTheMap() {
    Tap("risk");
    const auto shown = [] {
      const Ref<TollgateMapPanel> map = UIManager::FindPanel<TollgateMapPanel>();
      return map && map->IsShow() && map->sceneObject() && map->sceneObject()->IsActiveInHierarchy();
    };
    // The card's first tap may come while the hub still fades in.
    for (int tap = 0; tap < 3 && !shown(); ++tap) {
      Tap("wanfa_1");
      (void)RunUntil(shown, 3);
    }
    sandbox::TapStoriesOnUntil("the current island", [] { return PluginMM::mainCity->IsTollgatePanelIslandShow(); });
  }

  /// The guide's pointer on its control, pictured once it has faded in, and the control tapped.
  Ref<GuideArrowPanel> Follow(int32_t guide, std::string_view control) {
    const Ref<GuideArrowPanel> pointer = ExpectPointer(guide, control);
    PictureOfTheScreen(Format("Guide{0}", guide));
    // A stage's name takes no tap itself: the tap at its middle reaches the stage under it.
    Click(CenterOf(pointer->target()));
    return pointer;
  }
};

// The second island's first stage, once the first island's boss has fallen: its node on the map.
TEST_F(RoadGuides, TheSecondIslandsFirstStageIsPointedAtOnTheMap) {
  Reach(101050, 8);
  OpenTheMap();
  const Ref<GuideArrowPanel> pointer = Follow(16, "text");
  EXPECT_EQ(pointer->target()->Parent()->Parent()->name, "pass101060");
  WaitForPanel<TollgateEnterPanel>();
}

// The same from the home without the town, where the map is the screen: the pointer shows there too.
TEST_F(RoadGuides, TheHomeWithoutTheTownPointsAtTheNextStageToo) {
  constexpr int32_t kHomeWithoutTown = 10002;
  Reach(101050, 8);
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::SendTown(session);
    sandbox::SendEntry(session, kHomeWithoutTown);
    sandbox::SendCampaignProgress(session);
  });
  sandbox::TapStoriesOnUntil("the map as home", [] {
    return PluginMM::scene->model->SceneID == kHomeWithoutTown && PluginMM::mainCity->IsTollgatePanelIslandShow();
  });
  const Ref<GuideArrowPanel> pointer = Follow(16, "text");
  EXPECT_EQ(pointer->target()->Parent()->Parent()->name, "pass101060");
  WaitForPanel<TollgateEnterPanel>();
}

// The third stage's line-up, full with the five heroes that the summons made: only its fight button takes a tap.
TEST_F(RoadGuides, AFullLineUpOfFiveHeroesPointsAtTheFightAndTakesNoOtherTap) {
  Reach(101021, 2, &SummonedIntoTheLineup);
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 5);
  const auto [lineup, pointer] = TheThirdStagesLineUpPointingAtItsFight(21);
  sandbox.game.RecordRequests();
  Click(CenterOf(lineup->FindChild("btn_edit")));
  RunFor(0.5);
  EXPECT_FALSE(lineup->FindChild("select_heros")->IsActiveInHierarchy()) << "a tap beside the fight button";
  Tap(pointer->target());
  WaitUntil("the fight asked", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
}

// With a sixth hero beside the five of the full line-up, the fight button is pointed at by the lesson of a roster other
// than the tutorial's five.
TEST_F(RoadGuides, AFullLineUpOfOtherThanFiveHeroesStillPointsAtTheFight) {
  Reach(101021, 2, [](sandbox::Session& session) {
    SummonedIntoTheLineup(session);
    JoinRoster(session, kBetterHero);
  });
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 6);
  const auto [lineup, pointer] = TheThirdStagesLineUpPointingAtItsFight(43);
  sandbox.game.RecordRequests();
  Tap(pointer->target());
  WaitUntil("the fight asked", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
}

// Two summons made and pool 1's free one back: the map's summon icon, the list's first pool and its one summon are
// pointed at in turn, and the summon made with the free draw ends the lesson.
TEST_F(RoadGuides, TheFreeSummonsReturnIsLedToFromTheMap) {
  Reach(101030, 3, [](sandbox::Session& session) {
    SummonedIntoTheLineup(session);
    sandbox::SummonsOf(session).total = 2;
  });
  ASSERT_TRUE(PluginMM::hero_summon->CanFreeSummon(1));
  ASSERT_EQ(PluginMM::hero_summon->model->GetTotalSummonTimes(), 2);
  OpenTheMap();
  Follow(120, "summon");
  WaitForPanel<HeroSummonListPanel>();
  const Ref<GuideArrowPanel> pool = ExpectPointer(122, "activity_list_item_1");
  RunFor(0.5);
  PictureOfTheScreen("Guide122");
  Tap(pool->target());
  const Ref<HeroSummonPanel> summons = WaitForPanel<HeroSummonPanel>();
  EXPECT_EQ(summons->PoolID, 1);
  Follow(121, "button_one");
  WaitUntil("the summon made", [] { return PluginMM::hero_summon->model->GetTotalSummonTimes() == 3; });
  EXPECT_FALSE(PluginMM::hero_summon->CanFreeSummon(1));
}

// A better hero beside the full line-up of the second island's stages: the edit button, the line-up's weakest hero,
// the better one and the confirm are pointed at in turn, and the line-up then holds the better hero.
TEST_F(RoadGuides, ABetterHeroIsLedIntoTheLineUp) {
  Reach(101030, 3, [](sandbox::Session& session) {
    SummonedIntoTheLineup(session);
    JoinRoster(session, kBetterHero);
  });
  OpenTheMap();
  Follow(14, "text");
  WaitForPanel<TollgateEnterPanel>();
  Tap("btn_enter");
  const Ref<ZhenrongPanel> lineup = WaitForPanel<ZhenrongPanel>();
  Follow(130, "btn_edit");
  WaitUntil("the picker", [&] { return lineup->FindChild("select_heros")->IsActiveInHierarchy(); });
  // The weakest of the five leaves the line-up, and the better hero takes its place.
  const Ref<GuideArrowPanel> weakest = ExpectPointerOf(131);
  const Ref<ZhenRongHeroInfo> left = mygui_ext::FindData<ZhenRongHeroInfo>(weakest->target());
  ASSERT_TRUE(left && left->ch_hero) << weakest->target()->Path();
  EXPECT_EQ(left->ch_hero->heroid(), kWeakestHero);
  FollowGuide(131);
  const Ref<GuideArrowPanel> better = FollowGuide(132);
  EXPECT_EQ(better->target()->name,
            Format("heroitem{0}", PluginMM::hero->model->GetHeroinfoByHeroid(kBetterHero)->ch_heroid()));
  EXPECT_TRUE(better->target()->IsChildOf(lineup->FindChild("select_heros")));
  FollowGuide(133);
  WaitUntil("the picker closed", [&] { return !lineup->FindChild("select_heros")->IsActiveInHierarchy(); });
  const auto& places = *lineup->ZhenrongView->CurZhenRong->heroList;
  const auto holds = [&](int32_t id) {
    return places.Find([&](const auto& p) { return p->ch_hero && p->ch_hero->heroid() == id; }) != nullptr;
  };
  EXPECT_TRUE(holds(kBetterHero));
  EXPECT_FALSE(holds(kWeakestHero));
}

// The chest's task of two summons, from its tip: the hall's first pool and its free summon, out of it, the second pool
// and its summon, the new head's window closed, and the last line, which any tap ends; of them only that line is
// reported.
TEST_F(RoadGuides, TheChestsTwoSummonsAreLedPoolByPool) {
  Reach(101020, 1);
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 3);
  OpenTheMap();
  Follow(30, "text");
  WaitForPanel<TaskTipPanel>();
  sandbox.game.RecordRequests();
  FollowGuide(31);
  WaitForPanel<HeroSummonListPanel>();
  ExpectArrowOnItsControl(ExpectPointerOf(35));
  FollowGuide(35);
  const Ref<HeroSummonPanel> summons = WaitForPanel<HeroSummonPanel>();
  EXPECT_EQ(summons->PoolID, 1);
  FollowGuide(32);
  sandbox::Roads::TakeTheDraw(*this);
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 4);
  // The way back to the hall, at the screen's top.
  ExpectArrowOnItsControl(ExpectPointer(37, "btn_exit"));
  FollowGuide(37);
  WaitUntil("the hall", [&] { return !summons->IsShow(); });
  ExpectArrowOnItsControl(ExpectPointerOf(36));
  const Ref<GuideArrowPanel> altar = FollowGuide(36);
  EXPECT_EQ(altar->target()->name, "activity_list_item_2");
  WaitUntil("the second pool", [&] { return summons->IsShow() && summons->PoolID == 2; });
  // The second hero's head comes with it, in a window that waits for the draw's results and shows over them, whose
  // road closes it; the last line waits for both.
  Array<int32_t> heads;
  bool over_the_results = false;
  const Ref<Object> watch = New<Object>();
  MyPanel2::OnStartShowEvent.Add(watch, [&](const Ref<MyPanel2>& panel) {
    const Ref<HeadGetPanel> shown = As<HeadGetPanel>(panel);
    if (!shown) return;
    heads = shown->headids;
    const Ref<HeroSummonResultListPanel> results = UIManager::FindPanel<HeroSummonResultListPanel>();
    over_the_results = results && results->Visible();
  });
  FollowGuide(33);
  sandbox::Roads::TakeTheDraw(*this);
  ASSERT_EQ(PluginMM::hero->model->herodic.size(), 5);
  EXPECT_EQ(heads, Array<int32_t>{4});
  EXPECT_TRUE(over_the_results);
  const Ref<GuideArrowPanel> told = ExpectPointer(34, "button_one");
  RunFor(0.5);
  PictureOfTheScreen("Guide34");
  TapBeside();
  WaitForPointerGone(told);
  WaitUntil("the report", [&] { return GuideReports(*this, 34) == 1; });
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 34), 1) << "once";
  for (const int32_t guide : {30, 31, 32, 33, 35, 36, 37}) EXPECT_EQ(GuideReports(*this, guide), 0) << guide;
}

// The chest's two summons made, its task's tip claims the chest, whose claim answered closes the tip, named for the
// chest, and lets the map's pointer at the next stage be seen and followed.
TEST_F(RoadGuides, TheChestsClaimClosesItsTipForThePointerAtTheNextStage) {
  Reach(101020, 1, [](sandbox::Session& session) {
    SummonedIntoTheLineup(session);
    sandbox::CountTitleTasks(session, {.task_type = 204, .amount = 2});
  });
  OpenTheMap();
  ExpectArrowOnItsControl(ExpectPointer(30, "text"));
  Follow(30, "text");
  const Ref<TaskTipPanel> tip = WaitForPanel<TaskTipPanel>();
  EXPECT_EQ(tip->FindChild("title/Text")->GetComponent<Text>()->text(), "Washed-up Chest");
  EXPECT_FALSE(tip->FindChild("icon_fuwen")->IsActiveSelf());
  PictureOfTheScreen("TaskTipPanel_Claimable");
  Tap("btn_get");
  WaitUntil("the tip closed", [&] { return !tip->IsShow(); });
  ExpectArrowOnItsControl(ExpectPointer(13, "text"));
  Follow(13, "text");
  WaitForPanel<TollgateEnterPanel>();
}

// Past the first stage of the second island, the journey's timed reward: the map's journey icon, the reward's button,
// the reward's window and a last line on the button, which any tap ends; the reward's fetch marks the lesson done.
TEST_F(RoadGuides, TheJourneysTimedRewardIsLedToFromTheMap) {
  Reach(101070, 9);
  OpenTheMap();
  ASSERT_TRUE(PluginMM::riskway->HasReddot());
  sandbox.game.RecordRequests();
  Follow(240, "riskway");
  WaitForPanel<RiskwayPanel>();
  FollowGuide(241);
  const Ref<CommonRewardPanel> reward = WaitForPanel<CommonRewardPanel>();
  FollowGuide(242);
  WaitUntil("the reward taken", [&] { return !reward->IsShow(); });
  const Ref<GuideArrowPanel> told = ExpectPointer(243, "btn_time_reward");
  RunFor(0.5);
  PictureOfTheScreen("Guide243");
  TapBeside();
  WaitForPointerGone(told);
  WaitUntil("the report", [&] { return GuideReports(*this, 243) == 1; });
  EXPECT_EQ(GuideReports(*this, 244), 1);
  EXPECT_EQ(GuideReports(*this, 240), 0);
}

}  // namespace
}  // namespace dravik
