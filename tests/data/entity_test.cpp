/*
 * Checks the logic that rows carry beyond their plain columns: links to other tables, defaults,
 * sale periods, purchase limits and store prices. Rows come either from `New`, with members set by
 * hand, or from CSV text loaded into `DB`. Many answers also depend on global state, namely the
 * server clock, the logged-in character and the build configuration, so the tests set these before
 * they ask a row.
 */
#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/entity/all.h"
#include "features/role/character_control.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik::entity {
namespace {

// Pairs the present client time with `time` in milliseconds since the Unix epoch, so the server
// clock reads `time` from here on.
void SetServerClock(DateTime time) {
  const auto now_ms = static_cast<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds());
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), now_ms, 0);
}

// The returned reference and the global model share one character, so a test changes what the rows
// see by writing to its own copy of the reference.
Ref<Character> LogIn() {
  PluginMM::character = New<CharacterControl>();
  return PluginMM::character->model->Character = New<Character>();
}

TEST(Rows, ALinkIsRetriedUntilItsRowExistsAndThenKept) {
  const auto hero = New<HeroBase>();
  hero->high_skill_id = 4;
  {
    const ExpectedErrors errors;
    EXPECT_FALSE(hero->skillinfo());
    EXPECT_FALSE(hero->skillinfo());
    // A miss is not kept: each read looks again, and says so again.
    EXPECT_EQ(errors.Count(), 2);
    // With the link missing, the values derived from it fall back to zero and an empty text.
    EXPECT_EQ(hero->zhenyingSkillIndex(), 0);
    EXPECT_EQ(hero->ZhenyingSkillIcon(), "");
  }
  DB::ParseAndInitCsvData("SkillDetail", "-\nid,title\n4,first\n");
  EXPECT_EQ(hero->skillinfo()->title, "first");
  DB::ParseAndInitCsvData("SkillDetail", "-\nid,title\n4,second\n");
  // The row found first is kept even though the table now holds a newer one for the same id.
  EXPECT_EQ(hero->skillinfo()->title, "first");
  EXPECT_FALSE(New<AdsConfig>()->adsBeforeGiftbase());
}

TEST(Rows, AMemberWithoutItsColumnKeepsItsDefault) {
  DB::ParseAndInitCsvData("ArtConfig", "-\nid,scale\n1,2\n");
  const Ref<ArtConfig> art = DB::ArtConfigMap[1];
  EXPECT_EQ(art->scale, 2);
  EXPECT_EQ(art->move_time, 750);
  EXPECT_EQ(art->walk_anim_speed, 1.0F);
  EXPECT_EQ(art->jump_back_prepare_time, 150);
  EXPECT_EQ(art->jump_back_time, 100);

  DB::ParseAndInitCsvData("HeroBase", "-\nid\n7\n");
  const Ref<HeroBase> hero = DB::HeroBaseMap[7];
  EXPECT_EQ(hero->title, "");
  EXPECT_EQ(hero->quality, 0);
  EXPECT_FALSE(hero->isLeader());
  // The member's default is 0, so the hero belongs to group 0 and to no other.
  EXPECT_TRUE(hero->isZhenying(0));
  EXPECT_FALSE(hero->isZhenying(1));
}

TEST(Rows, CoursesAndBuildingsPickTheirColumnByFruitAndQuality) {
  DB::ParseAndInitCsvData("CollegeCourse",
                          "-\nid,college_exp1,college_exp2,college_exp3,cost_item2_num\n1,10,20,30,5\n");
  const Ref<CollegeCourse> course = DB::CollegeCourseList[0];
  // Fruits 1 to 3 pick the column with their number; 0 and 4 have none and give 0.
  const int32_t exps[] = {0, 10, 20, 30, 0};
  for (int fruit = 0; fruit <= 4; ++fruit) EXPECT_EQ(course->getExp(fruit), exps[fruit]) << fruit;
  EXPECT_EQ(course->getCostItemNum(2), 5);
  EXPECT_EQ(course->getCostItemNum(4), 0);

  DB::ParseAndInitCsvData("BuildingsUpgrade", "-\nid,max_equip_level\n1,\"{40,60}\"\n");
  // Qualities count from 1, so quality 1 reads the first element of the list.
  EXPECT_EQ(DB::BuildingsUpgradeList[0]->getMaxlevel(1), 40);
  EXPECT_EQ(DB::BuildingsUpgradeList[0]->getMaxlevel(2), 60);
}

TEST(Rows, ArtScalesFallBackToTheirDefaults) {
  const auto art = New<ArtConfig>();
  art->scale = 3;
  art->scale_four = 2;
  // `scale_two` was never set, so its default applies: 2 * 1.4 = 2.8. The next line shows that the
  // call also stores that default in the member. Size 4 has its own factor and gives 4 * 2 = 8.
  EXPECT_FLOAT_EQ(art->GetZoomScale(2), 2.8F);
  EXPECT_EQ(art->scale_two, 1.4F);
  EXPECT_FLOAT_EQ(art->GetZoomScale(4), 8);
  EXPECT_EQ(art->GetShadowScale(2), 0.8F);
  EXPECT_FLOAT_EQ(art->GetShadowScale(4), 4.0F / 3);
}

TEST(Rows, SalesEndAsTheirLastDayBegins) {
  const auto gift = New<GiftBase>();
  const auto entry = New<ShopSeed>();
  gift->is_open = 1;
  // Days are written as year, month and day in one number, so 20240301 is 1 March 2024.
  gift->open_start_day = entry->show_start_time = 20240301;
  gift->open_end_day = entry->show_end_time = 20240310;
  // The first day counts in full and the last not at all: the sale is on at 23:00 on 9 March and
  // over at 01:00 on 10 March.
  const std::pair<DateTime, bool> cases[] = {
      {{2024, 2, 29, 12}, false}, {{2024, 3, 1, 1}, true}, {{2024, 3, 9, 23}, true}, {{2024, 3, 10, 1}, false}};
  for (const auto& [time, on_sale] : cases) {
    SetServerClock(time);
    EXPECT_EQ(gift->is_avalid(), on_sale) << time.ToString();
    EXPECT_EQ(entry->Canshow(), on_sale) << time.ToString();
  }
}

// A sale whose first or last day is no date is not on, and says so, where it stopped the shop or the gift list.
TEST(Rows, SaleDaysThatAreNoDatesAreNotOn) {
  SetServerClock({2024, 3, 5, 12});
  // 30 February, a month 13 and a day 0, once as the first day and twice as the last.
  const std::pair<int32_t, int32_t> cases[] = {{20240230, 20240310}, {20240301, 20241301}, {20240301, 20240300}};
  for (const auto& [first, last] : cases) {
    SCOPED_TRACE(Format("{0} to {1}", first, last));
    const auto gift = New<GiftBase>();
    const auto entry = New<ShopSeed>();
    gift->is_open = 1;
    gift->open_start_day = entry->show_start_time = first;
    gift->open_end_day = entry->show_end_time = last;
    const ExpectedErrors errors;
    EXPECT_FALSE(gift->is_avalid());
    EXPECT_FALSE(entry->Canshow());
    // One error from the gift and one from the shop entry.
    EXPECT_EQ(errors.Count(), 2);
  }
}

TEST(Rows, GiftLimitsRefreshWithTheirPeriod) {
  const auto gift = New<GiftBase>();
  const DateTime march{2024, 3, 15, 12};
  // An end day ends the offer; one that is no date is logged and left out.
  const std::tuple<DateTime, int, int32_t, DateTime> cases[] = {
      {march, 1, 0, {2024, 3, 16}},        {march, 2, 0, {2024, 3, 18}},
      {march, 3, 0, {2025, 1, 1}},         {{2024, 12, 20, 12}, 3, 0, {2025, 1, 1}},
      {march, 1, 20240320, {2024, 3, 20}}, {march, 1, 20241301, {2024, 3, 16}}};
  for (const auto& [now, buy_type, end_day, time] : cases) {
    SCOPED_TRACE(end_day);
    SetServerClock(now);
    gift->buy_type = buy_type;
    gift->open_end_day = end_day;
    const ExpectedErrors errors;
    EXPECT_EQ(gift->GetNextRefreshTime().ToString(), time.ToString());
    EXPECT_EQ(errors.Count(), end_day == 20241301 ? 1 : 0);
  }
}

TEST(Rows, GiftsReadTheirLooseCells) {
  DB::ParseAndInitCsvData("GiftBase",
                          "-\nid,open_week_day,gift_type_info,bg_color,sort_id,cost_gold\n"
                          "1,{0},,2,1,120\n2,\"{6,7}\",\"{tip_item_bg=5,panel_style='big',tupo_level=3}\",2\n");
  const auto plain = DB::GiftBaseMap[1];
  const auto weekend = DB::GiftBaseMap[2];
  // A week day list of {0} leaves the gift open on day 3 too. Sunday is asked for as 0 but listed
  // as 7, so {6,7} covers day 0 and not day 1.
  EXPECT_TRUE(plain->isWeekOpen(3) && weekend->isWeekOpen(0) && !weekend->isWeekOpen(1));
  // Without `tip_item_bg` in its info cell a gift falls back to `bg_color`. The second gift has
  // both, and the 5 from the info cell wins over the 2.
  EXPECT_EQ(std::pair(plain->tip_item_bg_color(), weekend->tip_item_bg_color()), std::pair(2, 5));
  EXPECT_EQ(plain->PanelStyle() + weekend->PanelStyle(), "gift_tipsbig");
  EXPECT_EQ(plain->GetBuyText(), "#572120");
  EXPECT_EQ(std::pair(plain->TuPoLevel(), weekend->TuPoLevel()), std::pair(0, 3));
  // A key absent from a filled info cell reads as 0.
  EXPECT_EQ(weekend->EquipQuality(), 0);
}

TEST(Rows, AnEntranceShowsItsSecondGiftToPayersWhoCanStillBuyIt) {
  DB::ParseAndInitCsvData("GiftBase", "-\nid,is_open,buy_times,min_tollgate_id,max_tollgate_id\n10,1,1,5,9\n");
  const auto player = LogIn();
  const auto entrance = New<ActiveEntraceBase>();
  entrance->gift_id = 1;
  entrance->gift_ten_id = 10;
  // Each case holds the money paid, the stage, the purchases so far and the gift expected. Having
  // paid 155 is not enough and 156 is. Both ends of the stage range 5 to 9 belong to it, and one
  // purchase uses up the single `buy_times`.
  const std::array<int, 4> cases[] = {
      {155, 5, 0, 1}, {156, 5, 0, 10}, {156, 9, 0, 10}, {156, 10, 0, 1}, {156, 5, 1, 1}};
  for (const auto& [paid, stage, bought, shown] : cases) {
    player->pay_money_total = paid;
    player->max_tollgate_id = stage;
    DB::GiftBaseMap[10]->have_buy_num = bought;
    EXPECT_EQ(entrance->show_giftid(), shown) << paid << " " << stage << " " << bought;
  }
}

TEST(Rows, AProductFollowsTheBuildsStore) {
  DB::ParseAndInitCsvData("VoucherMallBase",
                          "-\nid,voucher_amount,shop_item_id\n"
                          "1,\"{ios=599,android=499}\",\"{google_play_id='g',app_store_id='a'}\"\n");
  const auto product = DB::VoucherMallBaseMap[1];
  // Reads all three values anew at each call, so the second check proves that the loaded row
  // follows a later change of the build settings.
  const auto offer = [&] {
    return Format("{0} {1}{2}", product->sdk_itemid(), product->PricePrefix(), product->price_amount());
  };
  EXPECT_EQ(offer(), "g ￥499");
  BuilderConfig::is_ios = true;
  BuilderConfig::ly_name = "world_gg";
  EXPECT_EQ(offer(), "a $599");
}

}  // namespace
}  // namespace dravik::entity
