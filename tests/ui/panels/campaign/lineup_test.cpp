#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/bag/package_messages.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/features/main_city/town_records.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

PANEL_ROW(ZhenrongPanel) {
  SampleTeam();
  return PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Btn1_text = "Fight", .Btn1_pricetext = "#577 6"});
}

PANEL_ROW(ZhenrongPanel_Picker) {
  SampleTeam();
  // A mode names its fight button, as the stage entry does.
  return PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .InitChangeHero = true, .Btn1_text = "Fight"});
}

/// The tower's team, whose picker shows each hero's health left in the tower.
PANEL_ROW(ZhenrongPanel_Tower) {
  SampleTeam();
  for (const auto& hero : PluginMM::hero->model->heroList) {
    if (!hero->ch_info->attrs) hero->ch_info->attrs = New<entity::Effects>();
    hero->ch_info->attrs->max_hp = 1000;
  }
  const auto babel = New<PackBabel::M2C_BABEL_INFO>();
  babel->heros_hp.Ensure().Set(1, 7500);
  babel->heros_hp->Set(2, 0);
  PluginMM::babel->model->babel_data = babel;
  return PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = 1, .InitChangeHero = true, .Wanfaid = WanFaDefs::WANFA_SORT_ID_BABEL, .Btn1_text = "Fight"});
}

/// With a college in the town, each hero that can be trained has its button to the college on its card.
PANEL_ROW(ZhenrongPanel_Train) {
  SampleTeam();
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  const auto college = town_records::Building(17, BuildingsDefs::BUILDINGS_BASE_ID_TRAINING, 1);
  college->data_college = New<PackBuildings::BuildingsCollege>();
  const auto town = town_records::Main({college}, 1, 1);
  OpcodeMap::DispatchProbuf(ToInt(town->kOpcode), town);
  return PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Btn1_text = "Fight"});
}

/// Team 1 with its last two places empty.
PANEL_ROW(ZhenrongPanel_TwoEmptyPlaces) {
  SampleTeam();
  const Ref<ZhenRongDetail> team = PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1);
  for (const int index : {3, 4}) (*team->heroList)[index]->clearHero();
  return PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Btn1_text = "Fight"});
}

/// An event stage of the star signs 1 and 3, opened alone: the editor's row of signs shows from its own atlases.
PANEL_ROW(ZhenrongPanel_StarEvent) {
  SampleTeam();
  const auto rules = New<EventStarZhenrongData>();
  rules->starlist = Array<int32_t>{1, 3};
  return PluginMM::zhenrong->ShowMain(
      {.SelectTeamId = 1, .Wanfaid = WanFaDefs::WANFA_SORT_ID_STAR_EVENT_1, .param = rules, .Btn1_text = "Fight"});
}

/// The item that Brann's breakthrough costs.
constexpr int32_t kBreakthroughSeed = 21010344;

}  // namespace

// The energy that the fight costs reads on the button's gold face within the brown edge of the button's name: cream on
// gold, the figure could hardly be told from the face; and it stands on the face, clear of the lower rim and of the
// name, which it covered on a button of the usual height.
class LineupLooks : public Panels {
 public:
  LineupLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(LineupLooks, TheFightsCostReadsWithinADarkEdge) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenZhenrongPanel());
    WaitUntilShown(panel);
    Text& figure = *panel->FindChild<Text>("btn2/price");
    EXPECT_GE(CountPixelsInText(figure, kBrownRim, 40), 5);
    // The name's box is the button's face, above its lower rim.
    EXPECT_PRED2(LiesWithin, DrawnRect(figure), ScreenRectOf(panel->FindChild("btn2/Text")));
    EXPECT_FALSE(DrawnRect(figure).Overlaps(DrawnRect(*panel->FindChild<Text>("btn2/Text")))) << "the name";
    panel->Hide();
    RunFor(0.5);
  }
}

// The way to the college on a card reads as a word on one line, in its row under the level and clear of it: its label
// was the button's own, inset to a box narrower than a letter, and its glyphs stood in a column. The word also stands
// clear of the button's red dot, which keeps its place over the button's top-right corner: the dot covered the right
// half of the word, which read "Tra". Brann waits at his breakthrough, with the longer word "Ascend"; the second hero
// can train with the fruit held. Both have their dot.
TEST_F(LineupLooks, TheTrainButtonsWordReadsClearOfTheLevelAndItsDot) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenZhenrongPanel_Train());
    SampleBag({{kBreakthroughSeed, 1}, {EquipDefs::FUNCTION_EQUIP_ID_FRUIT_A, 1000}});
    PluginMM::character->model->Character->silver = 1000000;
    PluginMM::zhenrong->zhenrongpanel->ZhenrongView->updateTeamView();
    WaitUntilShown(panel);
    if (WantsPictures()) Screenshot(Format("ZhenrongPanel_Train_{0}x{1}", width, height));
    for (const std::string card : {"heroitem0", "heroitem1"}) {
      SCOPED_TRACE(card);
      const Weak<SceneObject> button = panel->FindChild(card + "/btn_hero_up");
      ASSERT_TRUE(button->IsActiveSelf());
      Text& word = *mygui_ext::FindChild<Text>(button, "Text");
      Text& level = *panel->FindChild<Text>(card + "/hero/level");
      EXPECT_EQ(word.LineLayout().AlignedLines().size(), 1);
      EXPECT_PRED2(LiesWithin, DrawnRect(word), ScreenRect(*button));
      EXPECT_GE(DrawnRect(word).height, 0.8F * DrawnRect(level).height);
      EXPECT_FALSE(ScreenRect(*button).Overlaps(DrawnRect(level)));
      const Weak<SceneObject> dot = mygui_ext::FindChild(button, "flag");
      ASSERT_TRUE(dot) << "no red dot";
      EXPECT_FALSE(DrawnRect(word).Overlaps(ScreenRect(*dot))) << word.text();
    }
    panel->Hide();
    RunFor(0.5);
  }
}

// The way to the college under a card is a bar in its hero's colour, filled.
TEST_F(LineupLooks, TheTrainButtonTakesItsHerosColour) {
  const auto panel = Cast<MyPanel2>(OpenZhenrongPanel_Train());
  WaitUntilShown(panel);
  const Ref<ZhenRongDetail>& team = PluginMM::zhenrong->zhenrongpanel->ZhenrongView->CurZhenRong;
  int shown = 0;
  for (int i = 0; i < 5; ++i) {
    const Weak<SceneObject> button = panel->FindChild(Format("heroitem{0}/btn_hero_up", i));
    if (!button->IsActiveSelf()) continue;
    ++shown;
    const std::string colour = Format("btn_up{0}", team->heroList[i]->ch_hero->base_info()->color_sort_id);
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(button, "bg")), colour) << i;
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(button, "progress")), colour) << i;
    EXPECT_EQ(mygui_ext::FindChild<ClipSlider>(button, "progress")->GetValue(), 1) << i;
  }
  EXPECT_GE(shown, 2);
}

// Each card shows its hero's card picture, not the roster's head, in the line-up's frame and on the grain of the
// hero's colour.
TEST_F(LineupLooks, TheCardsShowTheHerosPictureInTheLineupsFrameAndGrain) {
  const auto panel = Cast<MyPanel2>(OpenZhenrongPanel());
  WaitUntilShown(panel);
  const Ref<ZhenRongDetail>& team = PluginMM::zhenrong->zhenrongpanel->ZhenrongView->CurZhenRong;
  int drawn = 0;
  for (int i = 0; i < 5; ++i) {
    const Ref<HeroInfo>& hero = team->heroList[i]->ch_hero;
    if (!hero) continue;
    ++drawn;
    const Ref<entity::HeroBase> base = hero->base_info();
    const Weak<SceneObject> card = panel->FindChild(Format("heroitem{0}/hero", i));
    EXPECT_FALSE(mygui_ext::FindChild(card, "icon")->IsActiveSelf()) << i;
    ASSERT_TRUE(mygui_ext::FindChild(card, "hero_card")->IsActiveSelf()) << i;
    const Weak<RawImage> picture = mygui_ext::FindChild<RawImage>(card, "hero_card/raw_image");
    WaitUntil("the card's picture", [&] { return picture->texture() != nullptr; });
    EXPECT_EQ(picture->texture()->name, Format("draw_{0}", base->res_id)) << i;
    EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(card, "border")),
              Format("bg_head_box_c{0}", base->color_sort_id))
        << i;
    const Weak<Image> grain = mygui_ext::FindChild<Image>(card, "wenli");
    EXPECT_TRUE(grain->sceneObject()->IsActiveSelf()) << i;
    EXPECT_EQ(mygui_ext::GetSpriteName(grain), Format("bg_up{0}", base->color_sort_id)) << i;
  }
  EXPECT_GE(drawn, 3);
}

// The way to the college takes room under the cards only while it shows: with no college yet the team's well kept an
// empty band where the buttons would stand. Either way the well ends as far below the lowest thing on its cards, and
// the strip, and with it the window's room, ends with the well.
TEST_F(LineupLooks, TheRowToTheCollegeTakesRoomOnlyWhileItShows) {
  struct Margins {
    float under_cards, under_well;
  };
  const auto measure = [](const Ref<MyPanel2>& panel, bool shown) {
    WaitUntilShown(panel);
    const Weak<SceneObject> card = panel->FindChild("heroitem0");
    const Weak<SceneObject> up = mygui_ext::FindChild(card, "btn_hero_up");
    EXPECT_EQ(up->IsActiveSelf(), shown);
    const Rect well = ScreenRect(*mygui_ext::FindChild(card->Parent(), "bg"));
    const Rect lowest = ScreenRect(*(shown ? up : mygui_ext::FindChild(card, "hero")));
    const Margins margins{lowest.yMin() - well.yMin(),
                          well.yMin() - ScreenRectOf(panel->FindChild("teamcontent")).yMin()};
    panel->Hide();
    RunFor(0.5);
    return margins;
  };
  std::vector<Margins> hidden;
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    hidden.push_back(measure(Cast<MyPanel2>(OpenZhenrongPanel()), false));
  }
  // The college, once built, stays for the rest of the test.
  for (int shape = 0; shape < kScreenShapes.size(); ++shape) {
    const auto& [width, height] = kScreenShapes[shape];
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Margins shown = measure(Cast<MyPanel2>(OpenZhenrongPanel_Train()), true);
    EXPECT_NEAR(hidden[shape].under_cards, shown.under_cards, 1);
    EXPECT_NEAR(hidden[shape].under_well, 0, 1);
    EXPECT_NEAR(shown.under_well, 0, 1);
  }
}

// The hero-up button's red dot says that the college can raise the hero now: Brann, of the third quality, waits at his
// breakthrough level, so the dot follows whether the player holds its seed and silver.
TEST_F(LineupLooks, TheHeroUpButtonsDotFollowsTheBreakthroughsCost) {
  for (const bool affordable : {true, false}) {
    SCOPED_TRACE(affordable ? "affordable" : "short of the seed");
    const auto panel = Cast<MyPanel2>(OpenZhenrongPanel_Train());
    SampleBag({{kBreakthroughSeed, affordable ? 1 : 0}});
    PluginMM::character->model->Character->silver = 5000;
    PluginMM::zhenrong->zhenrongpanel->ZhenrongView->updateTeamView();
    WaitUntilShown(panel);
    const Weak<SceneObject> card = panel->FindChild("heroitem0");
    ASSERT_TRUE(mygui_ext::FindChild(card, "btn_hero_up")->IsActiveSelf());
    EXPECT_EQ(UILogic::HasFlag(Format("ZhenrongLogic/{0}/heroitem0/btn_hero_up", card->Parent()->name)), affordable);
    panel->Hide();
    RunFor(0.5);
  }
}

// In the tower each placed hero's card shows the health it has left where the level and breakthrough box stood: three
// quarters of a hero worn down, all of one untouched.
TEST_F(LineupLooks, TheTowersCardsShowTheHealthLeft) {
  const auto panel = Cast<MyPanel2>(OpenZhenrongPanel_Tower());
  WaitUntilShown(panel);
  // The picker's cards are named after their heroes: the team's own are found beside its first place.
  const Weak<SceneObject> team = panel->FindChild("heroitem0")->Parent();
  for (const auto& [card, health] : {std::pair{"heroitem0", "750"}, {"heroitem2", "1000"}}) {
    SCOPED_TRACE(card);
    const Weak<SceneObject> place = mygui_ext::FindChild(team, card);
    const Weak<SceneObject> bar = mygui_ext::FindChild(place, "hp_info");
    ASSERT_TRUE(bar->IsActiveInHierarchy());
    EXPECT_EQ(mygui_ext::FindChild<Text>(bar, "value")->text(), health);
    EXPECT_FALSE(mygui_ext::FindChild(place, "hero/level")->IsActiveSelf());
    // The breakthrough box goes with the level.
    EXPECT_FALSE(mygui_ext::FindChild(place, "hero/tupolevelbox")->IsActiveSelf());
  }
}

// The heroes of the leader's camp glow about their camp's icon, and the others show neither: the glow had no look and
// drew nothing.
TEST_F(LineupLooks, TheHeroesOfTheLeadersCampGlowAboutTheirCampsIcon) {
  SampleTeam();
  // The third hero leads camp 1, of which the fourth is too.
  const Ref<HeroInfo> leader = PluginMM::hero->model->heroList[2];
  PluginMM::hero->model->herodic[leader->ch_heroid()] = leader;
  PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1)->leader_chhero_id = leader->ch_heroid();
  const auto panel = Cast<MyPanel2>(OpenZhenrongPanel());
  WaitUntilShown(panel);
  RunFor(0.5);
  SavePicture(CaptureFrame(), "lineup_camp_glow");
  const Weak<SceneObject> team = panel->FindChild("heroitem0")->Parent();
  for (const auto& [card, of_camp] : {std::pair{"heroitem2", true}, {"heroitem3", true}, {"heroitem0", false}}) {
    SCOPED_TRACE(card);
    const Weak<SceneObject> icon = mygui_ext::FindChild(team, Format("{0}/icon_camp", card));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->IsActiveInHierarchy(), of_camp);
    int particles = 0;
    for (const Weak<ParticalInstance> effect : icon->GetComponentsInChildren<ParticalInstance>(true)) {
      EXPECT_EQ(effect->res_id, 404300);
      for (const Weak<ParticleEmitter> emitter : effect->sceneObject()->GetComponentsInChildren<ParticleEmitter>()) {
        particles += emitter->ParticleCount();
      }
    }
    EXPECT_EQ(particles > 0, of_camp) << particles;
  }
}

// An empty place shows its sign's plus and nothing else: the sign's word took the sign's own tint, so that only the
// letter over the plus's stem read, a stray "d" under each plus.
TEST_F(LineupLooks, AnEmptyPlaceShowsItsPlusAndNoLetters) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenZhenrongPanel_TwoEmptyPlaces());
    WaitUntilShown(panel);
    for (const std::string card : {"heroitem3", "heroitem4"}) {
      SCOPED_TRACE(card);
      const Weak<SceneObject> place = panel->FindChild(card);
      ASSERT_TRUE(mygui_ext::FindChild(place, "add")->IsActiveInHierarchy());
      for (const Weak<Text>& text : place->GetComponentsInChildren<Text>()) {
        EXPECT_EQ(DrawnRect(*text).width, 0) << text->sceneObject()->name << ": " << text->text();
      }
    }
    panel->Hide();
    RunFor(0.5);
  }
}

// The fight button stands at the screen's foot on every screen, as on 9:16: the page's content kept the height of
// 9:16, so that on 9:19.5 the button floated at three quarters of the screen with the extra room empty below it.
TEST_F(LineupLooks, TheFightButtonStandsAtTheFoot) {
  std::optional<float> foot;
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenZhenrongPanel());
    WaitUntilShown(panel);
    const float above_foot = ScreenRectOf(panel->FindChild("btn2")).yMin();
    if (!foot) foot = above_foot;
    EXPECT_NEAR(above_foot, *foot, 1);
    EXPECT_LT(above_foot, 60);
    panel->Hide();
    RunFor(0.5);
  }
}

// The hero picker reaches down to the fight button on every screen, its confirm button at its foot: it kept the
// height of 9:16, so that on 9:19.5 the confirm button floated with empty bands of some 200 pixels above and below it.
TEST_F(LineupLooks, ThePickerTakesTheRoomAboveTheFightButton) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    SampleTeam();
    const auto panel =
        Cast<MyPanel2>(PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .InitChangeHero = true, .Btn1_text = "Fight"}));
    WaitUntilShown(panel);
    const Rect picker = ScreenRectOf(panel->FindChild("select_heros"));
    const Rect confirm = ScreenRectOf(panel->FindChild("select_heros/btn_surechange"));
    const Rect fight = ScreenRectOf(panel->FindChild("btn1"));
    const float screen = static_cast<float>(height);
    EXPECT_GT(picker.yMin(), fight.yMax()) << "the picker stands above the fight button";
    EXPECT_LT(picker.yMin() - fight.yMax(), 0.06F * screen);
    EXPECT_LT(confirm.yMin() - picker.yMin(), 0.04F * screen);
    panel->Hide();
    RunFor(0.5);
  }
}

// A slot of the scroll picker draws the bag's framed background of its scroll's colour, of colour 0 while empty, and
// the count it takes. The framed ground is the one the slot shows: its item box's, which lay over a second one.
TEST_F(LineupLooks, TheScrollPickersSlotsDrawTheBagsFramedBackgroundAndTheCount) {
  SampleTeam();
  const Ref<ZhenRongDetail> team = PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1);
  SampleBag({{21010401, 5}, {21010402, 2}, {21010403, 1}, {21010404, 4}, {21010405, 1}});
  for (int s = 0; s < 2; ++s) {
    team->items[s]->base_info = DB::EquipBaseDic[21010401 + s];
    team->items[s]->max_num = 3;
  }
  const auto panel = Cast<MyPanel2>(PluginMM::zhenrong->ShowJuanzhouSelect(team->items, {}, {}, {}));
  WaitUntilShown(panel);
  RunFor(0.3);
  const auto in_atlas = [](const std::string& sprite) { return sprite.substr(sprite.find('/') + 1); };
  const Weak<SceneObject> filled = panel->FindChild("equipment/select_item1");
  const int color = DB::EquipBaseDic[21010401]->color_sort_id;
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(filled, "bg")),
            in_atlas(AtlasNameUtils::GetItemBgb(color)));
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(filled, "bottombox2/title")),
            Lang::GetString("zhenrong_tip7", 3, 3));
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(panel->FindChild("equipment/select_item3"), "bg")),
            in_atlas(AtlasNameUtils::GetItemBgb(0)));
  // What reaches the screen: putting the plain face in the drawn ground's place changes the slot's pixels.
  const Weak<SceneObject> ground = mygui_ext::FindChild(filled, "itembox/bg");
  EXPECT_EQ(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(filled, "itembox/bg")),
            in_atlas(AtlasNameUtils::GetItemBgb(color)));
  const Rect area = ScreenRectOf(ground);
  const Picture framed = CaptureFrame();
  SavePicture(framed, "scroll_picker_slots");
  mygui_ext::SetSprite(filled, "itembox/bg", AtlasNameUtils::GetItemBg(color));
  RunFor(0.2);
  EXPECT_GT(ShareChanged(framed, CaptureFrame(), area), 0.05);
}

}  // namespace dravik
