#include "sandbox/player/tour/roads.h"

#include <algorithm>
#include <string>

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event_control.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/main_ui/head_get_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/records/active.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/game/accounts/account.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox::Roads {
namespace {

/// The hall ignores taps on its entries for half a second after it shows.
constexpr double kHallWait = 0.6;
/// The drawn cards take their skip once they have flown in.
constexpr double kCardsWait = 1.2;
/// For what the draw brings, which shows over its results.
constexpr double kHeadsWait = 0.3;
/// The first island of the main line, which has hard stages and which the campaign has passed by the time the tour's
/// console has moved it on.
constexpr int32_t kFirstIsland = 10111;
constexpr int32_t kNormalStages = 1;

/// The world view rests on the island last opened, and another island can lie off the screen: the picture is dragged
/// by the island's distance from the middle of the screen, from a place where only the picture takes the press, until
/// the island's button takes input.
void BringIslandOnScreen(const Weak<SceneObject>& island) {
  constexpr int kMostDrags = 6;
  // Slow enough that the picture follows the finger and is not flung on.
  constexpr int kDragFrames = 60;
  const Vector2 screen = Screen::Size();
  const auto on_picture = [](Vector2 point) {
    const Weak<SceneObject> hit = UIManager::HitTest(point);
    return hit && hit->Path().find("drag_area") != std::string::npos;
  };
  for (int drag = 0; drag < kMostDrags && !UIManager::IsCanInput(island); ++drag) {
    const Vector2 by = screen * 0.5F - ClientDriver::CenterOf(island);
    // Start on the side the picture moves away from, so that the whole drag stays on the screen.
    const Vector2 from{by.x > 0 ? screen.x * 0.1F : screen.x * 0.9F, by.y > 0 ? screen.y * 0.3F : screen.y * 0.7F};
    Optional<Vector2> start;
    for (float step = 0; step < 0.5F && !start; step += 0.05F) {
      for (const Vector2& point :
           {from + screen * Vector2(step, 0), from + screen * Vector2(0, step), from - screen * Vector2(0, step)}) {
        if (!start && on_picture(point)) start = point;
      }
    }
    if (!start) throw Error("Nothing on the map's world view takes a drag");
    const Vector2 to{std::clamp(start->x + by.x, 1.0F, screen.x - 1), std::clamp(start->y + by.y, 1.0F, screen.y - 1)};
    ClientDriver::Drag(*start, to, kDragFrames);
    (void)ClientDriver::RunUntil([&] { return UIManager::IsCanInput(island); }, 1);
  }
}

/// The map opens on the island and the stages last looked at, which a soak's earlier round leaves on the first island's
/// hard stages or on another island: back to the first island's normal stages, by the taps a player would make.
void ShowFirstIslandsNormalStages(ClientDriver& driver, const Ref<TollgateMapPanel>& map) {
  // It shows the first stage at once when it opens there.
  constexpr double kOpeningSeconds = 3;
  const auto shows_first_stage = [] {
    const Weak<SceneObject> stage = ClientDriver::FindNode(kFirstStage);
    return stage && UIManager::IsCanInput(stage);
  };
  if (ClientDriver::RunUntil(shows_first_stage, kOpeningSeconds)) return;
  const auto view = [&] { return map->_big_map1.Lock(); };
  const auto settled = [&] { return view() && view()->canClick && !view()->isexpanding; };
  // The island of a chapter that the campaign has come to tells its story first.
  TapStoriesOnUntil("the map's island", [&] { return settled() && view()->isexpand; });
  if (map->choose_chapter_id != kFirstIsland) {
    driver.Tap("btn_leave");
    TapStoriesOnUntil("the map's world", [&] { return settled() && !view()->isexpand; });
    const Weak<SceneObject> slot = view()->FindSlot(kFirstIsland);
    if (!slot) throw Error(Format("The map shows no island {0}", kFirstIsland));
    const Weak<SceneObject> island = mygui_ext::FindChild(slot, "btn_chapter");
    BringIslandOnScreen(island);
    driver.Tap(island);
    TapStoriesOnUntil("the first island",
                      [&] { return settled() && view()->isexpand && map->choose_chapter_id == kFirstIsland; });
  }
  if (map->difficulty != kNormalStages) {
    driver.Tap("btn_exchange");
    TapStoriesOnUntil("the normal stages", [&] { return settled() && map->difficulty == kNormalStages; });
  }
}

}  // namespace

Ref<TollgateMapPanel> OpenCampaignMap(ClientDriver& driver) {
  driver.Tap("risk");
  // The map stays loaded once opened, and shows by switching its object on. After its switch of stages has faded the
  // screen, the card's first tap may come while the map is still switching and open nothing: it is tapped again.
  constexpr int kMostTaps = 3;
  constexpr double kOpeningSeconds = 3;
  const auto shown = [] {
    const Ref<TollgateMapPanel> map = UIManager::FindPanel<TollgateMapPanel>();
    return map && map->IsShow() && map->sceneObject() && map->sceneObject()->IsActiveInHierarchy();
  };
  for (int tap = 0; tap < kMostTaps && !shown(); ++tap) {
    driver.Tap("wanfa_1");
    (void)ClientDriver::RunUntil(shown, kOpeningSeconds);
  }
  const Ref<TollgateMapPanel> map = driver.WaitForPanel<TollgateMapPanel>();
  ShowFirstIslandsNormalStages(driver, map);
  driver.WaitForNode(kFirstStage);
  return map;
}

Ref<MyPanel2> OpenHubCard(ClientDriver& driver, int32_t card) {
  driver.Tap("risk");
  const Ref<WanfaMainPanel> hub = driver.WaitForPanel<WanfaMainPanel>();
  ClientDriver::WaitUntil("the hub shown", [&] { return hub->Visible(); });
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([&](const auto& row) { return row->id == card; }), true, false);
  ClientDriver::RunFor(0.2);
  // The hub may recommend a guild to a player without one, over the cards.
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<GangJoinShowPanel> offer = As<GangJoinShowPanel>(info->panel);
    if (!offer || !offer->IsShow()) continue;
    ClientDriver::PressBack();
    ClientDriver::WaitUntil("the guild's offer closed", [&] { return !offer->IsShow(); });
  }
  driver.Tap(Format("wanfa_{0}", card));
  return hub;
}

Ref<EventPanel> OpenSlotMachine(ClientDriver& driver) {
  constexpr int32_t kEventCard = 5;
  const Ref<EventPanel> machine = OpenHubCard<EventPanel>(driver, kEventCard);
  const EventModel& events = *PluginMM::event_tollgate->model;
  ClientDriver::WaitUntil("the offer", [&] { return events.event_data != nullptr; });
  if (events.CanRollEvent()) driver.Tap(machine->FindChild("btn_go"));
  // The cards take no tap while the reels spin, nor for a second after they have stopped.
  ClientDriver::WaitUntil("the offer drawn", [&] {
    return machine->Visible() && !machine->IsRolling() && machine->FindChild("result_tips")->IsActiveSelf();
  });
  return machine;
}

Ref<GangMainPanel> OpenGuildTab(ClientDriver& driver, std::string_view tab) {
  driver.Tap("gang");
  ClientDriver::WaitUntil("the guild or the guilds", [] {
    return UIManager::FindPanel<GangMainPanel>() != nullptr || UIManager::FindPanel<GangListPanel>() != nullptr;
  });
  if (!UIManager::FindPanel<GangMainPanel>()) {
    const Ref<GangListPanel> guilds = driver.WaitForPanel<GangListPanel>();
    ClientDriver::WaitUntil("the guilds shown", [&] { return guilds->Visible(); });
    driver.Tap("btn_quick_join");
  }
  const Ref<GangMainPanel> guild = driver.WaitForPanel<GangMainPanel>();
  ClientDriver::WaitUntil("the guild shown", [&] { return guild->Visible(); });
  driver.Tap(tab);
  return guild;
}

Ref<TollgateEnterPanel> OpenFirstStageAgain(ClientDriver& driver) {
  OpenCampaignMap(driver);
  driver.Tap(kFirstStage);
  driver.Tap("btn_no");
  return driver.WaitForPanel<TollgateEnterPanel>();
}

Ref<HeroPanel> OpenRoster(ClientDriver& driver) {
  driver.Tap("friend");
  return driver.WaitForPanel<HeroPanel>();
}

Ref<HeroInfoPanel> OpenHeroCard(ClientDriver& driver, int ch_hero_id) {
  OpenRoster(driver);
  driver.Tap(Format("heroitem{0}", ch_hero_id));
  const Ref<HeroInfoPanel> card = driver.WaitForPanel<HeroInfoPanel>();
  ClientDriver::WaitUntil("the tapped hero in the middle", [&] {
    const auto view = card->GetCurLogic();
    return view && view->m_heroinfo->ch_heroid() == ch_hero_id && card->GetCurItem();
  });
  return card;
}

Ref<HeroSummonListPanel> OpenSummonHall(ClientDriver& driver) {
  driver.Tap("summon");
  const auto hall = driver.WaitForPanel<HeroSummonListPanel>();
  ClientDriver::RunFor(kHallWait);
  return hall;
}

void TakeTheDraw(ClientDriver& driver) {
  driver.WaitForPanel<HeroSummmonFanpaiPanel>();
  ClientDriver::RunFor(kCardsWait);
  driver.Tap("btn_skip");
  const auto list = driver.WaitForPanel<HeroSummonResultListPanel>();
  ClientDriver::WaitUntil("the get button",
                          [&] { return list->Visible() && list->FindChild("btn_get")->IsActiveInHierarchy(); });
  // The heads that new heroes bring show over the results, once these have shown.
  ClientDriver::RunFor(kHeadsWait);
  if (const Ref<HeadGetPanel> heads = UIManager::FindPanel<HeadGetPanel>(); heads && heads->IsShow()) {
    driver.Tap(heads->FindChild("btn_ok"));
    ClientDriver::WaitUntil("the heads closed", [&] { return !heads->IsShow(); });
  }
  driver.Tap("btn_get");
  ClientDriver::WaitUntil("the list's end", [&] { return !list->IsShow() && !PluginMM::hero_summon->IsInSummon(); });
}

void SpeedUpWithGold(ClientDriver& driver) {
  const auto speed_up = driver.WaitForPanel<CityBuildingSpeedupPanel>();
  const Weak<List> entries = speed_up->FindChild<List>("content");
  ClientDriver::WaitUntil("the speed-up's choices", [&] { return entries->ItemCount() > 0; });
  driver.Tap(entries->GetItem(entries->ItemCount() - 1));
  // The building's own head, selected in the town, has a button of that name too.
  driver.Tap(speed_up->FindChild("btn_speedup"));
  driver.Tap("btn1");
  ClientDriver::WaitUntil("the speed-up to close", [&] { return !speed_up->IsShow(); });
}

void AffordStage(ClientDriver& driver, int32_t tollgate_id) {
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(tollgate_id);
  const auto energy = [] { return PluginMM::character->model->Character->vit; };
  const int64_t short_by = stage ? int64_t{stage->vit} - energy() : 0;
  if (short_by <= 0) return;
  driver.sandbox.game.ForEachSession([short_by](Session& session) {
    AccountChange change(session, AccountOf(session));
    change.AddMoney("vit", short_by);
    change.Send();
  });
  ClientDriver::WaitUntil("the stage's energy", [&] { return energy() >= stage->vit; });
}

namespace {

void CloseLeaderTip(ClientDriver& driver) {
  const Ref<ZhenyingSkillPanel> tip = UIManager::FindPanel<ZhenyingSkillPanel>();
  if (!tip) return;
  driver.PressBack();
  driver.WaitUntil("the leader's tip closed", [] { return !UIManager::FindPanel<ZhenyingSkillPanel>(); });
}

/// The picker takes one tap in a fifth of a second.
void AwaitThePicker(ClientDriver& driver) {
  const double ready = HostClock::RealTime() + 0.3;
  driver.WaitUntil("the picker ready", [ready] { return HostClock::RealTime() >= ready; });
}

/// The line-up's card of the hero, in the editor's team view.
Weak<SceneObject> BoardCardOf(const Weak<SceneObject>& node, const Ref<HeroInfo>& hero) {
  for (const Ref<SceneObject>& child : node->Children()) {
    if (!child->IsActiveSelf()) continue;
    const Ref<ZhenRongHeroInfo> place = mygui_ext::GetData(child).As<ZhenRongHeroInfo>();
    if (place && place->ch_hero == hero && child->name.starts_with("heroitem")) return child;
    if (const Weak<SceneObject> found = BoardCardOf(child, hero)) return found;
  }
  return nullptr;
}

}  // namespace

void FillLineupFromPicker(ClientDriver& driver, const Ref<ZhenrongPanel>& editor) {
  constexpr int kMostTries = 15;
  driver.Tap(editor->FindChild("btn_edit"));
  const Weak<SceneObject> picker = editor->FindChild("select_heros");
  driver.WaitUntil("the picker", [&] { return picker->IsActiveInHierarchy(); });
  // Each time the hero nearest the middle of the picker's view not chosen yet, as it lists them after the last choice.
  Array<std::string> chosen;
  const Weak<SceneObject> view = mygui_ext::FindChild(picker, "herocontent");
  const auto nearest = [&] {
    const Vector2 middle = ClientDriver::CenterOf(picker);
    Weak<SceneObject> best;
    float best_distance = 0;
    const std::function<void(const Weak<SceneObject>&)> visit = [&](const Weak<SceneObject>& node) {
      for (const Ref<SceneObject>& child : node->Children()) {
        if (!child->IsActiveSelf()) continue;
        if (!child->name.starts_with("heroitem")) {
          visit(child);
          continue;
        }
        if (chosen.Contains(child->name)) continue;
        const Vector2 offset = ClientDriver::CenterOf(child) - middle;
        const float distance = std::abs(offset.x) + std::abs(offset.y);
        if (!best || distance < best_distance) {
          best = child;
          best_distance = distance;
        }
      }
    };
    visit(view);
    return best;
  };
  // A hero that the mode refuses, or one of a kind already placed, takes no place: the next is tried.
  const auto full = [&] { return ZhenrongModel::IsValid(editor->ZhenrongView->CurZhenRong); };
  while (!full() && chosen.size() < kMostTries) {
    const Weak<SceneObject> hero = nearest();
    if (!hero) break;
    chosen.push_back(hero->name);
    driver.Tap(hero);
    AwaitThePicker(driver);
    // A leader's skill is told as it joins.
    CloseLeaderTip(driver);
  }
  driver.Tap(mygui_ext::FindChild(picker, "btn_surechange"));
  driver.WaitUntil("the picker closed", [&] { return !picker->IsActiveInHierarchy(); });
  CloseLeaderTip(driver);
}

void PutHeroInLineup(ClientDriver& driver, const Ref<ZhenrongPanel>& editor, int32_t ch_hero_id) {
  constexpr int kPlaces = 5;
  const ZhenrongLogic& lineup = *editor->ZhenrongView;
  if (lineup.GetSelectedHero() < kPlaces) {
    driver.Tap(editor->FindChild("btn_team_auto"));
    driver.WaitUntil("a full line-up", [&] { return lineup.GetSelectedHero() == kPlaces; });
  }
  const auto placed = [&](int32_t id) {
    return lineup.CurZhenRong->heroList->Find(
               [&](const auto& place) { return place->ch_hero && place->ch_hero->ch_heroid() == id; }) != nullptr;
  };
  if (placed(ch_hero_id)) return;
  Ref<HeroInfo> lowest;
  for (const auto& place : lineup.CurZhenRong->heroList) {
    if (place->ch_hero && (!lowest || place->ch_hero->hero_level() < lowest->hero_level())) lowest = place->ch_hero;
  }
  driver.Tap(editor->FindChild("btn_edit"));
  const Weak<SceneObject> picker = editor->FindChild("select_heros");
  driver.WaitUntil("the picker", [&] { return picker->IsActiveInHierarchy(); });
  // With the picker open, a tap on a hero of the line-up takes it off; the picker lists the strongest first.
  driver.Tap(BoardCardOf(editor->sceneObject(), lowest));
  AwaitThePicker(driver);
  driver.Tap(mygui_ext::FindChild(picker, Format("heroitem{0}", ch_hero_id)));
  AwaitThePicker(driver);
  CloseLeaderTip(driver);
  driver.WaitUntil("the hero placed", [&] { return placed(ch_hero_id); });
  driver.Tap(mygui_ext::FindChild(picker, "btn_surechange"));
  driver.WaitUntil("the picker closed", [&] { return !picker->IsActiveInHierarchy(); });
  // A leader's skill is told a moment after it joins.
  ClientDriver::RunFor(0.5);
  CloseLeaderTip(driver);
}

void AwaitPeriodActivity(ClientDriver& driver, int32_t active_id) {
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  driver.WaitUntil("the activities' list", [&] { return activities.ActiveList != nullptr; });
  const Ref<PackActive::ActiveList> activity =
      activities.ActiveList->Find([&](const auto& entry) { return entry->active_id == active_id; });
  const int left = activity->start_time - TimeUtils::GetServerTimeSec();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
}

Ref<PeriodActivityEnterPanel> OpenPeriodActivity(ClientDriver& driver, int32_t active_id) {
  AwaitPeriodActivity(driver, active_id);
  driver.Tap(Format("active_{0}", active_id));
  return driver.WaitForPanel<PeriodActivityEnterPanel>();
}

void CloseWindowsOver(ClientDriver& driver, const Ref<MyPanel2>& window) {
  constexpr int kMostWindows = 5;
  // The topmost first, which takes the press.
  const auto button_over = [&]() -> Weak<SceneObject> {
    bool above = false;
    Weak<SceneObject> top;
    for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
      const Ref<MyPanel2> panel = As<MyPanel2>(info->panel);
      if (panel == window) above = true;
      if (!above || !panel || panel == window || !panel->IsShow()) continue;
      for (const char* name : {"btn_leave", "btn_exit", "btn_close", "btn_ok"}) {
        const Weak<SceneObject> button = mygui_ext::FindChild(panel->sceneObject(), name, true, false);
        if (button && button->IsActiveInHierarchy()) {
          top = button;
          break;
        }
      }
    }
    return top;
  };
  // They come with the mail's list, which the reward's notice asks for after the season's own.
  constexpr double kMailSeconds = 3;
  ClientDriver::RunFor(kMailSeconds);
  for (int closed = 0; closed < kMostWindows; ++closed) {
    const Weak<SceneObject> button = button_over();
    if (!button) return;
    driver.Tap(button);
    ClientDriver::RunFor(1);
  }
}

}  // namespace dravik::sandbox::Roads
