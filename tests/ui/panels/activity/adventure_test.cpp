#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/adventure/adventure_panel.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/bag/package_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "platform/host/screen.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackAdventure;

constexpr int kFestival = 7;
constexpr int kMap = 1;
constexpr int kHour = 3600;

void ListTheFestival() {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.vit = 60;
    role.max_vit = 60;
  });
  const int now = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = kFestival;
    r.start_time = now - kHour;
    r.end_time = now + 7 * 24 * kHour;
    r.left_time = now + 8 * 24 * kHour;
    r.entrace_time = now - 24 * kHour;
    r.entrace_time_second = now - kHour;
  })};
}

Ref<PackCharacter::CharacterAppearBase> Appear(std::string nick) {
  return Make<PackCharacter::CharacterAppearBase>([&](auto& a) {
    a.head_id = 5;
    a.nick = nick;
  });
}

Rect Encompassing(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Where the node's leaves lie on the screen: its own rectangle, or those of its active children.
Rect DrawnArea(const Weak<SceneObject>& node) {
  Optional<Rect> area;
  for (const Ref<SceneObject>& child : node->Children()) {
    if (!child->IsActiveSelf() || !child->rectTransform()) continue;
    const Rect drawn = DrawnArea(child);
    area = area ? Encompassing(*area, drawn) : drawn;
  }
  return area ? *area : Panels::ScreenRectOf(node);
}

/// The sample map on its second day: the first stage and the small box done, the second stage open, the elite
/// opening in 40 minutes, the rest locked.
void SendTheMap() {
  const int now = TimeUtils::GetServerTimeSec();
  const auto point = [&](int id, int status, Optional<int> open_time) {
    return Make<pointData>([&](auto& r) {
      r.point_id = id;
      r.status = static_cast<uint8_t>(status);
      r.open_time = open_time;
      if (status == POINT_STATUS_DONE) r.first_rank_apper = Appear(id == 1 ? "aldric" : "bram");
    });
  };
  OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), Make<B2C_GET_POINT_LIST>([&](auto& r) {
    r.parent_sort_id = kMap;
    r.point_list = Array{point(1, POINT_STATUS_DONE, now - kHour),    point(2, POINT_STATUS_DONE, now - kHour),
                         point(3, POINT_STATUS_OPEN, now - kHour),    point(4, POINT_STATUS_OPEN, now + 40 * 60),
                         point(5, POINT_STATUS_CLOSED, std::nullopt), point(6, POINT_STATUS_CLOSED, std::nullopt),
                         point(7, POINT_STATUS_CLOSED, std::nullopt), point(8, POINT_STATUS_CLOSED, std::nullopt)};
  }));
}

Ref<AdventurePanel> ShowTheMap(bool full_mode) {
  ListTheFestival();
  SendTheMap();
  return ShowNew<AdventurePanel>(AdventurePanel::Opening{
      .tree = "period_act_1_adventure", .parent_sort_id = kMap, .activity_id = kFestival, .in_full_mode = full_mode});
}

PANEL_ROW(AdventurePanel) { return ShowTheMap(true); }

PANEL_ROW(AdventurePanel_Detail) { return ShowTheMap(false); }

/// A quickest clear of the board: its heroes' ids and levels as given, none without ids.
Ref<PackActivityTollgate::TollgatePerson> QuickestClear(int rank, std::string nick, int seconds,
                                                        Array<int32_t> ids = {}, Array<int32_t> levels = {}) {
  return Make<PackActivityTollgate::TollgatePerson>([&](auto& r) {
    r.rank = rank;
    r.nick = nick;
    r.appear = Appear(nick);
    if (!ids.empty()) {
      r.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
        h.hero_ids = ids;
        if (!levels.empty()) h.hero_lvs = levels;
      });
    }
    r.score = seconds;
    r.unique_key = "sample-" + nick;
  });
}

/// The second stage's board, as the server answers it.
void SendTheBoard(Array<Ref<PackActivityTollgate::TollgatePerson>> board) {
  OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_PASS_RANK::kOpcode), Make<B2C_GET_POINT_PASS_RANK>([&](auto& r) {
    r.parent_sort_id = kMap;
    r.point_id = 3;
    r.rank_list = board;
  }));
}

/// The second stage, whose line-up holds too few fire heroes, with a board of three.
PANEL_ROW(AdventureEnterPanel) {
  ListTheFestival();
  SendTheMap();
  const Array<int32_t> ids{10101, 10203, 11408, 11401, 10101};
  const Array<int32_t> levels{26, 19, 30, 12, 8};
  SendTheBoard({QuickestClear(1, "aldric", 48, ids, levels), QuickestClear(2, "bram", 61, ids, levels),
                QuickestClear(3, "cora", 95, ids, levels)});
  return ShowOne<AdventureEnterPanel>(kMap, kFestival, 3);
}

// Each quickest clear shows its whole line-up of five inside its row.
TEST_F(Panels, AdventureEnterPanel_TheBoardsLineUpsFitTheirRows) {
  OpenAdventureEnterPanel();
  const Ref<AdventureEnterPanel> panel = FindOne<AdventureEnterPanel>();
  WaitUntilShown(panel);
  RunFor(0.5);
  const Weak<List> board = panel->FindChild<List>("board/content");
  ASSERT_EQ(board->ItemCount(), 3);
  for (int row = 0; row < board->ItemCount(); ++row) {
    const Weak<List> heroes = mygui_ext::FindChild<List>(board->GetItem(row), "hero_list");
    ASSERT_EQ(heroes->ItemCount(), 5);
    for (int i = 0; i < heroes->ItemCount(); ++i) {
      EXPECT_PRED2(LiesWithin, ScreenRect(*heroes->GetItem(i)), ScreenRect(*board->GetItem(row)))
          << "row " << row << ", hero " << i;
    }
  }
}

// A row whose levels fall short of its heroes reads level 0 past them, and a hero that the tables lack is logged and
// its cell hidden; the row's other heroes are drawn.
TEST_F(Panels, AdventureEnterPanel_ARowsHeroesWithoutALevelOrATableRow) {
  ListTheFestival();
  SendTheMap();
  // The second row's line-up comes without its levels, and shows no heroes at all.
  SendTheBoard({QuickestClear(1, "aldric", 48, {10101, 99999, 10203}, {26}), QuickestClear(2, "brisa", 50, {10101})});
  const ExpectedErrors errors;
  const Ref<AdventureEnterPanel> panel = ShowOne<AdventureEnterPanel>(kMap, kFestival, 3);
  WaitUntilShown(panel);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999"));
  const Weak<List> board = panel->FindChild<List>("board/content");
  ASSERT_EQ(board->ItemCount(), 2);
  EXPECT_EQ(mygui_ext::FindChild<List>(board->GetItem(1), "hero_list")->ItemCount(), 0);
  const Weak<List> heroes = mygui_ext::FindChild<List>(board->GetItem(0), "hero_list");
  ASSERT_EQ(heroes->ItemCount(), 3);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(heroes->GetItem(0), "level")), "26");
  EXPECT_FALSE(heroes->GetItem(1)->IsActiveSelf());
  EXPECT_TRUE(heroes->GetItem(2)->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(heroes->GetItem(2), "level")), "0");
}

// A buff that the tables lack, and a condition or a drop entry of another shape, are told; the window draws the rest:
// the rewards, the condition and the board.
TEST_F(Panels, AdventureEnterPanel_AValueOfTheTablesOfAnotherShapeIsToldAndTheRestDraws) {
  ListTheFestival();
  SendTheMap();
  SendTheBoard({QuickestClear(1, "aldric", 48)});
  const Ref<entity::Adventure> row =
      DB::AdventureList.Find([](const auto& a) { return a->parent_sort_id == kMap && a->point_id == 3; });
  ASSERT_TRUE(row);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[row->tollgate_id];
  ASSERT_TRUE(stage);
  const Array<int32_t> kept_buff = row->buff;
  const ValueList kept_condition = row->cond_param;
  const ValueList kept_drops = stage->drop_packs;
  const Ref<entity::DropPackBase> pack = DB::DropPackBaseList.Find(
      [&](const auto& p) { return p->id == ConvertUtils::ToInt(kept_drops[0][0].ToString()); });
  ASSERT_TRUE(pack);
  const ValueList kept_equips = pack->equip_ids;
  const auto list_of = [](std::initializer_list<Value> values) {
    auto list = ValueList::Make();
    for (const Value& value : values) list->push_back(value);
    return list;
  };
  const std::string tips = Lang::GetString("adventure_condition_tips");
  struct Case {
    std::string_view name;
    std::function<void()> change;
    Array<std::string> logged;
    std::string icon;
    std::string text;
  };
  const Case cases[] = {
      {"a buff without its row", [&] { row->buff = Array<int32_t>{99999}; }, {"key:99999"}, "jtts_color1", tips + "\n"},
      // The colour is no condition, so the camp's counts.
      {"conditions of another shape",
       [&] {
    row->cond_param =
        list_of({Value(5), Value::TableOf({{"color", Value(3)}}), Value::TableOf({{"camp", Value::ListOf({1, 2})}})});
  },
       {"the condition 5 is no table", "the color condition 3 is no [id, count]"},
       "jtts_camp1",
       tips + "\nAttack is raised by 40.00%."},
      {"drop entries of another shape",
       [&] { stage->drop_packs = list_of({Value(701), Value::ListOf({}), Value::ListOf({"pack"}), kept_drops[0]}); },
       {"the drop entry 701 names no drop pack", "names no drop pack"},
       "jtts_color1",
       tips + "\nAttack is raised by 40.00%."},
      {"a drop pack's equipment of another shape",
       [&] {
    auto changed = list_of({Value("x")});
    for (const Value& id : *kept_equips) changed->push_back(id);
    pack->equip_ids = changed;
  },
       {"drop pack 701: the equipment x is no id"},
       "jtts_color1",
       tips + "\nAttack is raised by 40.00%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    {
      const ExpectedErrors errors;
      const Ref<AdventureEnterPanel> panel = ShowOne<AdventureEnterPanel>(kMap, kFestival, 3);
      WaitUntilShown(panel);
      RunFor(0.3);
      const Array<std::string> lines = errors.Lines();
      for (const std::string& line : c.logged) EXPECT_TRUE(errors.Has(line)) << line << "\n" << Join(lines, "\n");
      EXPECT_EQ(panel->FindChild<List>("reward_list")->ItemCount(), 2);
      EXPECT_EQ(panel->FindChild<List>("board/content")->ItemCount(), 1);
      EXPECT_EQ(mygui_ext::GetSpriteName(panel->FindChild<Image>("buff_info/info/icon")), c.icon);
      EXPECT_EQ(mygui_ext::GetText(panel->FindChild("buff_info/info/Text")), c.text);
      EXPECT_NE(mygui_ext::GetText(panel->FindChild("buff_info/info/number")), "");
      panel->Hide();
      RunFor(0.3);
    }
    row->buff = kept_buff;
    row->cond_param = kept_condition;
    stage->drop_packs = kept_drops;
    pack->equip_ids = kept_equips;
  }
}

PANEL_ROW(AdventureEnterPanel_NoBoard) {
  ListTheFestival();
  SendTheMap();
  return ShowOne<AdventureEnterPanel>(kMap, kFestival, 6);
}

/// The second stage cleared in 1 minute 12 seconds, with three rewards, once they have all been revealed.
PANEL_ROW(AdventureResultPanel) {
  ListTheFestival();
  const auto item = [](int id, int count) {
    return Make<PackChItemPackage::ItemPackageAdd>([&](auto& r) {
      r.equip_id = id;
      r.equip_num = count;
    });
  };
  PluginMM::tollgate->model->finish_info = Make<PackTollgate::M2C_TOLLGATE_FINISH>([&](auto& r) {
    r.is_win = true;
    r.tollgate_id = 701020;
    r.reward_equips_ex = Array{item(21010119, 30), item(21010115, 1), item(22010101, 1)};
    r.adventure_finish = Make<PackTollgate::AdventureFinishInfo>([](auto& a) {
      a.cost_time = 72;
      a.activity_id = kFestival;
      a.parent_sort_id = kMap;
      a.point_id = 3;
    });
  });
  const Ref<AdventureResultPanel> panel = ShowNew<AdventureResultPanel>();
  Panels::WaitUntilShown(panel);
  PlayTest::RunFor(1);
  return panel;
}

// The map was bare: the map hides a point's own icon and shows its row's effect, and every row named one faint ring,
// so that a stage, an elite stage and a box looked alike and a locked point all but vanished. Each point shows a
// picture, one for each kind and one for those done, over the map's ground.
TEST_F(Panels, AdventurePanel_EachPointShowsWhatItIs) {
  const Ref<AdventurePanel> map = ShowTheMap(true);
  Panels::WaitUntilShown(map);
  const Weak<RawImage> ground = map->FindChild<RawImage>("map_scale/map/ground");
  EXPECT_TRUE(ground && ground->texture());
  // By the point's kind, 0 for a done one: the pictures that its points show.
  std::map<int, std::set<std::string>> shown;
  for (const Ref<entity::Adventure>& row : DB::AdventureList) {
    if (row->parent_sort_id != kMap) continue;
    const Weak<SceneObject> point = map->FindChild(Format("map_scale/map/point_{0}", row->point_id));
    std::string pictures;
    for (const Weak<SpriteRenderer>& picture : point->GetComponentsInChildren<SpriteRenderer>()) {
      if (picture->sceneObject()->IsActiveInHierarchy() && picture->sprite) pictures += picture->sprite->name + " ";
    }
    EXPECT_FALSE(pictures.empty()) << "point " << row->point_id;
    const bool done = PluginMM::adventure->model->GetPointData(kMap, row->point_id)->status == POINT_STATUS_DONE;
    shown[done ? 0 : row->point_type].insert(pictures);
  }
  ASSERT_EQ(shown.size(), 5U);
  std::set<std::string> every;
  for (const auto& [kind, pictures] : shown) {
    EXPECT_EQ(pictures.size(), 1U) << "kind " << kind;
    every.insert(pictures.begin(), pictures.end());
  }
  EXPECT_EQ(every.size(), shown.size());
}

// A point of the table that the map's layout lacks is told, and the map draws the points it has.
TEST_F(Panels, AdventurePanel_APointWithoutItsNodeIsToldAndTheOthersDraw) {
  const auto extra = New<entity::Adventure>(
      *DB::AdventureList.Find([](const auto& row) { return row->parent_sort_id == kMap && row->point_id == 8; }));
  extra->point_id = 9;
  DB::AdventureList.push_back(extra);
  const ExpectedErrors errors;
  const Ref<AdventurePanel> map = ShowTheMap(true);
  Panels::WaitUntilShown(map);
  RunFor(0.5);
  EXPECT_TRUE(errors.Has("has no point_9")) << errors.Count();
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(map->FindChild("map_scale/map/point_8")->IsActiveInHierarchy());
}

// A box's reward entry that is no [item id, count] pair is told and left out, and the box's window shows the others:
// the window never opened.
TEST_F(Panels, AdventurePanel_ABoxsRewardThatIsNoPairIsToldAndTheOthersShow) {
  const Ref<entity::Adventure> box =
      DB::AdventureList.Find([](const auto& row) { return row->parent_sort_id == kMap && row->point_id == 2; });
  box->box_award = ValueList(Array<Value>{Value::ListOf({21010119}), Value::ListOf({21010115, 2})});
  // The box open, the first open point, on which the map opens.
  ListTheFestival();
  OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), Make<B2C_GET_POINT_LIST>([&](auto& r) {
    r.parent_sort_id = kMap;
    r.point_list = Array{Make<pointData>([](auto& p) {
      p.point_id = 1;
      p.status = POINT_STATUS_DONE;
    }),
                         Make<pointData>([](auto& p) {
      p.point_id = 2;
      p.status = POINT_STATUS_OPEN;
    })};
  }));
  const Ref<AdventurePanel> map = ShowNew<AdventurePanel>(
      AdventurePanel::Opening{.tree = "period_act_1_adventure", .parent_sort_id = kMap, .activity_id = kFestival});
  WaitUntilShown(map);
  WaitUntil("the map free", [&] { return !map->InAnimation(); });
  const ExpectedErrors errors;
  Tap(map->FindChild("map_scale/map/point_2"));
  const Ref<CommonRewardPanel> reward = WaitForPanel<CommonRewardPanel>();
  ASSERT_EQ(reward->setup.equiplist->size(), 1U);
  EXPECT_EQ((*reward->setup.equiplist)[0]->equip_id, 21010115);
  EXPECT_EQ((*reward->setup.equiplist)[0]->stack_num, 2);
  EXPECT_EQ(reward->setup.get_status, CommonRewardPanel::kClaimable);
  EXPECT_TRUE(errors.Has("adventure 1 point 2: the box reward")) << errors.Count();
  EXPECT_EQ(errors.Count(), 1);
}

// The first view put a point under the energy's bar and its countdown at the top, and at 9:16 and 3:4 the start's flag
// and its clearer's name on the boxes' bar at the foot, its number cut by the window's edge: at every shape, with the
// sample's focus and with the first day's, whether the map opens whole or on its point, every point and what it shows
// keeps clear of the window's bars and buttons and lies wholly on the screen or off it.
TEST_F(Panels, AdventurePanel_TheFirstViewKeepsThePointsClearOfTheBars) {
  const auto first_day = [] {
    const auto point = [](int id, int status) {
      return Make<pointData>([&](auto& r) {
        r.point_id = id;
        r.status = static_cast<uint8_t>(status);
        if (status == POINT_STATUS_DONE) r.first_rank_apper = Appear("aldric");
      });
    };
    OpcodeMap::DispatchProbuf(ToInt(B2C_GET_POINT_LIST::kOpcode), Make<B2C_GET_POINT_LIST>([&](auto& r) {
      r.parent_sort_id = kMap;
      r.point_list = Array{point(1, POINT_STATUS_DONE), point(2, POINT_STATUS_OPEN), point(3, POINT_STATUS_OPEN)};
      for (int id = 4; id <= 8; ++id) r.point_list->push_back(point(id, POINT_STATUS_CLOSED));
    }));
  };
  for (const auto& [width, height] : kScreenShapes) {
    for (const bool whole : {false, true}) {
      for (const bool on_the_first_day : {false, true}) {
        SCOPED_TRACE(Format("{0}x{1}, {2}, {3}", width, height, whole ? "whole" : "on its point",
                            on_the_first_day ? "the first day" : "the sample's day"));
        Screen::SetResolution(width, height);
        ListTheFestival();
        SendTheMap();
        if (on_the_first_day) first_day();
        const Ref<AdventurePanel> map = ShowNew<AdventurePanel>(AdventurePanel::Opening{
            .tree = "period_act_1_adventure", .parent_sort_id = kMap, .activity_id = kFestival, .in_full_mode = whole});
        WaitUntilShown(map);
        WaitUntil("the first view", [&] { return !map->InAnimation() && !map->InFullMode; });
        RunFor(0.2);
        EXPECT_EQ(map->DefaultFocus()->name, on_the_first_day ? "point_2" : "point_3");
        if (WantsPictures() && on_the_first_day && whole)
          Screenshot(Format("AdventurePanel_FirstDay_{0}x{1}", width, height));
        std::vector<std::pair<std::string_view, Rect>> bars;
        for (const std::string_view name : {"money_bar", "stage_info", "btn_tips", "btn_go", "btn_exit"}) {
          bars.emplace_back(name, DrawnArea(map->FindChild(name)));
        }
        const Rect screen = WholeScreen();
        for (int id = 1; id <= 8; ++id) {
          const Weak<SceneObject> point = map->FindChild(Format("map_scale/map/point_{0}", id));
          Rect all = ScreenRectOf(point);
          // Its number, its first clearer's head, its box's mark and its countdown.
          for (const Ref<SceneObject>& child : point->Children()) {
            const std::string_view part = child->name;
            const bool shown = part == "name" || part == "head" || part == "icon_rewrad" || part.starts_with("times");
            if (child->IsActiveSelf() && shown) all = Encompassing(all, ScreenRectOf(child));
          }
          EXPECT_TRUE(LiesWithin(all, screen) || !all.Overlaps(screen)) << point->name << " cut by the edge";
          for (const auto& [name, bar] : bars) EXPECT_FALSE(all.Overlaps(bar)) << point->name << " under " << name;
        }
        map->Hide();
        Step(2);
      }
    }
  }
}

class AdventureMapLooks : public Panels {
 public:
  AdventureMapLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

// The path's lines are effects, drawn by their depth among the canvases, and they came over the window's own nodes: at
// 3:4 a line crossed the energy's figure, at 9:16 the countdown and the close button. With a line led into the middle
// of each bar and button over the map, the middle reads as it does with no line drawn, the lines still show, and the
// close button still closes the map.
TEST_F(AdventureMapLooks, ThePathsLinesPassUnderTheBars) {
  const std::string_view bars[] = {"money_bar", "btn_exit", "activity_times", "stage_info", "btn_tips", "btn_go"};
  // Two days away, the countdown reads in days and hours and stays as it is between the pictures.
  constexpr float kStartsIn = 2 * 24 * kHour + 1800;
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    ListTheFestival();
    SendTheMap();
    const Ref<AdventurePanel> map = ShowNew<AdventurePanel>(AdventurePanel::Opening{.tree = "period_act_1_adventure",
                                                                                    .parent_sort_id = kMap,
                                                                                    .activity_id = kFestival,
                                                                                    .left_start_time = kStartsIn});
    WaitUntilShown(map);
    WaitUntil("the first view", [&] { return !map->InAnimation(); });
    RunFor(0.2);
    const auto lines = map->FindChild("map_scale")->GetComponentsInChildren<LineRenderer>();
    ASSERT_GE(lines.size(), std::size(bars));
    std::vector<Rect> middles;
    for (size_t i = 0; i < std::size(bars); ++i) {
      const Weak<SceneObject> node = map->FindChild(bars[i]);
      ASSERT_TRUE(node->IsActiveInHierarchy()) << bars[i];
      const Weak<RectTransform> bar = node->rectTransform();
      const Vector3 centre = bar->PointToWorld(Vector3(bar->LocalRect().center(), 0));
      const Weak<Transform> line = lines[i]->transform();
      lines[i]->positions = {Vector3(0), Vector3(Vector2(line->PointToLocal(centre)), 0)};
      lines[i]->width_multiplier = 0.05F;
      const Rect on_screen = ScreenRectOf(node);
      middles.push_back(Rect::FromMinMax(on_screen.center() - Vector2(5), on_screen.center() + Vector2(5)));
    }
    RunFor(0.1);
    const Picture drawn = CaptureFrame();
    for (const Weak<LineRenderer>& line : lines) line->set_enabled(false);
    const Picture bare = CaptureFrame();
    // The effects go back to their pool as they are.
    for (const Weak<LineRenderer>& line : lines) line->set_enabled(true);
    // Below the money bar, the line that leads into it.
    const Rect money_bar = ScreenRectOf(map->FindChild("money_bar"));
    EXPECT_GT(ShareChanged(drawn, bare, {money_bar.x, money_bar.y - 40, money_bar.width, 40}), 0.002) << "no line";
    // The lines are white or a pale gold; a bar's own ground may let a line show through it dimmed.
    const auto light = [](const Picture& picture, const Rect& area) {
      return CountPixels(picture, area, Color32(255, 255, 255, 255), 70);
    };
    for (size_t i = 0; i < std::size(bars); ++i) {
      EXPECT_EQ(light(drawn, middles[i]), light(bare, middles[i])) << "a line over " << bars[i];
    }
    // Standing apart from the window's canvas, the buttons still take their taps.
    Tap(map->FindChild("btn_exit"));
    WaitUntil("the map closed", [&] { return !map->IsShow(); });
    Step(2);
  }
}

}  // namespace
}  // namespace dravik
