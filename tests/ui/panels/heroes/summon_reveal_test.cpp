// The presentation of a summon: the backgrounds, the skip, the card flips, the new hero's stars, the result lists, the
// seed tip, the stamp cards and the equipment screen.

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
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
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/text/text.h"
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

}  // namespace
}  // namespace dravik
