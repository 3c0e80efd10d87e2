#include <algorithm>
#include <string>
#include <vector>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/db.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_model.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/babel_model.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "features/wanfa/wanfa_tips_logic.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackOpenFunc;

/// The feature of the guild boss's card, which a stage unlocks here, and that of the world boss's, which nothing does.
constexpr int32_t kStageLocked = 25;
constexpr int32_t kUnlockStage = 112010;
constexpr int32_t kDisabled = 62;

/// A new player at home, whose features are open but for two.
class Hub : public PlayTest {
 public:
  void SetUp() override {
    ReachHome();
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      const auto push = New<M2C_OPENFUNC_BASE_INFO>();
      for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
        push->arr_open_func.Ensure().push_back(Make<OpenFuncInfo>([&](auto& feature) {
          feature.open_func_id = id;
          feature.condition = id == kStageLocked ? kUnlockStage : id == kDisabled ? -1 : 0;
        }));
      }
      session.Send(push);
    });
    WaitUntil("the locks", [] { return !PluginMM::funopen->IsFuncOpen(kStageLocked); });
  }

  /// The ids of the cards, top to bottom.
  static Array<int32_t> Cards(const Ref<WanfaMainPanel>& hub) {
    Array<int32_t> ids;
    const Weak<List> list = hub->FindChild<List>("scroll_rect_info/list");
    for (int index = 0; index < list->ItemCount(); ++index) {
      ids.push_back(Parse<int32_t>(list->GetItem(index)->name.substr(std::string_view("wanfa_").size())));
    }
    return ids;
  }
  /// Home's entrance plays again once the hub is gone.
  static void Close() {
    Tap("btn_exit");
    WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
    RunFor(1);
  }
  static Ref<WanfaMainPanel> OpenByRisk() {
    Tap("risk");
    WaitUntil("the hub", [] { return WanfaMainPanel::IsPanelVisable(); });
    return UIManager::FindPanel<WanfaMainPanel>();
  }
};

TEST_F(Hub, RiskOpensTheCardsInOrderAndTheCampaignCardOpensTheMap) {
  const Ref<WanfaMainPanel> hub = OpenByRisk();
  // Open modes by their order, then the one a stage unlocks, the card of more modes last; the disabled mode has none.
  // The championship's season is on its second day.
  EXPECT_EQ(Cards(hub), (Array<int32_t>{1, 2, 5, 7, 8, 9, 3, 999}));
  Tap("wanfa_1");
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  WaitUntil("the hub gone", [] { return !WanfaMainPanel::IsPanelVisable(); });
}

/// A mode whose window is not there yet says that it is coming, once the card's own checks have passed; those keep
/// their own tips. The tips alternate, so that each tap is seen to give its own.
TEST_F(Hub, ACardOfAModeNotThereYetSaysItIsComing) {
  const Ref<WanfaMainPanel> hub = OpenByRisk();
  const std::string coming = Lang::GetString("func_open_tip2");
  const std::string guild_locked = PluginMM::funopen->GetFuncNotOpenTip(kStageLocked);
  ASSERT_FALSE(guild_locked.empty());
  const auto tap_card = [&](int32_t id) {
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([&](const auto& row) { return row->id == id; }), true, false);
    RunFor(0.2);
    Tap(Format("wanfa_{0}", id));
  };
  const struct {
    int32_t card;
    std::string tip;
  } cases[] = {
      {Wanfa_Gang_Boss, guild_locked},
      {Wanfa_Gangwar, guild_locked},
      {Wanfa_More, Lang::GetString("wanfa_wait_tips")},
  };
  for (const auto& [card, tip] : cases) {
    tap_card(card);
    WaitUntil(Format("the tip of card {0}", card), [&] { return BaseMM::notice->LastTip() == tip; });
  }

  // With the guild open but no guild, the guild boss asks to find one first, and opens the guilds' list.
  PluginMM::funopen->model->GetInfo(kStageLocked)->is_open = true;
  tap_card(Wanfa_Gang_Boss);
  ASSERT_TRUE(WaitForPanel<CommonMessagePanel>());
  EXPECT_NE(BaseMM::notice->LastTip(), coming);
  Tap("btn_group/btn1");
  EXPECT_TRUE(WaitForPanel<GangListPanel>());
}

TEST_F(Hub, TheCampaignCardCountsTheFightsThatTheEnergyPaysFor) {
  const Ref<WanfaMainPanel> hub = OpenByRisk();
  const Weak<SceneObject> card = FindNode("wanfa_1");
  // The current stage costs 6.
  const auto fights = [&](int32_t vit) {
    PluginMM::character->model->Character->vit = vit;
    PluginMM::character->model->EventCharacterUpdate.Invoke();
    return mygui_ext::FindChild(card, "reddot")->IsActiveSelf() ? TextOf("wanfa_1/reddot/text") : "";
  };
  EXPECT_EQ(fights(60), "10");
  EXPECT_EQ(fights(12), "2");
  EXPECT_EQ(fights(6), "");
  EXPECT_EQ(fights(0), "");
  // A free stage takes the cost of the one before it, 101100's.
  DB::TollgateBaseMap[111010]->vit = 0;
  EXPECT_EQ(fights(60), "10");
  // A free first stage has none: no number, and no division.
  DB::TollgateBaseMap[111010]->pre_tollgate_id = 0;
  EXPECT_EQ(fights(60), "");
}

// The open arena's card shows the player's tier, its score against the tier's bound and the fights left once the
// arena's record has come; the closed arena's shows the lowest tier's title alone.
// The tower's dot asks for five heroes of level 10 or more with health left in the tower.
TEST_F(Hub, TheTowerCardsDotNeedsFiveReadyHeroes) {
  OpenByRisk();
  const Weak<SceneObject> card = FindNode("wanfa_7");
  BabelModel& tower = *PluginMM::babel->model;
  tower.babel_data = Make<PackBabel::M2C_BABEL_INFO>([](auto& r) {
    r.level = 1;
    r.max_level = 1;
    r.next_refresh = TimeUtils::GetServerTimeSec() + 3600;
  });
  const auto& heroes = PluginMM::hero->model->heroList;
  ASSERT_GE(heroes.size(), 5);
  const auto dot = [&](int ready, int down) {
    for (int i = 0; i < heroes.size(); ++i) heroes[i]->ch_info->level = i < ready + down ? 10 : 9;
    for (int i = 0; i < heroes.size(); ++i) {
      tower.babel_data->heros_hp.Ensure().Set(heroes[i]->ch_heroid(), i < ready ? 10000 : 0);
    }
    tower.DataUpdate.Invoke();
    return mygui_ext::FindChild(card, "reddot")->IsActiveSelf();
  };
  EXPECT_TRUE(dot(5, 0));
  EXPECT_FALSE(dot(4, 0));
  EXPECT_FALSE(dot(4, 1));  // The fifth has no health left.
}

TEST_F(Hub, TheArenaCardShowsTheTierOnceTheRecordComes) {
  OpenByRisk();
  const auto shown = [](std::string_view part) {
    return mygui_ext::FindChild(FindNode("wanfa_2"), part)->IsActiveInHierarchy();
  };
  WaitUntil("the arena's record", [] { return PluginMM::arena->model->arena_info != nullptr; });
  RunFor(0.1);
  for (const char* part : {"arena_info", "arena_info/bar", "arena_reward", "reddot"}) EXPECT_TRUE(shown(part)) << part;
  EXPECT_EQ(TextOf("wanfa_2/arena_info/arena_title"), "Bronze");
  EXPECT_EQ(TextOf("wanfa_2/arena_info/bar/percent"), "#578700/1000");
  EXPECT_EQ(TextOf("wanfa_2/reddot/text"), "5");
  Close();
  // Locked until a later stage: the lowest tier, without its bar.
  const Ref<FuncOpenInfo> arena = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_AREA);
  arena->is_open = false;
  arena->guanka_limit = kUnlockStage;
  OpenByRisk();
  EXPECT_TRUE(shown("arena_info/arena_title"));
  EXPECT_EQ(TextOf("wanfa_2/arena_info/arena_title"), "Bronze");
  for (const char* part : {"arena_info/bar", "arena_reward"}) EXPECT_FALSE(shown(part)) << part;
}

/// Each mode's card follows its own feature: another feature's lock leaves it, its own hides it.
TEST_F(Hub, EachCardUnlocksWithItsOwnMode) {
  const struct {
    int32_t card;
    int32_t feature;
  } cases[] = {
      {Wanfa_Arena, OpenFuncDefs::ID_AREA},
      {Wanfa_event, OpenFuncDefs::ID_EVENT},
      {Wanfa_babel, OpenFuncDefs::ID_DOUMAN},
      {Wanfa_Gangwar, OpenFuncDefs::ID_GANGWAR},
  };
  for (const auto& [card, feature] : cases) {
    const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(feature);
    info->is_open = false;
    EXPECT_FALSE(Cards(OpenByRisk()).Contains(card)) << card;
    Close();
    info->is_open = true;
    EXPECT_TRUE(Cards(OpenByRisk()).Contains(card)) << card;
    Close();
  }
  EXPECT_EQ(DB::WanfaMainList.Find([](const auto& row) { return row->id == Wanfa_Championship; })->func_id,
            OpenFuncDefs::ID_RACE_JINBIAO);
}

// With no mode open beside the campaign, home's "risk" goes straight to the map; one open mode brings the hub back.
TEST_F(Hub, RiskOpensTheMapWhileNoModeButTheCampaignIsOpen) {
  Array<Ref<FuncOpenInfo>> closed;
  for (const auto& row : DB::WanfaMainList) {
    if (row->id == Wanfa_Tollgate || row->id == Wanfa_More) continue;
    const Ref<FuncOpenInfo> info = PluginMM::funopen->model->GetInfo(row->func_id);
    if (!info || !info->is_open) continue;
    info->is_open = false;
    closed.push_back(info);
  }
  ASSERT_FALSE(closed.empty());
  Tap("risk");
  WaitUntil("the map", [] { return PluginMM::mainCity->IsTollgatePanelVisable(); });
  EXPECT_FALSE(WanfaMainPanel::IsPanelVisable());
  PluginMM::mainCity->HideTollgatePanel(false);
  WaitUntil("home", [] { return !PluginMM::mainCity->IsTollgatePanelVisable(); });
  RunFor(1);

  closed.back()->is_open = true;
  EXPECT_TRUE(Cards(OpenByRisk()).Contains(Wanfa_Tollgate));
}

// A burst of counter changes in one frame builds the hub once in that frame and once in the next, so that a tap is not
// dropped by lists built anew under it.
TEST_F(Hub, ACounterChangeBuildsTheHubAtMostOnceAFrameAndAModelEventRedrawsOneCard) {
  Ref<WanfaMainPanel> hub = OpenByRisk();
  // Shown twice, it still hears the counters once.
  Close();
  hub = OpenByRisk();
  RunFor(0.1);
  auto& counters = PluginMM::conter->model->CountersChangeEvent;
  int32_t builds = hub->build_count;
  int32_t cards = hub->card_count;
  counters.Invoke();
  EXPECT_EQ(hub->build_count, builds + 1);
  for (int i = 0; i < 10; ++i) counters.Invoke();
  EXPECT_EQ(hub->build_count, builds + 1);
  Step();
  EXPECT_EQ(hub->build_count, builds + 2);
  RunFor(0.1);
  EXPECT_EQ(hub->build_count, builds + 2);
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  EXPECT_EQ(hub->build_count, builds + 2);
  EXPECT_EQ(hub->card_count, cards + 1);

  // Hidden, it hears neither.
  Close();
  builds = hub->build_count;
  cards = hub->card_count;
  counters.Invoke();
  PluginMM::character->model->EventCharacterUpdate.Invoke();
  EXPECT_EQ(hub->build_count, builds);
  EXPECT_EQ(hub->card_count, cards);
}

/// The tip whose item stands at the middle of the strip, as the player sees it; -1 for none.
int DrawnTip(const Ref<WanfaTipsLogic>& tips) {
  const Vector2 middle = ScreenRect(*tips->sceneObject()).center();
  const Weak<List> list = tips->FindChild<List>("content");
  for (int item = 0; item < list->ItemCount(); ++item) {
    if (ScreenRect(*list->GetItem(item)).Contains(middle)) return item;
  }
  return -1;
}

// The strip shows the tip it has turned to, from the first one drawn at random on: its own moves do not count as the
// player's swipes, which would restart the wait at each turn.
TEST_F(Hub, ATipMovesOnAtTheSixteenthSecondAndEveryFifteenAfter) {
  OpenByRisk();
  const Ref<WanfaTipsLogic> tips = UILogic::FindLogic<WanfaTipsLogic>();
  // Two tips for every player and one from the first stage on; the prologue's own is gone once it is behind them.
  ASSERT_EQ(tips->shown_tips().size(), 3);
  const int32_t built = tips->next_move() - 15;
  const int32_t first = tips->shown_index();
  const auto run_to = [](int32_t second) {
    WaitUntil(Format("second {0}", second), [&] { return TimeUtils::GetServerTimeSec() >= second; }, 40);
    RunFor(0.3);
  };
  RunFor(0.5);
  EXPECT_EQ(DrawnTip(tips), first);
  run_to(built + 15);
  EXPECT_EQ(tips->shown_index(), first);
  run_to(built + 16);
  EXPECT_EQ(tips->shown_index(), (first + 1) % 3);
  RunFor(0.5);
  EXPECT_EQ(DrawnTip(tips), (first + 1) % 3);
  run_to(built + 30);
  EXPECT_EQ(tips->shown_index(), (first + 1) % 3);
  run_to(built + 31);
  EXPECT_EQ(tips->shown_index(), (first + 2) % 3);
  RunFor(0.5);
  EXPECT_EQ(DrawnTip(tips), (first + 2) % 3);
}

// A swipe by hand shows the tip it stops on for a full span from its stop.
TEST_F(Hub, ASwipeShowsTheTipItStopsOnForAFullSpan) {
  OpenByRisk();
  const Ref<WanfaTipsLogic> tips = UILogic::FindLogic<WanfaTipsLogic>();
  ASSERT_EQ(tips->shown_tips().size(), 3);
  const Weak<ScrollRect> strip = tips->FindChild<ScrollRect>(".");
  RunFor(3);
  const int32_t first = tips->shown_index();
  const Vector2 middle = CenterOf(tips->sceneObject());
  // Towards the tip after it, or before it for the last.
  const float by = first == 2 ? 500 : -500;
  Drag(middle, middle + Vector2(by, 0), 10);
  WaitUntil("the strip at rest", [&] { return !strip->IsMoving() && !strip->IsDraging(); }, 5);
  const int64_t stopped = TimeUtils::GetServerTimeSec();
  EXPECT_NE(tips->shown_index(), first);
  EXPECT_EQ(DrawnTip(tips), tips->shown_index());
  EXPECT_NEAR(tips->next_move(), stopped + 15, 1);
}

TEST_F(Hub, OnlyATipWiderThanTheStripSlidesAndItStopsWithItsEndInView) {
  DB::ParseAndInitCsvData("WanfaMainTips",
                          "-\nid,des,show_tollgate,hide_tollgate\n1,One.,0,0\n2,Two.,0,0\n3,Three.,0,0\n"
                          "4,A tip far too long for the strip goes on and on past its right edge and then some more "
                          "words still until its end has to slide into view.,0,0\n");
  OpenByRisk();
  const Ref<WanfaTipsLogic> tips = UILogic::FindLogic<WanfaTipsLogic>();
  int slid = 0;
  for (int tip = 0; tip < 4; ++tip) {
    const int32_t start = tips->next_move() - 15;
    const Weak<List> list = tips->FindChild<List>("content");
    const Weak<RectTransform> shown =
        mygui_ext::FindChild(list->GetItem(tips->shown_index()), "text_scroll/Text")->rectTransform();
    const float window = shown->Parent()->sceneObject()->rectTransform()->Size().x;
    WaitUntil("the span's end", [&] { return TimeUtils::GetServerTimeSec() >= start + 14; }, 40);
    if (shown->Size().x > window) {
      ++slid;
      EXPECT_NEAR(shown->AnchoredPosition().x + shown->Size().x, window, 3);
    } else {
      EXPECT_EQ(shown->AnchoredPosition().x, 0);
    }
    WaitUntil("the next tip", [&] { return tips->next_move() - 15 > start; }, 40);
  }
  EXPECT_EQ(slid, 1);
}

// A tip shows from its first stage on and up to, not at, its last; once the whole campaign is passed the last stage
// passed decides, not the current one.
TEST_F(Hub, TheTipsAreThoseOfTheStageReachedOrOfTheLastPassedAtTheEnd) {
  DB::ParseAndInitCsvData("WanfaMainTips",
                          "-\nid,des,show_tollgate,hide_tollgate\n1,From.,100,0\n2,Before.,0,100\n3,Later.,101,0\n"
                          "4,Always.,0,0\n");
  TollgateModel& campaign = *PluginMM::tollgate->model;
  const auto shown = [] {
    OpenByRisk();
    std::vector<std::string> tips;
    for (const auto& tip : UILogic::FindLogic<WanfaTipsLogic>()->shown_tips()) tips.push_back(tip);
    std::ranges::sort(tips);
    Close();
    return tips;
  };
  campaign.curInfo.cur_tollgate_id = 100;
  campaign.curInfo.tollgate_all_pass = false;
  EXPECT_EQ(shown(), (std::vector<std::string>{"Always.", "From."}));
  campaign.curInfo.cur_tollgate_id = 99;
  EXPECT_EQ(shown(), (std::vector<std::string>{"Always.", "Before."}));
  campaign.curInfo.cur_tollgate_id = 100;
  campaign.curInfo.tollgate_all_pass = true;
  ASSERT_TRUE(campaign.tollgote_info);
  campaign.tollgote_info->pass_tollgate_id = 101;
  EXPECT_EQ(shown(), (std::vector<std::string>{"Always.", "From.", "Later."}));
}

TEST_F(Hub, AStripWithoutTipsStaysEmpty) {
  DB::ParseAndInitCsvData("WanfaMainTips", "-\nid,des,show_tollgate,hide_tollgate\n");
  OpenByRisk();
  RunFor(20);
  EXPECT_TRUE(UILogic::FindLogic<WanfaTipsLogic>()->shown_tips().empty());
}

TEST_F(Hub, TheSeasonsJumpOpensTheHubOnTheArenaCard) {
  PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_AREA_SEASON);
  WaitUntil("the hub", [] { return WanfaMainPanel::IsPanelVisable(); });
  EXPECT_EQ(UIManager::FindPanel<WanfaMainPanel>()->wanfa_id(), Wanfa_Arena);
}

}  // namespace
}  // namespace dravik
