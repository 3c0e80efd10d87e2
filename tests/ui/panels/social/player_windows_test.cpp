#include <algorithm>

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/screen.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

PANEL_ROW(FightFailPanel) { return ShowOne<FightFailPanel>(4); }

/// Every feature but those named.
void OpenAllBut(std::initializer_list<int32_t> locked) {
  const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
  for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
    push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
      feature.open_func_id = id;
      feature.condition = std::ranges::find(locked, id) == locked.end() ? 0 : 1;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(PackOpenFunc::M2C_OPENFUNC_BASE_INFO::kOpcode), push);
}

// The advice opens only with its feature and early in the campaign. A way whose feature is locked is left out, and
// one barred from the scene of the lost battle too; a way with a feature leads there and closes the advice.
TEST_F(Panels, FightFailPanel_ListsTheWaysThatItsFeaturesAndTheLostScenesAllow) {
  const auto role = New<entity::Character>();
  role->max_tollgate_id = 106100;
  PluginMM::character->model->Character = role;
  OpenAllBut({OpenFuncDefs::ID_ZHANBAI_REMIND});
  EXPECT_FALSE(FightFailPanel::ShowPanel(4));
  OpenAllBut({OpenFuncDefs::ID_ZHENRONG});
  role->max_tollgate_id = 106101;
  EXPECT_FALSE(FightFailPanel::ShowPanel(4));
  role->max_tollgate_id = 106100;

  const auto titles = [](const Ref<FightFailPanel>& panel) {
    const Weak<List> list = panel->FindChild<List>("list");
    std::string shown;
    for (int i = 0; i < list->ItemCount(); ++i) {
      const Weak<SceneObject> way = list->GetItem(i);
      shown += mygui_ext::GetText(mygui_ext::FindChild(way, "title"));
      shown += mygui_ext::FindChild(way, "btn_goto")->IsActiveSelf() ? " (go); " : "; ";
      EXPECT_TRUE(mygui_ext::GetData(way).As<entity::StrongWay>()) << "each way carries its row";
    }
    return shown;
  };
  for (const auto& [scene, expected] : {std::pair{3, "Level up your heroes (go); "},
                                        std::pair{4, "Level up your heroes (go); Match bigger groups; "}}) {
    const auto panel = FightFailPanel::ShowPanel(scene);
    ASSERT_TRUE(panel);
    WaitUntilShown(panel);
    EXPECT_EQ(titles(panel), expected) << scene;
    panel->Hide();
  }

  const auto panel = FightFailPanel::ShowPanel(4);
  WaitUntilShown(panel);
  Tap(mygui_ext::FindChild(panel->FindChild<List>("list")->GetItem(0), "btn_goto"));
  EXPECT_TRUE(PluginMM::hero->HeroPanelVisabel()) << "the heroes, where they level up";
  RunFor(0.5);
  EXPECT_FALSE(panel->IsShow());
}

Ref<OtherRoleInfo> Rival(int32_t gang_id) {
  const auto rival = New<OtherRoleInfo>();
  rival->unique_key = "rival-7";
  rival->nick = "Corsair Ilse";
  rival->level = 34;
  rival->head_id = 2;
  rival->appear = New<ViewOtherAppear>();
  rival->appear->gender = 2;
  rival->appear->gang_id = gang_id;
  rival->appear->gang_title = "Salt Wardens";
  rival->appear->gang_job = 2;
  rival->zhengrongData = New<RoleZhenrongInfo>();
  // Two teams as the server sends them, the first with five heroes and a sword, the second with two.
  const std::array<Array<int32_t>, 2> teams{Array<int32_t>{10101, 10102, 10103, 10104, 10105},
                                            Array<int32_t>{11301, 11306}};
  for (int t = 0; t < 2; ++t) {
    const auto wire = Make<PackZhenRong::ZhenRongDetail>([&](auto& d) {
      d.id = t + 1;
      d.sort_id = 1;
      for (int i = 0; i < teams[t].size(); ++i) {
        d.hero_info.Ensure().push_back(Make<PackZhenRong::ZhenRongHeroInfo>([&](auto& position) {
          position.hero_id = teams[t][i];
          position.ch_hero_id = 900 + 10 * t + i;
          if (t == 0 && i == 0) {
            position.equips.Ensure().push_back(Make<PackChEquip::ChEquip>([](auto& sword) {
              sword.id = 990;
              sword.equip_id = 22010101;
            }));
          }
        }));
      }
    });
    const auto team = New<ZhenRongDetail>();
    team->teamindex = t;
    PluginMM::zhenrong->model->updateZhenrongInfo(wire, team, rival->unique_key);
    // The heroes in full, as the profile brings them.
    for (const auto& position : *team->heroList) {
      if (!position->ch_hero) continue;
      const Ref<HeroInfo> preview = position->ch_hero;
      position->ch_hero = PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = preview->ch_heroid();
        d.hero_id = preview->heroid();
        d.level = 30 + 5 * position->hero_index;
        d.star_level = 3;
        d.fight_capacity = 2400 + 150 * position->hero_index;
        d.skill_levels = Array<int32_t>(DB::HeroBaseMap[preview->heroid()]->skillinfo()->sub_skill_num, 1);
      }));
    }
    rival->zhengrongData->addOneZhenrong(team);
  }
  return rival;
}

PANEL_ROW(CommonPlayerInfoPanel) { return CommonPlayerInfoPanel::ShowPanel(Rival(12)); }
PANEL_ROW(CommonPlayerInfoPanel_NoGuild) { return CommonPlayerInfoPanel::ShowPanel(Rival(0), 6); }

// Another player's heroes offer no way to the college, so their cards have no row for it: each position is its hero's
// card alone, where an empty band under each card stood in for the hidden button.
TEST_F(Panels, CommonPlayerInfoPanel_EachPositionIsItsCardAlone) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenCommonPlayerInfoPanel());
    WaitUntilShown(panel);
    const Weak<SceneObject> team = panel->FindChild<List>("team_box_logic/teamlist")->GetItem(0);
    for (int index = 0; index < 5; ++index) {
      SCOPED_TRACE(index);
      const Weak<SceneObject> position = mygui_ext::FindChild(team, Format("heroitem{0}", index));
      const Weak<SceneObject> card = mygui_ext::FindChild(position, "hero");
      ASSERT_TRUE(card->IsActiveInHierarchy());
      EXPECT_PRED2(LiesWithin, ScreenRectOf(position), ScreenRectOf(card));
    }
    panel->Hide();
    RunFor(0.5);
  }
}

// A hold of a hero opens its detail as the hold begins, and the release that ends it opens no second one, whether the
// detail is still on its way or already stands over the card.
TEST_F(Panels, CommonPlayerInfoPanel_AHeldHeroOpensItsDetailOnce) {
  const auto panel = Cast<MyPanel2>(OpenCommonPlayerInfoPanel());
  WaitUntilShown(panel);
  const Weak<SceneObject> team = panel->FindChild<List>("team_box_logic/teamlist")->GetItem(0);
  const Vector2 card = CenterOf(mygui_ext::FindChild(team, "heroitem0"));
  int details = 0;
  const auto owner = New<Object>();
  MyPanel2::OnStartShowEvent.Add(owner, [&](const Ref<MyPanel2>& shown) {
    if (As<HeroInfoPanel>(shown)) ++details;
  });
  for (const double after_it_began : {0.0, 0.5}) {
    SCOPED_TRACE(after_it_began);
    details = 0;
    Press(card);
    ASSERT_TRUE(RunUntil([&] { return details > 0; }, 2)) << "the hold opens the hero's detail";
    RunFor(after_it_began);
    Release();
    RunFor(1);
    EXPECT_EQ(details, 1);
    PluginMM::hero->HideInfoPanel();
    RunFor(1);
  }
}

}  // namespace

// Each way to get stronger reads on its own card: its name on one line beside the portrait and its advice under it,
// clear of the button. The name was set in the heading's size in a column narrower than the advice, so it broke into
// three lines that rose above the card while the advice ran down into the next one.
class DefeatAdviceLooks : public Panels {
 public:
  DefeatAdviceLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(DefeatAdviceLooks, EachWayReadsWithinItsCard) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(ShowOne<FightFailPanel>(4));
    WaitUntilShown(panel);
    const Weak<List> list = panel->FindChild<List>("list");
    ASSERT_GE(list->ItemCount(), 2);
    for (int i = 0; i < list->ItemCount(); ++i) {
      SCOPED_TRACE(i);
      const Weak<SceneObject> card = list->GetItem(i);
      Text& name = *mygui_ext::FindChild(card, "title")->GetComponent<Text>();
      Text& advice = *mygui_ext::FindChild(card, "content")->GetComponent<Text>();
      const Weak<SceneObject> go = mygui_ext::FindChild(card, "btn_goto");
      // A way that no window leads to has no button.
      const Rect button = go->IsActiveInHierarchy() ? ScreenRectOf(go) : Rect{};
      EXPECT_PRED2(LiesWithin, DrawnRect(name), ScreenRectOf(card));
      EXPECT_PRED2(LiesWithin, DrawnRect(advice), ScreenRectOf(card));
      EXPECT_LT(DrawnRect(name).height, 0.4F * ScreenRectOf(card).height) << "one line";
      EXPECT_FALSE(DrawnRect(name).Overlaps(DrawnRect(advice)));
      EXPECT_FALSE(DrawnRect(advice).Overlaps(button));
      EXPECT_FALSE(DrawnRect(name).Overlaps(button));
    }
    panel->Hide();
    RunFor(0.5);
  }
}

}  // namespace dravik
