// The cell templates of the stage helpers, filled on a sheet of samples.

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/store/shop.h"
#include "features/bag/item_utils.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_info.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

constexpr int32_t kSilver = 21011501;
constexpr int32_t kIron = 21011502;
constexpr int32_t kFruit = 21010115;

Ref<entity::EquipItem> Item(int32_t id, int64_t count) {
  return Make<entity::EquipItem>([&](auto& r) {
    r.equip_id = id;
    r.stack_num = count;
  });
}

Ref<entity::ShopEquipBasic> Entry(int32_t id, int32_t money_type, int32_t repeat, int32_t bought) {
  return Make<entity::ShopEquipBasic>([&](auto& r) {
    r.id = id;
    r.shop_type = 1;
    r.money_type = money_type;
    r.equip_id = kFruit;
    r.equip_num = 10;
    r.equip_price = 80;
    r.price_original = id == 1 ? 100 : 80;
    r.discount_perc_tip = "-20%";
    r.repeat_num = repeat;
    r.have_buy_num = bought;
    r.equip_price_add = 10;
  });
}

class ItemViewSamples : public MyPanel2 {
 public:
  ItemViewSamples() : MyPanel2({.tree = "item_view_samples", .mode = ShowMode::Modal}) {}

  Weak<SceneObject> Cell(std::string_view name) const { return FindChild(name); }

 private:
  void OnShow() override {
    auto role = New<entity::Character>();
    role->silver = 100'000;
    role->max_silver = 100'000;
    role->iron = 40;
    role->max_iron = 100;
    role->fruit_capacity = 1000;
    PluginMM::character->model->Character = role;
    // Silver at its cap shows "full"; iron below it, a blue bar.
    TollgateUtils::UpdateEquipItemV3(Cell("reward1"), Item(kSilver, 2500));
    TollgateUtils::UpdateRate(Cell("reward1"), Item(kSilver, 2500));
    TollgateUtils::UpdateEquipItemV2(Cell("reward2"), Item(kFruit, 120));
    TollgateUtils::UpdateRate(Cell("reward2"), Item(kFruit, 120));
    TollgateUtils::UpdateEquipItemV3(Cell("reward3"), Item(kIron, 30));
    TollgateUtils::UpdateRate(Cell("reward3"), Item(kIron, 30));
    TollgateUtils::UpdateEquipItemV2WithBorder(Cell("reward4"), Item(22010301, 1));
    TollgateUtils::UpdateEquipItem(Cell("reward5"), Item(kFruit, 12));
    TollgateUtils::UpdateEquipItem(Cell("reward6"), Item(22010104, 1));
    const auto hero = PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([](auto& d) {
      d.ch_hero_id = 1;
      d.hero_id = 10101;
      d.level = 12;
      d.star_level = 2;
    }));
    const auto filled = New<ZhenRongHeroInfo>();
    filled->ch_hero = hero;
    TollgateUtils::UpdateTollgateHero(Cell("hero1"), filled, 1);
    const auto empty = New<ZhenRongHeroInfo>();
    empty->hero_index = 1;
    TollgateUtils::UpdateTollgateHero(Cell("hero2"), empty, 2);
    TollgateUtils::UpdateTollgateHero(Cell("hero3"), nullptr, 3);
    // On sale at a discount; a month-card entry; a once-only entry bought; five of five bought.
    ShopUtils::UpdateShopItem(Cell("shop1"), Entry(1, 1, 3, 0));
    const auto plus = Entry(2, 3, 3, 1);
    plus->only_monthcard_plus = 1;
    ShopUtils::UpdateShopItem(Cell("shop2"), plus);
    ShopUtils::UpdateShopItem(Cell("shop3"), Entry(3, 1, 1, 1));
    ShopUtils::UpdateShopItem(Cell("shop4"), Entry(4, 2, 5, 5));
  }
};

/// A record of the roster, a hero of star 0 being held as fragments only.
Ref<HeroInfo> AddToRoster(int32_t ch_hero_id, int32_t hero_id, int32_t star, int32_t pieces) {
  HeroModel& heroes = *PluginMM::hero->model;
  const Ref<HeroInfo> hero = heroes.GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& d) {
    d.ch_hero_id = ch_hero_id;
    d.hero_id = hero_id;
    d.level = 1;
    d.star_level = star;
    d.piece_own = pieces;
  }));
  heroes.heroList.push_back(hero);
  heroes.herodic[ch_hero_id] = hero;
  return hero;
}

}  // namespace

PANEL_ROW(ItemViewSamples) { return ShowNew<ItemViewSamples>(); }

using ItemViews = Panels;

TEST_F(ItemViews, CappedStoresShowTheirBarAndFullMarkAndShopCellsTheirPriceOrBoughtMark) {
  const auto panel = ShowNew<ItemViewSamples>();
  WaitUntilShown(panel);
  const auto active = [&](std::string_view path) { return panel->FindChild(path)->IsActiveSelf(); };
  // Silver at its cap is full and green; iron at 40 of 100 is blue, and not full.
  EXPECT_TRUE(active("reward1/full"));
  EXPECT_FALSE(active("reward3/full"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("reward3/percent")), "40/100");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("reward1/percent")), "100K/100K");
  EXPECT_FLOAT_EQ(panel->FindChild<ClipSlider>("reward3/slider")->GetValue(), 0.4F);
  // A plain piece's single unit shows no count; an equipment reward has no bar.
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("reward6/number")), "");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("reward5/number")), "X12");
  EXPECT_FALSE(active("reward4/bottom2"));
  // The empty slot numbers its position.
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("hero2/add/Text")), "2");

  EXPECT_TRUE(active("shopitem_1_1/discount"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("shopitem_1_1/money_item/num")), "80");
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("shopitem_1_2/money_item/num")), "90") << "one bought: 80 + 10";
  EXPECT_TRUE(active("shopitem_1_3/gotflag"));
  EXPECT_FALSE(active("shopitem_1_3/money_item"));
  EXPECT_FALSE(active("shopitem_1_3/text_xiangou"));
  // All five of five bought still shows the price, with none left.
  EXPECT_TRUE(active("shopitem_1_4/money_item"));
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("shopitem_1_4/text_xiangou")), "Left: 0");
}

TEST_F(ItemViews, StageRewardsGoPiecesFirstThenFragmentsThenItemsByRank) {
  const auto item = [](int32_t id) {
    return Make<entity::EquipItem>([&](auto& i) {
      i.equip_id = id;
      i.stack_num = 1;
    });
  };
  // A fragment, a plain item, a piece and an item of a higher rank.
  Array<Ref<entity::EquipItem>> rewards{item(23010101), item(21040001), item(22010101), item(21011812)};
  ASSERT_GT(rewards[3]->baseinfo()->rank_weight, rewards[1]->baseinfo()->rank_weight);
  rewards.Sort(&TollgateUtils::compEquip);
  Array<int32_t> order;
  for (const auto& reward : rewards) order.push_back(reward->equip_id);
  EXPECT_EQ(order, (Array<int32_t>{22010101, 23010101, 21011812, 21040001}));
}

TEST_F(ItemViews, RedrawingFiftyShopCellsKeepsOneMonthCardEffectEach) {
  const auto panel = ShowNew<ItemViewSamples>();
  WaitUntilShown(panel);
  const Weak<SceneObject> model = panel->FindChild("shopitem_1_2");
  Array<Weak<SceneObject>> cells;
  for (int i = 0; i < 50; ++i) cells.push_back(model->Clone(model->transform()->Parent()->sceneObject()));
  const auto entry = Entry(9, 1, 3, 0);
  entry->only_monthcard_plus = 1;
  const auto effects = [&] {
    int count = 0;
    for (const auto& cell : cells) {
      count += mygui_ext::FindChild(cell, "icon_yueka_plus")->GetComponentsInChildren<ParticalInstance>().size();
    }
    return count;
  };
  // The copies carry the model cell's effect, which no manager knows.
  const int copied = effects();
  for (const auto& cell : cells) ShopUtils::UpdateShopItem(cell, entry);
  EXPECT_EQ(effects() - copied, 50);
  for (const auto& cell : cells) ShopUtils::UpdateShopItem(cell, entry);
  EXPECT_EQ(effects() - copied, 50);
}

// Isolde's fragments count the pieces of her record of star 0 against her quality's assembly cost; once assembled she
// is no longer offered, and a hero that the tables lack never is.
TEST_F(ItemViews, AHeroFragmentCountsThePiecesOfItsHerosRecordUntilTheHeroIsAssembled) {
  const Ref<HeroInfo> isolde = AddToRoster(8, 10203, 0, 12);
  const Ref<entity::EquipBase> fragment = DB::EquipBaseDic[21010614];
  ASSERT_EQ(fragment->function_value1, 10203);
  const int32_t cost = HeroUtils::GetHechengNeed(isolde->qualityinfo());
  ASSERT_GT(cost, 12);
  int32_t have = 0;
  int32_t need = 0;
  ItemUtils::GetChipNeedNum(fragment, have, need);
  EXPECT_EQ(have, 12);
  EXPECT_EQ(need, cost);
  EXPECT_FALSE(ItemUtils::HeroCanMix(fragment));
  isolde->ch_info->piece_own = cost;
  EXPECT_TRUE(ItemUtils::HeroCanMix(fragment));
  isolde->ch_info->star_level = 1;
  EXPECT_FALSE(ItemUtils::HeroCanMix(fragment));

  const auto stray = New<entity::EquipBase>(*fragment);
  stray->function_value1 = 99901;
  ExpectedErrors errors;
  EXPECT_FALSE(ItemUtils::HeroCanMix(stray));
  EXPECT_TRUE(errors.Has("99901")) << Join(errors.Lines(), "\n");
}

// A fragment of a hero that has no next star, at its top star or without a quality row to tell, needs nothing more:
// the box shows the star fruit held on a full bar.
TEST_F(ItemViews, AFragmentBoxOfAHeroWithoutANextStarShowsAFullBar) {
  const auto panel = ShowNew<ItemViewSamples>();
  WaitUntilShown(panel);
  DB::HeroBaseMap[10104]->quality = 99;
  const Ref<HeroInfo> oren = AddToRoster(7, 10202, 1, 0);
  oren->ch_info->star_level = oren->qualityinfo()->max_star;
  AddToRoster(4, 10104, 2, 0);
  for (const auto& [fragment, errors_logged] : {std::pair{21010613, 0}, {21010611, 1}}) {
    ExpectedErrors errors;
    const auto box = New<ItemBoxInfo>();
    box->baseinfo = DB::EquipBaseDic[fragment];
    ItemUtils::UpdateItemBoxBase(panel->Cell("reward2"), box);
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("reward2/bottom2/expbox/percent")), "0") << fragment;
    EXPECT_FLOAT_EQ(panel->FindChild<ClipSlider>("reward2/bottom2/expbox/slider")->GetValue(), 1.0F) << fragment;
    EXPECT_EQ(errors.Count(), errors_logged) << Join(errors.Lines(), "\n");
  }
}

// A hero's slot of a line-up and a monster's head take the bold frame of their colour; a monster of no quality wears
// the first badge.
TEST_F(ItemViews, ALineUpSlotAndAMonsterHeadTakeTheBoldFrameOfTheirColour) {
  const auto panel = ShowNew<ItemViewSamples>();
  WaitUntilShown(panel);
  const auto sprite = [&](std::string_view path) { return mygui_ext::GetSpriteName(panel->FindChild<Image>(path)); };
  EXPECT_EQ(sprite("hero1/border"), Format("bg_head_box_b{0}", DB::HeroBaseMap[10101]->color_sort_id));
  const Ref<entity::MonsterBase> monster = New<entity::MonsterBase>(*DB::MonsterBaseMap[30102]);
  monster->quality = 0;
  TollgateUtils::UpdateMonster(panel->Cell("hero3"), monster);
  EXPECT_EQ(sprite("hero3/border"), Format("bg_head_box_b{0}", monster->color_sort_id));
  EXPECT_EQ(sprite("hero3/bg"), Format("head_color{0}", monster->color_sort_id));
  EXPECT_EQ(sprite("hero3/quality"), "icon_quaility2_1");
}

// A shop entry that can no longer be bought greys its pictures; its texts, the price and what is left, keep their
// colours.
TEST_F(ItemViews, AShopEntryNoLongerForSaleGreysItsPicturesAndNotItsTexts) {
  const auto panel = ShowNew<ItemViewSamples>();
  WaitUntilShown(panel);
  const auto gray = [&](std::string_view path) {
    return panel->FindChild<Graphic>(path)->show_type() == GraphicShowType::Gray;
  };
  for (const auto& [cell, sold_out] : {std::pair{"shopitem_1_1", false}, {"shopitem_1_4", true}}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(gray(Format("{0}/bg", cell)), sold_out);
    EXPECT_FALSE(gray(Format("{0}/text_xiangou", cell)));
    EXPECT_FALSE(gray(Format("{0}/money_item/num", cell)));
  }
}

}  // namespace dravik
