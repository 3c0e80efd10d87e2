#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_info.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/gui_room_image.h"
#include "sandbox/player/frame_driver.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/partical_def.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/scene/rect_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// The progress as the server pushes it.
void Progress(int32_t pass_tollgate_id) {
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& r) { r.pass_tollgate_id = pass_tollgate_id; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
}

struct Rate {
  int32_t item;
  float value;
};

/// A reward bonus of that kind from `from` to `to` seconds after now, on those items.
Ref<PackReward::AwardAdditionList> Bonus(int32_t type, int32_t from, int32_t to, std::initializer_list<Rate> rates) {
  return Make<PackReward::AwardAdditionList>([&](auto& bonus) {
    bonus.type = type;
    bonus.start_time = TimeUtils::GetServerTimeSec() + from;
    bonus.end_time = TimeUtils::GetServerTimeSec() + to;
    bonus.active_id = 0;
    bonus.equip_id = 21010119;
    bonus.addition_value.Ensure();
    for (const Rate& rate : rates) {
      bonus.addition_value.Ensure().push_back(Make<PackReward::AdditionValue>([&](auto& value) {
        value.id = rate.item;
        value.value = rate.value;
      }));
    }
  });
}

void Bonuses(std::initializer_list<Ref<PackReward::AwardAdditionList>> bonuses) {
  PluginMM::mailbox->model->addition_award_list = Make<PackReward::M2C_AWARD_ADDITION>([&](auto& message) {
    message.award_addition_list.Ensure();
    for (const auto& bonus : bonuses) message.award_addition_list.Ensure().push_back(bonus);
  });
}

/// A first win of 111060, the first island's achievement stage, with its achievement or without, three items and five
/// rated heroes.
void Won(std::initializer_list<std::pair<int32_t, int32_t>> items = {{21010119, 10}, {21010115, 2}, {21011704, 1}},
         bool achieved = true) {
  const auto finish = Make<PackTollgate::M2C_TOLLGATE_FINISH>([&](auto& r) {
    r.is_win = true;
    r.tollgate_id = 111060;
    r.is_first = true;
    r.achieve_id = achieved ? 1 : 0;
    r.evaluate = Make<PackFight::FightEvaluate>([](auto& e) { e.max_combo = 6; });
    for (const auto& [item, count] : items) {
      r.reward_equips_ex.Ensure().push_back(Make<PackChItemPackage::ItemPackageAdd>([&](auto& added) {
        added.equip_id = item;
        added.equip_num = count;
      }));
    }
  });
  for (int position = 0; position < 5; ++position) {
    finish->evaluate->heros_score.Ensure().push_back(Make<PackFight::HeroEvaluate>([&](auto& score) {
      score.hero_id = 10101 + position;
      score.skill_score = 100 * position;
      score.zhu_score = 500 - 60 * position;
    }));
    finish->heros_upgrade.Ensure().push_back(Make<PackTollgate::upgrade_info>([&](auto& upgrade) {
      upgrade.old_level = upgrade.new_level = 1;
      upgrade.old_exp = 0;
      upgrade.new_exp = 40;
    }));
  }
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& r) {
    r.pass_tollgate_id = 111060;
    r.achieves = achieved ? Array<int32_t>{111060} : Array<int32_t>{};
  });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
  PluginMM::tollgate->model->finish_info = finish;
}

/// The map over nothing, as the town lays it over itself: its object on, then opened.
Ref<IPanel> OpenMap(bool auto_seek) {
  const Ref<TollgateMapPanel> panel = ShowNew<TollgateMapPanel>();
  Panels::WaitUntilShown(panel);
  panel->sceneObject()->SetActive(true);
  panel->ShowContent(auto_seek, 0, true);
  return panel;
}

PANEL_ROW(TollgateMapPanel) {
  Progress(111030);
  return OpenMap(false);
}
PANEL_ROW(TollgateMapPanel_Island) {
  Progress(111030);
  return OpenMap(true);
}
// The world view that the island's leave button brings back.
PANEL_ROW(TollgateMapPanel_BackFromTheIsland) {
  Progress(111030);
  const Ref<TollgateMapPanel> panel = Cast<TollgateMapPanel>(OpenMap(true));
  TollgateBigMap2& view = *panel->_big_map1.Lock();
  sandbox::ClientDriver::WaitUntil("the island", [&] { return view.isexpand; });
  sandbox::ClientDriver::Tap("btn_leave");
  sandbox::ClientDriver::WaitUntil("the world view", [&] { return !view.isexpand && view.canMove; });
  sandbox::FrameDriver::RunFor(0.2);
  return panel;
}

/// A role with most of its energy and a fruit store partly filled, whose gauge lies under the reward's box; the money
/// bar shows the energy alone.
void Role() {
  const auto role = New<entity::Character>();
  role->fruit_capacity = 1000;
  role->vit = 48;
  role->max_vit = 60;
  PluginMM::character->model->Character = role;
  PluginMM::package->model->fruit_num = 169;
}

PANEL_ROW(TollgateEnterPanel) {
  Panels::WaitForModels({12201});
  Progress(0);
  Bonuses({Bonus(2, -60, 3600, {{21010119, 0.5F}})});
  Role();
  return TollgateEnterPanel::ShowPanel(111010);
}
// Over the map's open island, as a tap on a stage opens it: the map's strips and bars lie under the window.
PANEL_ROW(TollgateEnterPanel_OverTheMap) {
  Progress(111030);
  Role();
  // The map stays loaded once opened, as the town keeps it.
  if (!UIManager::FindPanel<TollgateMapPanel>()) OpenMap(true);
  return TollgateEnterPanel::ShowPanel(111030);
}
// A stage with an achievement: its bar lies at the foot of the boss's room.
PANEL_ROW(TollgateEnterPanel_WithAnAchievement) {
  Progress(111050);
  Role();
  return TollgateEnterPanel::ShowPanel(111060);
}
PANEL_ROW(TollgateEnterPanel_Passed) {
  Progress(111030);
  Role();
  return TollgateEnterPanel::ShowPanel(111030);
}

PANEL_ROW(TollgatePassOKPanel) {
  Won();
  return ShowNew<TollgatePassOKPanel>();
}
/// The heroes' cards mid-fill: their experience bars on the way.
PANEL_ROW(TollgatePassOKPanel_Cards) {
  SampleTeam();
  Won();
  const Ref<TollgatePassOKPanel> panel = ShowNew<TollgatePassOKPanel>();
  Panels::WaitUntilShown(panel);
  sandbox::FrameDriver::RunFor(1.2);
  return panel;
}
PANEL_ROW(TollgatePassRewardPanel) {
  Won();
  Bonuses({Bonus(2, -60, 3600, {{21010119, 0.1F}})});
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  // After the reveal and the badges.
  Panels::WaitUntilShown(panel);
  sandbox::FrameDriver::RunFor(2.5);
  return panel;
}

// The energy's countdown wrapped onto two lines under its value, at a size that no one could read; it hangs under the
// bar, above the island's header and the entry's button.
TEST_F(Panels, TollgateMapPanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenTollgateMapPanel_Island, "TollgateMapPanel", {"stage_info"});
}
TEST_F(Panels, TollgateEnterPanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenTollgateEnterPanel, "TollgateEnterPanel", {"btn_enter"});
}

// Over the island's white cloud the energy's countdown, a white text under a dark rim, read as a smudge whose letters
// ran together: it stands on a plate of the money bar's own. At 9:16 and 3:4 the cloud lies behind it, at 9:19.5 the
// sea.
class MapLooks : public Panels {
 public:
  MapLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

int Brightness(Color32 c) { return (int{c.r} + c.g + c.b) / 3; }

/// The mean brightness of the picture over the area.
int MeanBrightness(const Picture& picture, const Rect& area) {
  int64_t sum = 0;
  int count = 0;
  for (int y = CeilToInt(area.y); y < area.yMax(); ++y) {
    for (int x = CeilToInt(area.x); x < area.xMax(); ++x, ++count) sum += Brightness(picture.At(x, y));
  }
  return count > 0 ? static_cast<int>(sum / count) : 0;
}

/// How many pixels of the area the text lights from a ground that was dark: its letters, as drawn.
int LitPixels(const Picture& with_text, const Picture& ground, const Rect& area) {
  int lit = 0;
  for (int y = CeilToInt(area.y); y < area.yMax(); ++y) {
    for (int x = CeilToInt(area.x); x < area.xMax(); ++x) {
      lit += Brightness(with_text.At(x, y)) > 200 && Brightness(ground.At(x, y)) < 140;
    }
  }
  return lit;
}

TEST_F(MapLooks, TheEnergysCountdownStandsOnADarkGround) {
  const auto next_point = New<PackRecovery::Recovery>();
  next_point->sort_id = 1;
  CharacterModel& role = *PluginMM::character->model;
  role.Recoverylist = Array<Ref<PackRecovery::Recovery>>{next_point};
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    next_point->tm = TimeUtils::GetGameTimeSec() + 59 * 60 + 59;
    const Ref<MyPanel2> panel = Cast<MyPanel2>(OpenTollgateMapPanel_Island());
    if (!role.Character) role.Character = New<entity::Character>();
    role.Character->vit = 51;
    role.Character->max_vit = 60;
    role.EventCharacterUpdate.Invoke();
    WaitUntilShown(panel);
    Text& label = *panel->FindChild("money_bar/energy_item/times")->GetComponentInChildren<Text>();
    const Rect drawn = DrawnRect(label);
    const Picture with_text = CaptureFrame();
    // Unseen, and still as long as it was: whatever stands behind it stays as it stood.
    const Color shown = label.color();
    label.set_color(Color(shown.r, shown.g, shown.b, 0));
    const Picture ground = CaptureFrame();
    label.set_color(shown);
    const auto glyphs = std::ranges::count_if(label.text(), [](char c) { return c != ' '; });
    ASSERT_GT(glyphs, 10) << label.text();
    // The cloud behind the line is near white; the entries' plate is a dark blue.
    EXPECT_LT(MeanBrightness(ground, drawn), 120);
    EXPECT_GE(LitPixels(with_text, ground, drawn), 8 * glyphs) << label.text();
    panel->Hide();
    Step(2);
  }
}

// The gauge of what the bag holds of a capped store, under a reward's box, read as a count of the reward: the bag's
// mark now stands before its figures, on the reward's column and uncut by the rewards' frame.
TEST_F(MapLooks, AStageRewardsStockGaugeWearsTheBagsMark) {
  Progress(0);
  Role();
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<MyPanel2> panel = Cast<MyPanel2>(TollgateEnterPanel::ShowPanel(111010));
    WaitUntilShown(panel);
    Step(2);
    std::vector<Weak<SceneObject>> shown;
    const std::function<void(const SceneObject&)> collect = [&](const SceneObject& node) {
      for (const Ref<SceneObject>& child : node.Children()) {
        if (child->name == "bottom2" && child->IsActiveInHierarchy()) shown.emplace_back(child);
        collect(*child);
      }
    };
    collect(*panel->FindChild("content/rewards"));
    int gauges = 0;
    for (const Weak<SceneObject>& gauge : shown) {
      ++gauges;
      const Weak<SceneObject> mark = gauge->Find("expbox/owned");
      ASSERT_TRUE(mark && mark->IsActiveInHierarchy());
      const Rect figures = DrawnRect(*gauge->Find("expbox/percent")->GetComponent<Text>());
      const Rect bag = ScreenRect(*mark);
      EXPECT_LE(bag.xMax(), figures.x + 1);
      EXPECT_TRUE(LiesWithin(bag, ScreenRect(*gauge->Parent()->Parent())));
      EXPECT_TRUE(UncutByMasks(*mark));
    }
    EXPECT_GT(gauges, 0);
    panel->Hide();
    Step(2);
  }
}

// A stage whose entry shows its boss's picture shows the whole boss, standing inside the square with a margin: the
// picture was the portrait's, cut straight across at the shoulders. Along the square's edges, the picture leaves the
// window as it is without it.
TEST_F(MapLooks, AStageEntrysBossPictureIsWhole) {
  Progress(111030);
  Role();
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<MyPanel2> panel = Cast<MyPanel2>(TollgateEnterPanel::ShowPanel(111030));
    WaitUntilShown(panel);
    const Weak<SceneObject> picture = panel->FindChild("oneenemy/img");
    ASSERT_TRUE(picture->IsActiveInHierarchy());
    const Rect square = ScreenRect(*picture);
    const Picture with_boss = CaptureFrame();
    picture->SetActive(false);
    const Picture without = CaptureFrame();
    const std::array<Rect, 4> edges{{{square.x + 1, square.y + 1, square.width - 2, 2},
                                     {square.x + 1, square.yMax() - 3, square.width - 2, 2},
                                     {square.x + 1, square.y + 1, 2, square.height - 2},
                                     {square.xMax() - 3, square.y + 1, 2, square.height - 2}}};
    for (const Rect& edge : edges) {
      int drawn = 0;
      for (int y = CeilToInt(edge.y); y < edge.yMax(); ++y) {
        for (int x = CeilToInt(edge.x); x < edge.xMax(); ++x) drawn += with_boss.At(x, y) != without.At(x, y);
      }
      EXPECT_EQ(drawn, 0) << "along " << testing::PrintToString(edge);
    }
    panel->Hide();
    Step(2);
  }
}

/// The stage icons that show on the open island, by their nodes "pass" and the stage id.
void CollectStageIcons(const Weak<SceneObject>& node, std::vector<Weak<SceneObject>>& icons) {
  for (const Ref<SceneObject>& child : node->Children().span()) {
    if (!child->IsActiveInHierarchy()) continue;
    if (child->name.starts_with("pass") && mygui_ext::FindChild(child, "stage/equip_item")) icons.emplace_back(child);
    else CollectStageIcons(child, icons);
  }
}

// The reward that hangs over a stage's icon keeps clear of the icons around it: on the first island the chest's
// covered the lock, and then the tick, of the stage after it.
TEST_F(Panels, TollgateMapPanel_AStagesRewardKeepsClearOfTheOtherStages) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<IPanel> panel = OpenTollgateMapPanel_Island();
    RunFor(2);
    std::vector<Weak<SceneObject>> icons;
    CollectStageIcons(Cast<MyPanel2>(panel)->sceneObject(), icons);
    ASSERT_EQ(icons.size(), 8);
    for (const Weak<SceneObject>& icon : icons) {
      const Weak<SceneObject> reward = mygui_ext::FindChild(icon, "stage/equip_item");
      if (!reward->IsActiveInHierarchy()) continue;
      for (const Weak<SceneObject>& other : icons) {
        if (other == icon) continue;
        EXPECT_FALSE(ScreenRectOf(reward).Overlaps(ScreenRectOf(mygui_ext::FindChild(other, "stage"))))
            << icon->name << "'s reward over " << other->name;
      }
    }
    Cast<MyPanel2>(panel)->Hide();
    RunFor(0.5);
  }
}

// At 3:4 the world view came back from an island beyond the picture's edge, so that a bare band showed at the left of
// the screen and the next island stood cut at its right: the world view covers the screen at every shape, after the
// jump to the island and after the way back.
TEST_F(Panels, TollgateMapPanel_TheWorldViewCoversTheScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<MyPanel2> panel = Cast<MyPanel2>(OpenTollgateMapPanel_BackFromTheIsland());
    const Rect picture = ScreenRectOf(panel->FindChild("mapbg"));
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    EXPECT_TRUE(RectUtils::Contains(picture, screen))
        << "the picture at " << picture.x << ", " << picture.y << " to " << picture.xMax() << ", " << picture.yMax();
    panel->Hide();
    RunFor(0.5);
  }
}

class CampaignWindows : public Panels {
 public:
  static Weak<SceneObject> Node(const Ref<MyPanel2>& panel, std::string_view path) {
    return mygui_ext::FindChild(panel->sceneObject(), path);
  }
  /// The entry panel's rewards: (item, count, "Text" shown) for each cell.
  static Array<std::tuple<int32_t, int32_t, bool>> EntryRewards() {
    Array<std::tuple<int32_t, int32_t, bool>> cells;
    const Weak<List> list = FindNode("list")->GetComponent<List>();
    for (int i = 0; i < list->ItemCount(); ++i) {
      const auto item = mygui_ext::FindData<entity::EquipItem>(list->GetItem(i));
      const Weak<SceneObject> text = mygui_ext::FindChild(list->GetItem(i), "Text");
      cells.push_back({item->equip_id, item->stack_num, text->IsActiveSelf()});
    }
    return cells;
  }
};

TEST_F(CampaignWindows, TheEntryListsFirstClearRewardsFirstOnlyUntilTheStageIsPassed) {
  Progress(0);
  const auto first = TollgateEnterPanel::ShowPanel(111010);
  WaitUntilShown(first);
  using Cells = Array<std::tuple<int32_t, int32_t, bool>>;
  EXPECT_EQ(EntryRewards(), (Cells{{21010119, 10, true}, {21010115, 2, true}, {21010115, 1, false}}));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(FindNode("list")->GetComponent<List>()->GetItem(0), "Text")),
            Lang::GetString("tollgate_first_enter"));
  first->Hide();
  Progress(111030);
  WaitUntilShown(TollgateEnterPanel::ShowPanel(111030));
  EXPECT_EQ(EntryRewards(), (Cells{{21010115, 1, false}})) << "a passed stage still shows what it gives";
}

// A first-clear reward that is no pair of item and count is left out with a line: the window stopped at it, with
// neither the rest of its rewards nor its element row.
TEST_F(CampaignWindows, AFirstClearRewardThatIsNoPairIsLeftOutAndTheRestIsDrawn) {
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111030];
  const ValueList kept = stage->first_reward_equips_list;
  stage->first_reward_equips_list = Value::ListOf({Value::ListOf({21010119}), Value::ListOf({21010119, 5})}).AsList();
  Progress(111020);
  const ExpectedErrors errors;
  WaitUntilShown(TollgateEnterPanel::ShowPanel(111030));
  stage->first_reward_equips_list = kept;
  EXPECT_TRUE(errors.Has("tollgate 111030 first reward {21010119}"));
  using Cells = Array<std::tuple<int32_t, int32_t, bool>>;
  EXPECT_EQ(EntryRewards(), (Cells{{21010119, 5, true}, {21010115, 1, false}}));
  const Weak<SceneObject> slot = FindNode("elements/item_1");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->IsActiveSelf());
  EXPECT_EQ(slot->rectTransform()->SizeDelta().x, 84) << "the boss's element";
}

// An achievement that its table lacks, or whose first reward is no item and count, is logged, and its row shows without
// the missing part: the entry window stopped at it, before its element row, and the result window at the reward.
TEST_F(CampaignWindows, AnAchievementWithoutItsRowOrItsRewardIsLoggedAndTheRestIsDrawn) {
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111060];
  const int32_t kept_id = stage->achieve_id;
  const ValueList kept_rewards = stage->achieve_rewards;
  struct Case {
    int32_t achieve_id;
    ValueList rewards;
    std::string_view logged;
    std::string_view number;
  };
  const Case cases[] = {
      {999, kept_rewards, "TollgateAchieve", "1"},
      {kept_id, Value::ListOf({Value::ListOf({21010115})}).AsList(), "achievement reward {21010115}", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    stage->achieve_id = c.achieve_id;
    stage->achieve_rewards = c.rewards;
    Progress(111050);
    const ExpectedErrors errors;
    const auto entry = TollgateEnterPanel::ShowPanel(111060);
    WaitUntilShown(entry);
    EXPECT_TRUE(errors.Has(c.logged)) << testing::PrintToString(errors.Lines());
    EXPECT_TRUE(Node(entry, "chengjiu_info")->IsActiveSelf());
    EXPECT_EQ(mygui_ext::GetText(Node(entry, "chengjiu_info/number")), c.number);
    const Weak<SceneObject> slot = FindNode("elements/item_1");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->rectTransform()->SizeDelta().x, 84) << "the boss's element";
    entry->Hide();

    Won();
    const Ref<TollgatePassRewardPanel> result = TollgatePassRewardPanel::ShowPanel(false, 0);
    WaitUntilShown(result);
    WaitUntil("the achievement", [&] { return Node(result, "chengjiu_info")->IsActiveSelf(); }, 6);
    EXPECT_EQ(mygui_ext::GetText(Node(result, "chengjiu_info/number")), c.number);
    result->Hide();
    RunFor(0.3);
  }
  stage->achieve_id = kept_id;
  stage->achieve_rewards = kept_rewards;
}

TEST_F(CampaignWindows, AStageThatShowsItsBossInARoomBuildsTheRoomAndTakesItDownOnHide) {
  Progress(0);
  const auto room_stage = TollgateEnterPanel::ShowPanel(111010);
  WaitUntilShown(room_stage);
  EXPECT_FALSE(Node(room_stage, "oneenemy/img")->IsActiveSelf());
  EXPECT_TRUE(Node(room_stage, "img_skel")->IsActiveSelf());
  EXPECT_EQ(Scene::FindComponents<GuiRoomImage>().size(), 1);
  // A redraw replaces the room rather than adding one.
  room_stage->Show();
  sandbox::FrameDriver::RunFor(0.3);
  EXPECT_EQ(Scene::FindComponents<GuiRoomImage>().size(), 1);
  room_stage->Hide();
  sandbox::FrameDriver::RunFor(0.5);
  EXPECT_EQ(Scene::FindComponents<GuiRoomImage>().size(), 0);

  const auto picture_stage = TollgateEnterPanel::ShowPanel(111030);
  WaitUntilShown(picture_stage);
  EXPECT_TRUE(Node(picture_stage, "oneenemy/img")->IsActiveSelf());
  EXPECT_FALSE(Node(picture_stage, "img_skel")->IsActiveSelf());
  EXPECT_EQ(Scene::FindComponents<GuiRoomImage>().size(), 0);
}

TEST_F(CampaignWindows, TheBonusBannerCountsDownAndGoesSoonAfterItsEnd) {
  Progress(0);
  Bonuses({Bonus(1, -60, 3600, {}), Bonus(2, -60, 2, {{21010119, 0.5F}})});
  const auto panel = TollgateEnterPanel::ShowPanel(111010);
  WaitUntilShown(panel);
  EXPECT_TRUE(Node(panel, "addition_item")->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::GetText(Node(panel, "addition_item/item1/Text")).empty());
  Tap(Node(panel, "addition_item/item1"));
  WaitUntil("what the bonus raises", [] {
    const Ref<CommonTipPanel2> tip = UIManager::FindPanel<CommonTipPanel2>();
    return tip && tip->Visible();
  });
  WaitUntil("the banner gone", [&] { return !Node(panel, "addition_item")->IsActiveSelf(); }, 4);
}

TEST_F(CampaignWindows, ABonusBadgeMarksOnlyAnEntryThatItRaisesByAWholeItem) {
  Won({{21010119, 20}, {21010115, 4}, {21011704, 1}, {21010107, 3}});
  Bonuses({
      Bonus(2, -60, 3600, {{21010119, 0.1F}, {21010115, 0.1F}}),
      Bonus(2, -60, 3600, {{21010119, 0.5F}, {21010107, 0.5F}}),  // 1.5 rounds to 2
      Bonus(1, -60, 3600, {{21011704, 1}}),
      Bonus(2, -60, -1, {{21011704, 1}}),
  });
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  const Weak<List> list = FindNode("list")->GetComponent<List>();
  const auto badge = [&](int32_t item) {
    const int index = panel->equipItems.FindIndex([&](const auto& entry) { return entry->equip_id == item; });
    const Weak<SceneObject> reward = mygui_ext::FindChild(list->GetItem(index), "reward");
    return reward->IsActiveSelf() ? mygui_ext::GetText(mygui_ext::FindChild(reward, "Text")) : std::string();
  };
  WaitUntil("the badges", [&] { return !badge(21010119).empty(); }, 6);
  EXPECT_EQ(badge(21010119), "+10%") << "the first bonus naming an item sets its badge";
  EXPECT_EQ(badge(21010115), "") << "0.4 of an item is no bonus";
  EXPECT_EQ(badge(21010107), "+50%");
  EXPECT_EQ(badge(21011704), "") << "neither an event bonus nor an ended one";
}

// The daily tasks are not given yet: a stand-in icon there read as a stage's check mark on the clouds.
TEST_F(CampaignWindows, TheMapsDailyTaskStripDrawsNothingWithoutTasks) {
  Progress(111030);
  const Ref<IPanel> panel = OpenMap(false);
  WaitUntilShown(panel);
  EXPECT_THAT(FindNode("topleft/dailytask")->GetComponentsInChildren<Graphic>(), testing::IsEmpty());
}

// The badge sits under the item it raises, and the achievement's strip is no wider than the list above it.
TEST_F(CampaignWindows, AWonStagesBadgesAndAchievementKeepClearOfTheItems) {
  Won();
  Bonuses({Bonus(2, -60, 3600, {{21010119, 0.1F}})});
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  const Weak<List> list = FindNode("list")->GetComponent<List>();
  const Weak<SceneObject> badge = mygui_ext::FindChild(list->GetItem(0), "reward");
  WaitUntil("the badge", [&] { return badge->IsActiveSelf(); }, 6);
  sandbox::FrameDriver::RunFor(0.5);  // Its pop.
  for (int i = 0; i < list->ItemCount(); ++i) {
    EXPECT_FALSE(ScreenRectOf(badge).Overlaps(ScreenRectOf(mygui_ext::FindChild(list->GetItem(i), "itembox3x"))))
        << "the badge covers item " << i;
  }
  const Rect strip = ScreenRectOf(Node(panel, "chengjiu_info"));
  const Rect rewards = ScreenRectOf(Node(panel, "content"));
  EXPECT_GE(strip.xMin(), rewards.xMin() - 1);
  EXPECT_LE(strip.xMax(), rewards.xMax() + 1);
  EXPECT_NE(mygui_ext::FindChild<Text>(Node(panel, "chengjiu_info"), "chengjiu_desc")->StyleId(), 601);
}

// Each hero's row shows its own skill's icon and both of its score bars in the hero's colour: the icon's box stood
// empty, and every row drew the damage and the skill bars in the template's two colours.
TEST_F(CampaignWindows, AHerosRowShowsItsSkillAndItsColour) {
  SampleTeam();
  Won();
  const Ref<TollgatePassOKPanel> panel = ShowNew<TollgatePassOKPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = Node(panel, "team_info/teamlist")->GetComponent<List>();
  WaitUntil("the heroes' cards", [&] { return list->ItemCount() == 5; }, 3);
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    const Weak<SceneObject> row = list->GetItem(position);
    const Ref<entity::HeroBase> base = mygui_ext::FindData<ZhenRongHeroInfo>(row)->ch_hero->base_info();
    const Weak<RawImage> icon = mygui_ext::FindChild<RawImage>(row, "icon_skill/icon");
    WaitUntil("the skill's icon", [&] { return icon->texture() != nullptr; }, 2);
    for (const char* bar : {"damage_progress/img", "pinfen_progress/img"}) {
      EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(row, bar)),
                Format("img_pingfen_progress{0}", base->color_sort_id))
          << bar;
    }
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(row, "icon_shuxing")),
              Format("normal{0}", base->color_sort_id))
        << "the element's mark";
  }
}

// The result rates and raises the heroes by position: a position that it leaves out is no change and no score.
TEST_F(CampaignWindows, AHeroThatTheResultLeavesOutKeepsItsLevelAndScoresNothing) {
  SampleTeam();
  Won();
  const auto& finish = PluginMM::tollgate->model->finish_info;
  finish->heros_upgrade->resize(3);
  finish->evaluate->heros_score->resize(3);
  const Ref<TollgatePassOKPanel> panel = ShowNew<TollgatePassOKPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = Node(panel, "team_info/teamlist")->GetComponent<List>();
  WaitUntil("the heroes' cards", [&] { return list->ItemCount() == 5; }, 3);
  int mvps = 0;
  Weak<ParticalInstance> mvp;
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    const Ref<HeroInfo> hero = mygui_ext::FindData<ZhenRongHeroInfo>(list->GetItem(position))->ch_hero;
    const ChHeroLevelUp& change = *hero->levelinfo;
    if (position < 3) {
      EXPECT_EQ(change.new_exp - change.old_exp, 40);
      EXPECT_EQ(hero->evaluate->zhu_score, 500 - 60 * position);
    } else {
      EXPECT_EQ(change.old_level, hero->ch_info->level);
      EXPECT_EQ(change.new_level, hero->ch_info->level);
      EXPECT_EQ(change.old_exp, change.new_exp);
      EXPECT_EQ(hero->evaluate->skill_score, 0);
      EXPECT_EQ(hero->evaluate->zhu_score, 0);
    }
    for (const Weak<ParticalInstance> effect :
         mygui_ext::FindChild(list->GetItem(position), "effect_levelup")->GetComponentsInChildren<ParticalInstance>()) {
      if (effect->res_id != ParticalDef::ID_TOLLGATE_MVP) continue;
      mvp = effect;
      ++mvps;
    }
  }
  EXPECT_EQ(mvps, 1) << "one hero is the best";
  // Its mark lasts while the ratings show, as the window's tip says.
  RunFor(3);
  ASSERT_TRUE(mvp);
  int lit = 0;
  for (const Weak<ParticleEmitter>& emitter : mvp->sceneObject()->GetComponentsInChildren<ParticleEmitter>()) {
    lit += emitter->ParticleCount();
  }
  EXPECT_GT(lit, 0);
}

// A hero at a breakthrough gets its marks once its bar is filled; one at its quality's cap, where its last step waits
// for a breakthrough that leads nowhere, reads "max" and gets none.
TEST_F(CampaignWindows, AHeroAtItsCapReadsMaxAndNoBreakthroughMarks) {
  SampleTeam();
  Won();
  const auto& team = *PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)->heroList;
  const Ref<HeroInfo> capped = team[1]->ch_hero;
  capped->ch_info->level = capped->qualityinfo()->max_level;
  const auto& finish = PluginMM::tollgate->model->finish_info;
  (*finish->heros_upgrade)[1]->old_level = (*finish->heros_upgrade)[1]->new_level = capped->ch_info->level;
  ASSERT_TRUE(HeroUtils::NeedTupo(capped)) << "the last step waits at the cap";
  ASSERT_TRUE(HeroUtils::NeedTupo(team[0]->ch_hero)) << "level 10 waits at a breakthrough";
  const Ref<TollgatePassOKPanel> panel = ShowNew<TollgatePassOKPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = Node(panel, "team_info/teamlist")->GetComponent<List>();
  WaitUntil("the heroes' cards", [&] { return list->ItemCount() == 5; }, 3);
  const auto shown = [&](int position, std::string_view path) {
    return mygui_ext::FindChild(list->GetItem(position), path)->IsActiveSelf();
  };
  WaitUntil("the first hero's marks", [&] { return shown(0, "Image"); }, 4);
  EXPECT_TRUE(shown(0, "hero_head/red_dot"));
  EXPECT_FALSE(shown(0, "max"));
  EXPECT_TRUE(shown(1, "max"));
  EXPECT_FALSE(shown(1, "Image"));
  EXPECT_FALSE(shown(1, "hero_head/red_dot"));
}

// A hero that reaches its cap in this fight is already capped when the result is drawn, its upgrade coming first:
// its card starts from the level it had, rolls the bar up to the level-up and only then reads "max".
TEST_F(CampaignWindows, AHeroThatReachesItsCapInTheFightRollsUpToItBeforeReadingMax) {
  SampleTeam();
  Won();
  const Ref<HeroInfo> hero = (*PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)->heroList)[2]->ch_hero;
  const int32_t cap = hero->qualityinfo()->max_level;
  hero->ch_info->level = cap;
  const auto& upgrade = (*PluginMM::tollgate->model->finish_info->heros_upgrade)[2];
  upgrade->old_level = cap - 1;
  upgrade->new_level = cap;
  upgrade->old_exp = upgrade->new_exp = 0;
  ASSERT_LT(HeroUtils::GetUpNeedExp(cap - 1, hero), HeroUtils::kNoLevelUp);
  const Ref<TollgatePassOKPanel> panel = ShowNew<TollgatePassOKPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = Node(panel, "team_info/teamlist")->GetComponent<List>();
  WaitUntil("the heroes' cards", [&] { return list->ItemCount() == 5; }, 3);
  const Weak<SceneObject> card = list->GetItem(2);
  const Weak<SceneObject> max = mygui_ext::FindChild(card, "hero_head/max");
  const Weak<Text> level = mygui_ext::FindChild<Text>(card, "hero_head/text");
  const Weak<ClipSlider> bar = mygui_ext::FindChild<ClipSlider>(card, "hero_head/expbar/slider");
  EXPECT_FALSE(max->IsActiveSelf());
  EXPECT_EQ(level->text(), std::to_string(cap - 1));
  float filled = 0;
  WaitUntil("the level-up", [&] {
    filled = std::max(filled, bar->GetValue());
    return level->text() == std::to_string(cap);
  }, 4);
  EXPECT_GT(filled, 0.5F) << "the bar rolls up to the level-up";
  bool effect = false;
  for (const Weak<ParticalInstance> played :
       mygui_ext::FindChild(card, "effect_levelup")->GetComponentsInChildren<ParticalInstance>()) {
    effect = effect || played->res_id == ParticalDef::ID_HERO_LEVELUP;
  }
  EXPECT_TRUE(effect);
  WaitUntil("max at the cap", [&] { return max->IsActiveSelf(); }, 2);
}

// A revealed reward's effect, turning rays then, shone over the title, which read "Clear.. Driftw..d L..nding" while
// it played: the title's pixels are the same while the first item's reveal plays and once it is over.
class RewardLooks : public Panels {
 public:
  RewardLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RewardLooks, TheRevealLeavesTheTitleClear) {
  Won();
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  const Weak<List> list = FindNode("list")->GetComponent<List>();
  WaitUntil("the first item's reveal", [&] {
    const Weak<SceneObject> reveal = mygui_ext::FindChild(list->GetItem(0), "effect_404064", false, false);
    return reveal && reveal->IsActiveInHierarchy();
  }, 6);
  const Weak<Text> title = panel->FindChild<Text>("text_info/Text");
  // The reveal plays for three seconds; the achievement comes meanwhile, and the window's column stands a little higher
  // from then on.
  std::vector<std::pair<Picture, Rect>> shining;
  for (int frame = 0; frame < 10; ++frame) {
    RunFor(0.28);
    shining.emplace_back(CaptureFrame(), DrawnRect(*title));
  }
  RunFor(4);
  const Picture after = CaptureFrame();
  const Rect at = DrawnRect(*title);
  int compared = 0;
  for (const auto& [picture, where] : shining) {
    if (where != at) continue;
    ++compared;
    EXPECT_LT(ShareChanged(picture, after, at), 0.01) << "frame " << compared;
  }
  EXPECT_GE(compared, 5) << "the title stood still while the reveal played";
}

TEST_F(CampaignWindows, AnAchievementStillOpenReadsGrey) {
  Won({{21010119, 10}}, false);
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  WaitUntil("the achievement", [&] { return Node(panel, "chengjiu_info")->IsActiveSelf(); }, 6);
  EXPECT_EQ(mygui_ext::GetSpriteName(Node(panel, "chengjiu_info/icon_get")->GetComponent<Image>()),
            "pic_chengjiu_noget");
  EXPECT_EQ(mygui_ext::FindChild<Text>(Node(panel, "chengjiu_info"), "chengjiu_desc")->StyleId(), 601);
}

/// An achievement earned in the fight lights its row with rising motes.
TEST_F(CampaignWindows, AnEarnedAchievementLightsItsRow) {
  Won();
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  WaitUntil("the achievement", [&] { return Node(panel, "chengjiu_info")->IsActiveSelf(); }, 6);
  RunFor(0.5);
  Weak<ParticleEmitter> motes;
  for (const Weak<ParticalInstance> effect :
       Node(panel, "chengjiu_info")->GetComponentsInChildren<ParticalInstance>()) {
    if (effect->res_id == 404114) motes = effect->sceneObject()->GetComponentInChildren<ParticleEmitter>();
  }
  ASSERT_TRUE(motes) << "no effect drawn on the earned achievement's row";
  ASSERT_EQ(motes->sprites.size(), 1);
  EXPECT_EQ(motes->sprites[0]->name, "fx_ball");
  EXPECT_GT(motes->ParticleCount(), 0);
}

/// An event stage whose event the table lacks is logged, titled by the stage alone, and the rest of the window drawn.
TEST_F(CampaignWindows, AnEventStageWithoutItsEventRowDrawsTheRest) {
  const auto owner = DB::EventTollgateList.Find([](const auto& row) { return row->tollgate_id == 201010; });
  ASSERT_TRUE(owner);
  const int32_t kept = owner->event_id;
  owner->event_id = 999999;
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 201010;
    r.reward_equips_ex.Ensure().push_back(Make<PackChItemPackage::ItemPackageAdd>([](auto& added) {
      added.equip_id = 21010119;
      added.equip_num = 3;
    }));
  });
  const ExpectedErrors errors;
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  RunFor(0.3);
  owner->event_id = kept;
  EXPECT_TRUE(errors.Has("EventBase")) << testing::PrintToString(errors.Lines());
  EXPECT_EQ(mygui_ext::GetText(Node(panel, "text_info/Text")),
            Lang::GetString("tollgate_rewardpass_title", "-" + DB::TollgateBaseMap[201010]->title));
  EXPECT_FALSE(Node(panel, "btn_list/btn_next")->IsActiveSelf()) << "an event stage has no fight again";
  EXPECT_TRUE(Node(panel, "btn_list/btn_leave")->IsActiveSelf());
  EXPECT_EQ(FindNode("list")->GetComponent<List>()->ItemCount(), 1) << "the rewards are listed";
  EXPECT_TRUE(panel->IsTaskRuning("_UpdatePanel")) << "the reveal runs";
}

/// An earned achievement that its table lacks is logged and shows its row without a text; the reveal goes on to the
/// addition badges.
TEST_F(CampaignWindows, AnAchievementMissingFromItsTableLeavesTheBadges) {
  Won({{21010119, 20}});
  Bonuses({Bonus(2, -60, 3600, {{21010119, 0.5F}})});
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111060];
  const int32_t kept = stage->achieve_id;
  stage->achieve_id = 999;
  const ExpectedErrors errors;
  const Ref<TollgatePassRewardPanel> panel = TollgatePassRewardPanel::ShowPanel(false, 0);
  WaitUntilShown(panel);
  const Weak<SceneObject> badge = mygui_ext::FindChild(FindNode("list")->GetComponent<List>()->GetItem(0), "reward");
  WaitUntil("the badge", [&] { return badge->IsActiveSelf(); }, 6);
  stage->achieve_id = kept;
  EXPECT_TRUE(errors.Has("TollgateAchieve")) << testing::PrintToString(errors.Lines());
  EXPECT_TRUE(Node(panel, "chengjiu_info")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(Node(panel, "chengjiu_info/chengjiu_desc")), "");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(badge, "Text")), "+50%");
}

}  // namespace
}  // namespace dravik
