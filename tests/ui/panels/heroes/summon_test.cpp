#include "data/db/tables/heroes/summon.h"

#include <functional>
#include <set>

#include "core/components/html_utils.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/summon.h"
#include "features/activity/activity_open_messages.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/gift/gift_control.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/skill/skill_tip_panel.h"
#include "features/hero/skill/zhenying_tip_panel.h"
#include "features/role/character_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_active_logic.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "resource/lang/lang.h"
#include "tests/features/summon/summon_records.h"
#include "tests/support/screen_rects.h"
#include "tests/support/test.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/obj_layer.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/mask/rect_mask_2d.h"
#include "ui/widgets/scroll/scroll_rect.h"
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

/// Each row of a rate panel as "quality sprite: text".
Array<std::string> RateRows(const Ref<MyPanel2>& panel) {
  Panels::WaitUntilShown(panel);
  Array<std::string> rows;
  const auto list = panel->FindChild<List>("ratio");
  for (int i = 0; i < list->ItemCount(); ++i) {
    const Weak<SceneObject> item = list->GetItem(i);
    rows.push_back(mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(item, "quality")) + ": " +
                   mygui_ext::GetText(mygui_ext::FindChild(item, "info")));
  }
  return rows;
}

class SummonHall : public Panels {
 public:
  SummonHall() { sandbox.game.RecordRequests(); }

  /// The names of the hall's entries, in order.
  static Array<std::string> Entries(const Ref<HeroSummonListPanel>& hall) {
    Array<std::string> names;
    const auto list = hall->FindChild<List>("activity_list");
    for (int i = 0; i < list->ItemCount(); ++i) names.push_back(list->GetItem(i)->name);
    return names;
  }
};

// Hero and equipment pools stand together in the order of their rows once the forge is open, and the hero pools alone
// in the server's order while it is closed; a click within half a second of the hall's opening is not taken.
TEST_F(SummonHall, TheForgesPoolsJoinTheHeroPoolsInTheirRowsOrderOnlyOnceItIsOpen) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_EQUIP_SUMMON)->is_open = false;
  SamplePools();
  SummonSamples::DeliverEquipPools();
  const auto hall = ShowNew<HeroSummonListPanel>();
  WaitUntilShown(hall);
  // The hero model's own order, without the forge's pools.
  Array<std::string> heroes;
  for (const auto& pool : PluginMM::hero_summon->model->SummonPoolList) {
    heroes.push_back(Format("activity_list_item_{0}", pool->id));
  }
  EXPECT_EQ(Entries(hall), heroes);
  PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_EQUIP_SUMMON)->is_open = true;
  SummonSamples::DeliverEquipPools();
  EXPECT_EQ(Entries(hall),
            (Array<std::string>{"activity_list_item_2", "activity_list_item_1", "activity_list_equip_item_1",
                                "activity_list_equip_item_2", "activity_list_item_3", "activity_list_item_7"}));
  hall->Hide();
  Step(2);

  const auto again = ShowNew<HeroSummonListPanel>();
  WaitUntil("the hall", [&] { return again->Visible(); });
  again->Debug_Click("activity_list_equip_item_1");
  RunFor(0.6);  // Its half second from the opening.
  EXPECT_FALSE(FindOne<EquipSummonPanel>() && FindOne<EquipSummonPanel>()->IsShow()) << "too soon";
  again->Debug_Click("activity_list_equip_item_1");
  WaitUntil("the forge", [] { return FindOne<EquipSummonPanel>() && FindOne<EquipSummonPanel>()->IsShow(); });
}

// A normal pool whose free draw is an hour and a bit away counts down to it; a timed pool counts down to its end, a
// countdown that runs out asks for the pools again, once, and a pool past its end shows that it has ended.
TEST_F(SummonHall, TheEntriesCountDownToTheFreeDrawAndToTheirEnd) {
  PluginMM::character->model->Character = New<entity::Character>();
  OpenEveryFeature();
  const int32_t now = TimeUtils::GetServerTimeSec();
  DeliverFree(0, now + 3700, 1, 0);
  Deliver(Make<PackGetHero::M2C_GET_HERO_POOL_LIST>([&](auto& r) {
    r.hero_pool_list = Array{summon_records::Pool(1), summon_records::Pool(2), summon_records::Pool(3, now + 3700),
                             summon_records::Pool(7, now + 2)};
  }));
  const auto hall = ShowNew<HeroSummonListPanel>();
  WaitUntilShown(hall);
  const auto text = [&](std::string_view name) { return mygui_ext::GetText(hall->FindChild(name)); };
  EXPECT_TRUE(hall->FindChild("activity_list_item_1/end_info2")->IsActiveSelf());
  EXPECT_THAT(text("activity_list_item_1/end_info2/Text"),
              testing::AnyOf(Lang::GetString("summon_activity_free_time", "01:01:40"),
                             Lang::GetString("summon_activity_free_time", "01:01:39")));
  EXPECT_FALSE(hall->FindChild("activity_list_item_2/end_info2")->IsActiveSelf()) << "its free draw is ready";
  EXPECT_EQ(text("activity_list_item_3/end_info/Text"), LangUtils::GetTimeStr(3700));
  const auto asked = [&] { return sandbox.game.Requests<PackGetHero::C2M_GET_HERO_POOL_LIST>().size(); };
  const size_t before = asked();
  RunFor(3.5);
  EXPECT_EQ(asked(), before + 1);

  // Pool 3's end passes while the hall is open; the next rebuild says so and counts nothing down.
  for (const auto& pool : PluginMM::hero_summon->model->SummonPoolList) {
    if (pool->id == 3) pool->end_time = now - 10;
  }
  DeliverFree(0, now + 3700, 1, 0);
  EXPECT_EQ(text("activity_list_item_3/end_info/Text"), Lang::GetString("summon_activity_ended"));
  RunFor(1);
  EXPECT_EQ(text("activity_list_item_3/end_info/Text"), Lang::GetString("summon_activity_ended"));
}

// With nothing to offer the banner strip hides itself; the month's hero's banner counts the summons left to it, and
// at none left says the next summon brings it, as soon as the count changes; its tap shows the hero.
TEST_F(SummonHall, TheBannersHideWithNothingToOfferAndTheMonthsHeroCountsTheSummonsLeft) {
  PluginMM::character->model->Character = New<entity::Character>();
  SamplePools();
  const auto hall = ShowNew<HeroSummonListPanel>();
  WaitUntilShown(hall);
  ASSERT_FALSE(PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_MONTHHERO));
  EXPECT_FALSE(hall->FindChild("content/banner_scroll")->IsActiveSelf());

  OpenEveryFeature();
  const auto month_times = [](int32_t times) {
    Deliver(Make<PackGetHero::M2C_GET_HERO_GET_FREE_INFO>([&](auto& r) {
      r.free_info = Make<PackGetHero::FreeInfo>([&](auto& f) {
        f.normal_get_hero = 1;
        f.daily_get_hero = 1;
        f.month_hero_times = times;
      });
    }));
  };
  const auto month_line = [&] {
    const auto list = hall->FindChild<List>("content/banner_scroll/content");
    for (int i = 0; i < list->ItemCount(); ++i) {
      const auto banner = mygui_ext::FindData<SummonActiveBase>(list->GetItem(i));
      if (banner && banner->sort_id == 4)
        return Split(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(i), "info/tips")), '\n').back();
    }
    return std::string("no banner");
  };
  month_times(140);
  // A hidden strip redraws no more while the hall stays open: it comes back as the hall opens again.
  hall->Hide();
  Step(2);
  hall->Show();
  WaitUntilShown(hall);
  EXPECT_TRUE(hall->FindChild("content/banner_scroll")->IsActiveSelf());
  EXPECT_EQ(month_line(), Lang::GetString("month_hero_summon_tips1", 10));
  month_times(150);
  EXPECT_EQ(month_line(), Lang::GetString("month_hero_summon_tips2"));

  // Its tap shows the hero at its highest growth, with the month's words.
  const auto list = hall->FindChild<List>("content/banner_scroll/content");
  bool tapped = false;
  for (int i = 0; i < list->ItemCount() && !tapped; ++i) {
    const auto banner = mygui_ext::FindData<SummonActiveBase>(list->GetItem(i));
    if (!banner || banner->sort_id != 4) continue;
    tapped = true;
    Tap(list->GetItem(i));
    const auto info = WaitForPanel<HeroInfoPanel>();
    ASSERT_EQ(info->Herolist.size(), 1);
    EXPECT_EQ(info->Herolist[0]->heroid(), banner->hero_id);
    EXPECT_EQ(info->Herolist[0]->hero_talk_tips,
              Lang::GetString("month_hero_tips", DB::HeroBaseMap[banner->hero_id]->title, 1.0));
  }
  EXPECT_TRUE(tapped);
}

// Without a hero pool the hall says so and closes.
TEST_F(SummonHall, AHallWithoutPoolsClosesWithATip) {
  Deliver(Make<PackGetHero::M2C_GET_HERO_POOL_LIST>([](auto& r) { r.hero_pool_list.Ensure(); }));
  const auto hall = ShowNew<HeroSummonListPanel>();
  RunFor(0.5);
  EXPECT_EQ(BaseMM::notice->LastTip(), "summon pool is empty!");
  EXPECT_FALSE(hall->IsShow());
}

// A drag that leaves the banner strip between two banners snaps it to the nearer one, centred.
TEST_F(SummonHall, ADragLeavesTheBannerStripCentredOnTheNearestBanner) {
  PluginMM::character->model->Character = New<entity::Character>();
  SamplePools();
  OpenEveryFeature();
  // The first ten's banner beside the month's hero's.
  Deliver(Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>([](auto& r) {
    r.info_list = Array{Make<PackActivityOpen::activityOpenInfo>([](auto& e) {
      e.sort_id = 1;
      e.subclass_id = 40;
      e.open_status = 1;
    })};
  }));
  const auto hall = ShowNew<HeroSummonListPanel>();
  WaitUntilShown(hall);
  const auto strip = hall->FindChild("content/banner_scroll");
  const auto list = hall->FindChild<List>("content/banner_scroll/content");
  ASSERT_GE(list->ItemCount(), 2);
  const Vector2 middle = CenterOf(strip);
  // The distance from the strip's middle to the nearest banner's.
  const auto off_centre = [&] {
    float nearest = 1e9F;
    for (int i = 0; i < list->ItemCount(); ++i) {
      const float d = CenterOf(list->GetItem(i)).x - middle.x;
      if (std::abs(d) < std::abs(nearest)) nearest = d;
    }
    return std::abs(nearest);
  };
  const float width = ScreenRectOf(list->GetItem(0)).width;
  // Held still a moment before the release, so that the strip stops where the finger left it.
  Press(middle);
  for (int step = 1; step <= 20; ++step) {
    InputQueue::MoveMouse({middle.x - 0.4F * width * static_cast<float>(step) / 20, middle.y});
    Step();
  }
  Step(30);
  Release();
  ASSERT_GT(off_centre(), 0.3F * width);
  RunFor(1);
  EXPECT_LT(off_centre(), 2.0F) << "of a banner " << width << " wide";
}

class SummonRates : public Panels {};

// The first pools show each quality's share of their rows' weights, whole and rounded; from the third on the
// figures are fixed, 2 for the best quality in an activity's pool, whatever the weights; an equipment pool's
// legendary pieces make their own row after every ordinary quality, with their badge.
TEST_F(SummonRates, ThePoolsShowTheirSharesOrTheFixedFiguresAndLegendaryPiecesLast) {
  const auto badge = [](int32_t quality, bool legendary, std::string share) {
    const std::string sprite = AtlasNameUtils::GetHeroQualityPic_BIG(quality, legendary);  // As "atlas/name".
    return sprite.substr(sprite.find('/') + 1) + ": " + share + "%";
  };
  const auto hero = [](int32_t pool) {
    PluginMM::hero_summon->ShowSummonRatioPanel(pool);
    return RateRows(UILogic::FindLogic<HeroSummonRatioPanel>());
  };
  EXPECT_EQ(hero(1), (Array<std::string>{badge(3, false, "60"), badge(4, false, "35"), badge(5, false, "5")}));
  // Weighed 700, 250 and 50.
  EXPECT_EQ(hero(7), (Array<std::string>{badge(3, false, "67"), badge(4, false, "30"), badge(5, false, "3")}));
  const Ref<entity::HeroPool> row = DB::HeroPoolMap[7];
  row->client_is_activity_ratio = 1;
  EXPECT_EQ(hero(7), (Array<std::string>{badge(3, false, "67"), badge(4, false, "30"), badge(5, false, "2")}));
  row->client_is_activity_ratio = 0;
  EXPECT_EQ(mygui_ext::GetText(UILogic::FindLogic<HeroSummonRatioPanel>()->FindChild("color_info")),
            Lang::GetString("summon_color_3"));

  PluginMM::equip_summon->ShowSummonRatioPanel(1);
  const auto equipment = UILogic::FindLogic<EquipSummonRatioPanel>();
  EXPECT_EQ(RateRows(equipment),
            (Array<std::string>{badge(1, false, "10"), badge(2, false, "30"), badge(3, false, "40"),
                                badge(4, false, "14"), badge(5, false, "4"), badge(5, true, "2")}));
  EXPECT_FALSE(equipment->FindChild("color_info")->IsActiveSelf());
  EXPECT_FALSE(equipment->FindChild("mhero_ratio")->IsActiveSelf());
  // A pool without rows has none to show.
  PluginMM::equip_summon->ShowSummonRatioPanel(9);
  EXPECT_TRUE(RateRows(equipment).empty());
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

using SummonScreens = Panels;

/// The bag holds these items alone.
void HoldOnly(std::initializer_list<std::pair<int32_t, int32_t>> items) {
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                            Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([&](auto& r) {
    auto& held = r.items.Ensure();
    int32_t order = 0;
    for (const auto& [id, count] : items) {
      ++order;
      held.push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
        e.order_by = order;
        e.equip_id = id;
        e.ch_equip_id = 300 + order;
        e.stack_num = count;
      }));
    }
    r.size_show = 200;
  }));
}

std::string TextAt(const Ref<MyPanel2>& panel, const std::string& path) {
  return mygui_ext::GetText(panel->FindChild(path));
}

bool ActiveAt(const Ref<MyPanel2>& panel, const std::string& path) {
  const Weak<SceneObject> node = panel->FindChild(path);
  return node && node->IsActiveInHierarchy();
}

std::string TextureOf(const Weak<SceneObject>& node) {
  const Weak<RawImage> image = node ? node->GetComponent<RawImage>() : nullptr;
  return image && image->texture() ? image->texture()->name : std::string("<none>");
}

std::string SpriteAt(const Ref<MyPanel2>& panel, const std::string& path) {
  const Weak<SceneObject> node = panel->FindChild(path);
  const Weak<Image> image = node ? node->GetComponent<Image>() : nullptr;
  return image ? mygui_ext::GetSpriteName(image) : std::string("<none>");
}

bool HasEffect(const Weak<SceneObject>& node, int32_t id) {
  return node && mygui_ext::FindChild(node, Format("effect_{0}", id));
}

/// The pools, both free draws spent for an hour.
void SpentFreeDraws() {
  const int32_t now = TimeUtils::GetServerTimeSec();
  DeliverFree(0, now + 3600, 0, now + 3600);
  DeliverPools(now);
}

// With both free draws spent, each button names what pays for its draw: the first ticket, else the second, else
// diamonds, else the first ticket in red; the ten-draw's badge names its saving, and a coupon held takes its place.
TEST_F(SummonScreens, ADrawsButtonsNameWhatPaysAndACouponTakesTheBadgesPlace) {
  constexpr int32_t kTicket = 21010021;  // Pool 1's: 1 a draw, 10 for ten; or 100 and 900 diamonds.
  constexpr int32_t kCoupon = 21011301;
  constexpr int32_t kStarlitSecond = 21010023;  // Pool 2's second: 1 a draw, 10 for ten; or 150 and 1350 diamonds.
  const std::string red_one = HtmlUtils::SetColor("1", "red1");
  const std::string red_ten = HtmlUtils::SetColor("10", "red1");
  const std::string ten_off = Lang::GetString("summon_discount", 10);
  struct Case {
    const char* name;
    int32_t pool;
    std::initializer_list<std::pair<int32_t, int32_t>> held;
    bool gold;
    std::string price, one, ten;
    bool badge, coupon, dot;
  };
  const Case cases[] = {
      {"three tickets", 1, {{kTicket, 3}}, true, "3/1", "1", "900", true, false, true},
      {"ten draws' tickets", 1, {{kTicket, 12}}, true, "12/1", "1", "10", false, false, true},
      {"a coupon", 1, {{kCoupon, 2}}, true, "0/1", "100", "900", false, true, false},
      {"no diamonds taken", 1, {}, false, "0/1", red_one, red_ten, false, false, false},
      {"the second ticket", 2, {{kStarlitSecond, 4}}, true, "4/1", "1", "1350", true, false, false},
      {"ten of the second", 2, {{kStarlitSecond, 12}}, true, "12/1", "1", "10", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t now = TimeUtils::GetServerTimeSec();
    DeliverFree(0, now + 3600, 0, now + 3600);
    DeliverPools(now);
    HoldOnly(c.held);
    PluginMM::hero_summon->model->GetSummonPool(c.pool)->is_use_gold = c.gold ? 1 : 0;
    const Ref<HeroSummonPanel> panel = ShowSummonPool(c.pool);
    WaitUntilShown(panel);
    ASSERT_TRUE(ActiveAt(panel, "button_one"));
    EXPECT_TRUE(ActiveAt(panel, "times")) << "the free draw's countdown";
    EXPECT_TRUE(ActiveAt(panel, "price_info"));
    EXPECT_EQ(TextAt(panel, "price_info/number"), c.price);
    EXPECT_EQ(TextAt(panel, "button_one/number"), c.one);
    EXPECT_EQ(TextAt(panel, "button_ten/number"), c.ten);
    EXPECT_EQ(ActiveAt(panel, "button_ten/discount"), c.badge);
    if (c.badge) EXPECT_EQ(TextAt(panel, "button_ten/discount/Text"), ten_off);
    EXPECT_EQ(ActiveAt(panel, "button_one/icon_zhegou"), c.coupon);
    EXPECT_EQ(ActiveAt(panel, "button_ten/icon_zhegou"), c.coupon);
    // The first ticket alone raises the draw's red dot, as the free draw does.
    EXPECT_EQ(UILogic::HasFlag("HeroSummonPanel/button_one"), c.dot);
    panel->Hide();
    Step(2);
  }
  // A free draw names no cost and raises the dot without a ticket.
  DeliverFree(1, 0, 0, TimeUtils::GetServerTimeSec() + 3600);
  HoldOnly({});
  const Ref<HeroSummonPanel> free = ShowSummonPool(1);
  WaitUntilShown(free);
  EXPECT_EQ(TextAt(free, "button_one/number"), Lang::GetString("summon_btn_mianfei"));
  EXPECT_FALSE(ActiveAt(free, "button_one/icon"));
  EXPECT_FALSE(ActiveAt(free, "times"));
  EXPECT_TRUE(UILogic::HasFlag("HeroSummonPanel/button_one"));
  UILogic::RemoveFlag("HeroSummonPanel/button_one");
}

// The stamp count reads the first card not full, with the next card once one fills, and the last card full once all
// are; a pool without stamp cards shows none.
TEST_F(SummonScreens, TheStampCountReadsTheFirstCardNotFull) {
  SamplePools();
  const Ref<HeroSummonPanel> panel = ShowSummonPool(2);
  WaitUntilShown(panel);
  // The cards held are an array of their own: an initializer list inside a case would die with the declaration.
  const std::pair<Array<std::pair<int32_t, int32_t>>, std::string> cases[] = {
      {{}, "0/5"}, {{{1, 2}}, "2/5"}, {{{1, 5}}, "0/5"}, {{{2, 3}, {1, 5}}, "3/5"}, {{{1, 5}, {2, 5}}, "5/5"}};
  for (const auto& [held, shown] : cases) {
    SummonSamples::DeliverStamps(1, 2, held);
    Step();
    EXPECT_TRUE(ActiveAt(panel, "reward_info")) << shown;
    EXPECT_EQ(TextAt(panel, "reward_info/number"), shown);
  }
  // Another pool's, or an equipment pool's of the same id, leave it.
  SummonSamples::DeliverStamps(2, 2, {});
  SummonSamples::DeliverStamps(1, 1, {});
  Step();
  EXPECT_EQ(TextAt(panel, "reward_info/number"), "5/5");
  panel->Hide();
  Step(2);
  const Ref<HeroSummonPanel> plain = ShowSummonPool(1);
  WaitUntilShown(plain);
  EXPECT_FALSE(ActiveAt(plain, "reward_info"));
}

// The first ten-draw's bonus shows while the server names that draw as not made, and goes once a list says it is.
TEST_F(SummonScreens, TheFirstTenDrawsBonusShowsUntilThatDrawIsMade) {
  SamplePools();
  const Ref<HeroSummonPanel> panel = ShowSummonPool(2);
  WaitUntilShown(panel);
  EXPECT_TRUE(ActiveAt(panel, "tips_first_charge"));
  Deliver(Make<PackGetHero::M2C_GET_HERO_POOL_LIST>([](auto& r) {
    r.hero_pool_list = Array{summon_records::Pool(1), summon_records::Pool(2)};
    r.hero_pool_first_ten = Array{Make<PackGetHero::HeroPoolFirstTen>([](auto& f) {
      f.pool_id = 2;
      f.finish_first = 1;
    })};
  }));
  Step();
  EXPECT_FALSE(ActiveAt(panel, "tips_first_charge"));
}

/// The names on the carousel's cards, in order.
Array<std::string> CardNames(const Ref<MyPanel2>& panel) {
  Array<std::string> names;
  const Weak<List> list = panel->FindChild<List>("hero_list");
  for (int i = 0; i < list->ItemCount(); ++i)
    names.push_back(mygui_ext::GetText(mygui_ext::FindChild(list->GetItem(i), "namebox/name")));
  return names;
}

// A pool of sort 3 or 5 shows its heroes in the table's order at every showing, the others in a new order each time;
// a month's hero joins only in the month that names it.
TEST_F(SummonScreens, TheCarouselKeepsTheTablesOrderOnlyForItsSortsAndTheMonthsHeroInItsMonth) {
  SamplePools();
  const auto shown = [&](int32_t pool) {
    const Ref<HeroSummonPanel> panel = ShowSummonPool(pool);
    WaitUntilShown(panel);
    const Array<std::string> names = CardNames(panel);
    panel->Hide();
    Step(2);
    return names;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(3), (Array<std::string>{"Kael", "Thorne", "Nyx"}));

  const int64_t client = TimeUtils::GetClientTimeMs();
  const int64_t server = TimeUtils::GetServerTimeSec() * int64_t{1000};
  std::set<std::string> orders;
  for (const auto& [month, hero] : {std::pair{4, "Isolde"}, std::pair{1, "Thorne"}}) {
    TimeUtils::SetServerTime(client, TimeUtils::GetServerTimeSecByDateTime(DateTime(2027, month, 15)) * 1000, 0);
    Step();
    for (int i = 0; i < 6; ++i) {
      const Array<std::string> names = shown(2);
      std::string order;
      std::multiset<std::string> heroes;
      for (const auto& name : names) {
        order += name + ",";
        heroes.insert(name);
      }
      orders.insert(order);
      EXPECT_EQ(heroes, (std::multiset<std::string>{"Aurelia", "Nyx", "Thorne", hero})) << month;
    }
  }
  TimeUtils::SetServerTime(client, server, 0);
  EXPECT_GT(orders.size(), 2U) << "the starlit pool's heroes in a new order at each showing";
}

// The triple offer: sold while its pack is on sale, with no countdown when its activity names no end; once bought, the
// same window draws with the pool's ticket, and one ticket short it says so and draws nothing; without its pool it
// does not open.
TEST_F(SummonScreens, TheTripleOfferTurnsToItsDrawOnceItsPackIsBoughtAndNeedsItsTicket) {
  SamplePools();
  const Ref<entity::GiftBase>& gift = DB::GiftBaseMap[HeroSummon3xPanel::GIFT_BASE_ID];
  const int32_t was_open = gift->is_open;
  gift->is_open = 1;
  ASSERT_TRUE(gift->is_CanBuy());
  const int32_t ticket = DB::HeroPoolMap[6]->equip_id;
  HoldOnly({});
  PluginMM::hero_summon->ShowSummon3xPanel();
  const auto offer = UILogic::FindLogic<HeroSummon3xPanel>();
  WaitUntilShown(offer);
  EXPECT_TRUE(ActiveAt(offer, "btn_buy"));
  EXPECT_FALSE(ActiveAt(offer, "btn_summon"));
  EXPECT_FALSE(ActiveAt(offer, "times"));
  RunFor(1);
  EXPECT_TRUE(offer->IsShow());

  gift->is_open = 0;
  ASSERT_FALSE(gift->is_CanBuy());
  PluginMM::gift->model->OnGiftUpdate.Invoke();
  Step();
  EXPECT_FALSE(ActiveAt(offer, "btn_buy"));
  EXPECT_TRUE(ActiveAt(offer, "btn_summon"));
  EXPECT_TRUE(ActiveAt(offer, "price_info"));
  EXPECT_EQ(TextAt(offer, "price_info/number"), "0/1");
  EXPECT_EQ(TextAt(offer, "btn_summon/number"), "1");
  RunFor(1.1);
  offer->Debug_OnClick("btn_summon");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("summon_djslbz2", ItemUtils::TitleOf(ticket)));
  offer->Hide();
  Step(2);

  PluginMM::hero_summon->model->HeroPool3x = nullptr;
  PluginMM::hero_summon->ShowSummon3xPanel();
  Step(2);
  const auto none = UILogic::FindLogic<HeroSummon3xPanel>();
  EXPECT_TRUE(!none || !none->IsShow());
  gift->is_open = was_open;
}

// The element advert shows its pool's colour alone and that colour's hero, its skill at the level of its last upgrade;
// it closes when its pool's time runs out, at once for a pool without an end, and for a colour without a hero.
TEST_F(SummonScreens, TheElementAdvertShowsItsColourAndClosesWithItsPoolsTime) {
  SamplePools();
  const Ref<PackGetHero::HeroPool>& pool = PluginMM::hero_summon->model->HeroPoolYuansu;
  ASSERT_TRUE(pool);
  entity::HeroPool& row = *DB::HeroPoolMap[pool->id];
  ASSERT_EQ(row.hero_color_id, 3);
  const auto advert = ShowNew<YuansuAdsPanel>();
  WaitUntilShown(advert);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(ActiveAt(advert, Format("desc_text{0}", i)), i == 3) << i;
  EXPECT_EQ(TextAt(advert, "desc_text3/Text1"), row.title_text);
  EXPECT_EQ(TextAt(advert, "desc_text3/Text2"), Lang::GetString("summon_usbd_3"));
  EXPECT_TRUE(SpriteAt(advert, "bg").ends_with("bg1_ys3")) << SpriteAt(advert, "bg");
  EXPECT_TRUE(SpriteAt(advert, "bg2_a").ends_with("bg2_ys3")) << SpriteAt(advert, "bg2_a");
  EXPECT_TRUE(SpriteAt(advert, "skill_icon/speed").ends_with("bg_skill_info3")) << SpriteAt(advert, "skill_icon/speed");
  EXPECT_TRUE(HasEffect(advert->FindChild("bg"), 404344));
  EXPECT_EQ(TextAt(advert, "namebox/name"), DB::HeroBaseMap[11406]->title);
  const int levels = PluginMM::hero->model->GetSkillUpgradeList(DB::HeroBaseMap[11406]->high_skill_id).size();
  ASSERT_GT(levels, 1);
  EXPECT_EQ(TextAt(advert, "skill_icon/skillbox/skill_box/level/Text"), ToText(levels));
  advert->Hide();
  Step(2);

  const int32_t end_time = pool->end_time.value_or(0);
  // In tenths of a second, counted whole so that 21 steps compare as 21.
  const auto shown_for = [&](std::optional<int32_t> end) {
    if (end) pool->end_time = *end;
    else pool->end_time.reset();
    const auto panel = ShowNew<YuansuAdsPanel>();
    int open = 0;
    while (panel->IsShow() && open < 30) {
      RunFor(0.1);
      ++open;
    }
    return open;
  };
  EXPECT_LE(shown_for(std::nullopt), 2);
  // Two whole seconds on: it stays while a second or more is left, one to two seconds from now, and closes within
  // half a second of it. One second on would leave less than a second at once from late in the current one.
  const int ending = shown_for(TimeUtils::GetServerTimeSec() + 2);
  EXPECT_GE(ending, 10);
  EXPECT_LE(ending, 25);
  // Below a second left it closes: within half a second of its end, not a second later.
  const int32_t end = TimeUtils::GetServerTimeSec() + 2;
  pool->end_time = end;
  const auto timed = ShowNew<YuansuAdsPanel>();
  WaitUntilShown(timed);
  ASSERT_TRUE(RunUntil([&] { return !timed->IsShow(); }, 5));
  EXPECT_LT(TimeUtils::GetServerTimeMs(), int64_t{end} * 1000 + 500);
  pool->end_time = end_time;
  row.hero_color_id = 6;
  {
    // Its pictures are asked for before the hero: colour 6 has none.
    const ExpectedErrors no_pictures;
    EXPECT_LE(shown_for(end_time), 2);
  }
  row.hero_color_id = 3;
}

// A pool that the server's list lacks closes its screen at once; the control tells which of its screens are shown.
TEST_F(SummonScreens, APoolThatTheListLacksClosesItsScreenAndTheControlTellsWhatIsShown) {
  SamplePools();
  const Ref<HeroSummonControl>& control = PluginMM::hero_summon;
  EXPECT_FALSE(control->IsSummmonPanelVisable());
  for (const int32_t pool : {0, 6, 99}) {
    control->ShowSummonPanel(pool);
    RunFor(0.5);
    EXPECT_FALSE(control->_summon_panel->IsShow()) << pool;
    EXPECT_FALSE(control->IsSummmonPanelVisable()) << pool;
  }
  control->ShowSummonPanel(1);
  WaitUntilShown(control->_summon_panel);
  SummonSamples::ExpectTheControlTellsWhatIsShown(control, control->_summon_panel);
}

// The carousel brings the next card to the front every five seconds, turns back at either end, and waits while the
// skill tip opened from the screen is shown.
TEST_F(SummonScreens, TheCarouselMovesOnEveryFiveSecondsTurnsAtBothEndsAndWaitsForTheSkillTip) {
  SamplePools();
  const Ref<HeroSummonPanel> panel = ShowSummonPool(3);  // Kael, Thorne, Nyx in the table's order.
  WaitUntilShown(panel);
  const Weak<ScrollRect> scroll = panel->FindChild<ScrollRect>("hero_scroll");
  const auto front = [&] {
    const Weak<RectTransform> nearest = scroll->GetNearestSnapItem();
    const auto hero = nearest ? mygui_ext::FindData<entity::HeroPoolHeros>(nearest->sceneObject()) : nullptr;
    return hero ? hero->title : std::string();
  };
  EXPECT_EQ(front(), "Kael");
  // The fronts as they change, each seen on its frame, and the seconds of the game's clock between the changes.
  Array<std::string> fronts;
  Array<float> gaps;
  float changed = HostClock::Time();
  while (fronts.size() < 5 && RunUntil([&, was = front()] { return front() != was; }, 8)) {
    fronts.push_back(front());
    gaps.push_back(HostClock::Time() - changed);
    changed = HostClock::Time();
  }
  EXPECT_EQ(fronts, (Array<std::string>{"Thorne", "Nyx", "Thorne", "Kael", "Thorne"}));
  // The first from the screen's opening.
  for (int i = 1; i < gaps.size(); ++i) {
    EXPECT_GT(gaps[i], 4.5F) << i;
    EXPECT_LT(gaps[i], 6.5F) << i;
  }
  // The last move comes to rest before the tip opens.
  RunFor(1);
  panel->Debug_OnClick("btn_skill");
  Step(2);
  const auto tip = FindOne<SkillTipPanel>();
  ASSERT_TRUE(tip && tip->IsShow());
  RunFor(8);
  ASSERT_TRUE(tip->IsShow());
  EXPECT_EQ(front(), "Thorne") << "moved under the skill tip";
}

// While the triple offer's pack sells, its countdown runs to its activity's end; there it closes the window, unless
// the offer still holds, its activity having been made longer meanwhile.
TEST_F(SummonScreens, TheTripleOffersCountdownClosesItAtItsEndUnlessTheOfferStillHolds) {
  SamplePools();
  const Ref<entity::GiftBase>& gift = DB::GiftBaseMap[HeroSummon3xPanel::GIFT_BASE_ID];
  const int32_t was_open = gift->is_open;
  gift->is_open = 1;
  const auto open_until = [](int32_t close) {
    Deliver(Make<PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) {
      r.info_list = Array{Make<PackActivityOpen::activityOpenInfo>([&](auto& e) {
        e.sort_id = 1;
        e.subclass_id = HeroSummon3xPanel::GIFT_BASE_ID;
        e.open_status = 1;
        e.close_time = close;
      })};
    }));
  };
  for (const bool longer : {false, true}) {
    SCOPED_TRACE(longer ? "made longer" : "as it was");
    const int32_t end = TimeUtils::GetServerTimeSec() + 2;
    open_until(end);
    PluginMM::hero_summon->ShowSummon3xPanel();
    const auto offer = UILogic::FindLogic<HeroSummon3xPanel>();
    WaitUntilShown(offer);
    ASSERT_TRUE(ActiveAt(offer, "btn_buy"));
    EXPECT_TRUE(ActiveAt(offer, "times"));
    EXPECT_NE(TextAt(offer, "times/Text"), "");
    if (!longer) {
      // With no second left: within half a second of the end, not a second later.
      ASSERT_TRUE(RunUntil([&] { return !offer->IsShow(); }, 5));
      EXPECT_LT(TimeUtils::GetServerTimeMs(), int64_t{end} * 1000 + 500);
      continue;
    }
    open_until(TimeUtils::GetServerTimeSec() + 600);
    RunFor(3.5);
    ASSERT_TRUE(offer->IsShow());
    EXPECT_FALSE(ActiveAt(offer, "times"));
    offer->Hide();
    Step(2);
  }
  gift->is_open = was_open;
}

/// The hero that the open info window shows, 0 for none.
int32_t InfoHero() {
  const auto info = UIManager::FindPanel<HeroInfoPanel>();
  return info && info->IsShow() && !info->Herolist.empty() ? info->Herolist[0]->heroid() : 0;
}

// A pool screen's picture opens the front card's hero, after the carousel has moved on too; the triple offer's opens
// the hero of the card tapped.
TEST_F(SummonScreens, APicturesTapOpensItsCardsHero) {
  SamplePools();
  const Ref<HeroSummonPanel> panel = ShowSummonPool(3);  // Kael, Thorne, Nyx.
  WaitUntilShown(panel);
  const auto picture = [](const Ref<MyPanel2>& screen, int card) {
    return mygui_ext::FindChild(screen->FindChild<List>("hero_list")->GetItem(card), "hero_img");
  };
  RunFor(1.1);
  Tap(picture(panel, 0));
  WaitUntil("the info", [] { return InfoHero() != 0; });
  EXPECT_EQ(InfoHero(), 11301);
  UIManager::FindPanel<HeroInfoPanel>()->Hide();
  Step(2);
  WaitUntil("the next card", [&] {
    const Weak<RectTransform> nearest = panel->FindChild<ScrollRect>("hero_scroll")->GetNearestSnapItem();
    const auto hero = nearest ? mygui_ext::FindData<entity::HeroPoolHeros>(nearest->sceneObject()) : nullptr;
    return hero && hero->hero_id == 11406;
  }, 7);
  RunFor(1.1);
  Tap(picture(panel, 1));
  WaitUntil("the info", [] { return InfoHero() != 0; });
  EXPECT_EQ(InfoHero(), 11406);
  UIManager::FindPanel<HeroInfoPanel>()->Hide();
  panel->Hide();
  Step(2);

  PluginMM::hero_summon->ShowSummon3xPanel();
  const auto offer = UILogic::FindLogic<HeroSummon3xPanel>();
  WaitUntilShown(offer);
  RunFor(1.1);
  Tap(picture(offer, 0));
  WaitUntil("the info", [] { return InfoHero() != 0; });
  EXPECT_EQ(
      InfoHero(),
      DB::HeroPoolHerosList.Find([](const auto& r) { return r->hero_pool_id == 6 && r->is_preview == 1; })->hero_id);
}

// A tap on a card's skill icon opens the front hero's skill tip, as the skill button does.
TEST_F(Panels, HeroSummonPanel_TheCardsSkillIconOpensTheFrontHerosSkill) {
  SpentFreeDraws();
  const auto panel = ShowSummonPool(3);
  WaitUntilShown(panel);
  RunFor(1.1);
  Tap(mygui_ext::FindChild(panel->FindChild<List>("hero_list")->GetItem(0), "skill_icon/skillbox/skill_box/icon"));
  Step(3);
  const auto tip = FindOne<SkillTipPanel>();
  EXPECT_TRUE(tip && tip->IsShow()) << "no skill tip from the card's skill icon";
}

// A card's backs take the colour of the hero's own row; a hero that the table lacks is drawn from its pool's row, and
// logged.
TEST_F(Panels, HeroSummonPanel_TheCardsTakeTheHerosColourAndAHeroWithoutItsRowIsLogged) {
  SpentFreeDraws();
  Array<Ref<entity::HeroPoolHeros>> rows;
  for (const auto& row : DB::HeroPoolHerosList) {
    if (row->hero_pool_id == 3 && row->is_preview == 1) rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 2);
  const Ref<entity::HeroPoolHeros> coloured = rows[0];
  const int32_t colour = DB::HeroBaseMap[coloured->hero_id]->color_sort_id;
  coloured->color_sort_id = colour == 1 ? 2 : 1;
  const Ref<entity::HeroPoolHeros> unknown = rows[1];
  unknown->hero_id = 99999;
  const ExpectedErrors errors;
  const auto panel = ShowSummonPool(3);
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild<List>("hero_list");
  ASSERT_EQ(list->ItemCount(), rows.size());
  const auto back_of = [&](const Ref<entity::HeroPoolHeros>& row) {
    for (int i = 0; i < list->ItemCount(); ++i) {
      if (mygui_ext::FindData<entity::HeroPoolHeros>(list->GetItem(i)) == row)
        return TextureOf(mygui_ext::FindChild(list->GetItem(i), "bg2_a"));
    }
    return std::string("no card");
  };
  EXPECT_EQ(back_of(coloured), Format("bg_summon_hero{0}", colour));
  EXPECT_EQ(back_of(unknown), Format("bg_summon_hero{0}", unknown->color_sort_id));
  EXPECT_TRUE(errors.Has("99999")) << "a hero without its row, silently";
}

// What the summon screens name from another table and find no row for shows nothing and is logged: the month's hero
// gets no banner, a camp's tap no tip.
TEST_F(Panels, HeroSummonPanel_AMonthsHeroOrACampWithoutItsRowShowsNothingAndIsLogged) {
  PluginMM::character->model->Character = New<entity::Character>();
  SamplePools();
  OpenEveryFeature();
  const int month = TimeUtils::GetServerTimeAsDateTime().Month();
  const auto row = DB::HeroPoolMonthHerosList.Find([&](const auto& r) { return r->month_num == month; });
  ASSERT_TRUE(row);
  const auto has_month_banner = [] {
    return HeroSummonActiveLogic::Banners().Any([](const auto& banner) { return banner->sort_id == 4; });
  };
  ASSERT_TRUE(has_month_banner());
  const auto month_banner = [&] {
    const int32_t kept = row->hero_id;
    row->hero_id = 99999;
    const bool shown = has_month_banner();
    row->hero_id = kept;
    return shown;
  };
  const auto screen = ShowSummonPool(2);
  WaitUntilShown(screen);
  RunFor(1.1);
  const auto camp_tip = [&] {
    screen->Debug_OnClick("itemcamp_99999");
    Step(3);
    const auto tip = UIManager::FindPanel<ZhenyingTipPanel>();
    return tip && tip->IsShow();
  };
  for (const auto& [what, shows] :
       {std::pair<const char*, std::function<bool()>>{"the month's hero", month_banner}, {"a camp", camp_tip}}) {
    SCOPED_TRACE(what);
    const ExpectedErrors errors;
    EXPECT_FALSE(shows());
    EXPECT_TRUE(errors.Has("99999")) << "silently";
  }
}

// Every click of the pool's screen and of the triple offer takes its turn, one a second: one that comes sooner is
// dropped, and the same a second later goes through.
TEST_F(Panels, HeroSummonPanel_AClickWithinASecondOfTheLastIsDropped) {
  SpentFreeDraws();
  const std::pair<std::string_view, std::function<Ref<MyPanel2>()>> screens[] = {
      {"pool", [] { return ShowSummonPool(3); }}, {"triple offer", [] {
    PluginMM::hero_summon->ShowSummon3xPanel();
    return Ref<MyPanel2>(UILogic::FindLogic<HeroSummon3xPanel>());
  }}};
  for (const auto& [name, open] : screens) {
    SCOPED_TRACE(name);
    const Ref<MyPanel2> screen = open();
    WaitUntilShown(screen);
    RunFor(1.1);
    screen->Debug_OnClick("btn_help");
    screen->Debug_OnClick("btn_skill");
    Step(3);
    const auto tip = [] {
      const auto shown = FindOne<SkillTipPanel>();
      return shown && shown->IsShow();
    };
    EXPECT_FALSE(tip()) << "the skill tip at once after the rates";
    RunFor(1.1);
    screen->Debug_OnClick("btn_skill");
    Step(3);
    EXPECT_TRUE(tip());
    FindOne<SkillTipPanel>()->Hide();
    if (const auto rates = UIManager::FindPanel<HeroSummonRatioPanel>()) rates->Hide();
    screen->Hide();
    Step(2);
  }
}

// Five scrolls and two coupons: the ten-draw's confirmation draws 400 diamonds taken, the five scrolls and the two
// coupons, each with its icon.
TEST_F(Panels, HeroSummonPanel_ATenDrawsConfirmationDrawsWhatItTakes) {
  SpentFreeDraws();
  if (!PluginMM::character->model->Character) PluginMM::character->model->Character = New<entity::Character>();
  PluginMM::character->model->Character->gold = 1000;
  HoldOnly({{21010021, 5}, {21011301, 2}});
  const auto panel = ShowSummonPool(1);
  WaitUntilShown(panel);
  RunFor(1.1);
  panel->Debug_OnClick("button_ten");
  const auto dialog = WaitForPanel<CommonConsume2Panel>();
  WaitUntilShown(dialog);
  const Weak<List> rows = dialog->FindChild<List>("arrtir_list");
  Array<std::string> drawn;
  for (int i = 0; i < rows->ItemCount(); ++i) {
    const Weak<SceneObject> row = rows->GetItem(i);
    drawn.push_back(TextureOf(mygui_ext::FindChild(row, "arrtir1/icon")) + ":" +
                    mygui_ext::GetText(mygui_ext::FindChild(row, "arrtir1/text")) + ">" +
                    mygui_ext::GetText(mygui_ext::FindChild(row, "arrtir/text")));
  }
  EXPECT_EQ(drawn, (Array<std::string>{AtlasNameUtils::GetEquipIcon(21011702) + ":1000>600",
                                       AtlasNameUtils::GetEquipIcon(21010021) + ":5>0",
                                       AtlasNameUtils::GetEquipIcon(21011301) + ":2>0"}));
}

}  // namespace
}  // namespace dravik
