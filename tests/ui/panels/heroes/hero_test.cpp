#include "data/db/tables/heroes/hero.h"

#include "battle/fighter/fight_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/city_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/hero.h"
#include "data/entity/skill.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/boss/boss_lines.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/equip/equip_tip_panel.h"
#include "features/hero/card/hero_growth_card.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_info_panel_old.h"
#include "features/hero/card/hero_tupo_res_panel.h"
#include "features/hero/card/hero_up_panel.h"
#include "features/hero/card/hero_up_star_panel.h"
#include "features/hero/growth/auto_eat_set_panel.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_lists.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"
#include "platform/animation/clip_player.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/textures/texture.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/loading/download_item.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/support/widget_stage.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/light/light_list.h"

namespace dravik {
namespace {

/// A sample of the hero templates.
class HeroCards : public MyPanel2 {
 public:
  HeroCards() : MyPanel2({.tree = "hero_cards"}) {}
};

Ref<HeroInfo> CardHero(int32_t hero_id, int32_t level, int32_t star) {
  return PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
    d.ch_hero_id = 7;
    d.hero_id = hero_id;
    d.level = level;
    d.star_level = star;
    d.fight_capacity = 2860;
    d.piece_own = 12;
    d.skill_levels = Array<int32_t>{3};
  }));
}

Ref<HeroCards> ShownCards() {
  const auto panel = ShowNew<HeroCards>();
  Panels::WaitUntilShown(panel);
  return panel;
}

Weak<SceneObject> Part(const Ref<HeroCards>& panel, std::string_view name) { return panel->FindChild(name); }

PANEL_ROW(HeroCards_Owned) {
  const auto panel = ShownCards();
  const Ref<HeroInfo> hero = CardHero(10202, 42, 3);
  hero->in_zhenrong_pos = 2;
  HeroUtils::updateHeroItem(Part(panel, "owned"), hero);
  return panel;
}

PANEL_ROW(HeroCards_FragmentsOnly) {
  const auto panel = ShownCards();
  HeroUtils::updateHeroItem(Part(panel, "fragments"), CardHero(10203, 1, 0));
  return panel;
}

PANEL_ROW(HeroCards_Empty) {
  const auto panel = ShownCards();
  const auto empty = New<HeroInfo>();
  empty->get = false;
  HeroUtils::updateHeroItem(Part(panel, "empty"), empty);
  return panel;
}

PANEL_ROW(HeroCards_Breakthrough) {
  const auto panel = ShownCards();
  HeroUtils::updateTupoLevelBox(Part(panel, "tupo"), 35, 10203);
  return panel;
}

PANEL_ROW(HeroCards_LargeCard) {
  const auto panel = ShownCards();
  HeroUtils::updateHeroCardBase(Part(panel, "large"), CardHero(10101, 12, 1), false);
  return panel;
}

/// The owned, the fragments-only and the empty card in a light list.
PANEL_ROW(HeroCards_Light) {
  const auto panel = ShownCards();
  const auto empty = New<HeroInfo>();
  empty->get = false;
  const Array<Ref<HeroInfo>> heroes = {CardHero(10202, 42, 3), CardHero(10203, 1, 0), empty};
  panel->FindChild<LightList>("light/cards")->UpdateItems(heroes, [](IUIRoot& ui, const Ref<HeroInfo>& hero) {
    HeroUtils::updateHeroItem(ui, hero);
  });
  FrameTest::RunFor(0.3);
  return panel;
}

std::string SpriteOf(const Weak<SceneObject>& card, std::string_view name) {
  return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(card, name));
}
bool Shown(const Weak<SceneObject>& card, std::string_view name) {
  return mygui_ext::FindChild(card, name)->IsActiveSelf();
}
std::string CardText(const Weak<SceneObject>& card, std::string_view name) {
  return mygui_ext::GetText(mygui_ext::FindChild(card, name));
}

// What a small card draws over its template's look: the hero's head, colour, frame and quality, its star-sign and
// line-up marks, a mark for each breakthrough step reached, its level and power; for fragments only the bar filled to
// what merging needs; for an empty place its cell alone. A tap on a part opens that part's tip.
TEST_F(Panels, HeroCards_ASmallCardDrawsItsHerosPicturesMarksAndFigures) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  const auto panel = ShownCards();
  const Weak<SceneObject> owned = Part(panel, "owned");
  const Ref<HeroInfo> oren = CardHero(10202, 42, 3);  // Colour 3, quality 4, star sign 1.
  oren->in_zhenrong_pos = 2;
  HeroUtils::updateHeroItem(owned, oren);
  // A sprite's name, without its atlas.
  EXPECT_EQ(SpriteOf(owned, "bg"), "head_color3");
  EXPECT_EQ(SpriteOf(owned, "border"), "bg_head_box3");
  EXPECT_EQ(SpriteOf(owned, "quality"), "icon_quaility2_4");
  EXPECT_TRUE(Shown(owned, "xingzuo_info"));
  EXPECT_EQ(SpriteOf(owned, "xingzuo_info"), "img_star1");
  EXPECT_TRUE(Shown(owned, "icon_zhenrong"));
  EXPECT_EQ(SpriteOf(owned, "icon_zhenrong"), "icon_zhenrong");
  const Weak<RawImage> head = mygui_ext::FindChild<RawImage>(owned, "icon");
  WaitUntil("the head", [&] { return head->texture() && head->texture()->name == "head_10202"; });
  // Level 42 is the second of its breakthrough's step.
  EXPECT_EQ(CardText(owned, "level"), Lang::GetString("common_lv", 2));
  EXPECT_TRUE(Shown(owned, "arrtri_info"));
  EXPECT_EQ(CardText(owned, "arrtri_info/power"), "2860");
  EXPECT_FALSE(Shown(owned, "suipian_info"));
  EXPECT_FALSE(Shown(owned, "empty"));
  const int32_t steps = oren->level_upinfo()->tupo_id;
  ASSERT_GT(steps, 0);
  const Weak<SceneObject> box = mygui_ext::FindChild(owned, "tupolevelbox/icon_tupo4");
  EXPECT_TRUE(box->IsActiveSelf());
  for (int step = 1; step <= 7; ++step) EXPECT_EQ(Shown(box, Format("item{0}", step)), step <= steps) << step;
  EXPECT_FALSE(Shown(owned, "tupolevelbox/icon_tupo1"));

  const Weak<SceneObject> pieces = Part(panel, "fragments");
  const Ref<HeroInfo> isolde = CardHero(10203, 1, 0);
  HeroUtils::updateHeroItem(pieces, isolde);
  const int32_t need = HeroUtils::GetHechengNeed(isolde);
  ASSERT_GT(need, 12);
  EXPECT_EQ(SpriteOf(pieces, "bg"), "head_color5");
  EXPECT_TRUE(Shown(pieces, "suipian_info"));
  EXPECT_EQ(CardText(pieces, "suipian_info/bar/percent"), Format("12/{0}", need));
  EXPECT_FLOAT_EQ(mygui_ext::FindChild<ClipSlider>(pieces, "suipian_info/bar/slider")->GetValue(), 12.0F / need);
  EXPECT_FALSE(Shown(pieces, "level"));
  EXPECT_FALSE(Shown(pieces, "arrtri_info"));

  const auto empty = New<HeroInfo>();
  empty->get = false;
  HeroUtils::updateHeroItem(owned, empty);
  for (const auto& child : owned->Children()) EXPECT_EQ(child->IsActiveSelf(), child->name == "empty") << child->name;

  // The tips: the tapped part's title and text.
  const struct {
    std::string_view id;
    std::string title, text;
  } tips[] = {
      {"power_info", Lang::GetString("hero_power_tip_title"), Lang::GetString("hero_power_tip_text")},
      {"quality", Lang::GetString("hero_quality_tip_title"), Lang::GetString("hero_quality_tip_text")},
      {"hp_info", "", Lang::GetString("hero_hp_tip_title")},
      {"element", "", Lang::GetString("hero_info_tip2", LangUtils::GetElementName(3))},
      {"starbox", Lang::GetString("hero_star_tip_title", 3),
       Lang::GetString("hero_star_tip_text", HeroUtils::GetTalentStr(3, 3))},
  };
  for (const auto& tip : tips) {
    HeroUtils::ShowCommonTip(Part(panel, "fragments"), tip.id, oren);
    const Ref<CommonTipPanel2> bubble = FindOne<CommonTipPanel2>();
    ASSERT_TRUE(bubble) << tip.id;
    WaitUntil(std::string(tip.id), [&] { return bubble->Visible() && bubble->content() == tip.text; });
    EXPECT_EQ(bubble->GetText("content"), tip.text) << tip.id;
    EXPECT_EQ(bubble->FindChild("title")->IsActiveSelf(), !tip.title.empty()) << tip.id;
    if (!tip.title.empty()) EXPECT_EQ(bubble->GetText("title/Text"), tip.title) << tip.id;
  }
}

// A hero whose configuration the tables lack draws what its own record holds, and the cards, sorts and filters go on
// past it: the first card that read the missing row stopped the roster's drawing there.
TEST_F(Panels, HeroCards_AHeroThatTheTablesLackDrawsItsRecordAndTheRestGoOn) {
  const auto panel = ShownCards();
  const ExpectedErrors errors;
  const Ref<HeroInfo> ghost = CardHero(99999, 42, 3);
  const Ref<HeroInfo> oren = CardHero(10202, 42, 3);
  const Weak<SceneObject> owned = Part(panel, "owned");
  HeroUtils::updateHeroItem(owned, ghost);
  EXPECT_EQ(CardText(owned, "level"), Lang::GetString("common_lv", 42));
  EXPECT_EQ(CardText(owned, "arrtri_info/power"), "2860");
  EXPECT_FALSE(Shown(owned, "bg"));
  HeroUtils::updateHeroItem(Part(panel, "fragments"), CardHero(99999, 1, 0));
  EXPECT_TRUE(Shown(Part(panel, "fragments"), "suipian_info"));
  const Array<Ref<HeroInfo>> heroes = {ghost, oren};
  panel->FindChild<LightList>("light/cards")->UpdateItems(heroes, [](IUIRoot& ui, const Ref<HeroInfo>& hero) {
    HeroUtils::updateHeroItem(ui, hero);
  });
  FrameTest::RunFor(0.3);
  EXPECT_EQ(HeroUtils::updateHeroCardBase(Part(panel, "large"), ghost, true), nullptr);
  EXPECT_EQ(CardText(Part(panel, "large"), "power_info/value"), "2860");
  HeroUtils::ShowCommonTip(owned, "element", ghost);
  HeroUtils::ShowCommonTip(owned, "starbox", ghost);
  HeroUtils::ShowCommonTip(owned, "tupolevelbox", ghost);

  EXPECT_LT(HeroUtils::sortHero(oren, ghost, 2), 0);
  EXPECT_NE(HeroUtils::sortHero(ghost, oren, 3), 0);
  Array<Ref<HeroInfo>> chosen;
  HeroUtils::GetValidHerolist(heroes, chosen, 3, nullptr);
  EXPECT_EQ(chosen, Array<Ref<HeroInfo>>{oren});

  EXPECT_TRUE(errors.Has("key:99999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

/// Another player's hero whose configuration the tables lack, as a board shows it.
Ref<HeroInfo> UnknownOtherHero() {
  const Ref<HeroInfo> ghost = PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([](auto& d) {
    d.ch_hero_id = 77;
    d.hero_id = 99999;
    d.level = 30;
    d.star_level = 2;
    d.fight_capacity = 4321;
    d.skill_levels = Array<int32_t>{2};
    d.attrs = Make<PackChEquip::Effects>([](auto& a) {
      a.max_hp = 1234;
      a.attack = 321;
      a.defence = 123;
    });
  }));
  ghost->is_other = true;
  return ghost;
}

/// What the card's attribute box reads: attack, defence, health and the name.
Array<std::string> AttributesOn(const Weak<SceneObject>& card) {
  Array<std::string> texts;
  for (const char* path : {"attribox/act_info/value", "attribox/def_info/value", "attribox/hp_info/value",
                           "attribox/titlebox/name", "power_info/value"}) {
    texts.push_back(CardText(card, path));
  }
  return texts;
}

/// A roster of owned heroes of every quality, one waiting at a breakthrough, and one of fragments only.
void SampleRoster() {
  if (!PluginMM::hero->model->heroList.empty()) return;
  const auto role = New<entity::Character>();
  role->gold = 500;
  role->silver = 40'000;
  role->max_silver = 100'000;
  role->fruit_capacity = role->course_capacity = 1'000;
  PluginMM::character->model->Character = role;
  const auto detail = [](int32_t ch_hero_id, int32_t hero_id, int32_t level, int32_t star) {
    return Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = ch_hero_id;
      d.hero_id = hero_id;
      d.level = level;
      d.star_level = star;
      d.fight_capacity = 900 + 100 * ch_hero_id;
      d.exp_own = 40;
      d.piece_own = 12;
      d.skill_levels = Array<int32_t>{2};
      d.attrs = Make<PackChEquip::Effects>([&](auto& a) {
        a.max_hp = 900 + 10 * level;
        a.attack = 130 + level;
        a.defence = 30 + level;
      });
    });
  };
  // Two of the fruits, a seed for one breakthrough and not a second, skill points, and the items of the fruit store's
  // next extension, which mark its button.
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
    const auto entry = [](int16_t slot, int32_t item, int64_t count) {
      return Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.order_by = slot;
        e.equip_id = item;
        e.ch_equip_id = 300 + slot;
        e.stack_num = count;
      });
    };
    r.items = Array<Ref<PackChItemPackage::ItemPackage>>{
        entry(1, 21010115, 120), entry(2, 21010347, 10), entry(3, 21010344, 1), entry(4, 21010401, 3),
        entry(5, EquipDefs::FUNCTION_EQUIP_ID_ADD_GROW_FRUIT_CAPACITY, 99)};
    r.size_show = 200;
  }));
  OpcodeMap::DispatchProbuf(ToInt(PackHero::M2C_HERO_LIST::kOpcode), Make<PackHero::M2C_HERO_LIST>([&](auto& r) {
    r.data = Array<Ref<PackHero::HeroDetail>>{detail(1, 10101, 12, 1), detail(2, 10102, 5, 2), detail(6, 10201, 10, 2),
                                              detail(7, 10202, 42, 3), detail(8, 10203, 1, 0), detail(9, 11408, 62, 3)};
  }));
}

PANEL_ROW(HeroPanel) {
  SampleRoster();
  PluginMM::hero->ShowMain();
  return FindOne<HeroPanel>();
}

/// The operation box over a card: an owned hero's level-up road, or a fragment-only hero's bar.
Ref<IPanel> RosterWithBox(int32_t ch_hero_id) {
  SampleRoster();
  PluginMM::hero->ShowMain();
  const Ref<HeroPanel> panel = FindOne<HeroPanel>();
  Panels::WaitUntilShown(panel);
  const Weak<SceneObject> card = mygui_ext::FindChild(panel->FindChild("content"), Format("heroitem{0}", ch_hero_id));
  panel->updateSelectInfo(card, "hero_oper", PluginMM::hero->model->GetHeroinfo(ch_hero_id));
  return panel;
}

// On a taller screen the grid stopped two thirds of the way down, the fruit store and the buttons under it over an
// empty band.
TEST_F(Panels, HeroPanel_ReachesTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenHeroPanel, "herobox"), 0.12F);
}

// The fruit store's red dot stands on its extension button's top right, clear of the plus in its middle, on every
// screen: it stood over the middle of the 64-unit button and left a blank red disc there.
TEST_F(Panels, HeroPanel_TheFruitStoresRedDotLeavesThePlusClear) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<HeroPanel>(OpenHeroPanel());
    Panels::WaitUntilShown(panel);
    Step(2);
    const Weak<SceneObject> button = panel->FindChild("btn_guoshi_addmax");
    const Weak<SceneObject> dot = mygui_ext::FindChild(button, "flag");
    ASSERT_TRUE(dot) << "no red dot at " << width << "x" << height;
    const Weak<SceneObject> icon = mygui_ext::FindChild(button, "icon");
    ASSERT_TRUE(icon);
    const Rect plus = ScreenRect(*icon);
    const Rect mark = ScreenRect(*dot);
    EXPECT_FALSE(mark.Contains(plus.center())) << width << "x" << height;
    EXPECT_GT(mark.center().x, plus.center().x) << width << "x" << height;
    EXPECT_GT(mark.center().y, plus.center().y) << width << "x" << height;
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(HeroPanel_OperOwned) { return RosterWithBox(7); }
PANEL_ROW(HeroPanel_OperFragments) { return RosterWithBox(8); }

// The operation box hangs from the top of the card that opens it, its head over the card's, and its holder covers the
// card's row, on every screen: over a card of the first row the box stood a quarter of its height above the card, on
// the colour tabs. It ends with the row below, whose card it covers: that card's label showed under the box's edge.
TEST_F(Panels, HeroPanel_TheOperationBoxHangsFromItsCardClearOfTheColourTabs) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<HeroPanel>(RosterWithBox(7));
    Step(2);
    const Rect tabs = ScreenRect(*panel->FindChild("selecttab"));
    const std::string row = Format("herorow{0}", panel->HeroRows()[0]->rowindex);
    ASSERT_GE(panel->HeroRows().size(), 2);
    const Weak<SceneObject> next = panel->FindChild(Format("herolist/herorow{0}", panel->HeroRows()[1]->rowindex));
    ASSERT_TRUE(next);
    const Rect below = ScreenRect(*next);
    for (const Ref<HeroInfo>& hero : panel->HeroRows()[0]->herolist) {
      if (!hero->ch_info) continue;
      const Weak<SceneObject> card = panel->FindChild(Format("herolist/{0}/heroitem{1}", row, hero->ch_heroid()));
      ASSERT_TRUE(card) << "hero " << hero->ch_heroid() << " on the first row";
      panel->updateSelectInfo(card, "hero_oper", hero);
      Step(2);
      const Weak<SceneObject> box = panel->FindChild("hero_oper");
      const Rect place = ScreenRect(*box);
      const Rect under = ScreenRect(*card);
      const std::string where = Format("hero {0} at {1}x{2}", hero->ch_heroid(), width, height);
      EXPECT_FALSE(place.Overlaps(tabs)) << where;
      EXPECT_NEAR(place.yMax(), under.yMax(), under.height * 0.05F) << where;
      EXPECT_NEAR(place.center().x, under.center().x, 1) << where;
      EXPECT_NEAR(place.yMin(), below.yMin(), 1) << where;
      const Rect holder = ScreenRect(*box->ParentObject());
      const Rect row = ScreenRect(*card->ParentObject());
      EXPECT_NEAR(holder.center().x, row.center().x, 1) << where;
      EXPECT_NEAR(holder.center().y, row.center().y, 1) << where;
      EXPECT_NEAR(holder.width, row.width, 1) << where;
      EXPECT_NEAR(holder.height, row.height, 1) << where;
    }
    panel->Hide();
    Step(2);
  }
}

// The operation box goes with the list that it stood over, as a line-up's change rebuilds it: the rebuilt cards may
// hold other heroes.
TEST_F(Panels, HeroPanel_ARebuiltListHidesTheOperationBox) {
  const auto panel = Cast<HeroPanel>(RosterWithBox(7));
  Step(2);
  const Weak<SceneObject> box = panel->FindChild("hero_oper");
  ASSERT_TRUE(box->IsActiveSelf());
  PluginMM::zhenrong->model->OnZhenrongUpdate.Invoke();
  Step(2);
  EXPECT_FALSE(box->IsActiveSelf());
}

/// A college of level 1 in the town, where the growth modes train.
Ref<PackBuildings::BuildingsPositionDetail> SampleCollege() {
  return Make<PackBuildings::BuildingsPositionDetail>([](auto& d) {
    d.position_id = 17;
    d.status = BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE;
    d.buildings_base_id = BuildingsDefs::BUILDINGS_BASE_ID_TRAINING;
    d.buildings_level = 1;
  });
}

/// The information card of each mode, on the hero that waits at a breakthrough and on one that can feed.
Ref<IPanel> InfoPanel(int32_t ch_hero_id, int32_t panel_type) {
  SampleRoster();
  const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfo(ch_hero_id);
  const Array<Ref<HeroInfo>> owned =
      PluginMM::hero->model->heroList.Where([](const Ref<HeroInfo>& h) { return h->ch_info->star_level > 0; });
  const Ref<HeroInfoPanel> panel = PluginMM::hero->ShowInfoPanel();
  panel->Herolist = owned;
  panel->select_index = owned.IndexOf(hero);
  panel->Buildinfo = SampleCollege();
  panel->panel_type = panel_type;
  return panel;
}

PANEL_ROW(HeroInfoPanel) { return InfoPanel(1, HeroInfoPanel::Panel_type_Info); }
PANEL_ROW(HeroInfoPanel_LevelUp) { return InfoPanel(1, HeroInfoPanel::Panel_type_up); }
/// Tamsin waits at level 10 with the seed that her breakthrough takes.
PANEL_ROW(HeroInfoPanel_Breakthrough) { return InfoPanel(6, HeroInfoPanel::Panel_type_up); }
/// Oren, of quality 4 above level 40, is shown the breakthrough before its level.
PANEL_ROW(HeroInfoPanel_EarlyBreakthrough) { return InfoPanel(7, HeroInfoPanel::Panel_type_tupo); }
/// Garrick, of quality 5 past level 60, is offered a whole level at once beside one use: four fruits and their
/// silver.
PANEL_ROW(HeroInfoPanel_WholeLevel) {
  SampleRoster();
  PluginMM::hero->model->GetHeroinfo(9)->ch_info->exp_own = 1'000;
  return InfoPanel(9, HeroInfoPanel::Panel_type_up);
}

/// Every feature open, and Brann past the star signs' level: the star-sign and split buttons too, which the rows
/// above leave out with their features closed.
PANEL_ROW(HeroInfoPanel_EveryFeature) {
  SampleRoster();
  OpenEveryFeature();
  PluginMM::hero->model->GetHeroinfo(1)->ch_info->level = 40;
  return InfoPanel(1, HeroInfoPanel::Panel_type_Info);
}

/// The college's cards: Brann feeds, and Oren is shown his breakthrough before its level.
Ref<IPanel> UpPanel(int32_t ch_hero_id, bool show_tupo) {
  SampleRoster();
  return HeroUpPanel::ShowPanel({.heroes = PluginMM::hero->model->heroList.Where(
                                     [](const Ref<HeroInfo>& h) { return h->ch_info->star_level > 0; }),
                                 .centred = ch_hero_id,
                                 .building = SampleCollege(),
                                 .show_tupo = show_tupo});
}

PANEL_ROW(HeroUpPanel) { return UpPanel(1, false); }
PANEL_ROW(HeroUpPanel_Breakthrough) { return UpPanel(7, true); }

/// Maris's third star, at the end of its show.
PANEL_ROW(HeroUpStarPanel) {
  SampleRoster();
  const Ref<HeroInfo> before = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(2));
  const Ref<HeroInfo> after = HeroModel::CopyInfo(before);
  after->ch_info->star_level = 3;
  after->ch_info->fight_capacity += 300;
  const auto panel = ShowNew<HeroUpStarPanel>(after, before);
  FrameTest::RunFor(6);
  return panel;
}

/// Maris's third star as it lands: the two held stars have dropped in by their clip, and the new one by its own.
PANEL_ROW(HeroUpStarPanel_Stars) {
  SampleRoster();
  const Ref<HeroInfo> before = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(2));
  const Ref<HeroInfo> after = HeroModel::CopyInfo(before);
  after->ch_info->star_level = 3;
  const auto panel = ShowNew<HeroUpStarPanel>(after, before);
  Panels::WaitUntilShown(panel);
  const auto star = [&](int n) { return panel->FindChild(Format("effect/starbox/star{0}", n)); };
  const auto clips = [&](int n) { return star(n)->GetComponent<ClipPlayer>(); };
  FrameTest::RunFor(0.1);
  // Each star waits for the one before it.
  EXPECT_GT(star(1)->transform()->LocalScale().x, 0);
  EXPECT_FALSE(clips(3)->IsPlaying());
  EXPECT_EQ(star(3)->transform()->LocalScale().x, 0);
  FrameTest::RunFor(0.6);
  EXPECT_TRUE(clips(3)->IsPlaying("star_show3"));
  EXPECT_FALSE(star(4)->IsActiveSelf());
  FrameTest::RunFor(0.8);
  EXPECT_EQ(star(3)->transform()->LocalScale().x, 1);
  return panel;
}

/// The older detail screen on the roster's owned heroes, sharing allowed.
PANEL_ROW(HeroInfoPanel_old) {
  SampleRoster();
  const auto panel = New<HeroInfoPanel_old>();
  panel->Herolist =
      PluginMM::hero->model->heroList.Where([](const Ref<HeroInfo>& h) { return h->ch_info->star_level > 0; });
  panel->ShowShare = true;
  panel->Show();
  return panel;
}

// The older screen's skill panel opens to its whole list's height and folds to its least by a tap on its box, and a
// drag on the box that ends past the midpoint between the two opens it fully, one short of it folds it. With a
// sub-skill to raise it opens on showing, to the list's height once laid out. Only the box's background took a tap,
// which did nothing, nothing took its drags, and the opening read the list's height before its rows were laid out.
TEST_F(Panels, HeroInfoPanel_old_TheSkillPanelOpensAndFoldsByATapOrADragOnItsBox) {
  SampleRoster();
  const Ref<HeroInfo> brann = PluginMM::hero->model->GetHeroinfo(1);
  // Two more sub-skills, whose upgrade rows the tables lack.
  const ExpectedErrors errors;
  brann->skilinfo()->sub_skill_num = 3;
  const auto panel = New<HeroInfoPanel_old>();
  panel->Herolist = {brann};
  panel->Show();
  WaitUntilShown(panel);
  const Weak<SceneObject> box = panel->FindChild("heroitem1/heroitem/attribox");
  const Weak<SceneObject> skills = mygui_ext::FindChild(box, "skillpanel");
  const auto height = [](const Weak<SceneObject>& node) { return node->rectTransform()->Size().y; };
  const float open = height(mygui_ext::FindChild(skills, "content_old"));
  constexpr float kFolded = HeroInfoPanel_old::minh;
  ASSERT_GT(open, kFolded + 100);
  EXPECT_FLOAT_EQ(height(skills), open);

  // A point of the box's own background.
  const Rect area = ScreenRectOf(box);
  const Vector2 spot{area.xMin() + 4, area.yMax() - 4};
  ASSERT_EQ(UIManager::HitTest(spot), box->Find("bg"));
  for (const float after : {kFolded, open}) {
    Click(spot);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(height(skills), after);
  }
  // Drags of screen pixels, a unit of height each, from the folded panel: up past the midpoint, then down past it.
  Click(spot);
  RunFor(0.4);
  const float past_midpoint = (open - kFolded) / 2 + 40;
  for (const auto& [rise, after] : {std::pair{past_midpoint, open}, std::pair{-past_midpoint, kFolded}}) {
    SCOPED_TRACE(rise);
    Drag(spot, spot + Vector2(0, rise), 8);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(height(skills), after);
  }
}

// A hero whose skill the tables lack feeds all the same: the level-up area draws its level, its fruit and its prices
// without the skill's boxes, where it stopped before the level box.
TEST_F(Panels, HeroInfoPanel_AHeroWhoseSkillTheTablesLackFeedsAllTheSame) {
  SampleRoster();
  const Ref<HeroInfo> brann = PluginMM::hero->model->GetHeroinfo(1);
  DB::SkillDetailMap.Set(brann->base_info()->high_skill_id, nullptr);
  const auto panel = Cast<HeroInfoPanel>(InfoPanel(1, HeroInfoPanel::Panel_type_up));
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->GetCurItem();
  EXPECT_EQ(CardText(card, "up_info/btn_up/price"),
            Format("#571<color=white2>{0}</color>", brann->level_upinfo()->need_silver));
  EXPECT_EQ(CardText(card, "up_info/lv_box/lv_info/value"), ToText(brann->hero_client_level()));
  const Weak<SceneObject> skills = mygui_ext::FindChild(card, "up_info/skill_info");
  for (int index = 0; index < skills->ChildCount(); ++index) EXPECT_FALSE(skills->Child(index)->IsActiveSelf());
}

// Another player's hero whose configuration the tables lack, met on a board, opens on the information card and on the
// older detail screen with what its record holds: its attributes and power, and no name. Both cards stopped at its
// story, the attributes left at the template's.
TEST_F(Panels, HeroInfoPanel_AnotherPlayersHeroThatTheTablesLackShowsItsRecordOnTheDetailCards) {
  SampleRoster();
  const ExpectedErrors errors;
  const Ref<HeroInfo> ghost = UnknownOtherHero();
  const Array<std::string> record = {"321", "123", "1234", "", "4321"};
  const Ref<HeroInfoPanel> info = PluginMM::hero->ShowInfoPanel();
  info->Herolist = {ghost};
  WaitUntilShown(info);
  EXPECT_EQ(AttributesOn(info->GetCurItem()), record);
  EXPECT_FALSE(info->FindChild("btn_story")->IsActiveInHierarchy());
  EXPECT_FALSE(Shown(info->GetCurItem(), "btn_story_check"));
  // Nothing to grow: the level-up mode shows the same box.
  info->panel_type = HeroInfoPanel::Panel_type_up;
  info->updateview();
  RunFor(0.3);
  EXPECT_EQ(AttributesOn(info->GetCurItem()), record);
  EXPECT_TRUE(Shown(info->GetCurItem(), "attribox"));
  info->Hide();
  RunFor(0.5);

  const auto old = New<HeroInfoPanel_old>();
  old->Herolist = {ghost};
  old->Show();
  WaitUntilShown(old);
  const Weak<SceneObject> card = old->FindChild("heroitem77/heroitem");
  EXPECT_EQ(AttributesOn(card), record);
  EXPECT_EQ(CardText(card, "lv_info/value"), "30");
  EXPECT_FALSE(Shown(card, "btn_story_check"));
  EXPECT_TRUE(errors.Has("key:99999"));
}

/// Tamsin's first breakthrough, played to its end.
PANEL_ROW(HeroTupoResPanel) {
  SampleRoster();
  const Ref<HeroInfo> before = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(6));
  const Ref<HeroInfo> after = HeroModel::CopyInfo(before);
  after->ch_info->level = 11;
  after->ch_info->last_tupo_level = 10;
  after->ch_info->attrs = New<entity::Effects>();
  after->ch_info->attrs->max_hp = 1060;
  after->ch_info->attrs->attack = 150;
  after->ch_info->attrs->defence = 40;
  const auto panel = HeroTupoResPanel::ShowPanel(after, before);
  FrameTest::RunFor(6.5);
  return panel;
}

/// The college's picker: its order and warnings, and the heroes at their cap left out.
PANEL_ROW(HeroSelectPanel) {
  SampleRoster();
  return HeroSelectPanel::ShowPanel(&CollegeControl::SortSelect, &CollegeControl::GetSelectWarnText,
                                    [](const Ref<HeroInfo>& hero) {
    return hero->hero_level() >= hero->qualityinfo()->max_level;
  }, [](const Array<Ref<HeroInfo>>&, const Ref<HeroInfo>&) { return true; });
}

// The roster's and the picker's fruit stores are the shared fruit bar: its count, its fill, and the store's own sprite,
// red once the store is full. Both drew a bar of their own, whose fill kept the green of any bar.
TEST_F(Panels, HeroPanel_AndThePickersFruitStoreIsTheSharedFruitBarWithItsLookOnceFull) {
  for (const auto& [open, name] : {std::pair(&OpenHeroPanel, "roster"), {&OpenHeroSelectPanel, "picker"}}) {
    SCOPED_TRACE(name);
    const auto panel = Cast<MyPanel2>(open());
    Panels::WaitUntilShown(panel);
    const int64_t held = PluginMM::package->model->fruit_num;
    ASSERT_GT(held, 0);
    const Weak<SceneObject> bar = panel->FindChild("guoshi_info/btn_guoshi_exp");
    const Weak<ClipSlider> slider = mygui_ext::FindChild<ClipSlider>(bar, "slider");
    ASSERT_TRUE(slider);
    entity::Character& role = *PluginMM::character->model->Character;
    const int64_t capacity = role.fruit_capacity;
    for (const auto& [room, fill, sprite] : {std::tuple(4 * held, 0.25F, "progress_bar_gs2"),
                                             {held, 1.0F, "progress_bar_gs2max"},
                                             {held - 1, 1.0F, "progress_bar_gs2max"}}) {
      role.fruit_capacity = room;
      PluginMM::character->model->EventCharacterUpdate.Invoke();
      EXPECT_EQ(mygui_ext::GetText(bar->Find("percent")), Format("{0}/{1}", held, room));
      EXPECT_FLOAT_EQ(slider->GetValue(), fill) << room;
      EXPECT_EQ(mygui_ext::GetSpriteName(slider->GetComponent<Image>()), sprite) << room;
    }
    role.fruit_capacity = capacity;
    panel->Hide();
    Step(2);
  }
}

// The picker leaves out a hero whose configuration the tables lack, on every colour tab, as the roster does, and draws
// the others: on a colour tab it stopped at that hero with its list cleared.
TEST_F(Panels, HeroSelectPanel_LeavesOutAHeroThatTheTablesLack) {
  SampleRoster();
  const auto hero = [](int32_t ch_hero_id, int32_t hero_id) {
    return Make<PackHero::HeroDetail>([&](auto& d) {
      d.ch_hero_id = ch_hero_id;
      d.hero_id = hero_id;
      d.level = 5;
      d.star_level = 2;
      d.skill_levels = Array<int32_t>{1};
    });
  };
  const ExpectedErrors errors;
  OpcodeMap::DispatchProbuf(ToInt(PackHero::M2C_HERO_LIST::kOpcode), Make<PackHero::M2C_HERO_LIST>([&](auto& r) {
    r.data = Array<Ref<PackHero::HeroDetail>>{hero(1, 10101), hero(2, 99999)};
  }));
  const Ref<HeroSelectPanel> panel = HeroSelectPanel::ShowPanel(nullptr, nullptr, nullptr, nullptr);
  WaitUntilShown(panel);
  const auto shown = [&] {
    Array<int32_t> ids;
    for (const Ref<HeroInfo>& h : panel->HeroDataList()) {
      if (h->ch_info) ids.push_back(h->ch_heroid());
    }
    return ids;
  };
  EXPECT_EQ(shown(), Array<int32_t>{1});
  Tap(panel->FindChild("selecttab/tap_1"));
  Step(2);
  EXPECT_EQ(shown(), Array<int32_t>{1}) << "the first colour's tab";
  EXPECT_TRUE(panel->FindChild("herolist/heroitem1")) << "drawn";
  EXPECT_TRUE(errors.Has("99999"));
}

/// Green and purple chosen.
PANEL_ROW(AutoEatSetPanel) {
  PluginMM::system->model->sys_config->hero_up_set = Array<int32_t>{0, 1, 0, 1, 0, 0};
  return AutoEatSetPanel::ShowPanel(AutoEatSetPanel::ConfigType::HERO_UPDATE_CONF);
}

using HeroLooks = Panels;

/// The story buttons that show on a card.
int StoryButtonsOn(const Weak<SceneObject>& card) {
  int shown = 0;
  for (const Weak<Button> button : card->GetComponentsInChildren<Button>()) {
    shown += button->OwningObject().name == "btn_story_check";
  }
  return shown;
}

// The attributes read under the card and its stars, each grade beside its own name as on the card: on a tall screen
// the row sank to the screen's foot, and each grade stood at its cell's far end, beside the next attribute's name.
TEST_F(HeroLooks, TheNewStarsAttributesReadUnderTheCard) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenHeroUpStarPanel());
    const Rect card = ScreenRectOf(panel->FindChild("herocard"));
    const Rect stars = ScreenRectOf(panel->FindChild("effect"));
    for (const std::string cell : {"hp_info", "act_info", "def_info"}) {
      SCOPED_TRACE(cell);
      const Weak<SceneObject> row = panel->FindChild("attribox/" + cell);
      EXPECT_LT(stars.yMin() - ScreenRectOf(row).yMax(), 0.05F * static_cast<float>(height));
      EXPECT_LT(ScreenRectOf(mygui_ext::FindChild(row, "quality")).xMax(),
                ScreenRectOf(mygui_ext::FindChild(row, "value")).xMin());
    }
    EXPECT_LT(stars.yMax(), card.yMin() + 1);
    panel->Hide();
    RunFor(0.5);
  }
}

// The caps and attributes before and after a breakthrough read under what it spent, at one distance on every screen:
// on a tall screen they sank with the screen's foot, far below the card.
TEST_F(HeroLooks, TheBreakthroughsComparisonReadsUnderItsMaterials) {
  std::optional<float> on_the_first;
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenHeroTupoResPanel());
    const Weak<SceneObject> result = panel->FindChild("kuang/tupo_result");
    ASSERT_TRUE(result->IsActiveSelf());
    const float gap = ScreenRectOf(panel->FindChild("kuang/materials_slot")).yMin() - ScreenRectOf(result).yMax();
    if (!on_the_first) on_the_first = gap;
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(gap, *on_the_first, 2);
    panel->Hide();
    RunFor(0.5);
  }
}

// A hero with a story has one road to it on each screen: the panel's button below the card in the information mode,
// the card's own on the college's card, which has no such button below it.
TEST_F(HeroLooks, OneStoryButtonLeadsToAHerosStory) {
  const auto info = Cast<HeroInfoPanel>(OpenHeroInfoPanel());
  WaitUntilShown(info);
  EXPECT_TRUE(info->FindChild("btn_story")->IsActiveInHierarchy());
  EXPECT_EQ(StoryButtonsOn(info->GetCurItem()), 0);
  info->Hide();
  Step(2);
  const auto college = Cast<HeroUpPanel>(OpenHeroUpPanel());
  WaitUntilShown(college);
  EXPECT_EQ(StoryButtonsOn(college->GetCurItem()), 1);
}

// The skill-up's burst throws the item spent, one for each, from its first play, on the detail screen and on the older
// one: the item's picture was asked of the pool of the windows' own textures, which never holds it, and the burst drew
// its look's gold balls; the older screen threw its template's count of them.
TEST_F(HeroLooks, TheSkillUpsBurstDrawsTheItemSpentFromItsFirstPlay) {
  const auto older = [] {
    SampleRoster();
    const auto panel = New<HeroInfoPanel_old>();
    panel->Herolist = {PluginMM::hero->model->GetHeroinfo(2), PluginMM::hero->model->GetHeroinfo(1)};
    panel->select_index = 1;
    panel->Show();
    return panel;
  };
  const std::pair<std::string, std::function<Ref<MyPanel2>()>> screens[] = {
      {"detail", [] { return Cast<MyPanel2>(InfoPanel(1, HeroInfoPanel::Panel_type_Info)); }},
      {"older", older},
  };
  for (const auto& [name, open] : screens) {
    SCOPED_TRACE(name);
    const Ref<MyPanel2> info = open();
    WaitUntilShown(info);
    // Seven, where the effect's own burst throws five.
    if (const auto panel = As<HeroInfoPanel>(info)) panel->skillupdateResp(7);
    if (const auto panel = As<HeroInfoPanel_old>(info)) panel->skillupdateResp(7);
    RunFor(0.3);
    // The effect's node "icon", under the card's root.
    Weak<ParticleEmitter> burst;
    for (const Weak<ParticalInstance> effect : info->sceneObject()->GetComponentsInChildren<ParticalInstance>()) {
      if (const Weak<Transform> icon = effect->FindChildByName("icon")) {
        burst = icon->sceneObject()->GetComponentInChildren<ParticleEmitter>();
      }
    }
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->ParticleCount(), 7);
    // What the particles draw: their sprites, else their material's texture.
    EXPECT_TRUE(burst->sprites.empty());
    const Ref<Texture> drawn = burst->shared_material()->main_texture;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->name,
              AtlasNameUtils::GetEquipIcon(PluginMM::hero->model->GetHeroinfo(1)->base_info()->skill_up_eid));
    info->Hide();
    RunFor(0.5);
  }
}

// Heroes of different names wear faces of their own rather than another's in other colours: where each one's portrait
// is drawn and where it is clear differs from every other's. Kael wore Brann's, Nerine Maris's, Thorne Rowan's, and
// Aurelia Solenne's.
TEST_F(HeroLooks, EachHeroWearsAFaceOfItsOwn) {
  std::map<int32_t, std::string> names;
  for (const Ref<entity::HeroBase>& hero : DB::HeroBaseList) names.emplace(hero->res_id, hero->title);
  std::map<int32_t, std::vector<bool>> outlines;
  for (const auto& [res_id, title] : names) {
    const Ref<DownloadItem2> item =
        UIResPool::instance->res_loader->GetUIItem(AtlasNameUtils::GetHeadCardImage(res_id), "test", LoadingSpeed::UI);
    ASSERT_TRUE(RunUntil([&] { return item->IsDone(); }, 5)) << title;
    const Ref<ImageTexture> texture = item->main_obj<ImageTexture>({}, true);
    ASSERT_TRUE(texture) << title;
    std::vector<bool>& drawn = outlines[res_id];
    // The copy is held: a range over the pixels of a temporary would outlive them.
    const auto picture = texture->CopyOfPicture();
    for (const Color32 pixel : picture.pixels()) drawn.push_back(pixel.a > 127);
    item->Release("test");
  }
  for (auto one = outlines.begin(); one != outlines.end(); ++one) {
    for (auto other = std::next(one); other != outlines.end(); ++other) {
      if (names[one->first] == names[other->first]) continue;
      ASSERT_EQ(one->second.size(), other->second.size());
      size_t differ = 0;
      for (size_t i = 0; i < one->second.size(); ++i) differ += one->second[i] != other->second[i];
      EXPECT_GT(differ, one->second.size() / 50) << names[one->first] << " and " << names[other->first];
    }
  }
}

// The paging buttons stand beside the card's picture, clear of its lower box, on every screen.
TEST_F(HeroLooks, ThePagingButtonsStayClearOfTheCardsBox) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto info = Cast<HeroInfoPanel>(InfoPanel(2, HeroInfoPanel::Panel_type_Info));
    WaitUntilShown(info);
    const Rect box = ScreenRect(*mygui_ext::FindChild(info->GetCurItem(), "attribox"));
    for (const char* button : {"btn_left", "btn_right"}) {
      const Weak<SceneObject> pager = info->FindChild(button);
      EXPECT_TRUE(pager->IsActiveInHierarchy()) << button << ": the card between two heroes";
      EXPECT_FALSE(ScreenRect(*pager).Overlaps(box)) << button << " at " << width << "x" << height;
    }
    info->Hide();
    Step(2);
  }
}

// The pager brings its first and its last cards to the middle as it does the others, on every screen, the information's
// and the college's alike.
TEST_F(HeroLooks, TheFirstAndTheLastCardsStandInTheMiddleOfTheScreen) {
  SampleRoster();
  const Array<Ref<HeroInfo>> owned =
      PluginMM::hero->model->heroList.Where([](const Ref<HeroInfo>& h) { return h->ch_info->star_level > 0; });
  ASSERT_GE(owned.size(), 3);
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    for (const Ref<HeroInfo>& hero : {owned.front(), owned[1], owned.back()}) {
      const auto info = Cast<HeroInfoPanel>(InfoPanel(hero->ch_heroid(), HeroInfoPanel::Panel_type_Info));
      WaitUntilShown(info);
      Step(4);
      const auto college = Cast<HeroUpPanel>(UpPanel(hero->ch_heroid(), false));
      WaitUntilShown(college);
      Step(4);
      for (const Weak<SceneObject>& card : {info->GetCurItem(), college->GetCurItem()}) {
        EXPECT_NEAR(ScreenRect(*mygui_ext::FindChild(card, "attribox")).center().x, width / 2.0F, 1)
            << "the card of hero " << hero->ch_heroid() << " at " << width << "x" << height;
      }
      college->Hide();
      info->Hide();
      Step(2);
    }
  }
}

/// Where a hero's card stands on the screen: its picture's top and its lower box's bottom, in pixels from the
/// screen's bottom, and the paging buttons' middle.
struct CardBlock {
  float top = 0;
  float bottom = 0;
  float paging = 0;
};

CardBlock CardBlockOf(const HeroInfoPanel& info) {
  const Weak<SceneObject> card = info.GetCurItem();
  const char* box = info.panel_type == HeroInfoPanel::Panel_type_Info ? "attribox" : "attri_up";
  return {ScreenRect(*mygui_ext::FindChild(card, "kuang")).yMax(), ScreenRect(*mygui_ext::FindChild(card, box)).yMin(),
          ScreenRect(*info.FindChild("btn_left")).center().y};
}

// The card and its paging buttons stand in the middle of the room between the screen's top and the bottom row on 9:16,
// in every mode, and the row keeps its distance under the card on every shape: a taller screen's extra room is shared
// above the card and below the row. Hung from the top, on 9:19.5 the card stood where it does on 9:16 over an empty
// band; standing at the screen's foot, the row then lay 171 px under the card.
TEST_F(HeroLooks, TheCardStandsInTheMiddleOfTheRoomAboveTheBottomRow) {
  float row_gap = 0;
  float extra = 0;
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    SCOPED_TRACE(shape);
    Screen::SetResolution(width, height);
    std::map<int32_t, CardBlock> blocks;
    Rect row;
    for (const int32_t mode : {HeroInfoPanel::Panel_type_Info, HeroInfoPanel::Panel_type_up}) {
      const auto info = Cast<HeroInfoPanel>(InfoPanel(2, mode));
      WaitUntilShown(info);
      blocks[mode] = CardBlockOf(*info);
      if (mode == HeroInfoPanel::Panel_type_Info) row = ScreenRect(*info->FindChild("bottom_buttons"));
      info->Hide();
      Step(2);
    }
    const CardBlock& card = blocks[HeroInfoPanel::Panel_type_Info];
    const float above = static_cast<float>(height) - card.top;
    const float below = card.bottom - row.yMax();
    if (width == 540 && height == 960) {
      EXPECT_NEAR(above, below, 3) << "the room above the card and the room below it";
      EXPECT_NEAR(card.top, 895, 2);
      EXPECT_NEAR(card.bottom, 155, 2);
      row_gap = below;
      extra = above - row.yMin();
    }
    EXPECT_NEAR(below, row_gap, 2) << "the row's distance under the card";
    EXPECT_NEAR(above - row.yMin(), extra, 3) << "the room above the card against the room below the row";
    EXPECT_NEAR(card.top - card.paging, 295, 2) << "the paging buttons' depth under the card's top";
    const CardBlock& growth = blocks[HeroInfoPanel::Panel_type_up];
    EXPECT_NEAR(growth.top, card.top, 1) << "the level-up card's top against the information card's";
    EXPECT_NEAR(growth.bottom, card.bottom, 1) << "the level-up box's bottom against the information box's";
  }
}

// On a tall screen the card's band lies lower: a press on the card's picture leaves the window, one on the dimmed band
// above the card closes it.
TEST_F(HeroLooks, APressAboveTheCardOfATallScreenClosesTheWindowAndOneOnItDoesNot) {
  Screen::SetResolution(540, 1170);
  const auto info = Cast<HeroInfoPanel>(InfoPanel(2, HeroInfoPanel::Panel_type_Info));
  WaitUntilShown(info);
  const Rect picture = ScreenRect(*mygui_ext::FindChild(info->GetCurItem(), "kuang"));
  Click(picture.center());
  RunFor(0.5);
  ASSERT_TRUE(info->Visible()) << "a press on the card's picture";
  Click({picture.center().x, (picture.yMax() + static_cast<float>(Screen::Height())) / 2});
  WaitUntil("the window to close", [&] { return !info->Visible(); }, 5);
}

// The college's card stands in the middle of the room between the money bar and the screen's bottom on a tall screen,
// where it hung from the top and left an empty band under its box; on 9:16 and 3:4 it stands where it did. Its paging
// buttons stand whole on the screen beside the card's picture, clear of its box: the right one lay off the screen's
// edge, and on a tall screen both lay over the box.
TEST_F(HeroLooks, TheCollegesCardStandsInTheMiddleOfTheRoomUnderTheMoneyBar) {
  SampleRoster();
  const Array<Ref<HeroInfo>> owned =
      PluginMM::hero->model->heroList.Where([](const Ref<HeroInfo>& h) { return h->ch_info->star_level > 0; });
  ASSERT_GE(owned.size(), 3);
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    SCOPED_TRACE(shape);
    Screen::SetResolution(width, height);
    const auto college = Cast<HeroUpPanel>(UpPanel(owned[1]->ch_heroid(), false));
    WaitUntilShown(college);
    const Weak<SceneObject> card = college->GetCurItem();
    const Rect picture = ScreenRect(*mygui_ext::FindChild(card, "kuang"));
    const Rect box = ScreenRect(*mygui_ext::FindChild(card, "attribox"));
    const float above = ScreenRect(*college->FindChild("money_bar")).yMin() - picture.yMax();
    const float below = box.yMin();
    if (height == 1170) {
      EXPECT_NEAR(above, below, 3) << "the room above the card and the room below it";
    } else {
      EXPECT_NEAR(picture.yMax(), 895, 2) << "the card's top";
      EXPECT_NEAR(box.yMin(), 155, 2) << "the box's bottom";
    }
    for (const char* name : {"btn_left", "btn_right"}) {
      const Weak<SceneObject> button = college->FindChild(name);
      ASSERT_TRUE(button->IsActiveInHierarchy()) << name << ": the card between two heroes";
      const Rect paging = ScreenRect(*button);
      EXPECT_TRUE(LiesWithin(paging, WholeScreen())) << name;
      EXPECT_FALSE(paging.Overlaps(box)) << name;
      EXPECT_GT(paging.yMin(), picture.yMin()) << name << " beside the card's picture";
    }
    college->Hide();
    Step(2);
  }
}

// The college's growth card has no share button; the information card of an owned hero has one.
TEST_F(HeroLooks, OnlyTheInformationCardHoldsAShareButton) {
  SampleRoster();
  const Ref<HeroInfo> owned = PluginMM::hero->model->heroList.Find([](const Ref<HeroInfo>& h) { return h->get; });
  ASSERT_TRUE(owned);
  const auto college = Cast<HeroUpPanel>(UpPanel(owned->ch_heroid(), false));
  WaitUntilShown(college);
  const Weak<SceneObject> card = college->GetCurItem();
  ASSERT_TRUE(mygui_ext::FindChild(card, "kuang"));
  EXPECT_FALSE(mygui_ext::FindChild(card, "btn_share", false, false)) << "the college's card";
  college->Hide();
  Step(2);
  const Ref<IPanel> info = InfoPanel(owned->ch_heroid(), HeroInfoPanel::Panel_type_Info);
  WaitUntilShown(info);
  const Weak<SceneObject> share = mygui_ext::FindChild(Cast<HeroInfoPanel>(info)->GetCurItem(), "btn_share");
  ASSERT_TRUE(share);
  EXPECT_TRUE(share->IsActiveInHierarchy()) << "the information card of an owned hero";
}

// A tip of the card is of the node tapped, not of the first of its name, which in a growth mode may be the hidden
// attribute box's: the second of a hero's camps told of the first.
TEST_F(HeroLooks, ACardsTipIsOfTheNodeTapped) {
  SampleRoster();
  OpenEveryFeature();
  const Ref<entity::HeroBase> base = PluginMM::hero->model->GetHeroinfo(1)->base_info();
  const Array<int32_t> camps = base->zhenyings;
  base->zhenyings = Array<int32_t>{3, 1};
  const auto panel = Cast<HeroInfoPanel>(InfoPanel(1, HeroInfoPanel::Panel_type_up));
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->GetCurItem();

  const Weak<List> marks = mygui_ext::FindChild<List>(card, "zhenyinglist");
  ASSERT_TRUE(marks);
  ASSERT_EQ(marks->ItemCount(), 2);
  Tap(marks->GetItem(1));
  Ref<ZhenyingTipPanel> camp;
  WaitUntil("the camp's tip", [&] { return (camp = UIManager::FindPanel<ZhenyingTipPanel>()) && camp->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(camp->FindChild("title")), DB::ZhenyingBaseMap[1]->title);
  base->zhenyings = camps;
}

// A tap on a line-up's equipment slot of the card shows the piece that it holds, and for an empty slot says so.
TEST_F(HeroLooks, ACardsEquipmentSlotShowsItsPiece) {
  SampleRoster();
  const auto panel = Cast<HeroInfoPanel>(InfoPanel(1, HeroInfoPanel::Panel_type_up));
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->GetCurItem();
  const Weak<SceneObject> slot =
      widget_stage::AddWidget<Button>(mygui_ext::FindChild(card, "kuang"), "zhenrong_equip1", {400, 200, 120, 120})
          ->sceneObject();
  mygui_ext::SetData(slot, New<ZhenrongEquipInfo>());
  Tap(slot);
  WaitUntil("a word for the empty slot", [] { return !BaseMM::notice->LastTip().empty(); });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("heroup_tip5"));

  const auto worn = New<ZhenrongEquipInfo>();
  worn->ch_equip = PluginMM::equip->model->GetEquip(0, 22010104);
  ASSERT_TRUE(worn->ch_equip);
  mygui_ext::SetData(slot, worn);
  Step(30);
  Tap(slot);
  Ref<EquipTipPanel> tip;
  WaitUntil("the piece's tip", [&] { return (tip = UIManager::FindPanel<EquipTipPanel>()) && tip->Visible(); });
  EXPECT_EQ(tip->chinfo, worn->ch_equip);
}

// The talk tip is lifted in front of the card within the window's own sorting order, so that a window shown over the
// result, the tutorial's or a tip, covers it.
TEST_F(HeroLooks, TheBreakthroughResultLiftsNothingAboveAWindowOverIt) {
  const auto panel = OpenHeroTupoResPanel();
  EXPECT_THAT(CanvasesSortedAboveTheirWindow(*panel->info()->go), testing::IsEmpty());
}

// Without the hero before, the result shows the hero after as unchanged, logs the gap, and a tap closes it as usual.
TEST_F(HeroLooks, ABreakthroughWithoutTheHeroBeforeShowsTheHeroAfterAndCloses) {
  SampleRoster();
  const Ref<HeroInfo> after = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(6));
  after->ch_info->level = 11;
  after->ch_info->last_tupo_level = 10;
  Ref<HeroTupoResPanel> panel;
  {
    const ExpectedErrors errors;
    panel = HeroTupoResPanel::ShowPanel(after, nullptr);
    FrameTest::RunFor(6.5);
    EXPECT_TRUE(errors.Has("came without the hero before it"));
    EXPECT_EQ(errors.Count(), 1) << testing::PrintToString(errors.Lines());
  }
  ASSERT_TRUE(panel->Visible());
  EXPECT_TRUE(panel->FindChild("tupo_result")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("tupo_result/item1/value2")),
            Format("{0}", HeroGrowthCard::AttrsOf(after)->attack));
  Tap(panel->FindChild("btn_exit"));
  EXPECT_FALSE(panel->IsShow());
}

/// A breakthrough of the roster's sixth hero from the tenth level.
struct Breakthrough {
  Ref<HeroInfo> before, after;
};
Breakthrough SixthHerosBreakthrough() {
  SampleRoster();
  const Ref<HeroInfo> before = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(6));
  const Ref<HeroInfo> after = HeroModel::CopyInfo(before);
  after->ch_info->level = 11;
  after->ch_info->last_tupo_level = 10;
  after->ch_info->fight_capacity += 500;
  return {before, after};
}

// A reward that the item table lacks shows neither skill box, and the result plays on to the hero after: the reward's
// icon stopped the showing, which left the card undrawn and never showed the caps and attributes.
TEST_F(HeroLooks, ABreakthroughRewardThatTheItemTableLacksShowsNoBoxAndTheRest) {
  const auto [before, after] = SixthHerosBreakthrough();
  const Ref<entity::HeroTuPoBase> row = HeroUtils::GetCurTupoInfo(before);
  ASSERT_TRUE(row);
  row->tupo_rewards = ValueList(Array<Value>{ValueList(Array<Value>{999999, 1})});
  Ref<HeroTupoResPanel> panel;
  {
    const ExpectedErrors errors;
    panel = HeroTupoResPanel::ShowPanel(after, before);
    FrameTest::RunFor(6.5);
    EXPECT_TRUE(errors.Has("key:999999"));
    for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
  }
  ASSERT_TRUE(panel->Visible());
  EXPECT_FALSE(panel->FindChild("effect/skill_point")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("effect/skill_point_change")->IsActiveSelf());
  EXPECT_TRUE(panel->FindChild("tupo_result")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("power_info/value")), ToText(after->ch_info->fight_capacity));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("tupo_result/item1/value2")),
            Format("{0}", HeroGrowthCard::AttrsOf(after)->attack));
}

/// Whether the node's clip starts playing within the time.
bool PlaysWithin(const Weak<SceneObject>& node, std::string_view clip, double seconds) {
  const Weak<ClipPlayer> clips = node->GetComponent<ClipPlayer>();
  if (!clips) return false;
  for (double waited = 0; waited < seconds && !clips->IsPlaying(clip); waited += 0.05) FrameTest::RunFor(0.05);
  return clips->IsPlaying(clip);
}

// The power swells by its own clip as it rolls to the power after the breakthrough.
TEST_F(HeroLooks, TheBreakthroughsPowerSwellsAsItRolls) {
  const auto [before, after] = SixthHerosBreakthrough();
  const Ref<HeroTupoResPanel> panel = HeroTupoResPanel::ShowPanel(after, before);
  WaitUntilShown(panel);
  const Weak<SceneObject> power = panel->FindChild("power_info/value");
  ASSERT_TRUE(PlaysWithin(power, "hero_power_pop", 6));
  // The roll has started from the power before.
  EXPECT_NE(mygui_ext::GetText(power), ToText(after->ch_info->fight_capacity));
  FrameTest::RunFor(0.1);
  EXPECT_GT(power->transform()->LocalScale().x, 1);
  FrameTest::RunFor(1);
  EXPECT_FALSE(power->GetComponent<ClipPlayer>()->IsPlaying());
  EXPECT_EQ(power->transform()->LocalScale().x, 1);
}

/// Maris's third star, whose talents before and after hold these buffers.
Ref<HeroUpStarPanel> MarisThirdStar(const Array<Value>& buffers_before, const Array<Value>& buffers_after) {
  SampleRoster();
  const Ref<HeroInfo> before = HeroModel::CopyInfo(PluginMM::hero->model->GetHeroinfo(2));
  const Ref<HeroInfo> after = HeroModel::CopyInfo(before);
  after->ch_info->star_level = 3;
  after->ch_info->fight_capacity += 300;
  const int32_t color = after->base_info()->color_sort_id;
  for (const auto& [star, buffers] : {std::pair{2, buffers_before}, std::pair{3, buffers_after}}) {
    const Ref<entity::HeroTalentBase> talent =
        DB::HeroTalentBaseList.Find([&](const auto& r) { return r->star_level == star && r->color == color; });
    if (!talent) ADD_FAILURE() << "no talent of star " << star << " and colour " << color;
    if (talent) talent->buffer_ids = ValueList(buffers);
  }
  return ShowNew<HeroUpStarPanel>(after, before);
}

std::string TalentLine(const Ref<HeroUpStarPanel>& panel, int n) {
  const Weak<SceneObject> line = panel->FindChild(Format("attribox/talent_list/talent{0}", n));
  return line->IsActiveSelf() ? mygui_ext::GetText(line) : "(hidden)";
}

// A talent's buffer that the buffer table lacks leaves its line out, and the stars and the other talents show on: its
// tip stopped the show at its first step, so that no star lit.
TEST_F(HeroLooks, ANewStarsTalentThatTheBufferTableLacksLeavesItsLineOut) {
  const std::string rallied = fight::FightUtils::GetBufferTips(DB::BufferBaseMap[501], 1);
  const std::string shaken = fight::FightUtils::GetBufferTips(DB::BufferBaseMap[503], 1);
  const ExpectedErrors errors;
  const Ref<HeroUpStarPanel> panel = MarisThirdStar({999999, 501}, {501, 999999, 503});
  FrameTest::RunFor(1);
  EXPECT_TRUE(panel->FindChild("effect/starbox/star1")->IsActiveSelf());
  EXPECT_EQ(TalentLine(panel, 1), "(hidden)");
  EXPECT_EQ(TalentLine(panel, 2), rallied);
  FrameTest::RunFor(6);
  EXPECT_EQ(TalentLine(panel, 1), rallied);
  EXPECT_EQ(TalentLine(panel, 2), "(hidden)");
  EXPECT_EQ(TalentLine(panel, 3), shaken);
  EXPECT_TRUE(errors.Has("key:999999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// The attributes, the talents and the power each swell by their own clip as they roll to the new star's values.
TEST_F(HeroLooks, TheNewStarsValuesSwellAsTheyRoll) {
  const Ref<HeroUpStarPanel> panel = MarisThirdStar({}, {501});
  WaitUntilShown(panel);
  ASSERT_TRUE(PlaysWithin(panel->FindChild("attribox/act_info"), "hero_value_pop", 7));
  for (const std::string_view node : {"attribox/def_info", "attribox/hp_info", "attribox/talent_list/talent1"}) {
    EXPECT_TRUE(panel->FindChild(node)->GetComponent<ClipPlayer>()->IsPlaying("hero_value_pop")) << node;
  }
  EXPECT_TRUE(panel->FindChild("power_info/value")->GetComponent<ClipPlayer>()->IsPlaying("hero_power_pop"));
}

// A hero that the table lacks gives no sample hero, and a board's tap on one opens nothing: the sample's making
// stopped at the missing row, which its callers took for none.
TEST_F(HeroLooks, AHeroThatTheTableLacksGivesNoSampleAndOpensNothing) {
  const ExpectedErrors errors;
  EXPECT_EQ(PluginMM::hero->model->CreateHeroInfoByHeroBase(99999), nullptr);
  EXPECT_TRUE(errors.Has("key:99999"));
  PluginMM::hero->ShowBoardHero(HeroIdLevel(99999, 3, ""));
  FrameTest::RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<HeroInfoPanel>());
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// A board's tap on a hero of the player's own opens its card at the board's level and leaves the roster's hero at its
// own: the tap wrote the board's level into the roster's hero, which every window of the roster then showed.
TEST_F(HeroLooks, ABoardsTapOnTheOwnHeroShowsTheBoardsLevelAndLeavesTheRosters) {
  SampleRoster();
  PluginMM::character->model->Character->unique_key = "me";
  const Ref<HeroInfo> own = PluginMM::hero->model->GetHeroinfo(1);
  ASSERT_EQ(own->hero_level(), 12);
  struct Case {
    const char* board;
    std::string key;
    void (*tap)(const HeroIdLevel&);
  };
  const Case cases[] = {
      {"a boss's board, by the player's key", "me", [](const HeroIdLevel& cell) { BossLines::ShowHero(cell); }},
      {"an activity's board, by no key", "", [](const HeroIdLevel& cell) { PluginMM::hero->ShowBoardHero(cell); }},
  };
  for (const Case& c : cases) {
    HeroIdLevel cell(own->heroid(), 19, c.key);
    cell.ch_hero_id = 1;
    c.tap(cell);
    WaitUntil("the card", [] {
      const auto info = UIManager::FindPanel<HeroInfoPanel>();
      return info && info->IsShow();
    });
    const Ref<HeroInfoPanel> card = UIManager::FindPanel<HeroInfoPanel>();
    ASSERT_EQ(card->Herolist.size(), 1U) << c.board;
    EXPECT_EQ(card->Herolist[0]->ch_heroid(), 1) << c.board;
    EXPECT_EQ(card->Herolist[0]->hero_level(), 19) << c.board;
    EXPECT_EQ(PluginMM::hero->model->GetHeroinfo(1)->hero_level(), 12) << c.board;
    card->Hide();
    RunFor(0.5);
  }
}

}  // namespace
}  // namespace dravik
