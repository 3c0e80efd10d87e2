// The windows of a hero's skills, star signs, story and split, and the collection book.

#include <functional>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/skill.h"
#include "features/bag/item_utils.h"
#include "features/hero/book/hero_story_panel.h"
#include "features/hero/book/hero_tujian_panel.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/skill/hero_skill_up_panel.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/hero/split/hero_split_panel.h"
#include "features/hero/split/hero_split_setting_panel.h"
#include "features/hero/star_sign/hero_star_sign_panel.h"
#include "features/hero/star_sign/hero_star_sign_point_tip.h"
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"
#include "features/hero/star_sign/hero_star_sign_tip_panel.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/heroes/hero.h"
#include "platform/host/screen.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/update/version_loader_control.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackHero;

/// A hero of the player's, with points of its star sign in these states.
void EnsureRole() {
  if (PluginMM::character->model->Character) return;
  const auto role = New<entity::Character>();
  role->gold = 500;
  role->silver = 40'000;
  role->iron = 5;
  PluginMM::character->model->Character = role;
}

Ref<HeroInfo> GrowthHero(int32_t ch_hero_id, int32_t hero_id, int32_t level, std::map<int32_t, int32_t> points = {}) {
  EnsureRole();
  return PluginMM::hero->model->GetHeroinfoFromServer(Make<HeroDetail>([&](auto& d) {
    d.ch_hero_id = ch_hero_id;
    d.hero_id = hero_id;
    d.level = level;
    d.star_level = 3;
    d.fight_capacity = 2860;
    d.skill_levels = Array<int32_t>{3};
    IntHash<int32_t> signs;
    for (const auto& [point, state] : points) signs.Ensure().Set(point, state);
    d.star_sign_list = signs;
  }));
}

/// The root and its left child activated: the right child is shut, the point below the left one open.
Ref<HeroInfo> Branching() { return GrowthHero(7, 10202, 42, {{1, 2}, {2, 2}, {3, 1}, {4, 1}}); }

Ref<entity::HeroStarSignBase> Point(const Ref<HeroInfo>& hero, int32_t point_id) {
  const auto& base = hero->base_info();
  return PluginMM::hero->model->GetHeroStarSignInfo(base->star_sign_sort, base->quality, point_id);
}

/// The book's pictures and the heroes' models come with the download that follows the start-up.
void WaitForBackgroundFiles(const Array<std::string>& paths) {
  const auto missing = [paths] {
    return paths.Any([](const std::string& path) { return !CacheManager::IsCached(path); });
  };
  if (!missing()) return;
  BaseMM::versionloader->CheckLostResourceOnBG();
  Panels::WaitUntil("the background download", [&] { return !missing(); }, 60);
}

/// The skill reset's feature closed: no reset button.
PANEL_ROW(HeroSkillUpPanel) {
  PluginMM::hero->ShowSkillUpPanel(GrowthHero(1, 10101, 12));
  return FindOne<HeroSkillUpPanel>();
}
PANEL_ROW(HeroSkillUpPanel_Reset) {
  const Ref<HeroInfo> hero = GrowthHero(1, 10101, 12);
  OpenEveryFeature();
  PluginMM::hero->ShowSkillUpPanel(hero);
  return FindOne<HeroSkillUpPanel>();
}

using SkillLooks = Panels;

// A skill's description wraps beside the buttons that place and take back its points, clear of them, and the buttons
// stand within the skill's row, on every screen: the two, one over the other, stood out of its top and its bottom.
TEST_F(SkillLooks, ASkillsButtonsStandWithinItsRowClearOfItsDescription) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    PluginMM::hero->ShowSkillUpPanel(GrowthHero(1, 10101, 1));
    const Ref<HeroSkillUpPanel> panel = FindOne<HeroSkillUpPanel>();
    WaitUntilShown(panel);
    const Weak<SceneObject> skill = panel->FindChild<List>("list")->GetItem(0);
    const Rect description = ScreenRect(*mygui_ext::FindChild(skill, "desc"));
    for (const char* button : {"btn_add", "btn_del"}) {
      const Rect place = ScreenRect(*mygui_ext::FindChild(skill, button));
      EXPECT_FALSE(description.Overlaps(place)) << button << " at " << width << "x" << height;
      EXPECT_TRUE(LiesWithin(place, ScreenRect(*skill))) << button << " at " << width << "x" << height;
    }
    panel->Hide();
    Step(2);
  }
}

PANEL_ROW(SkillTipPanel) { return PluginMM::hero->ShowSkillTip(GrowthHero(1, 10101, 12)); }

/// A hero that the player does not hold, at the quality's highest skill levels.
PANEL_ROW(SkillTipPanel_Sample) { return PluginMM::hero->ShowSkillTip(DB::HeroBaseMap[10203]); }

/// No hero of the sample leads a camp: the list is empty.
/// Rowan and Oren lead the valley clans, Brann leads no camp; Oren leads now.
PANEL_ROW(SkillSelectPanel) {
  return SkillSelectPanel::ShowSelect({GrowthHero(3, 10103, 12), GrowthHero(1, 10101, 5), GrowthHero(7, 10202, 42)}, 7,
                                      {});
}

PANEL_ROW(ZhenyingSkillPanel) {
  return ZhenyingSkillPanel::ShowTip(Lang::GetString("zhenying_tip3"), GrowthHero(3, 10103, 12));
}

PANEL_ROW(ZhenyingTipPanel) { return ZhenyingTipPanel::ShowTip(nullptr, DB::ZhenyingBaseMap[1]); }

PANEL_ROW(HeroStarSignPanel) { return HeroStarSignPanel::ShowPanel(GrowthHero(6, 10201, 40)); }

PANEL_ROW(HeroStarSignPanel_Branching) { return HeroStarSignPanel::ShowPanel(Branching()); }

PANEL_ROW(HeroStarSignPointTip) {
  const Ref<HeroInfo> hero = Branching();
  const auto point = Point(hero, 4);
  point->can_active = true;
  return HeroStarSignPointTip::showPanel(point, hero);
}

/// The bubble of an activated point.
PANEL_ROW(CommonTipPanel2_StarSignPoint) {
  const auto point = Point(Branching(), 1);
  return CommonTipPanel2::ShowTip("common_tip2c", point->effect_title, point->effect_des, "", nullptr, {}, nullptr,
                                  "beacdfgi", TextAnchor::UpperLeft);
}

// A cost whose item the item table lacks is drawn as an empty box with its count, and the cells after it are drawn.
TEST_F(Panels, HeroStarSignPointTip_ACostThatTheItemTableLacksLeavesTheOtherCostsDrawn) {
  const Ref<HeroInfo> hero = Branching();
  const auto point = New<entity::HeroStarSignBase>(*Point(hero, 4));
  point->active_item = ValueList(Array<Value>{ValueList(Array<Value>{999997, 1})});
  const ExpectedErrors errors;
  const auto tip = HeroStarSignPointTip::showPanel(point, hero);
  WaitUntilShown(tip);
  RunFor(0.3);
  const Weak<List> costs = tip->FindChild<List>("item_group");
  ASSERT_EQ(costs->ItemCount(), 3);
  const auto count = [&](int cell) {
    return mygui_ext::GetText(mygui_ext::FindChild(costs->GetItem(cell), "bottom1/num"));
  };
  EXPECT_EQ(count(0), "<color=red1>0</color>/1");
  EXPECT_EQ(count(1), "40000/200");
  EXPECT_EQ(count(2), "5/0");  // A cost of none is never red.
  EXPECT_TRUE(errors.Has("key:999997"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

PANEL_ROW(HeroStarSignResetPanel) { return HeroStarSignResetPanel::showPanel(Branching()); }

PANEL_ROW(HeroStarSignTipPanel) { return HeroStarSignTipPanel::ShowTip(nullptr, Branching()); }

/// From a stage's sign, without a hero.
PANEL_ROW(HeroStarSignTipPanel_NoHero) { return HeroStarSignTipPanel::ShowTip(nullptr, 3, 1, nullptr); }

// A sign without points at the quality asked still shows its icon, greyed, and its heroes; only the effect is untold.
TEST_F(Panels, HeroStarSignTipPanel_ASignWithoutPointsAtTheQualityStillShowsItsIconAndHeroes) {
  const ExpectedErrors errors;
  const auto tip = HeroStarSignTipPanel::ShowTip(nullptr, 1, 9, nullptr);
  WaitUntilShown(tip);
  RunFor(0.3);
  int heroes_of_sign = 0;
  for (const auto& hero : DB::HeroBaseList) heroes_of_sign += hero->star_sign_sort == 1 ? 1 : 0;
  ASSERT_GT(heroes_of_sign, 0);
  EXPECT_EQ(tip->FindChild<List>("herolist")->ItemCount(), heroes_of_sign);
  const Weak<Image> icon = tip->FindChild<Image>("icon_camp");
  EXPECT_EQ(mygui_ext::GetSpriteName(icon), "img_star1");
  EXPECT_EQ(icon->show_type(), GraphicShowType::Gray);
  EXPECT_EQ(tip->GetText("title"), LangUtils::GetHeroStarSign(1));
  EXPECT_EQ(tip->GetText("effectname"), "");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("starsignid 1 quality:9"));
}

/// The book's pictures, every feature open as the sandbox has them: the book's two pages among them.
void SampleBook() {
  EnsureRole();
  OpenEveryFeature();
  using namespace PackCollectPicture;
  const auto picture = [](int32_t id, int32_t add_attrs, std::initializer_list<std::pair<int32_t, int32_t>> heroes) {
    return Make<picture_item_info>([&](auto& p) {
      p.picture_id = id;
      p.add_attrs = add_attrs;
      Array<Ref<picture_hero>> list;
      for (const auto& [hero_id, status] : heroes) {
        list.push_back(Make<picture_hero>([&](auto& h) {
          h.hero_id = hero_id;
          h.status = status;
        }));
      }
      p.hero_list = list;
    });
  };
  OpcodeMap::DispatchProbuf(ToInt(M2C_COLLECTPICTURE_GET_INFO::kOpcode),
                            Make<M2C_COLLECTPICTURE_GET_INFO>([&](auto& r) {
    r.pictures =
        Array<Ref<picture_item_info>>{picture(1, 0, {{10101, 1}, {10102, 0}}), picture(2, 1, {{10103, 2}, {10104, 1}}),
                                      picture(3, 0, {{10202, 1}, {10203, 2}, {10201, 2}})};
  }));
}

Ref<IPanel> OpenHeroTujianPanel();
// The star page asks for the claimed milestones at each showing; unanswered here.
TEST_F(Panels, HeroTujianPanel) {
  sandbox.game.On(C2S::C2M_HERO_STAR_TUJIAN, [](auto&...) {});
  Check(OpenHeroTujianPanel, "HeroTujianPanel");
}

Ref<IPanel> OpenHeroTujianPanel() {
  Array<std::string> atlases;
  for (const std::string& name : VersionLoaderControl::TujianDependList) atlases.push_back("atlas/" + name);
  WaitForBackgroundFiles(atlases);
  SampleBook();
  return ShowNew<HeroTujianPanel>();
}

// The book's two features choose its tabs: the picture page, and its red dot for the sample's claimable heroes, only
// while the book is open; the star page's tab only while the star rewards are; the star page is chosen without the
// book.
TEST_F(Panels, HeroTujianPanel_TheFeaturesChooseItsTabs) {
  sandbox.game.On(C2S::C2M_HERO_STAR_TUJIAN, [](auto&...) {});
  for (const auto [pictures, stars] : {std::pair{true, true}, std::pair{false, true}, std::pair{false, false}}) {
    const std::string where = Format("book {0}, star rewards {1}", pictures, stars);
    const auto panel = Cast<MyPanel2>(OpenHeroTujianPanel());
    panel->Hide();
    RunFor(0.3);
    PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_HERO_TUJIAN)->is_open = pictures;
    PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_REWARD_JIXING)->is_open = stars;
    const auto book = ShowNew<HeroTujianPanel>();
    WaitUntilShown(book);
    EXPECT_EQ(book->FindChild("menulist/item_pic")->IsActiveSelf(), pictures) << where;
    EXPECT_EQ(book->FindChild("menulist/item_star")->IsActiveSelf(), stars) << where;
    EXPECT_EQ(book->FindChild<Toggle>("tap_list/item_pic")->isOn(), pictures) << where;
    EXPECT_EQ(book->FindChild<Toggle>("tap_list/item_star")->isOn(), !pictures) << where;
    EXPECT_EQ(book->FindChild("tap_list/item_pic/red_dot")->IsActiveSelf(), pictures) << where;
    book->Hide();
    RunFor(0.3);
  }
}

// The book's frame stretched to the screen's width while its pictures kept theirs, so that on a 3:4 screen they stood
// in the middle of a wide, empty frame: on every screen each picture spans the frame, as it does on a narrow one.
TEST_F(Panels, HeroTujianPanel_ThePicturesSpanTheirFrame) {
  sandbox.game.On(C2S::C2M_HERO_STAR_TUJIAN, [](auto&...) {});
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenHeroTujianPanel());
    WaitUntilShown(panel);
    const Weak<SceneObject> frame = panel->FindChild("content/bg");
    ASSERT_TRUE(frame) << shape;
    const Rect box = ScreenRect(*frame);
    for (const std::string_view name : {"item_1", "item_2", "item_3"}) {
      const Weak<SceneObject> picture = mygui_ext::FindChild(panel->FindChild("content"), name);
      ASSERT_TRUE(picture) << shape << " " << name;
      const Rect drawn = ScreenRect(*picture);
      EXPECT_LT(drawn.x - box.x, 0.06F * box.width) << shape << " " << name;
      EXPECT_LT(box.xMax() - drawn.xMax(), 0.06F * box.width) << shape << " " << name;
    }
    if (WantsPictures()) Screenshot("HeroTujianPanel_Pictures_" + shape);
    panel->Hide();
    RunFor(0.3);
  }
}

/// As the card opens it: one page, with the hero's model.
PANEL_ROW(HeroStoryPanel) {
  WaitForBackgroundFiles({"role/10101.ab"});
  return ShowNew<HeroStoryPanel>(Array{GrowthHero(1, 10101, 12)});
}

/// The second of three pages.
PANEL_ROW(HeroStoryPanel_Pages) {
  WaitForBackgroundFiles({"role/10101.ab", "role/10102.ab", "role/10103.ab"});
  return ShowNew<HeroStoryPanel>(Array{GrowthHero(1, 10101, 12), GrowthHero(2, 10102, 5), GrowthHero(3, 10103, 1)}, 1);
}

// The pager brings its first and its last pages to the middle as it does the others, on every screen.
TEST_F(Panels, HeroStoryPanel_EveryPageStandsInTheMiddle) {
  const Array<Ref<HeroInfo>> heroes = {GrowthHero(1, 10101, 12), GrowthHero(2, 10102, 5), GrowthHero(3, 10103, 1)};
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    for (int32_t index = 0; index < heroes.size(); ++index) {
      const auto panel = ShowNew<HeroStoryPanel>(heroes, index);
      WaitUntilShown(panel);
      Step(4);
      const Weak<SceneObject> page = FindNode(Format("heroitem{0}", heroes[index]->ch_heroid()));
      EXPECT_NEAR(ScreenRect(*page).center().x, width / 2.0F, 1)
          << "page " << index << " at " << width << "x" << height;
      panel->Hide();
      Step(2);
    }
  }
}

// The story spans the screen, so a tap beside its page reaches it as its background: that tap closes the story, and a
// tap on the page does not.
TEST_F(Panels, HeroStoryPanel_ATapBesideThePageClosesItAndOneOnThePageDoesNot) {
  const auto panel = ShowNew<HeroStoryPanel>(Array{GrowthHero(1, 10101, 12)});
  WaitUntilShown(panel);
  RunFor(0.5);
  const Rect page = ScreenRectOf(FindNode("heroitem1/bg"));
  Click(page.center());
  RunFor(0.5);
  EXPECT_TRUE(panel->IsShow());
  Click(Vector2(page.x + 40, page.yMax() + 8));
  RunFor(1.0);
  EXPECT_FALSE(panel->IsShow());
}

Ref<IPanel> OpenHeroSplitPanel();
// The panel asks for the return at each showing; unanswered, so that no reply waits to be handled.
TEST_F(Panels, HeroSplitPanel) {
  sandbox.game.On(C2S::C2M_HERO_DECOMPOSE_GET_RETURN, [](auto&...) {});
  Check(OpenHeroSplitPanel, "HeroSplitPanel");
}

Ref<IPanel> OpenHeroSplitPanel() {
  const Ref<HeroInfo> hero = GrowthHero(6, 10201, 10);
  const auto silver = New<ItemBoxInfo>();
  silver->baseinfo = DB::EquipBaseDic[EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW];
  silver->num = 1000;
  const auto seed = New<ItemBoxInfo>();
  seed->baseinfo = DB::EquipBaseDic[21010344];
  seed->num = 1;
  hero->splitReturnList = Array<Ref<ItemBoxInfo>>{silver, seed};
  return HeroSplitPanel::showPanel(hero);
}

/// B heroes are split as they arrive.
PANEL_ROW(HeroSplitSettingPanel) {
  PluginMM::hero->model->heroSplitSetlist = {Make<HeroDecomposeSet>([](auto& set) {
    set.hero_quality = 2;
    set.set_enable = true;
  })};
  return HeroSplitSettingPanel::showPanel();
}

/// A copy of Brann's row under a new id whose skill is this row; the table gets the skill when it is given.
Ref<entity::HeroBase> BrannWithSkill(int32_t skill_id, const Ref<entity::SkillDetail>& skill = nullptr) {
  if (skill) DB::SkillDetailMap.Set(skill_id, skill);
  const auto copy = New<entity::HeroBase>(*DB::HeroBaseMap[10101]);
  copy->id = 19901;
  copy->high_skill_id = skill_id;
  DB::HeroBaseMap.Set(copy->id, copy);
  return copy;
}

// A hero whose skill the skill table lacks shows its points and its reset, which the server's levels decide, without a
// list: the skill's count of sub-skills stopped the window before the points were drawn.
TEST_F(SkillLooks, ASkillThatTheTableLacksShowsThePointsAndTheResetWithoutAList) {
  BrannWithSkill(999999);
  const Ref<HeroInfo> hero = GrowthHero(11, 19901, 12);
  OpenEveryFeature();
  const ExpectedErrors errors;
  PluginMM::hero->ShowSkillUpPanel(hero);
  const Ref<HeroSkillUpPanel> panel = FindOne<HeroSkillUpPanel>();
  WaitUntilShown(panel);
  EXPECT_EQ(panel->GetText("skill_point/Text"), "0");
  EXPECT_TRUE(panel->FindChild("btn_reset")->IsActiveSelf());
  EXPECT_EQ(panel->FindChild<List>("list")->ItemCount(), 0);
  EXPECT_TRUE(errors.Has("key:999999"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

// A sub-skill beyond the levels that the server gave is named and left undrawn, and says so.
TEST_F(SkillLooks, ASubSkillWithoutALevelFromTheServerIsLogged) {
  const auto skill = New<entity::SkillDetail>(*DB::SkillDetailMap[DB::HeroBaseMap[10101]->high_skill_id]);
  skill->id = 999998;
  skill->sub_skill_num = 2;
  BrannWithSkill(skill->id, skill);
  const ExpectedErrors errors;
  PluginMM::hero->ShowSkillUpPanel(GrowthHero(11, 19901, 12));
  const Ref<HeroSkillUpPanel> panel = FindOne<HeroSkillUpPanel>();
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("list");
  ASSERT_EQ(list->ItemCount(), 2);
  EXPECT_EQ(list->GetItem(1)->name, "skillitem2");
  EXPECT_TRUE(errors.Has("hero 11 has no level of sub-skill 2 of 2")) << testing::PrintToString(errors.Lines());
}

// The skill tip of a hero, or of a sample hero, whose skill the skill table lacks opens with its title and an empty
// list: the tip stopped after its title, and the sample's tip threw to its caller and never opened.
TEST_F(SkillLooks, TheSkillTipOfASkillThatTheTableLacksOpensWithAnEmptyList) {
  const Ref<entity::HeroBase> copy = BrannWithSkill(999999);
  const struct {
    std::string_view of;
    std::function<Ref<SkillTipPanel>()> open;
  } cases[] = {
      {"a hero", [] { return PluginMM::hero->ShowSkillTip(GrowthHero(11, 19901, 12)); }},
      {"a sample", [&] { return PluginMM::hero->ShowSkillTip(copy); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.of);
    const ExpectedErrors errors;
    const Ref<SkillTipPanel> tip = c.open();
    ASSERT_TRUE(tip);
    WaitUntilShown(tip);
    EXPECT_EQ(tip->GetText("titlebox/Text"), Lang::GetString("skillup_tip2"));
    EXPECT_EQ(tip->FindChild<List>("list")->ItemCount(), 0);
    // The sample's hero, unknown to the breakthrough table too, logs that as well.
    EXPECT_TRUE(errors.Has("key:999999"));
    EXPECT_FALSE(errors.Has("HandleException")) << testing::PrintToString(errors.Lines());
    tip->Hide();
    RunFor(0.5);
  }
}

// An activation item that the item table lacks leaves the item's icon and count out, and the rest of the tree is
// drawn; in the overview only that sign's cell is left out: the item's id stopped the refresh before the count of
// activated points and the tree, and the overview at its first cell.
TEST_F(SkillLooks, AnActivationItemThatTheItemTableLacksLeavesOnlyItsIconAndCountOut) {
  const Ref<HeroInfo> hero = Branching();
  const auto& base = hero->base_info();
  const auto* rows = PluginMM::hero->model->GetHeroStarSignList(base->star_sign_sort, base->quality);
  ASSERT_TRUE(rows && !rows->empty());
  (*rows)[0]->active_item = ValueList(Array<Value>{ValueList(Array<Value>{999999, 1})});
  const auto* first_sign = PluginMM::hero->model->GetHeroStarSignList(1, 1);
  ASSERT_TRUE(first_sign && !first_sign->empty());
  const ExpectedErrors errors;
  const Ref<HeroStarSignPanel> panel = HeroStarSignPanel::ShowPanel(hero);
  WaitUntilShown(panel);
  RunFor(0.5);
  EXPECT_EQ(panel->GetText("star_info/active_tip"),
            Format(Lang::GetString("hero_star_tip3"), "<color=#FFE723>2</color>", rows->size()));
  EXPECT_EQ(panel->GetText("star_point_item/Text"), "");
  EXPECT_GT(panel->FindChild("linelist")->ChildCount(), 0);
  (*first_sign)[0]->active_item = ValueList(Array<Value>{ValueList(Array<Value>{999998, 1})});
  Tap(panel->FindChild("star_point_item"));
  RunFor(0.5);
  const Weak<List> cells = mygui_ext::FindChild<List>(panel->FindChild("star_activity_tips"), "list");
  ASSERT_EQ(cells->ItemCount(), 12);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(cells->GetItem(0), "value")), "");
  for (int sign = 2; sign <= 12; ++sign) {
    EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(cells->GetItem(sign - 1), "value")),
              LangUtils::GetHeroStarSign(sign));
  }
  EXPECT_TRUE(errors.Has("key:999999"));
  EXPECT_TRUE(errors.Has("key:999998"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("Key not exist"), std::string::npos) << line;
}

}  // namespace
}  // namespace dravik
