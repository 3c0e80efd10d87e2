#include "data/db/tables/heroes/summon.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_messages.h"
#include "features/role/character_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/host/screen.h"
#include "tests/features/summon/summon_records.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/lang_utils.h"
#include "ui/common/obj_layer.h"
#include "ui/text/text.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/mask/rect_mask_2d.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace summon_records;

/// The pools, the normal free draw spent for an hour and the daily one ready.
void SamplePools() {
  const int32_t now = TimeUtils::GetServerTimeSec();
  DeliverFree(0, now + 3600, 1, 0);
  DeliverPools(now);
}

PANEL_ROW(HeroSummonListPanel) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();  // The seed shop's entry among them.
  SamplePools();
  return ShowNew<HeroSummonListPanel>();
}

/// Opened as the control opens it, without its request for the stamps, which the row delivers.
Ref<HeroSummonPanel> ShowSummonPool(int32_t pool_id) {
  const auto panel = New<HeroSummonPanel>();
  panel->PoolID = pool_id;
  panel->Show();
  return panel;
}

PANEL_ROW(HeroSummonPanel) {
  SamplePools();
  Deliver(Make<PackHeroPoolStamp::M2C_HERO_POOL_STAMP>([](auto& r) {
    r.pool_type = 1;
    r.pool_id = 2;
    r.cards = Array{Make<PackHeroPoolStamp::stampCard>([](auto& c) {
      c.stamp_suite_id = 1;
      c.stamp_suite_index = 2;
    })};
  }));
  return ShowSummonPool(2);
}

/// A coupon held, which marks both draws.
PANEL_ROW(HeroSummonPanel_Coupon) {
  SamplePools();
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
    r.items = Array{Make<PackChItemPackage::ItemPackage>([](auto& e) {
      e.order_by = 1;
      e.equip_id = 21011301;
      e.ch_equip_id = 301;
      e.stack_num = 10;
    })};
    r.size_show = 200;
  }));
  return ShowSummonPool(1);
}

PANEL_ROW(HeroSummonPanel_Free) {
  SamplePools();
  DeliverFree(1, 0, 1, 0);
  return ShowSummonPool(1);
}

PANEL_ROW(HeroSummon3xPanel) {
  SamplePools();
  PluginMM::hero_summon->ShowSummon3xPanel();
  return UILogic::FindLogic<HeroSummon3xPanel>();
}

/// While its gift pack sells.
PANEL_ROW(HeroSummon3xPanel_Selling) {
  SamplePools();
  DB::GiftBaseMap[HeroSummon3xPanel::GIFT_BASE_ID]->is_open = 1;
  PluginMM::hero_summon->ShowSummon3xPanel();
  return UILogic::FindLogic<HeroSummon3xPanel>();
}

PANEL_ROW(YuansuAdsPanel) {
  SamplePools();
  return ShowNew<YuansuAdsPanel>();
}

PANEL_ROW(HeroSummonRatioPanel) {
  PluginMM::hero_summon->ShowSummonRatioPanel(2);
  return UILogic::FindLogic<HeroSummonRatioPanel>();
}

/// A pool of fixed figures, with its colour.
PANEL_ROW(HeroSummonRatioPanel_Element) {
  PluginMM::hero_summon->ShowSummonRatioPanel(7);
  return UILogic::FindLogic<HeroSummonRatioPanel>();
}

PANEL_ROW(EquipSummonRatioPanel) {
  PluginMM::equip_summon->ShowSummonRatioPanel(1);
  return UILogic::FindLogic<EquipSummonRatioPanel>();
}

using SummonLooks = Panels;

// The hall, the pool's carousel and the stamp cards draw with the UI camera: an effect of theirs on another layer, such
// as the battle's, plays and shows nothing.
TEST_F(SummonLooks, TheSummonScreensLoopsLieOnTheUILayer) {
  const Ref<Bundle> effects =
      Bundle::OpenFile(Files::ProgramFolder() / "content_server/share_assetbundles/android/partical/partical.ab");
  const auto expect_ui = [&](int32_t id, std::string_view user) {
    if (id <= 0) return;
    const Ref<Template> effect = effects->Load<Template>(ToText(id));
    ASSERT_TRUE(effect) << user << " " << id;
    EXPECT_EQ(effect->root()->layer, ObjLayer::UI) << user << " " << id;
  };
  for (const auto& pool : DB::HeroPoolList) expect_ui(pool->effect_id, Format("pool {0}", pool->id));
  for (const auto& hero : DB::HeroPoolHerosList) {
    if (hero->is_preview == 1 && DB::HeroBaseMap.HasKey(hero->hero_id)) {
      expect_ui(DB::HeroBaseMap[hero->hero_id]->summon_partical, Format("hero {0}", hero->hero_id));
    }
  }
  for (const auto& card : DB::HeroPoolStampList) expect_ui(card->hero_effect_id, Format("stamp card {0}", card->id));
}

// A pool's loop plays on its entry's "effect", on the bright side of its picture and clear of its title and tip.
TEST_F(SummonLooks, TheHallPlaysAPoolsLoopOnItsEffectNode) {
  SamplePools();
  const auto hall = ShowNew<HeroSummonListPanel>();
  WaitUntilShown(hall);
  RunFor(0.5);
  for (const int32_t pool_id : {2, 3}) {
    const Weak<SceneObject> effect = hall->FindChild(Format("activity_list_item_{0}/effect", pool_id));
    ASSERT_TRUE(effect) << pool_id;
    EXPECT_GT(effect->transform()->ChildCount(), 0) << pool_id;
  }
}

// The seed shop's entry stands below the pools' frame and on the screen, with its count inside it, on every screen.
TEST_F(SummonLooks, TheSeedShopStandsBelowThePoolsOnEveryScreen) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto hall = Cast<HeroSummonListPanel>(OpenHeroSummonListPanel());
    WaitUntilShown(hall);
    const Rect entry = ScreenRect(*hall->FindChild("btn_seed_shop"));
    EXPECT_FALSE(entry.Overlaps(ScreenRect(*hall->FindChild("activity_scroll")))) << width << "x" << height;
    EXPECT_TRUE(LiesWithin(entry, WholeScreen())) << width << "x" << height;
    EXPECT_TRUE(LiesWithin(DrawnRect(*hall->FindChild<Text>("btn_seed_shop/num")), entry)) << width << "x" << height;
    hall->Hide();
    Step(2);
  }
}

// A pool's carousel and the triple offer's run their cards on to the screen's edges: at 3:4 a mask of the frame's
// width cut the next card off well short of the edge, though its glow showed beyond.
TEST_F(SummonLooks, TheCarouselsCardsRunToTheScreensEdges) {
  const std::pair<std::string_view, Panels::Opener> screens[] = {{"pool", OpenHeroSummonPanel},
                                                                 {"triple offer", OpenHeroSummon3xPanel_Selling}};
  for (const auto& [name, open] : screens) {
    for (const auto& [width, height] : kScreenShapes) {
      Screen::SetResolution(width, height);
      const Ref<MyPanel2> panel = Cast<MyPanel2>(open());
      WaitUntilShown(panel);
      for (const SceneObject* node = panel->FindChild("hero_list").get(); node; node = node->ParentObject()) {
        const Weak<RectMask2D> mask = node->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        const Rect clip = ScreenRect(*node);
        EXPECT_TRUE(clip.xMin() <= 1 && clip.xMax() >= width - 1)
            << name << " at " << width << "x" << height << ", cut by " << node->name;
      }
      panel->Hide();
      Step(2);
    }
  }
}

// A pool's draws stand at the screen's foot on every screen, and its card in the middle of the room above them: the
// screen kept the layout of 9:16, so that on 9:19.5 its lower 400 pixels were empty.
TEST_F(SummonLooks, APoolsDrawsStandAtTheFoot) {
  for (const auto& [width, height] : kScreenShapes) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetResolution(width, height);
    const Ref<MyPanel2> pool = Cast<MyPanel2>(OpenHeroSummonPanel());
    WaitUntilShown(pool);
    const Rect draw = ScreenRect(*pool->FindChild("button_ten"));
    const float screen = static_cast<float>(height);
    EXPECT_LT(draw.yMax(), 0.15F * screen) << "its top, above the screen's foot";
    EXPECT_TRUE(LiesWithin(draw, WholeScreen()));
    pool->Hide();
    Step(2);
  }
}

// Every hero that a pool's card shows has a speed that the card names.
TEST_F(SummonLooks, ThePoolsHeroesHaveNamedSpeeds) {
  for (const auto& hero : DB::HeroPoolHerosList) {
    EXPECT_NE(LangUtils::GetHeroSpeed(hero->max_mp), "") << "row " << hero->id;
    if (DB::HeroBaseMap.HasKey(hero->hero_id)) {
      EXPECT_NE(LangUtils::GetHeroSpeed(DB::HeroBaseMap[hero->hero_id]), "") << "hero " << hero->hero_id;
    }
  }
}

// Every hero that a pool draws turns up on the picture of its colour behind it, not on a plain card.
TEST_F(SummonLooks, EveryPoolsHeroTurnsUpOnThePictureOfItsColour) {
  std::set<int32_t> heroes;
  for (const auto& row : DB::HeroPoolHerosList) heroes.insert(row->hero_id);
  for (const int32_t hero : heroes) {
    ASSERT_TRUE(DB::HeroBaseMap.HasKey(hero)) << hero;
    EXPECT_EQ(DB::HeroBaseMap[hero]->bg_pic_id, DB::HeroBaseMap[hero]->color_sort_id) << hero;
  }
  const int32_t drawn = *heroes.begin();
  PluginMM::hero_summon->OnSummonOneHero(SummonSamples::HeroOne(drawn, 1));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  const std::string picture = Format("hero_bg_{0}", DB::HeroBaseMap[drawn]->bg_pic_id);
  WaitUntil("the card's picture", [&] {
    const Weak<RawImage> bg = cards->FindChild<RawImage>("hero_bg");
    return bg && bg->texture() && bg->texture()->name == picture;
  });
}

}  // namespace
}  // namespace dravik
