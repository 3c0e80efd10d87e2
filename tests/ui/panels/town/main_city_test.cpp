#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/main_city/ads/ads_info.h"
#include "features/main_city/ads/ads_panels.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_move_panel.h"
#include "features/main_city/panels/city_building_res_speed_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_city/panels/city_building_tip_panel.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/main_city/panels/city_building_upgrade_panel.h"
#include "features/main_city/panels/yueka_tips_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "startup/ads/ad_messages.h"
#include "tests/features/main_city/town_records.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace town_records;

/// The town as the server pushes it: the main building, the watch tower, a market half full and boosted, a vault, a
/// mine upgrading, and two empty plots; one team, at work.
void SampleTown() {
  const int now = TimeUtils::GetServerTimeSec();
  const Detail tower = Building(8, 8, 1);
  tower->data_watch_tower = Tower(100, 0);
  tower->data_watch_tower->last_collect_time = now - 3600 * 2;
  const Detail market = Building(12, 21, 2);
  market->data_res = Production(2.5F);
  market->data_res->cd_info->begin_time = now - 3600;
  market->data_res->cd_info->max_value = 1800;
  market->data_res->add_value = 1.25F;
  market->data_res->end_time = now + 5400;
  const Detail mine = Building(14, 23, 1);
  mine->status = 4;
  mine->cd_info = Make<BuildingsCdInfo>([&](auto& cd) {
    cd.cd_id = 2;
    cd.begin_time = now - 60;
    cd.end_time = now + 1800;
  });
  const auto town = Main({Building(1, 1, 3), tower, market, Building(13, 22, 2), mine, Plot(16, 1), Plot(17, 1)}, 1, 0);
  OpcodeMap::DispatchProbuf(ToInt(town->kOpcode), town);
}

PANEL_ROW(CityBuildingTotalPanel) {
  SampleTown();
  PluginMM::mainCity->ShowBuildingTotalPanel();
  return UILogic::FindLogic<CityBuildingTotalPanel>();
}

// On every screen each tab's name lies on one line inside its tab, the building rows span the tabs' row (at 3:4 they
// kept the width of 9:16 in the middle of the window), a row's texts stand clear of its buttons (a boosted market's
// upgrade and boost cut its output and its boost's time) and a team's countdown stands clear of its ring.
TEST_F(Panels, CityBuildingTotalPanel_OnEveryScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<CityBuildingTotalPanel>(OpenCityBuildingTotalPanel());
    WaitUntilShown(panel);
    const std::string screen = Format("{0}x{1}", width, height);
    const Weak<Transform> tabs = panel->FindChild("menulist")->transform();
    for (int i = 0; i < tabs->ChildCount(); ++i) {
      SceneObject& tab = tabs->Child(i)->OwningObject();
      const Weak<Text> label = mygui_ext::FindChild<Text>(Weak<SceneObject>(&tab), "Text");
      EXPECT_TRUE(LiesWithin(DrawnRect(*label), ScreenRect(tab))) << label->text() << " at " << screen;
      EXPECT_EQ(label->LineLayout().AlignedLines().size(), 1) << label->text() << " at " << screen;
    }
    const Weak<List> rows = panel->FindChild<List>("content");
    ASSERT_GT(rows->ItemCount(), 0);
    const Rect row = ScreenRect(*rows->GetItem(0));
    const Rect tab_row = ScreenRect(tabs->OwningObject());
    EXPECT_GT(row.width, tab_row.width * 0.9F) << screen;
    int buttons_beside_texts = 0;
    for (int i = 0; i < rows->ItemCount(); ++i) {
      const Weak<SceneObject> item = rows->GetItem(i);
      const Weak<Transform> buttons = mygui_ext::FindChild(item, "buttons")->transform();
      for (const char* name : {"build_info", "time_info"}) {
        const Weak<Text> text = mygui_ext::FindChild<Text>(item, name);
        if (!text->sceneObject()->IsActiveInHierarchy() || text->text().empty()) continue;
        for (int b = 0; b < buttons->ChildCount(); ++b) {
          SceneObject& button = buttons->Child(b)->OwningObject();
          if (!button.IsActiveInHierarchy()) continue;
          ++buttons_beside_texts;
          EXPECT_FALSE(DrawnRect(*text).Overlaps(ScreenRect(button)))
              << name << " of row " << i << " under " << button.name << " at " << screen;
        }
      }
    }
    EXPECT_GT(buttons_beside_texts, 0) << screen;
    // A work's time left, in two lines under the first team's ring, inside the screen.
    const Weak<SceneObject> team = panel->FindChild("building_team/item1");
    const Weak<Text> countdown = mygui_ext::FindChild<Text>(team, "Text");
    countdown->set_text(LangUtils::GetTimeStr(29 * 60 + 45));
    Step();
    EXPECT_EQ(countdown->LineLayout().AlignedLines().size(), 2) << countdown->text() << " at " << screen;
    EXPECT_FALSE(DrawnRect(*countdown).Overlaps(ScreenRect(*mygui_ext::FindChild(team, "pic")))) << screen;
    EXPECT_TRUE(LiesWithin(DrawnRect(*countdown), WholeScreen())) << screen;
    panel->Hide();
    Step(2);
  }
}

/// Sets the first team to work that many seconds more, early in a second of the server's, and gives its text in the
/// window once drawn.
std::string TeamAtWork(const Ref<MyPanel2>& panel, std::string_view text, int32_t left) {
  Panels::WaitUntil("the start of a second", [] { return TimeUtils::GetServerTimeMs() % 1000 < 500; });
  const Ref<BuilddingTeamStatus>& team = PluginMM::mainCity->GetBuildingTeamStatus()[0];
  team->status = BuilddingTeamStatus::Status::working;
  team->expire = TimeUtils::GetServerTimeSec() + left;
  PluginMM::mainCity->EventTeamStatusUpdate.Invoke();
  Panels::Step();
  return mygui_ext::GetText(panel->FindChild(text));
}

// A working team's time left reads in words, and below the ten minutes of the free speed-up as that, also once the
// work is due.
TEST_F(Panels, CityBuildingTotalPanel_ATeamsWorkReadsFreeBelowTenMinutes) {
  const auto panel = Cast<CityBuildingTotalPanel>(OpenCityBuildingTotalPanel());
  WaitUntilShown(panel);
  const std::string free = Lang::GetString("mcity_tip_free");
  EXPECT_EQ(TeamAtWork(panel, "building_team/item1/Text", 600), LangUtils::GetTimeStr(600));
  EXPECT_EQ(TeamAtWork(panel, "building_team/item1/Text", 599), free);
  EXPECT_EQ(TeamAtWork(panel, "building_team/item1/Text", 0), free);
  RunFor(1.5);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("building_team/item1/Text")), free);
}

// A working team's rays spread from the middle of its ring on every screen: they stood at the middle of the slot, which
// holds the countdown too, so that they spilt over its first line.
TEST_F(Panels, CityBuildingTotalPanel_ATeamsRaysSpreadFromItsRing) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<CityBuildingTotalPanel>(OpenCityBuildingTotalPanel());
    WaitUntilShown(panel);
    const std::string screen = Format("{0}x{1}", width, height);
    TeamAtWork(panel, "building_team/item1/Text", 1800);
    const Weak<SceneObject> team = panel->FindChild("building_team/item1");
    Weak<SceneObject> rays;
    WaitUntil("the working team's rays", [&] { return static_cast<bool>(rays = team->Find("effect_404218")); });
    const Vector2 origin = WorldToScreenPoint(rays->GetComponentInParent<Canvas>()->EventCamera(),
                                              rays->transform()->PointToWorld(Vector3(0)));
    const Rect around = ScreenRect(*mygui_ext::FindChild(team, "ring"));
    EXPECT_NEAR(origin.x, around.center().x, 1) << screen;
    EXPECT_NEAR(origin.y, around.center().y, 1) << screen;
    panel->Hide();
    Step(2);
  }
}

/// Silver enough, iron short: the iron of the cost shows red.
PANEL_ROW(CityBuildingUpgradePanel) {
  SampleTown();
  const auto role = New<entity::Character>();
  role->silver = role->max_silver = role->max_iron = 100000;
  PluginMM::character->model->Character = role;
  PluginMM::mainCity->ShowUpgradePanel(PluginMM::mainCity->model->GetBuildingDetail(12));
  return UILogic::FindLogic<CityBuildingUpgradePanel>();
}

/// One team, at work on the mine: its countdown and the month card's offer.
PANEL_ROW(CityBuildingTipPanel) {
  SampleTown();
  return CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::no_free_team);
}

/// The town hall itself, with its upgrade button.
PANEL_ROW(CityBuildingTipPanel_McityLevel) {
  SampleTown();
  return CityBuildingTipPanel::ShowPanel(CityBuildingTipPanel::ShowType::mcity_level);
}

/// Charters for a market and a mine on the empty plot.
PANEL_ROW(CityBuildingListPanel) {
  SampleTown();
  const auto bag = Bag({{21030021, 3}, {21030023, 1}});
  OpcodeMap::DispatchProbuf(ToInt(bag->kOpcode), bag);
  PluginMM::mainCity->ShowBuilidngListPanel(16);
  return UILogic::FindLogic<CityBuildingListPanel>();
}

PANEL_ROW(CityBuildingMovePanel) {
  SampleTown();
  return ShowOne<CityBuildingMovePanel>(PluginMM::mainCity->model->GetBuildingDetail(12));
}

/// The mine's upgrade, 30 minutes left: hourglasses of two sizes, and the gold.
PANEL_ROW(CityBuildingSpeedupPanel) {
  SampleTown();
  const auto bag = Bag({{21040001, 4}, {21040002, 2}});
  OpcodeMap::DispatchProbuf(ToInt(bag->kOpcode), bag);
  PluginMM::mainCity->ShowSpeedupPanel(PluginMM::mainCity->model->GetBuildingDetail(14), BuildingSpeedUpSort::build);
  return UILogic::FindLogic<CityBuildingSpeedupPanel>();
}

// The bar's time left counts down as the server's seconds turn.
TEST_F(Panels, CityBuildingSpeedupPanel_TheTimeLeftCountsDown) {
  SampleTown();
  const auto mine = PluginMM::mainCity->model->GetBuildingDetail(14);
  PluginMM::mainCity->ShowSpeedupPanel(mine, BuildingSpeedUpSort::build);
  const Ref<CityBuildingSpeedupPanel> panel = UILogic::FindLogic<CityBuildingSpeedupPanel>();
  WaitUntilShown(panel);
  const int32_t end = mine->cd_info->end_time.value_or(0);
  const auto reads_time_left = [&] {
    return mygui_ext::GetText(panel->FindChild("exp_bar/percent")) ==
           LangUtils::GetTimeStr(end - TimeUtils::GetServerTimeSec());
  };
  WaitUntil("the time left", reads_time_left);
  const std::string first = mygui_ext::GetText(panel->FindChild("exp_bar/percent"));
  RunFor(1.5);
  EXPECT_NE(mygui_ext::GetText(panel->FindChild("exp_bar/percent")), first);
  WaitUntil("the time left, a second on", reads_time_left);
}

/// The boosted market, three bellows held.
PANEL_ROW(CityBuildingResSpeedPanel) {
  SampleTown();
  const auto bag = Bag({{21010117, 3}});
  OpcodeMap::DispatchProbuf(ToInt(bag->kOpcode), bag);
  PluginMM::mainCity->ShowAddResSpeedPanel(PluginMM::mainCity->model->GetBuildingDetail(12));
  return UILogic::FindLogic<CityBuildingResSpeedPanel>();
}

PANEL_ROW(YuekaTipsPanel) { return ShowNew<YuekaTipsPanel>(); }

/// The town's advert loaded, the next due in five minutes.
void SampleAds(int times) {
  PluginMM::ads->model->data = Make<PackAd::M2C_AD_GET_INFO>([&](auto& r) {
    r.is_has_ad = 1;
    r.times = times;
    r.cd_time = TimeUtils::GetServerTimeSec() + 300;
  });
  const auto unit = New<AdsInfo>("google", "town_reward");
  unit->status = AdsInfo::AdsStatus::ready;
  PluginMM::mainCity->AdsInfoList = {unit};
}

PANEL_ROW(AdsHeadPanel) {
  SampleAds(7);
  const auto panel = ShowNew<AdsHeadPanel>();
  Panels::WaitUntilShown(panel);
  panel->cachedRectTransform()->SetAnchoredPosition({540, 960});
  return panel;
}

PANEL_ROW(AdsRewardTipsPanel) {
  SampleAds(7);
  return ShowNew<AdsRewardTipsPanel>();
}

PANEL_ROW(AdsRewardTipsPanel_Chest) {
  SampleAds(10);
  PluginMM::ads->model->data->cd_time = 0;
  return ShowNew<AdsRewardTipsPanel>();
}

// While the next advert is due, the overlay and the tip count down to it, the tip in place of its play button; within
// half a second after it, the counts go and the play button shows.
TEST_F(Panels, AdsRewardTipsPanel_CountsDownToTheNextAdvert) {
  SampleAds(7);
  constexpr int32_t kDueIn = 3;
  const int32_t due = TimeUtils::GetServerTimeSec() + kDueIn;
  PluginMM::ads->model->data->cd_time = due;
  const auto overlay = ShowNew<AdsHeadPanel>();
  const auto tip = ShowNew<AdsRewardTipsPanel>();
  WaitUntilShown(overlay);
  WaitUntilShown(tip);
  Step();
  const auto counts = [&](const Weak<SceneObject>& label) {
    const int32_t left = due - TimeUtils::GetServerTimeSec();
    ASSERT_GT(left, 0);
    EXPECT_TRUE(label->IsActiveInHierarchy());
    EXPECT_THAT(mygui_ext::GetText(label),
                testing::AnyOf(Lang::GetString("mcity_ads_tips", LangUtils::GetTimeStr(left)),
                               Lang::GetString("mcity_ads_tips", LangUtils::GetTimeStr(left + 1))));
  };
  counts(overlay->FindChild("times"));
  counts(tip->FindChild("times/Text"));
  EXPECT_FALSE(tip->FindChild("btn_play")->IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return TimeUtils::GetServerTimeSec() >= due; }, kDueIn + 1));
  RunFor(0.6);
  EXPECT_FALSE(overlay->FindChild("times")->IsActiveSelf());
  EXPECT_FALSE(tip->FindChild("times")->IsActiveSelf());
  EXPECT_TRUE(tip->FindChild("btn_play")->IsActiveSelf());
}

// On a taller screen the lists stopped half-way down, over an empty band.
TEST_F(Panels, CityBuildingListPanel_ReachesTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenCityBuildingListPanel, "building_list_scroll"), 0.05F);
}
// The teams' row below the list, with two lines of countdown under the rings, takes a ninth of a tall screen.
TEST_F(Panels, CityBuildingTotalPanel_ReachesTheTeamsAtTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenCityBuildingTotalPanel, "content_scroll"), 0.12F);
}

}  // namespace
}  // namespace dravik
