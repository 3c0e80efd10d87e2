// The presentation of a summon: the backgrounds, the skip, the card flips, the new hero's stars, the result lists, the
// seed tip, the stamp cards and the equipment screen.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/bag/item_utils.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "platform/canvas/canvas_group.h"
#include "platform/host/screen.h"
#include "platform/render/textures/picture.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace SummonSamples;

PANEL_ROW(HeroSummonBgPanel) {
  PluginMM::hero_summon->ShowBgPanel(true);
  Panels::WaitUntilShown(PluginMM::hero_summon->_summon_bg_panel);
  PluginMM::hero_summon->PlayBgEffect(SummonFanpaiBase::GetBgParticalID(5));
  return PluginMM::hero_summon->_summon_bg_panel;
}
PANEL_ROW(EquipSummonBgPanel) {
  PluginMM::equip_summon->PlayBgEffect(SummonFanpaiBase::GetBgParticalID(3));
  PluginMM::equip_summon->ShowBgPanel(true);
  return PluginMM::equip_summon->_summon_bg_panel;
}
PANEL_ROW(HeroSummonSkipPanel) { return HeroSummonSkipPanel::ShowSkip({}, {}); }
PANEL_ROW(EquipSummonSkipPanel) { return EquipSummonSkipPanel::ShowSkip({}, {}); }

/// The ten backs in flight, with their trails over the aura.
PANEL_ROW(HeroSummmonFanpaiPanel) {
  PluginMM::hero_summon->OnSummonTenHero(HeroTen());
  const auto panel = Panels::WaitForPanel<HeroSummmonFanpaiPanel>();
  PlayTest::RunFor(1.4);
  return panel;
}
/// A card turning.
PANEL_ROW(HeroSummmonFanpaiPanel_Card) {
  PluginMM::hero_summon->OnSummonOneHero(HeroOne(kDuplicateHero, 0));
  const auto panel = Panels::WaitForPanel<HeroSummmonFanpaiPanel>();
  PlayTest::RunFor(1.6);
  return panel;
}
/// A new hero grown out of its card, as its details light the stars.
PANEL_ROW(HeroSummmonFanpaiPanel_NewHero) {
  PluginMM::hero_summon->OnSummonOneHero(HeroOne(kRareHero, 2));
  const auto panel = Panels::WaitForPanel<HeroSummmonFanpaiPanel>();
  PlayTest::WaitUntil("the stars", [] {
    const auto details = FindOne<HeroSummonDetailInfoPanel>();
    return details && details->EffectFinish();
  });
  return panel;
}
PANEL_ROW(EquipSummmonFanpaiPanel) {
  PluginMM::equip_summon->OnSummonTenHero(EquipTen());
  const auto panel = Panels::WaitForPanel<EquipSummmonFanpaiPanel>();
  PlayTest::RunFor(1.4);
  return panel;
}
PANEL_ROW(EquipSummmonFanpaiPanel_Card) {
  PluginMM::equip_summon->OnSummonOneHero(EquipOne(kLegendaryPiece));
  const auto panel = Panels::WaitForPanel<EquipSummmonFanpaiPanel>();
  PlayTest::RunFor(2.2);
  return panel;
}
PANEL_ROW(HeroSummonDetailInfoPanel) {
  const auto panel = HeroSummonDetailInfoPanel::ShowHero(Hero(kRareHero, 2, 0));
  Panels::WaitUntilShown(panel);
  PlayTest::RunFor(2);
  return panel;
}
PANEL_ROW(HeroSummonResultListPanel) {
  const auto ten = HeroTen();
  PluginMM::hero_summon->CheckIsNewHeros(ten->result);
  HeroSummonResultListPanel::OnSummonTenHero(ten->result, nullptr, false, 0, 0, 2);
  Panels::WaitUntilShown(FindOne<HeroSummonResultListPanel>());
  PlayTest::RunFor(2.5);
  return FindOne<HeroSummonResultListPanel>();
}
PANEL_ROW(HeroSummonResultListPanel_One) {
  HeroSummonResultListPanel::OnSummonOneHero(Hero(kRareHero, 2, 0), nullptr, 1);
  return FindOne<HeroSummonResultListPanel>();
}
PANEL_ROW(EquipSummonResultListPanel) {
  EquipSummonResultListPanel::OnSummonTenHero(EquipTen()->result, 1, 0, 0);
  return FindOne<EquipSummonResultListPanel>();
}
PANEL_ROW(EquipSummonResultListPanel_One) {
  EquipSummonResultListPanel::OnSummonOneHero(EquipOne(kLegendaryPiece)->result, 1);
  return FindOne<EquipSummonResultListPanel>();
}
PANEL_ROW(HeroSummonSeedTipsPanel) {
  return ShowNew<HeroSummonSeedTipsPanel>(
      SharedArray<Ref<PackGetHero::GetOneHero>>({Hero(kDuplicateHero, 0, 5), Hero(kRareHero, 0, 2)}));
}
PANEL_ROW(HeroSummonStampPanel) {
  DeliverEquipPools();
  DeliverStamps(2, 1, {{kForgeCard, 2}});
  return HeroSummonStampPanel::ShowPanel(1, HeroPoolStampDefs::POOL_TYPE_EQUIP);
}
/// A hero pool's cards, whose picture plays its card's loop.
PANEL_ROW(HeroSummonStampPanel_Hero) {
  summon_records::DeliverPools(TimeUtils::GetServerTimeSec());
  DeliverStamps(1, 2, {{kHeroCard, 2}});
  return HeroSummonStampPanel::ShowPanel(2, HeroPoolStampDefs::POOL_TYPE_HERO);
}
PANEL_ROW(HeroSummonStampResultPanel) {
  const auto panel = HeroSummonStampResultPanel::ShowPanel(true, kForgeCard, 2);
  Panels::WaitUntilShown(panel);
  PlayTest::RunFor(1);
  return panel;
}
PANEL_ROW(HeroSummonStampResultPanel_Hero) { return HeroSummonStampResultPanel::ShowPanel(false, kHeroCard, 1); }
/// Shown as the control shows it, without its request for the stamps, which the row delivers.
Ref<EquipSummonPanel> ShowPool(int32_t pool_id) {
  DeliverEquipPools();
  DeliverStamps(2, 1, {{kForgeCard, 2}});
  auto& panel = PluginMM::equip_summon->_summon_panel;
  if (!panel) panel = New<EquipSummonPanel>();
  panel->PoolID = pool_id;
  panel->Show();
  return panel;
}

PANEL_ROW(EquipSummonPanel) { return ShowPool(1); }
/// A pool of diamonds alone.
PANEL_ROW(EquipSummonPanel_Diamonds) { return ShowPool(2); }

/// How much of its colour a node's canvas groups leave it.
float FadeOf(const SceneObject* node) {
  float alpha = 1;
  for (; node; node = node->ParentObject()) {
    const auto group = node->GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    alpha *= group->alpha;
    if (group->ignore_parent_groups) break;
  }
  return alpha;
}

// A new hero's name is drawn once at a time: on its card as it turns, then, as the picture grows out of the card, in
// its details alone. The card's name stayed, grown with the picture and half under the details' box.
TEST_F(Panels, HeroSummmonFanpaiPanel_ANewHeroIsNamedOnItsCardThenInItsDetailsAlone) {
  PluginMM::hero_summon->OnSummonOneHero(HeroOne(kRareHero, 2));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  const auto on_card = cards->FindChild<Text>("card_item/name");
  const std::string title = DB::HeroBaseMap[kRareHero]->title;
  WaitUntil("the new mark", [&] { return cards->FindChild("icon_new")->IsActiveSelf(); });
  EXPECT_EQ(on_card->text(), title);
  EXPECT_FLOAT_EQ(FadeOf(&on_card->OwningObject()), 1);
  const auto details = WaitForPanel<HeroSummonDetailInfoPanel>();
  WaitUntil("the stars", [&] { return details->EffectFinish(); });
  const auto in_details = details->FindChild<Text>("role_name/def");
  EXPECT_EQ(in_details->text(), title);
  EXPECT_FLOAT_EQ(FadeOf(&in_details->OwningObject()), 1);
  EXPECT_TRUE(on_card->OwningObject().IsActiveInHierarchy());
  EXPECT_LT(FadeOf(&on_card->OwningObject()), 0.01F) << "the card still names the hero beside its details";
}

// The grown picture of a new hero ends at the figure's shoulders, and wider than a tall screen: its lower edge drew a
// line across the screen, through the details' box and beside it. Beside the box, the rows just above and below that
// edge read alike.
class SummonRevealLooks : public Panels {
 public:
  SummonRevealLooks() : Panels(HostOptions::Display::kOffscreen) {}

  static void ExpectTheGrownPictureToEndInNoLine(int width, int height) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(OpenHeroSummmonFanpaiPanel_NewHero());
    const Picture frame = CaptureFrame();
    const Rect big = ScreenRectOf(panel->FindChild("hero_big"));
    const int edge = FloorToInt(big.yMin());
    ASSERT_GT(edge, 4) << "the edge lies on the screen";
    // Beside the details' box, which darkens what lies under it and carries the stars' sparkles.
    const Rect box = ScreenRectOf(FindOne<HeroSummonDetailInfoPanel>()->FindChild("detail_info"));
    int changed = 0;
    int all = 0;
    for (int x = std::max(0, FloorToInt(big.xMin())); x < std::min(width, FloorToInt(big.xMax())); ++x) {
      if (x >= box.xMin() - 2 && x <= box.xMax() + 2) continue;
      ++all;
      const Color32 above = frame.At(x, edge + 3);
      const Color32 below = frame.At(x, edge - 2);
      changed += std::abs(above.r - below.r) + std::abs(above.g - below.g) + std::abs(above.b - below.b) > 24;
    }
    ASSERT_GT(all, 20) << "columns beside the box";
    EXPECT_LE(changed, all / 100) << changed << " of " << all << " columns";
  }
};

TEST_F(SummonRevealLooks, ANewHerosGrownPictureEndsInNoLineAt9To16) { ExpectTheGrownPictureToEndInNoLine(540, 960); }
TEST_F(SummonRevealLooks, ANewHerosGrownPictureEndsInNoLineAt9To19AndAHalf) {
  ExpectTheGrownPictureToEndInNoLine(540, 1170);
}
TEST_F(SummonRevealLooks, ANewHerosGrownPictureEndsInNoLineAt3To4) { ExpectTheGrownPictureToEndInNoLine(720, 960); }

// The pieces' carousel runs from edge to edge of every screen: its cards' effects are not masked, so at 3:4 a fourth
// card beyond a frame of 9:16's width showed its glow outside it.
TEST_F(Panels, EquipSummonPanel_TheCarouselSpansEveryScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const Ref<EquipSummonPanel> panel = ShowPool(1);
    WaitUntilShown(panel);
    const Rect carousel = ScreenRect(*panel->FindChild("equip_list_scroll"));
    EXPECT_NEAR(carousel.xMin(), 0, 1) << width << "x" << height;
    EXPECT_NEAR(carousel.xMax(), width, 1) << width << "x" << height;
    panel->Hide();
    Step(2);
  }
}

// Each card flies with the clip and shake of its place and quality, and a high card's turn sounds after its delay.
TEST(SummonCards, EachCardTakesTheClipShakeAndTurnOfItsPlaceAndQuality) {
  struct Case {
    bool first, high;
    int32_t quality;
    const char *anim, *shock;
    float turn;
  };
  const Case cases[] = {
      {true, true, 3, "one_hero_plus2", "one_shake_plus", 0.566F},
      {true, true, 5, "one_hero_plus2", "one_shake_plus2", 0.666F},
      {true, false, 5, "one_hero_plus", "", 0},
      {false, true, 3, "one_in2", "one_shake_in", 0.933F},
      {false, true, 4, "one_in2", "one_shake_in2", 0.966F},
      {false, false, 2, "one_in2", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} {1} {2}", c.first, c.high, c.quality));
    for (const std::string prefix : {"hero_summon_", "equip_summon_"}) {
      const auto clips = SummonFanpaiBase::ChooseClips(prefix, c.first, c.high, c.quality);
      EXPECT_EQ(clips.anim, prefix + c.anim);
      EXPECT_EQ(clips.shock, *c.shock ? prefix + c.shock : "");
    }
    EXPECT_FLOAT_EQ(SummonFanpaiBase::TurnSoundDelay(c.first, c.high, c.quality), c.turn);
  }
  const std::pair<int32_t, std::pair<int32_t, int32_t>> effects[] = {{2, {404017, 404050}},
                                                                     {3, {404018, 404051}},
                                                                     {4, {404019, 404052}},
                                                                     {5, {404019, 404052}},
                                                                     {6, {404017, 404050}}};
  for (const auto& [quality, ids] : effects) {
    EXPECT_EQ(SummonFanpaiBase::GetBgParticalID(quality), ids.first) << quality;
    EXPECT_EQ(SummonFanpaiBase::GetTuoweoEffect(quality), ids.second) << quality;
  }
}

using SummonFrames = Panels;

// The hero background plays the effect chosen last while shown and forgets one chosen while hidden; the equipment
// background keeps that one and plays it when shown.
TEST_F(SummonFrames, OnlyTheEquipmentBackgroundPlaysAnEffectChosenWhileHidden) {
  const Ref<HeroSummonControl>& hero = PluginMM::hero_summon;
  hero->ShowBgPanel(true);
  WaitUntilShown(hero->_summon_bg_panel);
  hero->PlayBgEffect(404018);
  hero->PlayBgEffect(404019);
  EXPECT_EQ(hero->_summon_bg_panel->PlayingEffect(), 404019);
  hero->ShowBgPanel(false);
  Step(2);
  EXPECT_EQ(hero->_summon_bg_panel->PlayingEffect(), 0);
  hero->PlayBgEffect(404018);
  hero->ShowBgPanel(true);
  WaitUntilShown(hero->_summon_bg_panel);
  EXPECT_EQ(hero->_summon_bg_panel->PlayingEffect(), 0);

  const Ref<EquipSummonControl>& equip = PluginMM::equip_summon;
  equip->ShowBgPanel(true);
  WaitUntilShown(equip->_summon_bg_panel);
  equip->ShowBgPanel(false);
  Step(2);
  equip->PlayBgEffect(404018);
  EXPECT_EQ(equip->_summon_bg_panel->PlayingEffect(), 0);
  equip->ShowBgPanel(true);
  WaitUntilShown(equip->_summon_bg_panel);
  EXPECT_EQ(equip->_summon_bg_panel->PlayingEffect(), 404018);
}

// Taps speed up until a fade starts; the skip button goes at once and its callback runs once, at full black, even when
// the presentation's own end replaces the fade; the next showing's taps speed up again.
TEST_F(SummonFrames, ASkipRunsOnceAndTapsDuringItsFadeDoNotSpeedUp) {
  int skips = 0;
  int ends = 0;
  int speedups = 0;
  const auto show = [&] {
    return HeroSummonSkipPanel::ShowSkip(Unowned([&] { ++skips; }), Unowned([&] { ++speedups; }));
  };
  Ref<HeroSummonSkipPanel> skip = show();
  WaitUntilShown(skip);
  skip->Debug_OnClick("tap_speed");
  EXPECT_EQ(speedups, 1);
  skip->Debug_OnClick("btn_skip");
  EXPECT_FALSE(skip->FindChild("btn_skip")->IsActiveSelf());
  Step();
  skip->Debug_OnClick("tap_speed");
  skip->Debug_OnClick("btn_skip");
  EXPECT_EQ(speedups, 1);
  RunFor(0.1);
  EXPECT_EQ(skips, 0) << "before full black";
  // The presentation ends while the skip still darkens: its own fade takes over.
  skip->ShowFadeBlackEffect(Unowned([&] { ++ends; }), 0.2F);
  RunFor(0.7);
  EXPECT_EQ(skips, 0);
  EXPECT_EQ(ends, 1);
  WaitUntil("the panel gone", [&] { return !skip->IsShow(); });
  EXPECT_EQ(ends, 1);

  skip = show();
  WaitUntilShown(skip);
  EXPECT_TRUE(skip->FindChild("btn_skip")->IsActiveSelf());
  skip->Debug_OnClick("tap_speed");
  EXPECT_EQ(speedups, 2);
  skip->Debug_OnClick("btn_skip");
  WaitUntil("the panel gone", [&] { return !skip->IsShow(); });
  EXPECT_EQ(skips, 1);
}

// A new hero's details light as many stars as its quality, ten at most, none for quality 0, and are done either way;
// closing them before any was shown does nothing.
TEST_F(SummonFrames, TheDetailsLightAStarForEachQualityUpToTen) {
  HeroSummonDetailInfoPanel::CloseDetailPanel();
  EXPECT_FALSE(FindOne<HeroSummonDetailInfoPanel>());
  const Ref<entity::HeroBase>& row = DB::HeroBaseMap[kRareHero];
  const int32_t quality = row->quality;
  for (const auto& [given, lit] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{12, 10}}) {
    // Qualities 0 and 12 have no quality icon.
    const ExpectedErrors no_icon;
    row->quality = given;
    const auto details = HeroSummonDetailInfoPanel::ShowHero(Hero(kRareHero, 2, 0));
    WaitUntil("the stars", [&] { return details->EffectFinish(); }, 5);
    int shown = 0;
    for (int i = 1; i <= 10; ++i) shown += details->FindChild(Format("starbox/star{0}", i))->IsActiveSelf();
    EXPECT_EQ(shown, lit) << given;
    details->Hide();
    Step(2);
  }
  row->quality = quality;
}

// The seed tip counts the seeds of the heroes that brought them; hidden with its toggle on it is not wanted again,
// hidden with it off it is.
TEST_F(SummonFrames, TheSeedTipCountsItsSeedsAndItsToggleKeepsItAway) {
  const auto tips = ShowNew<HeroSummonSeedTipsPanel>(
      SharedArray<Ref<PackGetHero::GetOneHero>>({Hero(kDuplicateHero, 0, 5), Hero(kRareHero, 0, 2)}));
  WaitUntilShown(tips);
  const auto box = mygui_ext::FindData<ItemBoxInfo>(tips->FindChild("itembox"));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->num, 7);
  EXPECT_EQ(box->baseinfo->id, 21010344);
  EXPECT_EQ(tips->FindChild<List>("hero_list")->ItemCount(), 2);
  for (const bool off : {true, false}) {
    const auto tip =
        off ? tips
            : ShowNew<HeroSummonSeedTipsPanel>(SharedArray<Ref<PackGetHero::GetOneHero>>({Hero(kRareHero, 0, 2)}));
    WaitUntilShown(tip);
    tip->FindChild<Toggle>("item")->set_isOn(off);
    tip->Debug_OnClick("btn_ok");
    WaitUntil("the tip hidden", [&] { return !tip->IsShow(); });
    EXPECT_EQ(HeroSummonSeedTipsPanel::NotShow, off);
  }
  // Without seeds it does not stay.
  const auto empty = ShowNew<HeroSummonSeedTipsPanel>(SharedArray<Ref<PackGetHero::GetOneHero>>::Make());
  Step(2);
  EXPECT_FALSE(empty->IsShow());
}

// A draw that gave neither a hero nor an item nor seeds turns its card over an empty item row and goes on to the list;
// one with an item and seeds shows both, each with its count.
TEST_F(SummonFrames, ADrawThatGaveNoHeroShowsWhatItGaveInItsItemRow) {
  const auto draw = [&](Optional<int32_t> item, Optional<int32_t> seeds) {
    const auto hero = Hero(kDuplicateHero, 0, 0);
    hero->add_equip_id = item;
    hero->add_equip_num = 20;
    hero->add_hero_seed = seeds;
    PluginMM::hero_summon->OnSummonOneHero(Make<PackGetHero::M2C_GET_HERO_ONE_HERO>([&](auto& r) {
      r.result = hero;
      r.pool_id = 1;
    }));
    const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
    WaitUntil("the item row", [&] { return cards->FindChild("gem")->IsActiveSelf(); }, 5);
    return cards;
  };
  const auto active = [](const Ref<MyPanel2>& panel, const char* path) {
    return panel->FindChild(path)->IsActiveSelf();
  };
  auto cards = draw({}, {});
  EXPECT_FALSE(active(cards, "gem/row1"));
  EXPECT_FALSE(active(cards, "gem/row2"));
  EXPECT_FALSE(active(cards, "gem/row3"));
  WaitUntil("the results",
            [] { return FindOne<HeroSummonResultListPanel>() && FindOne<HeroSummonResultListPanel>()->Visible(); }, 6);
  FindOne<HeroSummonResultListPanel>()->Hide();
  PluginMM::hero_summon->ShowBgPanel(false);
  Step(2);

  cards = draw(kFragment, 4);
  WaitUntil("the seeds", [&] { return active(cards, "gem/item3"); }, 3);
  EXPECT_TRUE(active(cards, "gem/row1"));
  EXPECT_FALSE(active(cards, "gem/row2"));
  EXPECT_TRUE(active(cards, "gem/item1"));
  EXPECT_EQ(mygui_ext::GetText(cards->FindChild("gem/item1/name")), "20");
  EXPECT_EQ(mygui_ext::GetText(cards->FindChild("gem/item3/name")), "4");
}

std::string DrawnTexture(const Weak<SceneObject>& node) {
  const Weak<RawImage> image = node ? node->GetComponent<RawImage>() : nullptr;
  return image && image->texture() ? image->texture()->name : std::string("<none>");
}

bool PlaysEffect(const Weak<SceneObject>& node, int32_t id) {
  return node && mygui_ext::FindChild(node, Format("effect_{0}", id));
}

// The ten-draw's spread draws each card's back and trail by its hero's quality; a new hero's mark plays its burst, and
// a duplicate's fragments show their item's icon with their own burst.
TEST_F(Panels, HeroSummmonFanpaiPanel_TheCardsDrawTheirBacksTrailsAndMarks) {
  const auto ten = HeroTen();
  PluginMM::hero_summon->OnSummonTenHero(ten);
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the flight", [&] { return cards->CanSpeedUp(); });
  for (int i = 1; i < 10; ++i) {
    const int32_t quality = DB::HeroBaseMap[(*ten->result)[i]->hero_id]->quality;
    const Weak<SceneObject> item = cards->FindChild(Format("card_item_{0}", i));
    ASSERT_TRUE(item) << i;
    EXPECT_EQ(DrawnTexture(mygui_ext::FindChild(item, "card_back")), AtlasNameUtils::GetCardBackImg(quality)) << i;
    EXPECT_TRUE(PlaysEffect(item, SummonFanpaiBase::GetTuoweoEffect(quality))) << i;
  }
  // The first card is new.
  WaitUntil("the new mark", [&] { return cards->FindChild("one_hero/card_item/icon_new")->IsActiveInHierarchy(); });
  EXPECT_TRUE(PlaysEffect(cards->FindChild("one_hero/card_item/icon_new"), 404061));
  // The second gave fragments.
  WaitUntil("the fragments", [&] { return cards->FindChild("gem/row1/item1")->IsActiveInHierarchy(); }, 120);
  (void)RunUntil([&] { return DrawnTexture(cards->FindChild("gem/row1/item1/icon")) != "<none>"; }, 2);
  EXPECT_EQ(DrawnTexture(cards->FindChild("gem/row1/item1/icon")), AtlasNameUtils::GetEquipIcon(kFragment));
  EXPECT_TRUE(PlaysEffect(cards->FindChild("gem/row1/item1"), 404168));
}

// A ten-draw, or heroes from elsewhere, with a hero that the tables lack turns the other cards and opens the list, and
// logs the hero.
TEST_F(Panels, HeroSummmonFanpaiPanel_AHeroWithoutItsRowIsLoggedAndTheOthersTurn) {
  for (const bool several : {false, true}) {
    SCOPED_TRACE(several ? "several" : "ten");
    const auto ten = HeroTen();
    (*ten->result)[3]->hero_id = 99999;
    const ExpectedErrors errors;
    if (several) PluginMM::hero_summon->OnSummonSeveralHero(ten->result);
    else PluginMM::hero_summon->OnSummonTenHero(ten);
    WaitForPanel<HeroSummmonFanpaiPanel>();
    WaitUntil("the list", [] {
      const auto list = FindOne<HeroSummonResultListPanel>();
      return list && list->Visible();
    }, 120);
    EXPECT_TRUE(errors.Has("99999")) << "a hero without its row, silently";
    FindOne<HeroSummonResultListPanel>()->Hide();
    Step(2);
  }
}

}  // namespace
}  // namespace dravik
