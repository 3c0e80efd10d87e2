// The guild bosses' tabs and windows, over sample states: an old boss of star 2 with three of its four monsters shown,
// and a new boss of star 3 and colour 3 with a ranking of three, the player second.

#include <atomic>
#include <functional>

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/gang.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gang/boss/gang_boss_edit_panel.h"
#include "features/gang/boss/gang_boss_hp_panel.h"
#include "features/gang/boss/gang_boss_info_panel.h"
#include "features/gang/boss/gang_boss_logic.h"
#include "features/gang/boss/gang_boss_toplist_panel.h"
#include "features/gang/boss/gang_boss_views.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_box_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_end_reward_panel.h"
#include "features/gang/boss_new/gang_boss_new_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_hp_panel.h"
#include "features/gang/boss_new/gang_boss_new_kezhi_panel.h"
#include "features/gang/boss_new/gang_boss_new_logic.h"
#include "features/gang/boss_new/gang_boss_new_tip_panel.h"
#include "features/gang/boss_new/gang_boss_new_toplist_panel.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_control.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/counter_model.h"
#include "platform/host/screen.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/game_server.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/guild/gang_boss_samples.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace GangBossSamples;

/// The old boss's tab alone, as the guild window holds it.
class GangBossTabPanel : public MyPanel2 {
 public:
  GangBossTabPanel() : MyPanel2({.tree = "gang_boss_tab", .mode = ShowMode::Modal}) {
    AddChild<GangBossLogic>("viewstack/gang_boss");
  }
};

/// The new boss's tab alone.
class GangBossNewTabPanel : public MyPanel2 {
 public:
  GangBossNewTabPanel() : MyPanel2({.tree = "gang_boss2_tab", .mode = ShowMode::Modal}) {
    AddChild<GangBossNewLogic>("viewstack/gang_boss2");
  }
};

namespace {

Ref<IPanel> OldTab(const OldState& state) {
  JoinAGuild();
  KeepOldBoss(state);
  return ShowNew<GangBossTabPanel>();
}

Ref<IPanel> NewTab(const NewState& state, int32_t attempts_left = 2) {
  JoinAGuild();
  KeepNewBoss(state, attempts_left);
  return ShowNew<GangBossNewTabPanel>();
}

}  // namespace

/// The guild window on each boss's tab, as the master sees it.
PANEL_ROW(GangMainPanel_OldBoss) {
  OwnGuildSample::Join(4);
  OpenEveryFeature();
  FetchBossModels();
  KeepOldBoss();
  return GangMainPanel::ShowPanel("gang_boss");
}
PANEL_ROW(GangMainPanel_NewBoss) {
  OwnGuildSample::Join(4);
  OpenEveryFeature();
  KeepNewBoss();
  return GangMainPanel::ShowPanel("gang_boss2");
}

PANEL_ROW(GangBossTabPanel) { return OldTab({}); }
PANEL_ROW(GangBossTabPanel_FirstBoss) { return OldTab({.is_first = 1, .rows = 0, .shown_monsters = 1}); }
PANEL_ROW(GangBossTabPanel_Killed) { return OldTab({.hp = 0, .rows = 8}); }
PANEL_ROW(GangBossInfoPanel) {
  JoinAGuild();
  KeepOldBoss();
  return GangBossInfoPanel::ShowPanel();
}
PANEL_ROW(GangBossEditPanel) {
  JoinAGuild();
  KeepOldBoss();
  return GangBossEditPanel::ShowPanel();
}
PANEL_ROW(GangBossToplistPanel) {
  JoinAGuild();
  KeepOldBoss({.rows = 8});
  return GangBossToplistPanel::ShowPanel(nullptr);
}
PANEL_ROW(GangBossHpPanel) {
  JoinAGuild();
  KeepOldBoss();
  return GangBossHpPanel::ShowPanel();
}
PANEL_ROW(GangFinishPanel) {
  JoinAGuild();
  KeepOldBoss();
  return GangFinishPanel::ShowPanel(OldFinish());
}
PANEL_ROW(GangFinishPanel_Killed) {
  JoinAGuild();
  KeepOldBoss({.hp = 0});
  return GangFinishPanel::ShowPanel(OldFinish({.hp = 0}));
}

PANEL_ROW(GangBossNewTabPanel) { return NewTab({}); }
PANEL_ROW(GangBossNewTabPanel_Rare) { return NewTab({.star = 5, .color = 2, .is_rare = 1, .boss_id = 30302}); }
PANEL_ROW(GangBossNewTabPanel_TimeUp) { return NewTab({.star = 13, .ends_in = -60, .rows = 0}, 0); }
PANEL_ROW(GangBossNewHpPanel) {
  JoinAGuild();
  KeepNewBoss();
  return GangBossNewHpPanel::ShowPanel();
}
PANEL_ROW(GangBossNewTipPanel) {
  JoinAGuild();
  KeepNewBoss();
  return GangBossNewTipPanel::ShowPanel();
}
PANEL_ROW(GangBossNewKezhiPanel) {
  JoinAGuild();
  KeepNewBoss();
  Array<Ref<entity::HeroBase>> heroes;
  for (const Ref<entity::HeroBase>& hero : DB::HeroBaseList) {
    if (hero->color_sort_id == 1 && hero->is_obtainable == 1) heroes.push_back(hero);
  }
  return GangBossNewKezhiPanel::ShowPanel(heroes, nullptr, 1);
}
PANEL_ROW(GangBossNewToplistPanel) {
  JoinAGuild();
  KeepNewBoss({.rows = 10});
  return GangBossNewToplistPanel::ShowPanel();
}
PANEL_ROW(GangBossNewToplistPanel_Empty) {
  JoinAGuild();
  KeepNewBoss({.rows = 0});
  return GangBossNewToplistPanel::ShowPanel();
}
PANEL_ROW(GangBossNewFinishPanel) {
  JoinAGuild();
  KeepNewBoss();
  return GangBossNewFinishPanel::ShowPanel(NewFinish());
}
PANEL_ROW(GangBossNewFinishPanel_Killed) {
  JoinAGuild();
  KeepNewBoss();
  return GangBossNewFinishPanel::ShowPanel(NewFinish({.star = 12, .hp = 0}, 2, 4));
}
// Its parts come in one after another: the picture is of the whole, once the last has come.
PANEL_ROW(GangBossNewEndRewardPanel) {
  JoinAGuild();
  const auto panel =
      GangBossNewEndRewardPanel::ShowPanel(EndReward({"1", "30311", "3", "0", "2", "2", "3", "3", "1", "4"}));
  Panels::WaitForTheEntrance(panel);
  return panel;
}
PANEL_ROW(GangBossNewEndRewardPanel_Escaped) {
  JoinAGuild();
  const auto panel = GangBossNewEndRewardPanel::ShowPanel(EndReward({"0", "30311", "4", "0", "5", "5", "4", "2"}));
  Panels::WaitForTheEntrance(panel);
  return panel;
}
PANEL_ROW(GangBossNewBoxRewardPanel) {
  JoinAGuild();
  KeepNewBoss();
  return GangBossNewBoxRewardPanel::ShowPanel();
}
PANEL_ROW(GangBossNewBoxTipPanel) {
  JoinAGuild();
  return GangBossNewBoxTipPanel::ShowPanel(DB::EquipBaseDic[21010485]);
}

}  // namespace dravik

namespace dravik {
namespace {

/// A box of one pack whose two items are of the given prop kind, at the chances 300 and 500: the pack's chance is
/// the sum of its items'.
Ref<entity::EquipBase> BoxOfKind(int32_t detail) {
  for (const int32_t id : {21011505, 21011702}) DB::EquipBaseDic[id]->package_type_detail = detail;
  const auto pack = New<entity::DropPackBase>();
  pack->id = 91;
  pack->pack_proba = 800;
  pack->equip_ids = ValueList(Array<Value>{21011505, 21011702});
  pack->equip_probas = ValueList(Array<Value>{300, 500});
  DB::DropPackBaseList.push_back(pack);
  // The sample's chest, with these contents.
  const auto box = New<entity::EquipBase>(*DB::EquipBaseDic[21010485]);
  box->function_type = 34;
  box->function_value2 = Json::TryRead(R"({"drop_list": [[91, 1]]})").AsTable();
  return box;
}

}  // namespace

// The contents' chances by the items' prop kind, in hundredths of a percent: kind 1 keeps the greatest chance of its
// items, another kind adds them, and kind 0 lists each item, the weightier first. The window shows the first line's
// chance as a percentage of two decimals.
TEST_F(Panels, GangBossNewBoxTipPanel_ChancesByKind) {
  struct Case {
    int32_t detail;
    Array<std::pair<int32_t, int32_t>> lines;  // key, chance
    std::string first_shown;
  };
  const Case cases[] = {
      {1, {{1, 500}}, "5.00%"},
      {7, {{7, 800}}, "8.00%"},
      {0, {{21011702, 500}, {21011505, 300}}, "5.00%"},
  };
  for (const Case& c : cases) {
    const Ref<entity::EquipBase> box = BoxOfKind(c.detail);
    const Array<Ref<entity::EquipItem>> lines = GangBossNewBoxTipPanel::ContentLines(*box);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.detail;
    for (int i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->equip_id, c.lines[i].first) << c.detail;
      EXPECT_EQ(lines[i]->stack_num, c.lines[i].second) << c.detail;
    }
    const Ref<GangBossNewBoxTipPanel> tip = GangBossNewBoxTipPanel::ShowPanel(box);
    WaitUntilShown(tip);
    const Weak<List> shown = tip->FindChild<List>("content/reward_list");
    ASSERT_EQ(shown->ItemCount(), c.lines.size()) << c.detail;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(shown->GetItem(0), "value")), c.first_shown) << c.detail;
    tip->Hide();
    RunFor(0.3);
    DB::DropPackBaseList.pop_back();
  }
}

// A pack whose chances sum to nothing is left out of the contents, and the others keep their chances.
TEST_F(Panels, GangBossNewBoxTipPanel_APackOfNoChanceIsLeftOut) {
  const Ref<entity::EquipBase> box = BoxOfKind(0);
  const auto empty = New<entity::DropPackBase>();
  empty->id = 92;
  empty->pack_proba = 500;
  empty->equip_ids = ValueList(Array<Value>{21011505});
  empty->equip_probas = ValueList(Array<Value>{0});
  DB::DropPackBaseList.push_back(empty);
  box->function_value2 = Json::TryRead(R"({"drop_list": [[92, 1], [91, 1]]})").AsTable();
  const Array<Ref<entity::EquipItem>> lines = GangBossNewBoxTipPanel::ContentLines(*box);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0]->stack_num, 500);
  EXPECT_EQ(lines[1]->stack_num, 300);
  DB::DropPackBaseList.pop_back();
  DB::DropPackBaseList.pop_back();
}

// A ranking row's heroes: one without its table row is logged and left out, and one past the levels' list reads level
// 0.
TEST_F(Panels, GangBossNewTabPanel_AHeroWithoutARowOrLevel) {
  JoinAGuild();
  KeepNewBoss({.rows = 1});
  const Ref<PackWorldBoss::Heros>& heros = PluginMM::gang_bossnew->model->boss_info->toplist[0]->heros;
  heros->hero_ids = Array<int32_t>{10101, 99999, 10103};
  heros->hero_lvs = Array<int32_t>{30, 28};
  const ExpectedErrors errors;
  const Ref<GangBossNewTabPanel> tab = ShowNew<GangBossNewTabPanel>();
  WaitUntilShown(tab);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999"));
  const Weak<List> rows = mygui_ext::FindChild<List>(tab->FindChild("toplist_info"), "content");
  ASSERT_EQ(rows->GetInnerDataList().size(), 1);
  const Weak<List> cells = mygui_ext::FindChild<List>(rows->GetFirstItem(), "hero_list");
  ASSERT_EQ(cells->ItemCount(), 2);
  const auto cell = [&](int i) { return mygui_ext::GetData(cells->GetItem(i)).As<HeroIdLevel>(); };
  EXPECT_EQ(cell(0)->hero_id, 10101);
  EXPECT_EQ(cell(0)->level, 30);
  EXPECT_EQ(cell(1)->hero_id, 10103);
  EXPECT_EQ(cell(1)->level, 0);
}

// A boss without hit points on either tab, the old boss's and the new boss's, draws an empty bar.
TEST_F(Panels, GangBossTabPanel_NoHitPointsOnEitherBossTabDrawsAnEmptyBar) {
  for (const bool old_boss : {true, false}) {
    JoinAGuild();
    Ref<MyPanel2> tab;
    if (old_boss) {
      KeepOldBoss();
      auto& boss = *PluginMM::gang_boss->model->boss_info->boss_base;
      boss.hp = 0;
      boss.max_hp = 0;
      tab = ShowNew<GangBossTabPanel>();
    } else {
      KeepNewBoss();
      auto& boss = *PluginMM::gang_bossnew->model->boss_info->boss_base;
      boss.hp = 0;
      boss.max_hp = 0;
      tab = ShowNew<GangBossNewTabPanel>();
    }
    WaitUntilShown(tab);
    const Weak<SceneObject> hp = mygui_ext::FindChild(tab->FindChild("monster_info"), "boss_hp_progress");
    const Weak<ClipSlider> bar = mygui_ext::FindChild(hp, "bar")->GetComponent<ClipSlider>();
    ASSERT_TRUE(bar) << old_boss;
    EXPECT_EQ(bar->GetValue(), 0.0F) << old_boss;
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(hp, "Text")), "0/0") << old_boss;
    tab->Hide();
  }
}

// The old boss's tab lights a star icon per level up to its five, and a server's star far above them lights the five at
// once, asking for no icon the tab lacks.
TEST_F(Panels, GangBossTabPanel_TheStarsLightUpToTheTabsFive) {
  for (const auto& [star, lit] : {std::pair(2, 2), {1'000'000, 5}}) {
    JoinAGuild();
    KeepOldBoss({.star = star});
    const ExpectedErrors errors;
    const Ref<GangBossTabPanel> tab = ShowNew<GangBossTabPanel>();
    WaitUntilShown(tab);
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(tab->FindChild(Format("monster_info/starbox/star{0}", i))->IsActiveSelf(), i <= lit)
          << star << " " << i;
    }
    EXPECT_FALSE(errors.Has("FindChild failed")) << star;
    tab->Hide();
    RunFor(0.2);
  }
}

// The old boss's page of the details lists its monsters, a row each with the monster's name and health in full.
TEST_F(Panels, GangBossInfoPanel_TheBossPageListsTheMonsters) {
  JoinAGuild();
  KeepOldBoss();
  const Ref<GangBossInfoPanel> panel = GangBossInfoPanel::ShowPanel();
  WaitUntilShown(panel);
  Tap(panel->FindChild("tags/btn_boss_info"));
  const Weak<List> list = panel->FindChild<List>("viewstack/boss_info/scroll/content1");
  ASSERT_TRUE(list);
  const auto& monsters = *PluginMM::gang_boss->model->boss_info->monsters;
  WaitUntil("the monsters' rows", [&] { return list->ItemCount() == static_cast<int>(monsters.size()); }, 2);
  const Weak<SceneObject> first = list->GetFirstItem();
  const Ref<entity::MonsterBase>& monster = DB::MonsterBaseMap[monsters[0]->monster_id];
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(first, "info1/boss_name")), monster->title);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(first, "info3/boss_hp_progress/Text")),
            Format("0/{0}", monster->max_hp));
}

// The new boss's backdrop was stretched to its window, about an eighth wider than its picture, so that its halo drew as
// an oval: on every screen it keeps its picture's shape and still covers the whole window.
TEST_F(Panels, GangBossNewTabPanel_TheBackdropKeepsItsShapeAndCoversTheWindow) {
  JoinAGuild();
  KeepNewBoss();
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const Ref<GangBossNewTabPanel> tab = ShowNew<GangBossNewTabPanel>();
    WaitUntilShown(tab);
    const Weak<SceneObject> window = tab->FindChild("monster_info");
    const Weak<RawImage> backdrop = mygui_ext::FindChild<RawImage>(window, "bg");
    ASSERT_TRUE(backdrop && backdrop->texture()) << shape;
    const Rect drawn = ScreenRect(*backdrop->sceneObject());
    const float picture =
        static_cast<float>(backdrop->texture()->width()) / static_cast<float>(backdrop->texture()->height());
    EXPECT_NEAR(drawn.width / drawn.height, picture, 0.01F) << shape;
    EXPECT_TRUE(LiesWithin(ScreenRect(*window), drawn)) << shape;
    if (WantsPictures()) Screenshot(Format("GangBossNewTabPanel_Backdrop_{0}", shape));
    tab->Hide();
    RunFor(0.2);
  }
}

// Both tabs' damage rankings stretched to the screen's width while their rows kept theirs, so that on a 3:4 screen
// the rows stood in the middle of a wide, empty frame: on every screen each row spans its frame.
TEST_F(Panels, GangBossTabPanel_TheRankingsRowsSpanTheirFrame) {
  for (const bool old_boss : {true, false}) {
    for (const auto& [width, height] : kScreenShapes) {
      const std::string shape = Format("{0}x{1}_{2}", width, height, old_boss ? "old" : "new");
      Screen::SetResolution(width, height);
      JoinAGuild();
      Ref<MyPanel2> tab;
      if (old_boss) {
        KeepOldBoss();
        tab = ShowNew<GangBossTabPanel>();
      } else {
        KeepNewBoss();
        tab = ShowNew<GangBossNewTabPanel>();
      }
      WaitUntilShown(tab);
      const Weak<SceneObject> frame = tab->FindChild("toplist_info");
      const Weak<List> rows = mygui_ext::FindChild<List>(frame, old_boss ? "info_list" : "content");
      ASSERT_TRUE(rows) << shape;
      // The new boss's ranking is a dynamic list, whose rows are found by their data.
      std::vector<Weak<SceneObject>> items;
      if (old_boss) {
        for (int i = 0; i < rows->ItemCount(); ++i) items.push_back(rows->GetItem(i));
      } else {
        for (const Value& data : rows->GetInnerDataList()) items.push_back(rows->FindItemByData(data));
      }
      ASSERT_GE(items.size(), 3) << shape;
      const Rect box = ScreenRectOf(frame);
      for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(items[i]) << shape << " row " << i;
        const Rect row = ScreenRectOf(items[i]);
        EXPECT_LT(row.x - box.x, 0.04F * box.width) << shape << " row " << i;
        EXPECT_LT(box.x + box.width - (row.x + row.width), 0.04F * box.width) << shape << " row " << i;
      }
      if (WantsPictures()) Screenshot(Format("GangBossTabPanel_Ranking_{0}", shape));
      tab->Hide();
      RunFor(0.2);
    }
  }
}

// A monster that the table lacks is logged where the tab's scene looks it up, opens no tips when tapped, and its row of
// the details still shows its kill score and health, the next row drawn as ever.
TEST_F(Panels, GangBossTabPanel_AMonsterTheTableLacksIsLoggedAndTheRestDrawn) {
  JoinAGuild();
  KeepOldBoss();
  const Ref<PackGangBoss::gangBossInfo>& odd = PluginMM::gang_boss->model->boss_info->monsters[0];
  odd->monster_id = 99999;
  const ExpectedErrors errors;
  const Ref<GangBossTabPanel> tab = ShowNew<GangBossTabPanel>();
  WaitUntilShown(tab);
  RunFor(0.3);
  EXPECT_TRUE(errors.Has("99999")) << "the scene's look-up";
  const Weak<SceneObject> button = tab->FindChild("monster_info/monsterbtns/three/1");
  ASSERT_EQ(mygui_ext::GetData(button).As<PackGangBoss::gangBossInfo>(), odd);
  Tap(button);
  RunFor(0.3);
  EXPECT_FALSE(errors.Has("NullError")) << Join(errors.Lines(), "\n");

  const Ref<GangBossInfoPanel> panel = GangBossInfoPanel::ShowPanel();
  WaitUntilShown(panel);
  Tap(panel->FindChild("tags/btn_boss_info"));
  const Weak<List> list = panel->FindChild<List>("viewstack/boss_info/scroll/content1");
  WaitUntil("the rows", [&] { return list->ItemCount() == 4; }, 2);
  const auto text = [&](int row, std::string_view node) {
    return mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(row), node));
  };
  EXPECT_EQ(text(0, "info3/point"), Lang::GetString("gangboss_info_point", odd->kill_score));
  EXPECT_EQ(text(0, "info3/boss_hp_progress/Text"), ToText(odd->hp));
  EXPECT_EQ(text(0, "info1/boss_name"), "");
  const Ref<PackGangBoss::gangBossInfo>& next = PluginMM::gang_boss->model->boss_info->monsters[1];
  EXPECT_EQ(text(1, "info3/point"), Lang::GetString("gangboss_info_point", next->kill_score));
  EXPECT_EQ(text(1, "info3/boss_hp_progress/Text"),
            Format("{0}/{1}", next->hp, DB::MonsterBaseMap[next->monster_id]->max_hp));
  EXPECT_FALSE(errors.Has("NullError")) << Join(errors.Lines(), "\n");

  // The next row, drawn with its monster, keeps neither its colour nor its bar once that monster is gone too.
  next->monster_id = 99999;
  Tap(panel->FindChild("tags/btn_reward_info"));
  Tap(panel->FindChild("tags/btn_boss_info"));
  RunFor(0.2);
  const auto sprite = [&](int row, std::string_view node) {
    return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(list->GetItem(row), node));
  };
  EXPECT_EQ(sprite(1, "info1/icon_arrtri"), "");
  EXPECT_EQ(sprite(1, "info3/boss_hp_progress/bar"), "");
  EXPECT_EQ(text(1, "info1/boss_name"), "");
}

// A reward entry of the old boss's table that names no item is logged and left out, its row's other rewards and the
// rows after it drawn as ever.
TEST_F(Panels, GangBossInfoPanel_ARewardThatNamesNoItemIsLoggedAndTheRestDrawn) {
  JoinAGuild();
  KeepOldBoss();
  const int32_t star = PluginMM::gang_boss->model->boss_info->boss_base->star;
  Array<Ref<entity::GangBossReward>> rows;
  for (const Ref<entity::GangBossReward>& row : DB::GangBossRewardList) {
    if (row->star == star) rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 2);
  const Ref<entity::GangBossReward>& odd = rows[0];
  const ValueList kept = odd->rewards;
  ASSERT_GE(kept.size(), 1);
  const Value item = (*kept)[0];
  odd->rewards =
      Value::ListOf({Value::ListOf({item[0]}), Value("x"), item, Value::ListOf({item[0], Value("many")})}).AsList();
  const ExpectedErrors errors;
  const Ref<GangBossInfoPanel> panel = GangBossInfoPanel::ShowPanel();
  WaitUntilShown(panel);
  Tap(panel->FindChild("tags/btn_reward_info"));
  const Weak<List> list = panel->FindChild<List>("viewstack/reward_info/content2/info");
  WaitUntil("the rows", [&] { return list->ItemCount() == rows.size(); }, 2);
  RunFor(0.3);
  const auto boxes = [&](int row) {
    return mygui_ext::FindChild<List>(list->GetItem(row), "reward_list")->ItemCount();
  };
  EXPECT_EQ(boxes(0), 1);
  EXPECT_EQ(boxes(1), rows[1]->rewards.size());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(1), "title")), rows[1]->title);
  EXPECT_EQ(errors.Count(), 3) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has("names no item"));
  odd->rewards = kept;
}

// The new boss's advice on a first tag that the table lacks logs it and leaves its icon empty and its tap idle; the
// colour and the second tag are drawn as ever.
TEST_F(Panels, GangBossNewTipPanel_ATagWithoutItsRowIsLoggedAndTheRestDrawn) {
  JoinAGuild();
  KeepNewBoss();
  const Ref<entity::HeroTagBase> first = DB::HeroTagBaseList.Find([](const auto& tag) { return tag->id == 1; });
  const Ref<entity::HeroTagBase> second = DB::HeroTagBaseList.Find([](const auto& tag) { return tag->id == 2; });
  ASSERT_TRUE(first && second);
  first->id = 99991;
  const ExpectedErrors errors;
  const Ref<GangBossNewTipPanel> advice = GangBossNewTipPanel::ShowPanel();
  WaitUntilShown(advice);
  const auto sprite = [&](std::string_view node) {
    return mygui_ext::GetSpriteName(advice->FindChild(node)->GetComponent<Image>());
  };
  EXPECT_TRUE(errors.Has("key:1, type:HeroTagBase")) << Join(errors.Lines(), "\n");
  EXPECT_EQ(sprite("item2/icon"), "");
  EXPECT_EQ(sprite("item3/icon"), second->pic_id);
  EXPECT_THAT(sprite("item1/icon"), testing::StartsWith("herotag_color_"));
  Tap(advice->FindChild("item2"));
  RunFor(0.3);
  EXPECT_FALSE(FindOne<GangBossNewKezhiPanel>() && FindOne<GangBossNewKezhiPanel>()->IsShow());
  first->id = 1;
}

// A new boss whose row the table lacks, after a boss that was drawn, is logged and leaves nothing of that boss's
// picture, name or room behind, its stars and bar drawn as ever; a kill's report line names it by nothing, logged too.
// A rare boss whose star has no box row keeps the button's icon and is logged.
TEST_F(Panels, GangBossNewTabPanel_ABossWithoutItsRowIsLoggedAndLeavesNoPictureBehind) {
  struct Case {
    int32_t is_rare;
    int32_t boss_id;
    int32_t star;
    std::string_view logged;
  };
  for (const Case& c : {Case{0, 99999, 4, "key:99999"}, Case{1, 99999, 4, "key:99999"},
                        Case{1, 30302, 7, "GangBossNewBox has no row of star 7"}}) {
    SCOPED_TRACE(c.logged);
    JoinAGuild();
    KeepNewBoss({.color = 2, .is_rare = c.is_rare, .boss_id = 30302});
    const Ref<GangBossNewTabPanel> tab = ShowNew<GangBossNewTabPanel>();
    WaitUntilShown(tab);
    const std::string picture = c.is_rare == 1 ? "monster_info/raw_img" : "monster_info/img";
    ASSERT_TRUE(tab->FindChild(picture)->IsActiveSelf());
    PackGangBossNew::GangBossBase& base = *PluginMM::gang_bossnew->model->boss_info->boss_base;
    base.boss_id = c.boss_id;
    base.star = c.star;
    const ExpectedErrors errors;
    PluginMM::gang_bossnew->model->RecvBossInfo.Invoke();
    RunFor(0.2);
    EXPECT_TRUE(errors.Has(c.logged)) << Join(errors.Lines(), "\n");
    const bool has_row = c.boss_id != 99999;
    EXPECT_EQ(tab->FindChild(picture)->IsActiveSelf(), has_row);
    EXPECT_FALSE(tab->FindChild(c.is_rare == 1 ? "monster_info/img" : "monster_info/raw_img")->IsActiveSelf());
    const std::string name = mygui_ext::GetText(tab->FindChild("monster_info/boss_name"));
    EXPECT_EQ(name.empty() || name == Lang::GetString("gangboss_main_israre"), !has_row) << name;
    EXPECT_TRUE(tab->FindChild(Format("monster_info/starbox/star{0}", c.star))->IsActiveSelf());
    EXPECT_FALSE(tab->FindChild(Format("monster_info/starbox/star{0}", c.star + 1))->IsActiveSelf());
    if (!has_row) {
      const ExpectedErrors line_errors;
      const auto kill = Make<PackWorldBossActive::WorldBossHarm>([](auto& h) {
        h.harm = 0;
        h.nick = "Tilde";
        h.type = 2;
      });
      const auto logic = As<GangBossNewLogic>(tab->FindLogic("GangBossNewLogic"));
      EXPECT_EQ(logic->getHarmInfo(*kill), Lang::GetString("world_boss_harm_info2", "Tilde", ""));
      EXPECT_EQ(line_errors.Count(), 1) << Join(line_errors.Lines(), "\n");
      EXPECT_TRUE(line_errors.Has("key:99999"));
    }
    tab->Hide();
    RunFor(0.2);
  }
}

// The result's play again stands in every state, the boss's fall and escape too, where the server answers it with its
// refusal or, once it has come, the next boss: it shows the attempts left and follows their changes.
TEST_F(Panels, GangBossNewFinishPanel_ThePlayAgainShowsTheAttemptsLeftInEveryState) {
  struct Case {
    std::string_view state;
    NewState boss;
    std::string_view title;
  };
  const Case cases[] = {
      {"open", {}, "gangboss_finish_end"},
      {"killed", {.hp = 0}, "gangboss_finish_kill"},
      {"escaped", {.ends_in = -60}, "gangboss_finish_timeout"},
  };
  for (const Case& c : cases) {
    JoinAGuild();
    KeepNewBoss(c.boss, 2);
    const Ref<GangBossNewFinishPanel> panel = GangBossNewFinishPanel::ShowPanel(NewFinish(c.boss));
    WaitUntilShown(panel);
    EXPECT_EQ(panel->GetText("bg/title"), Lang::GetString(c.title)) << c.state;
    EXPECT_TRUE(panel->FindChild("item4/btn_play")->IsActiveSelf()) << c.state;
    EXPECT_EQ(panel->GetText("item4/btn_play/Text"), Lang::GetString("gangboss_finish_times", 2)) << c.state;
    PluginMM::conter->model->counters[8]->count = 3;
    PluginMM::conter->model->CountersChangeEvent.Invoke();
    RunFor(0.1);
    EXPECT_EQ(panel->GetText("item4/btn_play/Text"), Lang::GetString("gangboss_finish_times", 0)) << c.state;
    panel->Hide();
    RunFor(0.3);
  }
}

// The play again asks for a battle whenever the counter's store differs from its count, a count past the store too;
// only a count equal to it offers the ticket.
TEST_F(Panels, GangBossNewFinishPanel_ThePlayAgainAsksForABattleWhileTheCounterDiffers) {
  std::atomic<int> entries = 0;
  sandbox.game.On<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>(
      [&](sandbox::Session& /*session*/, const Ref<PackGangBossNew::C2M_GANG_BOSS_NEW_ENTRY>& /*request*/) {
    ++entries;
  });
  for (const int32_t left : {1, -1, 0}) {
    JoinAGuild();
    KeepNewBoss({}, left);
    const Ref<GangBossNewFinishPanel> panel = GangBossNewFinishPanel::ShowPanel(NewFinish());
    WaitUntilShown(panel);
    const int before = entries.load();
    Tap(panel->FindChild("item4/btn_play"));
    RunFor(0.3);
    EXPECT_EQ(entries.load(), before + (left != 0 ? 1 : 0)) << left;
    panel->Hide();
    RunFor(0.3);
  }
}

// The tab's challenge answers the counter as the result window does: a count past the store still opens the line-up
// editor and is shown as it stands; only a count equal to the store offers the ticket.
TEST_F(Panels, GangBossNewTabPanel_TheChallengeOpensTheEditorWhileTheCounterDiffers) {
  struct Case {
    int32_t left;
    const char* money;
    const char* button;
    bool editor;
  };
  for (const Case& c : {Case{1, "1/3", "gangboss_tiaozhan_cnt", true}, Case{-1, "-1/3", "gangboss_tiaozhan_cnt", true},
                        Case{0, "0/3", "gangboss_tiaozhan_cnt_short", false}}) {
    const Ref<IPanel> tab = NewTab({}, c.left);
    OpenEveryFeature();
    SampleTeam();
    RunFor(0.3);
    const Ref<GangBossNewTabPanel> panel = UIManager::FindPanel<GangBossNewTabPanel>();
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("bottom/ticket/money")), c.money) << c.left;
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("bottom/btn_tiaozhan/Text")), Lang::GetString(c.button)) << c.left;
    Tap(panel->FindChild("bottom/btn_tiaozhan"));
    RunFor(0.5);
    const Ref<ZhenrongPanel> editor = UIManager::FindPanel<ZhenrongPanel>();
    EXPECT_EQ(editor && editor->Visible(), c.editor) << c.left;
    if (c.editor && editor) EXPECT_EQ(editor->ZhenrongView->Wanfaid, WanFaDefs::WANFA_SORT_ID_GANG_BOSS);
    if (editor) editor->Hide();
    panel->Hide();
    RunFor(0.3);
  }
}

// A box item that the table lacks is logged where it is looked up; its boxes stand without an icon or a tap, and the
// rest of the window is drawn as ever.
TEST_F(Panels, GangBossNewEndRewardPanel_ABoxItemWithoutItsRowIsLoggedAndTheRestDrawn) {
  JoinAGuild();
  const Ref<entity::GangBossNewBox> box = DB::GangBossNewBoxList.Find(
      [](const auto& row) { return row->star == 4 && row->color_sort_id == 2 && row->is_rare == 0; });
  const Ref<entity::GangBossNewReward> reward = DB::GangBossNewRewardList.Find(
      [](const auto& row) { return row->star == 4 && row->is_rare == 0 && row->evaluate == 5; });
  ASSERT_TRUE(box && reward);
  ASSERT_GE(reward->box_num, 2);
  const int32_t kept = box->equip_id;
  box->equip_id = 21999999;
  const ExpectedErrors errors;
  const Ref<GangBossNewEndRewardPanel> panel =
      GangBossNewEndRewardPanel::ShowPanel(EndReward({"0", "30311", "4", "0", "5", "5", "4", "2"}));
  Panels::WaitForTheEntrance(panel);
  box->equip_id = kept;
  EXPECT_TRUE(errors.Has("21999999")) << Join(errors.Lines(), "\n");
  EXPECT_FALSE(errors.Has("NullError")) << Join(errors.Lines(), "\n");
  const Weak<List> boxes = panel->FindChild<List>("part6/reward1");
  ASSERT_EQ(boxes->ItemCount(), reward->box_num);
  for (int i = 0; i < boxes->ItemCount(); ++i)
    EXPECT_FALSE(mygui_ext::GetData(boxes->GetItem(i)).As<entity::EquipBase>()) << i;
  EXPECT_EQ(panel->GetText("btn_ok/Text"), Lang::GetString("gangboss_result_open"));
}

// Extra items of a reward row that are no [item id, count] pair are logged and left out; the row's boxes, its good
// items and the rows after it, the losers' list too, are drawn as ever.
TEST_F(Panels, GangBossNewBoxRewardPanel_AnExtraItemThatIsNoPairIsLoggedAndTheRestDrawn) {
  JoinAGuild();
  KeepNewBoss();
  Array<Ref<entity::GangBossNewReward>> winners;
  Array<Ref<entity::GangBossNewReward>> losers;
  for (const Ref<entity::GangBossNewReward>& row : DB::GangBossNewRewardList) {
    if (row->star == 3 && row->is_rare == 0) (row->is_win == 1 ? winners : losers).push_back(row);
  }
  ASSERT_GE(winners.size(), 1);
  ASSERT_GE(losers.size(), 1);
  const Ref<entity::GangBossNewReward>& odd = winners[0];
  const ValueList kept = odd->rewards2;
  odd->rewards2 = Value::ListOf({Value::ListOf({21011505}), Value("x"), Value::ListOf({21011505, 3}),
                                 Value::ListOf({21011505, Value("many")})})
                      .AsList();
  const ExpectedErrors errors;
  const Ref<GangBossNewBoxRewardPanel> panel = GangBossNewBoxRewardPanel::ShowPanel();
  WaitUntilShown(panel);
  odd->rewards2 = kept;
  EXPECT_EQ(errors.Count(), 3) << Join(errors.Lines(), "\n");
  const Weak<SceneObject> content = panel->FindChild("reward_info/scroll/content");
  const Weak<List> shown_winners = mygui_ext::FindChild<List>(content, "info1/list");
  ASSERT_EQ(shown_winners->ItemCount(), winners.size());
  EXPECT_EQ(mygui_ext::FindChild<List>(content, "info2/list")->ItemCount(), losers.size());
  const Weak<List> cells = mygui_ext::FindChild<List>(shown_winners->GetItem(0), "scroll_rect_reward/reward_list");
  ASSERT_EQ(cells->ItemCount(), odd->box_num + 1);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(cells->GetItem(odd->box_num), "num")), "3");
}

// A pack whose chances are fewer than its items reads the items that have one, and a drop entry that is no pair is
// left out, both logged; the other packs give their chances as ever.
TEST_F(Panels, GangBossNewBoxTipPanel_AShortChanceListOrABadDropIsLoggedAndTheRestCounted) {
  const Ref<entity::EquipBase> box = BoxOfKind(0);
  const auto shorter = New<entity::DropPackBase>();
  shorter->id = 93;
  shorter->pack_proba = 800;
  shorter->equip_ids = ValueList(Array<Value>{21011505, 21011702});
  shorter->equip_probas = ValueList(Array<Value>{300});
  DB::DropPackBaseList.push_back(shorter);
  box->function_value2 = Json::TryRead(R"({"drop_list": [[93, 1], "x", [91, 1]]})").AsTable();
  const ExpectedErrors errors;
  const Array<Ref<entity::EquipItem>> lines = GangBossNewBoxTipPanel::ContentLines(*box);
  EXPECT_EQ(errors.Count(), 2) << Join(errors.Lines(), "\n");
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0]->equip_id, 21011702);
  EXPECT_EQ(lines[0]->stack_num, 500);
  EXPECT_EQ(lines[1]->equip_id, 21011505);
  EXPECT_EQ(lines[1]->stack_num, 1100);
  DB::DropPackBaseList.pop_back();
  DB::DropPackBaseList.pop_back();
}

// Each look-up of a row the tables lack, in the boss's colour, the result's boss picture and a box's contents, is
// logged and the rest drawn; a boss id of 0 looks nothing up.
TEST_F(Panels, GangBossNewEndRewardPanel_ARowTheTablesLackIsLoggedWhereverItIsLookedUp) {
  JoinAGuild();
  KeepNewBoss();
  const auto missing_pack = [] {
    const Ref<entity::EquipBase> box = BoxOfKind(0);
    box->function_value2 = Json::TryRead(R"({"drop_list": [[94, 1], [91, 1]]})").AsTable();
    return box;
  };
  const auto missing_item = [] {
    const Ref<entity::EquipBase> box = BoxOfKind(0);
    const auto pack = New<entity::DropPackBase>();
    pack->id = 95;
    pack->pack_proba = 800;
    pack->equip_ids = ValueList(Array<Value>{21999999});
    pack->equip_probas = ValueList(Array<Value>{100});
    DB::DropPackBaseList.push_back(pack);
    box->function_value2 = Json::TryRead(R"({"drop_list": [[95, 1]]})").AsTable();
    return box;
  };
  struct Case {
    std::string_view name;
    std::function<void()> draw;
    std::string_view logged;
    int times;  // At least: a window may draw a row more than once.
  };
  const Array<Case> cases = {
      {"no boss", [] { EXPECT_EQ(GangBossViews::MonsterColor(0), 0); }, "", 0},
      {"the boss's colour", [] { EXPECT_EQ(GangBossViews::MonsterColor(99999), 0); }, "key:99999", 1},
      {"the result's boss picture",
       [] {
    const Ref<GangBossNewEndRewardPanel> panel =
        GangBossNewEndRewardPanel::ShowPanel(EndReward({"0", "99999", "4", "0", "5", "5", "4", "2"}));
    Panels::WaitForTheEntrance(panel);
    EXPECT_EQ(panel->GetText("btn_ok/Text"), Lang::GetString("gangboss_result_open"));
    panel->Hide();
  }, "key:99999", 1},
      {"a drop pack",
       [&] {
    const Array<Ref<entity::EquipItem>> lines = GangBossNewBoxTipPanel::ContentLines(*missing_pack());
    EXPECT_EQ(lines.size(), 2);
  }, "DropPackBase has no row 94", 1},
      {"a box's item, counted and drawn",
       [&] {
    const Ref<GangBossNewBoxTipPanel> tip = GangBossNewBoxTipPanel::ShowPanel(missing_item());
    WaitUntilShown(tip);
    EXPECT_EQ(tip->FindChild<List>("content/reward_list")->ItemCount(), 1);
    tip->Hide();
  }, "key:21999999", 2},
  };
  const int packs = DB::DropPackBaseList.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int times = 0;
    {
      const ExpectedErrors errors;
      c.draw();
      RunFor(0.3);
      for (const std::string& line : errors.Lines())
        times += !c.logged.empty() && line.find(c.logged) != std::string::npos ? 1 : 0;
      EXPECT_GE(times, c.times) << Join(errors.Lines(), "\n");
      if (c.times == 0) EXPECT_EQ(errors.Count(), 0) << Join(errors.Lines(), "\n");
    }
    while (DB::DropPackBaseList.size() > packs) DB::DropPackBaseList.pop_back();
  }
}

}  // namespace dravik
