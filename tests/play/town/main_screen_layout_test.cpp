// The main screen's layout on every screen shape: the bars' captions, countdowns, sparkles and the sign-in's bubble
// clear of their neighbours, the margins of the head, the money bar and the bottom bar, the activity strip's entrances,
// and the town's titles and a selected building's buttons clear of the icons.

#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/mail/mail_box_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "features/task/sign_control.h"
#include "net/records/reward.h"
#include "platform/canvas/canvas_group.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/tasks.h"
#include "tests/play/town/main_screen_play.h"

namespace dravik {
namespace {

using sandbox::Session;

/// What an icon of a bar shows: its picture, and its caption and countdown as they are drawn.
Array<Rect> PartsOf(SceneObject& icon) {
  Array<Rect> parts{ScreenRect(*mygui_ext::FindChild(Weak<SceneObject>(&icon), "icon"))};
  for (const char* name : {"text", "timer"}) {
    const Weak<Text> label = mygui_ext::FindChild<Text>(Weak<SceneObject>(&icon), name, false, false);
    if (label && label->IsActiveAndEnabled() && !label->text().empty()) parts.push_back(DrawnRect(*label));
  }
  return parts;
}

// The captions and countdowns of the bars' icons stay clear of the neighbouring icons on every screen, the exchange
// shop's long time left among them.
TEST_F(MainScreen, TheBarsTextsStayClearOfTheNeighbouringIcons) {
  GoToTown(MainUIMode::MainCity);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    for (const char* bar : {"scroll_rect_topright/topright/topright", "leftbottom/icons"}) {
      const Weak<Transform> grid = Screen()->FindChild(bar)->transform();
      Array<std::pair<std::string, Array<Rect>>> icons;
      for (int i = 0; i < grid->ChildCount(); ++i) {
        SceneObject& icon = grid->Child(i)->OwningObject();
        if (icon.IsActiveInHierarchy()) icons.push_back({icon.name, PartsOf(icon)});
      }
      if (std::string_view(bar).starts_with("scroll")) {
        ASSERT_TRUE(icons.Any([](const auto& icon) { return icon.first == "exchange_shop"; })) << "the sample's shop";
      }
      for (const auto& [name, parts] : icons) {
        for (const auto& [other, other_parts] : icons) {
          for (int i = 1; name != other && i < parts.size(); ++i) {
            for (const Rect& part : other_parts) {
              EXPECT_FALSE(parts[i].Overlaps(part)) << name << " over " << other << " at " << width << "x" << height;
            }
          }
        }
      }
    }
  }
}

/// Where the particles of the effects under a node have reached, on the screen; empty while it has none.
Rect SparklesOf(SceneObject& icon) {
  const Weak<Camera> camera = icon.GetComponentInParent<Canvas>()->EventCamera();
  std::optional<Rect> reach;
  for (const Weak<ParticleEmitter>& emitter : icon.GetComponentsInChildren<ParticleEmitter>()) {
    if (emitter->ParticleCount() == 0) continue;
    const Bounds bounds = emitter->WorldBounds();
    const Vector2 a = WorldToScreenPoint(camera, bounds.min()), b = WorldToScreenPoint(camera, bounds.max());
    const Rect drawn = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    reach = reach ? Rect::FromMinMax(glm::min(reach->min(), drawn.min()), glm::max(reach->max(), drawn.max())) : drawn;
  }
  return reach.value_or(Rect{});
}

// The bars' twinkling icons keep their sparkles to their pictures: they played about the whole cell, and sat on the
// captions "First Top-up", "Hero Pack" and "S Gear" below.
TEST_F(MainScreen, TheIconsSparklesStayOffTheirCaptions) {
  GoToTown(MainUIMode::MainCity);
  for (const auto& [width, height] : kScreenShapes) {
    const std::string screen = Format("{0}x{1}", width, height);
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    int sparkling = 0;
    for (const char* bar : {"scroll_rect_topright/topright/topright", "bottom/menu"}) {
      const Weak<Transform> icons = Screen()->FindChild(bar)->transform();
      for (int i = 0; i < icons->ChildCount(); ++i) {
        SceneObject& icon = icons->Child(i)->OwningObject();
        if (!icon.IsActiveInHierarchy()) continue;
        const Rect caption = DrawnRect(*mygui_ext::FindChild<Text>(&icon, "text"));
        Rect reach;
        for (int frame = 0; frame < 10; ++frame, RunFor(0.1)) {
          const Rect sparkles = SparklesOf(icon);
          if (sparkles.width == 0) continue;
          reach = reach.width == 0
                      ? sparkles
                      : Rect::FromMinMax(glm::min(reach.min(), sparkles.min()), glm::max(reach.max(), sparkles.max()));
        }
        if (reach.width == 0) continue;
        ++sparkling;
        EXPECT_LE(caption.yMax(), reach.yMin())
            << icon.name << " at " << screen << ", the picture from " << ScreenRect(*icon.Find("icon")).yMin();
      }
    }
    EXPECT_GT(sparkling, 0) << screen;
  }
}

// The bottom bar's captions stand on one line, the adventure's among them, whose picture is the largest.
TEST_F(MainScreen, TheBottomBarsCaptionsStandOnOneLine) {
  GoToTown(MainUIMode::MainCity);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const Weak<Transform> menu = Screen()->FindChild("bottom/menu")->transform();
    std::optional<float> foot;
    for (int i = 0; i < menu->ChildCount(); ++i) {
      SceneObject& icon = menu->Child(i)->OwningObject();
      if (!icon.IsActiveInHierarchy()) continue;
      const float bottom = ScreenRect(*mygui_ext::FindChild(&icon, "text")).yMin();
      if (!foot) foot = bottom;
      EXPECT_NEAR(bottom, *foot, 0.5) << icon.name << " at " << width << "x" << height;
    }
  }
}

// The head picture stands as far in from the screen's left as the top left bar under it, and the money bar as far in
// from its right as the top right bar, on every screen: on 3:4 the two stood in a middle column as wide as 9:16, some
// 90 px in from the icons below them.
TEST_F(MainScreen, TheHeadAndTheMoneyBarKeepTheMarginsOfTheBarsBelowThem) {
  GoToTown(MainUIMode::MainCity);
  SteadyInset money_inset;
  AtEveryShape([&](const std::string& screen, const Rect& whole) {
    const Rect head = ScreenRect(*Screen()->FindChild("top/head"));
    const Rect money = ScreenRect(*Screen()->FindChild("top/money_bar"));
    const Rect left_bar = ScreenRect(*Screen()->FindChild("topleft"));
    const Rect right_bar = ScreenRect(*Screen()->FindChild("scroll_rect_topright"));
    EXPECT_NEAR(head.xMin() - whole.xMin(), left_bar.xMin() - whole.xMin(), 1) << screen;
    // The money bar reaches a little beyond the bar below it, by the same amount everywhere.
    money_inset.Expect((whole.xMax() - money.xMax()) - (whole.xMax() - right_bar.xMax()), screen);
    EXPECT_TRUE(LiesWithin(money, whole)) << screen;
  });
}

// The bottom bar's plate reaches both sides of the screen and its menu stays in the middle, and the task and chat
// strips above it keep the side bars' margins, on every screen: on 3:4 the bar and the strips stood 1080 units wide
// in the middle, and the town showed past both of the bar's ends.
TEST_F(MainScreen, TheBottomBarSpansTheScreenWithItsMenuInTheMiddle) {
  GoToTown(MainUIMode::MainCity);
  SteadyInset chat_inset;
  AtEveryShape([&](const std::string& screen, const Rect& whole) {
    const Rect plate = ScreenRect(*Screen()->FindChild("bottom/bg1"));
    const Rect menu = ScreenRect(*Screen()->FindChild("bottom/menu"));
    EXPECT_NEAR(plate.xMin(), whole.xMin(), 1) << screen;
    EXPECT_NEAR(plate.xMax(), whole.xMax(), 1) << screen;
    EXPECT_NEAR(menu.center().x, whole.center().x, 1) << screen;
    const Rect tasks = ScreenRect(*Screen()->FindChild("bottom_info/tasklist"));
    const Rect chat = ScreenRect(*Screen()->FindChild("bottom_info/chat_info"));
    const Rect left_bar = ScreenRect(*Screen()->FindChild("leftbottom"));
    const Rect right_bar = ScreenRect(*Screen()->FindChild("scroll_rect_topright"));
    EXPECT_NEAR(tasks.xMin(), left_bar.xMin(), 1) << screen;
    // The chat strip reaches a little beyond the bar above it, by the same amount everywhere.
    chat_inset.Expect(right_bar.xMax() - chat.xMax(), screen);
    EXPECT_LE(chat.xMax(), whole.xMax() + 0.5f) << screen;
  });
}

// A building team's countdown, which takes two lines, stays clear of the other team's icon below it, and the second
// team's of the arrow and the bottom left bar's pictures, on every screen.
TEST_F(MainScreen, TheBuildingTeamsCountdownsStayClearOfTheIconsBelow) {
  GoToTown(MainUIMode::MainCity);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    const Weak<SceneObject> first = Screen()->FindChild("building_team/content/item_list/item1");
    const Weak<SceneObject> second = Screen()->FindChild("building_team/content/item_list/item2");
    ASSERT_TRUE(first->IsActiveInHierarchy() && second->IsActiveInHierarchy());
    for (const Weak<SceneObject>& item : {first, second}) {
      mygui_ext::SetActive(item, "Text", true);
      mygui_ext::SetText(mygui_ext::FindChild(item, "Text"), LangUtils::GetTimeStr(29 * 60 + 45));
    }
    Step();
    const Weak<Text> countdown = mygui_ext::FindChild<Text>(first, "Text");
    ASSERT_EQ(countdown->LineLayout().AlignedLines().size(), 2) << countdown->text() << " at " << screen;
    const Rect above = DrawnRect(*countdown);
    const Rect below = DrawnRect(*mygui_ext::FindChild<Text>(second, "Text"));
    EXPECT_FALSE(above.Overlaps(ScreenRect(*mygui_ext::FindChild(second, "icon")))) << screen;
    EXPECT_FALSE(below.Overlaps(ScreenRect(*Screen()->FindChild("building_team/arrow")))) << screen;
    const Weak<Transform> grid = Screen()->FindChild("leftbottom/icons")->transform();
    for (int i = 0; i < grid->ChildCount(); ++i) {
      SceneObject& icon = grid->Child(i)->OwningObject();
      if (!icon.IsActiveInHierarchy()) continue;
      EXPECT_FALSE(below.Overlaps(ScreenRect(*mygui_ext::FindChild(Weak<SceneObject>(&icon), "icon"))))
          << icon.name << " at " << screen;
    }
  }
}

// A working team's time left reads in words, and from the ten minutes of the free speed-up as that; a second after the
// work has ended, the teams are drawn again by their state.
TEST_F(MainScreen, TheLeftBarCountsATeamsWorkDownToTheFreeSpeedUpAndDrawsTheTeamAgainAfter) {
  GoToTown(MainUIMode::MainCity);
  RunFor(1);
  const Ref<BuilddingTeamStatus> team = PluginMM::mainCity->GetBuildingTeamStatus()[0];
  const Weak<SceneObject> text = Screen()->FindChild("building_team/content/item_list/item1/Text");
  ASSERT_TRUE(text);
  const auto work = [&](int32_t left) {
    WaitUntil("the start of a second", [] { return TimeUtils::GetServerTimeMs() % 1000 < 500; });
    team->status = BuilddingTeamStatus::Status::working;
    team->expire = TimeUtils::GetServerTimeSec() + left;
    PluginMM::mainCity->EventTeamStatusUpdate.Invoke();
    Step();
    return mygui_ext::GetText(text);
  };
  EXPECT_EQ(work(601), LangUtils::GetTimeStr(601));
  EXPECT_EQ(work(600), Lang::GetString("mcity_tip_free"));
  work(0);
  // Freed meanwhile, as the server's next word would say.
  team->status = BuilddingTeamStatus::Status::idle;
  RunFor(1);
  EXPECT_TRUE(text->IsActiveSelf());
  RunFor(2);
  EXPECT_FALSE(text->IsActiveSelf());
}

// A tap on the second team shows its time left beside the bar, which counts down to 0 seconds for that second and
// closes once it has passed.
TEST_F(MainScreen, TheSecondTeamsTimeTipCountsDownAndClosesOnceItsTimeHasPassed) {
  GoToTown(MainUIMode::MainCity);
  RunFor(1);
  PluginMM::mainCity->GetBuildingTeamStatus()[1]->status = BuilddingTeamStatus::Status::idle;
  WaitUntil("the start of a second", [] { return TimeUtils::GetServerTimeMs() % 1000 < 500; });
  PluginMM::mainCity->model->SecondTeamExpire = TimeUtils::GetServerTimeSec() + 2;
  Tap(Screen()->FindChild("building_team/content/item_list/item2"));
  const Ref<CommonTipPanel2> tip = WaitForPanel<CommonTipPanel2>();
  const auto shown = [&] { return mygui_ext::GetText(tip->FindChild("content")); };
  EXPECT_EQ(shown(), LangUtils::GetTimeStr(2));
  WaitUntil("a second left", [&] { return shown() == LangUtils::GetTimeStr(1); }, 1.5);
  WaitUntil("no time left", [&] { return shown() == LangUtils::GetTimeStr(0); }, 1.5);
  EXPECT_EQ(tip->content(), shown());
  // The last second is shown whole, and the tip closes within a step of its end.
  RunFor(0.6);
  EXPECT_TRUE(tip->IsShow());
  RunFor(0.8);
  EXPECT_FALSE(tip->IsShow());
}

// The building teams leave the titles of the buildings that a new player first sees clear, the watch tower's at the
// left of a 3:4 screen among them.
TEST_F(MainScreen, TheBuildingTeamsLeaveTheTitlesOfTheTownInSight) {
  GoToTown(MainUIMode::MainCity);
  // The camera glides to the lot that can open.
  RunFor(1.5);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    Array<Rect> teams{ScreenRect(*Screen()->FindChild("building_team/arrow"))};
    for (const char* item : {"item1", "item2"}) {
      teams.push_back(ScreenRect(*Screen()->FindChild(Format("building_team/content/item_list/{0}/icon", item))));
    }
    Array<std::string> seen;
    for (const auto& [position, detail] : PluginMM::mainCity->model->BuildingDict) {
      const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
      const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
      if (!head) continue;
      const Weak<Text> title = mygui_ext::FindChild<Text>(head, "title");
      if (!title->IsActiveAndEnabled() || title->text().empty()) continue;
      const Rect drawn = DrawnRect(*title);
      if (!drawn.Overlaps(WholeScreen())) continue;
      seen.push_back(title->text());
      for (const Rect& team : teams) EXPECT_FALSE(drawn.Overlaps(team)) << title->text() << " at " << screen;
    }
    if (width == 720) EXPECT_THAT(seen, testing::Contains("-Watch Tower-"));
  }
}

/// The pictures, captions and countdowns of the main screen's icons that are shown, with the icons' names.
Array<std::pair<std::string, Rect>> ShownIconParts(const MainUIPanel& screen) {
  Array<std::pair<std::string, Rect>> parts;
  for (const char* bar : {"scroll_rect_topright/topright/topright", "leftbottom/icons", "topright/list", "topleft",
                          "building_team/content/item_list"}) {
    const Weak<Transform> grid = screen.FindChild(bar)->transform();
    for (int i = 0; i < grid->ChildCount(); ++i) {
      SceneObject& icon = grid->Child(i)->OwningObject();
      if (!icon.IsActiveInHierarchy()) continue;
      if (!mygui_ext::FindChild(Weak<SceneObject>(&icon), "icon")) continue;
      for (const Rect& part : PartsOf(icon)) parts.push_back({icon.name, part});
    }
  }
  return parts;
}

/// A rectangle grown by that many pixels on each side.
Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

/// Whether none of the rectangle lies beyond the screen's edges.
bool WholeOnScreen(const Rect& rect) {
  const Rect screen = WholeScreen();
  return rect.xMin() >= screen.xMin() && rect.yMin() >= screen.yMin() && rect.xMax() <= screen.xMax() &&
         rect.yMax() <= screen.yMax();
}

// The addition award at the top left stands clear of the building teams and the other icons on every screen, so that
// a tap reaches it and shows what the award raises: it lay under the first team, which took its taps.
TEST_F(MainScreen, TheAdditionAwardTakesATapClearOfTheTeamsAndNamesItsItem) {
  GoToTown(MainUIMode::MainCity);
  constexpr int32_t kEquip = 21010119;
  ASSERT_TRUE(DB::EquipBaseDic.HasKey(kEquip));
  const int32_t end_time = TimeUtils::GetServerTimeSec() + 7200;
  PluginMM::mailbox->model->addition_award_list = Make<PackReward::M2C_AWARD_ADDITION>([&](auto& m) {
    m.award_addition_list = Array<Ref<PackReward::AwardAdditionList>>{Make<PackReward::AwardAdditionList>([&](auto& r) {
      r.type = 2;
      r.start_time = end_time - 7300;
      r.end_time = end_time;
      r.active_id = 1;
      r.equip_id = kEquip;
    })};
  });
  PluginMM::mailbox->model->RecvAdditionAward.Invoke();
  const auto& equip = DB::EquipBaseDic[kEquip];
  AtEveryShape([&](const std::string& screen, const Rect&) {
    const Weak<SceneObject> item = Screen()->FindChild("topleft/addition_item/item1");
    ASSERT_TRUE(item->IsActiveInHierarchy()) << screen;
    const Rect drawn = ScreenRect(*item);
    EXPECT_TRUE(WholeOnScreen(drawn)) << screen;
    for (const char* team : {"item1", "item2"}) {
      const Rect other = ScreenRect(*Screen()->FindChild(Format("building_team/content/item_list/{0}", team)));
      EXPECT_FALSE(drawn.Overlaps(other)) << team << " at " << screen;
    }
    EXPECT_FALSE(drawn.Overlaps(ScreenRect(*Screen()->FindChild("topleft/dailytask")))) << screen;
    for (const auto& [name, part] : ShownIconParts(*Screen())) {
      if (name != "addition_item") EXPECT_FALSE(drawn.Overlaps(part)) << name << " at " << screen;
    }

    Tap(item);
    const Ref<CommonTipPanel2> tip = WaitForPanel<CommonTipPanel2>();
    const int64_t left = end_time - TimeUtils::GetServerTimeSec();
    EXPECT_THAT(
        tip->content(),
        testing::AnyOf(
            Lang::GetString("addition_award_tips", equip->title, equip->intro, LangUtils::GetTimeStr(left)),
            Lang::GetString("addition_award_tips", equip->title, equip->intro, LangUtils::GetTimeStr(left + 1))))
        << screen;
    tip->Hide();
    WaitUntil("the tip gone", [] { return !UIManager::FindPanel<CommonTipPanel2>(); });
  });
}

// The activity strip's entrances stand whole on the screen, clear of each other and of the other bars' icons, the top
// right bar's among them, on every screen; the running one's countdown takes two lines.
TEST_F(MainScreen, TheActivityStripsEntrancesStayClearOfTheOtherIcons) {
  GoToTown(MainUIMode::MainCity);
  ListThreeActivities();
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    const Weak<List> strip = Screen()->FindChild<List>("topright/list");
    ASSERT_EQ(strip->ItemCount(), 2) << screen;
    const Weak<Text> countdown = mygui_ext::FindChild<Text>(strip->GetItem(0), "timer");
    ASSERT_EQ(countdown->LineLayout().AlignedLines().size(), 2) << countdown->text() << " at " << screen;
    const auto icons = ShownIconParts(*Screen());
    ASSERT_TRUE(icons.Any([](const auto& icon) { return icon.first == "summon"; })) << screen;
    for (int i = 0; i < strip->ItemCount(); ++i) {
      const Weak<SceneObject> entrance = strip->GetItem(i);
      for (const Rect& part : PartsOf(*entrance)) {
        EXPECT_TRUE(WholeOnScreen(part)) << entrance->name << " at " << screen;
        for (const auto& [name, other] : icons) {
          EXPECT_FALSE(name != entrance->name && part.Overlaps(other))
              << entrance->name << " over " << name << " at " << screen;
        }
      }
    }
  }
}

LockViewCameraController& TownCamera() {
  return *Camera::Main()->transform()->Parent()->sceneObject()->GetComponent<LockViewCameraController>();
}

// In the view that a new player arrives at, the titles of the buildings keep a few pixels from the main screen's
// icons; and a selected building's buttons, once the camera has come to it from a far corner of its bounds, lie whole
// on the screen and clear of the icons too, on every screen.
TEST_F(MainScreen, TheTownsTitlesAndASelectedBuildingsButtonsStayClearOfTheIcons) {
  // The sample's unread attack on the base would bring the new player to the harbour, selected, instead.
  const auto& log = PluginMM::arena->model->arena_log_base;
  WaitUntil("the arena's log", [&] { return log != nullptr; });
  PluginMM::arena->model->SendC2M_ARENA_MARK_READED(log->last_attacked);
  WaitUntil("the attack read", [] { return !PluginMM::arena->IsBaseAttacked(); });
  GoToTown(MainUIMode::MainCity);
  RunFor(1.5);
  MainCityControl& town = *PluginMM::mainCity;
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    const auto icons = ShownIconParts(*Screen());
    ASSERT_TRUE(icons.Any([](const auto& icon) { return icon.first == "multi_gift"; })) << "the sample's packs";
    for (const auto& [position, detail] : town.model->BuildingDict) {
      const Weak<CityBuilding> building = town.GetCityBuilding(position);
      const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
      if (!head) continue;
      const Weak<Text> title = mygui_ext::FindChild<Text>(head, "title");
      if (!title->IsActiveAndEnabled() || title->text().empty()) continue;
      const Rect drawn = Grown(DrawnRect(*title), 3);
      if (!drawn.Overlaps(WholeScreen())) continue;
      for (const auto& [name, part] : icons)
        EXPECT_FALSE(drawn.Overlaps(part)) << title->text() << " by " << name << " at " << screen;
    }
  }
  LockViewCameraController& rig = TownCamera();
  const float height = rig.target->Position().y;
  const std::array<Vector3, 2> corners{Vector3{rig.MinXPostion, height, rig.MaxZPostion},
                                       Vector3{rig.MaxXPostion, height, rig.MinZPostion}};
  int rows = 0;
  for (const auto& [position, detail] : town.model->BuildingDict) {
    // The kinds that show no buttons, some of which open their window at a tap.
    if (testing::Value(detail->buildings_base_id.value_or(0), testing::AnyOf(0, 2, 3, 4, 5, 6, 10, 11))) continue;
    rig.target->SetPosition(corners.at(position % 2));
    Step(2);
    town.SelectBuilding(position, true);
    RunFor(1.5);
    const Weak<CityBuilding> building = town.GetCityBuilding(position);
    const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
    const Weak<SceneObject> buttons = head ? mygui_ext::FindChild(head, "buttons") : nullptr;
    if (!buttons || !buttons->IsActiveInHierarchy()) continue;
    ++rows;
    for (const auto& [width, height] : kScreenShapes) {
      dravik::Screen::SetResolution(width, height);
      RunFor(0.5);
      const auto icons = ShownIconParts(*Screen());
      for (const char* kind : {"btn_func", "btn_upgrade", "btn_speedup", "btn_addres", "btn_move"}) {
        const Weak<SceneObject> button = mygui_ext::FindChild(buttons, kind);
        if (!button->IsActiveInHierarchy()) continue;
        EXPECT_TRUE(WholeOnScreen(ScreenRect(*button)))
            << button->name << " of " << position << " at " << width << "x" << height;
        for (const auto& [name, part] : icons) {
          EXPECT_FALSE(ScreenRect(*button).Overlaps(part))
              << button->name << " of " << position << " over " << name << " at " << width << "x" << height;
        }
      }
    }
    town.ClearLastSelect();
  }
  EXPECT_GE(rows, 3) << "the buildings that show buttons";
}

// A building that is being raised, chosen as its busy team brings it into view, shows its countdown within its bar, and
// the bar clear of the titles of the buildings around it, on every screen.
TEST_F(MainScreen, AnUpgradesCountdownReadsWithinItsBarClearOfTheTitlesAround) {
  GoToTown(MainUIMode::MainCity);
  RunFor(1.5);
  MainCityControl& town = *PluginMM::mainCity;
  int building = 0;
  for (const auto& [position, detail] : town.model->BuildingDict) {
    if (detail->status == BuildingsDefs::BUILDINGS_POSITION_STATUS_LEVEL_UPING) building = position;
  }
  ASSERT_NE(building, 0) << "the fresh account's upgrade";
  town.SelectBuilding(building, true);
  RunFor(1.5);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    const Weak<SceneObject> bar = mygui_ext::FindChild(town.GetCityBuilding(building)->GetHeadObj(), "progress");
    ASSERT_TRUE(bar->IsActiveInHierarchy()) << screen;
    const Weak<Text> time = mygui_ext::FindChild<Text>(bar, "times");
    ASSERT_FALSE(time->text().empty()) << screen;
    EXPECT_TRUE(LiesWithin(DrawnRect(*time), ScreenRect(*bar))) << time->text() << " at " << screen;
    for (const auto& [position, detail] : town.model->BuildingDict) {
      const Weak<CityBuilding> other = town.GetCityBuilding(position);
      const Weak<SceneObject> head = other ? other->GetHeadObj() : nullptr;
      if (!head || position == building) continue;
      const Weak<Text> title = mygui_ext::FindChild<Text>(head, "title");
      if (!title->IsActiveAndEnabled() || title->text().empty()) continue;
      EXPECT_FALSE(Grown(ScreenRect(*bar), 3).Overlaps(DrawnRect(*title))) << title->text() << " at " << screen;
    }
  }
}

// The titles lie in the town, and pass under the bars as the player drags it, at its bounds as anywhere. But within the
// camera's bounds, each building can be brought where its title is whole on the screen and clear of the icons, the
// harbour at the far right among them, on every screen.
TEST_F(MainScreen, EachBuildingsTitleComesClearOfTheIconsWithinTheCamerasBounds) {
  GoToTown(MainUIMode::MainCity);
  RunFor(1.5);
  MainCityControl& town = *PluginMM::mainCity;
  LockViewCameraController& rig = TownCamera();
  const float height = rig.target->Position().y;
  constexpr float kStep = 8;
  for (const auto& [width, tall] : kScreenShapes) {
    dravik::Screen::SetResolution(width, tall);
    RunFor(1);
    const auto icons = ShownIconParts(*Screen());
    std::map<std::string, bool> seen_clear;
    for (float x = rig.MinXPostion;; x = std::min(x + kStep, rig.MaxXPostion)) {
      for (float z = rig.MinZPostion;; z = std::min(z + kStep, rig.MaxZPostion)) {
        rig.target->SetPosition({x, height, z});
        Step(2);
        for (const auto& [position, detail] : town.model->BuildingDict) {
          const Weak<CityBuilding> building = town.GetCityBuilding(position);
          const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
          const Weak<Text> title = head ? mygui_ext::FindChild<Text>(head, "title") : nullptr;
          if (!title || !title->IsActiveAndEnabled() || title->text().empty()) continue;
          const Rect drawn = Grown(DrawnRect(*title), 3);
          bool& clear = seen_clear[title->text()];
          clear = clear ||
                  (WholeOnScreen(drawn) && !icons.Any([&](const auto& icon) { return drawn.Overlaps(icon.second); }));
        }
        if (z == rig.MaxZPostion) break;
      }
      if (x == rig.MaxXPostion) break;
    }
    ASSERT_TRUE(seen_clear.contains("-Harbour-")) << width << "x" << tall;
    for (const auto& [title, clear] : seen_clear) EXPECT_TRUE(clear) << title << " at " << width << "x" << tall;
  }
}

/// What the main screen covers of the town: the pictures, captions and countdowns of its bars' icons, and the head, the
/// money bar, the strips at the foot and the bottom bar.
Array<std::pair<std::string, Rect>> CoveredByTheBars(const MainUIPanel& screen) {
  Array<std::pair<std::string, Rect>> covered = ShownIconParts(screen);
  for (const char* part : {"top/head", "top/money_bar", "building_team/arrow", "bottom_info/tasklist",
                           "bottom_info/chat_info", "bottom/bg1"}) {
    const Weak<SceneObject> node = screen.FindChild(part);
    if (node->IsActiveInHierarchy()) covered.push_back({part, ScreenRect(*node)});
  }
  return covered;
}

/// What the town shows of each building and of the next lot to open, with what it belongs to: the titles, levels and
/// marks, the bubbles and the selected building's buttons, and the lot's stage and its button.
Array<std::pair<std::string, Rect>> TheTownsLabels(MainCityControl& town) {
  Array<std::pair<std::string, Rect>> labels;
  const auto add = [&](const std::string& owner, const Weak<SceneObject>& node) {
    if (!node || !node->IsActiveInHierarchy()) return;
    const Weak<Text> text = node->GetComponent<Text>();
    if (text && text->text().empty()) return;
    labels.push_back({owner + "/" + node->name, text ? DrawnRect(*text) : ScreenRect(*node)});
  };
  for (const auto& [position, detail] : town.model->BuildingDict) {
    const Weak<CityBuilding> building = town.GetCityBuilding(position);
    const Weak<SceneObject> head = building ? building->GetHeadObj() : nullptr;
    if (!head) continue;
    const std::string owner = Format("building {0}", position);
    for (const char* part : {"title", "level", "can_levelup", "collect", "btn_free"}) {
      add(owner, mygui_ext::FindChild(head, part));
    }
    const Weak<SceneObject> buttons = mygui_ext::FindChild(head, "buttons");
    for (int i = 0; buttons->IsActiveInHierarchy() && i < buttons->transform()->ChildCount(); ++i) {
      const Weak<Transform> line = buttons->transform()->Child(i);
      for (int j = 0; j < line->ChildCount(); ++j) add(owner, &line->Child(j)->OwningObject());
    }
  }
  if (const auto lot = UIManager::FindPanel<CityEmptyHeadPanel>(); lot && lot->IsShow()) {
    for (const char* part : {"Text", "btn_open"}) add("the next lot", mygui_ext::FindChild(lot->sceneObject(), part));
  }
  return labels;
}

/// In the view that the player arrives at, each label of the town that shows lies whole on the screen and clear of
/// the main screen's bars, on every screen.
void ExpectTheTownsLabelsWholeAndClearOfTheBars(MainScreen& test, const std::string& view) {
  test.GoToTown(MainUIMode::MainCity);
  // The camera glides to where the town sends it.
  MainScreen::RunFor(1.5);
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    MainScreen::RunFor(1);
    const std::string screen = Format("{0}x{1} {2}", width, height, view);
    if (WantsPictures()) PlayTest::Screenshot(Format("MainScreen_Arrival_{0}x{1}_{2}", width, height, view));
    const auto labels = TheTownsLabels(*PluginMM::mainCity);
    ASSERT_TRUE(labels.Any([](const auto& label) { return label.first.ends_with("/title"); })) << screen;
    const auto bars = CoveredByTheBars(*MainScreen::Screen());
    for (const auto& [label, rect] : labels) {
      if (!rect.Overlaps(WholeScreen())) continue;
      EXPECT_TRUE(WholeOnScreen(rect)) << label << " cut at " << screen;
      for (const auto& [bar, part] : bars)
        EXPECT_FALSE(rect.Overlaps(part)) << label << " under " << bar << " at " << screen;
    }
  }
}

// The sample's unread attack on the base brings the player to the watch tower, selected.
TEST_F(MainScreen, AtTheArrivalViewTheTownsLabelsLieWholeAndClearOfTheBars) {
  ExpectTheTownsLabelsWholeAndClearOfTheBars(*this, "attacked");
}
TEST_F(MainScreen, AtTheArrivalViewWithoutAnAttackTheTownsLabelsLieWholeAndClearOfTheBars) {
  const auto& log = PluginMM::arena->model->arena_log_base;
  WaitUntil("the arena's log", [&] { return log != nullptr; });
  PluginMM::arena->model->SendC2M_ARENA_MARK_READED(log->last_attacked);
  WaitUntil("the attack read", [] { return !PluginMM::arena->IsBaseAttacked(); });
  ExpectTheTownsLabelsWholeAndClearOfTheBars(*this, "calm");
}

/// Where a building's model lies on the screen: the rectangle around its box's corners.
Rect ModelOnScreen(int position) {
  const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
  const Bounds box = building->transform()->Child(0)->sceneObject()->GetComponent<BoxCollider>()->WorldBounds();
  const Weak<Camera> camera = Camera::Main();
  Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1 ? box.max() : box.min()).x, (corner & 2 ? box.max() : box.min()).y,
                        (corner & 4 ? box.max() : box.min()).z);
    const Vector2 pixel = WorldToScreenPoint(camera, point);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromMinMax(min, max);
}

/// How far a point lies outside a rectangle; zero within it.
float DistanceOutside(Vector2 point, const Rect& rect) {
  return glm::length(glm::max(glm::max(rect.min() - point, point - rect.max()), Vector2(0)));
}

// The town hall's title stands on the hall, not on the statue in front of it, where it read as the statue's name.
TEST_F(MainScreen, TheTownHallsTitleStandsOnTheHallApartFromTheStatue) {
  constexpr int kHall = 1, kStatue = 7;
  GoToTown(MainUIMode::MainCity);
  RunFor(1.5);
  // The camera looks between the two.
  LockViewCameraController& rig = TownCamera();
  const Vector3 hall_at = PluginMM::mainCity->GetCityBuilding(kHall)->transform()->Position();
  const Vector3 statue_at = PluginMM::mainCity->GetCityBuilding(kStatue)->transform()->Position();
  rig.target->SetPosition({(hall_at.x + statue_at.x) / 2, rig.target->Position().y, (hall_at.z + statue_at.z) / 2});
  for (const auto& [width, height] : kScreenShapes) {
    dravik::Screen::SetResolution(width, height);
    RunFor(1);
    const std::string screen = Format("{0}x{1}", width, height);
    if (WantsPictures()) Screenshot(Format("MainScreen_TownHall_{0}", screen));
    const Weak<Text> title =
        mygui_ext::FindChild<Text>(PluginMM::mainCity->GetCityBuilding(kHall)->GetHeadObj(), "title");
    ASSERT_TRUE(title && title->IsActiveAndEnabled()) << screen;
    EXPECT_EQ(title->text(), "-Town Hall-");
    ASSERT_TRUE(WholeOnScreen(DrawnRect(*title))) << screen;
    const Vector2 centre = DrawnRect(*title).center();
    const Rect hall = ModelOnScreen(kHall), statue = ModelOnScreen(kStatue);
    EXPECT_LT(DistanceOutside(centre, hall), DistanceOutside(centre, statue)) << screen;
  }
}

// While the next day of the sign-in waits, its bubble names that day's gift: beside the icon it stood on the summons'
// caption and hid it. On every screen it stays clear of the bar's other icons and of the money bar, whose energy's
// countdown hangs under it on its plate.
TEST_F(MainScreen, TheSignInsBubbleStaysClearOfTheOtherIconsAndTheMoneyBar) {
  GoToTown(MainUIMode::MainCity);
  sandbox.game.ForEachSession([](Session& session) {
    sandbox::SignIns& signs = sandbox::SubjectOf<sandbox::SignIns>(session);
    signs.signed_days_num = 1;
    signs.last_signed_day_time = sandbox::ServerTimeSec();
  });
  const auto next_point = Make<PackRecovery::Recovery>([](auto& point) {
    point.sort_id = 1;
    point.tm = TimeUtils::GetGameTimeSec() + 59 * 60 + 59;
  });
  CharacterModel& role = *PluginMM::character->model;
  role.Recoverylist = Array<Ref<PackRecovery::Recovery>>{next_point};
  role.Character->vit = role.Character->max_vit - 1;
  role.EventCharacterUpdate.Invoke();
  PluginMM::sign->model->GetSignInfo(SignModel::kMainSignId);
  RunFor(1);
  const Weak<SceneObject> bar = Screen()->FindChild("scroll_rect_topright/topright/topright");
  ASSERT_TRUE(bar);
  WaitUntil("the next day's caption", [&] {
    const Weak<Text> caption = mygui_ext::FindChild<Text>(bar, "sign/desc/text", true, false);
    return caption && !caption->text().empty();
  });
  // It fades in for five seconds of every fifteen.
  const Weak<CanvasGroup> shown = mygui_ext::FindChild(bar, "sign/desc")->GetComponent<CanvasGroup>();
  WaitUntil("the bubble in sight", [&] { return shown->alpha == 1; }, 16);
  AtEveryShape([&](const std::string& screen, const Rect&) {
    if (WantsPictures()) Screenshot(Format("MainScreen_SignInsBubble_{0}", screen));
    const Rect bubble = ScreenRect(*mygui_ext::FindChild(bar, "sign/desc"));
    for (int i = 0; i < bar->transform()->ChildCount(); ++i) {
      SceneObject& icon = bar->transform()->Child(i)->OwningObject();
      if (icon.name == "sign" || !icon.IsActiveInHierarchy()) continue;
      for (const Rect& part : PartsOf(icon)) EXPECT_FALSE(bubble.Overlaps(part)) << icon.name << " at " << screen;
    }
    const Weak<SceneObject> money = Screen()->FindChild("top/money_bar");
    EXPECT_FALSE(bubble.Overlaps(ScreenRect(*money))) << screen;
    const Weak<SceneObject> countdown = mygui_ext::FindChild(money, "energy_item/times");
    ASSERT_TRUE(countdown->IsActiveInHierarchy()) << screen;
    EXPECT_FALSE(bubble.Overlaps(ScreenRect(*countdown))) << screen;
  });
}

TEST_F(MainScreen, NewHeadsFromTheServerAreListedInTheirOrder) {
  sandbox.game.ForEachSession([](Session& session) {
    session.Send(
        Make<PackCharacter::M2C_CHARACTER_SHOW_HEAD_ID>([](auto& r) { r.head_id_list = Array<int32_t>{3, 1}; }));
  });
  const Ref<HeadGetPanel> panel = WaitForPanel<HeadGetPanel>();
  WaitUntil("the heads", [&] { return panel->Visible(); });
  const Weak<SceneObject> list = panel->FindChild("rewards/list");
  Array<std::string> names;
  for (const auto& item : list->Children()) {
    if (item->IsActiveSelf()) names.push_back(item->name);
  }
  EXPECT_THAT(names, testing::ElementsAre("headitem3", "headitem1"));
  Tap("btn_ok");
  WaitUntil("the close", [&] { return !panel->IsShow(); });
}

}  // namespace
}  // namespace dravik
