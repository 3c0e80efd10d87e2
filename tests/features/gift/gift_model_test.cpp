#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/gift.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_messages.h"
#include "features/gift/gift_panels.h"
#include "features/gift/gift_utils.h"
#include "features/gift/offers/active_gift_panels.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

Ref<entity::GiftBase> Pack(int id, bool buyable) {
  const auto gift = New<entity::GiftBase>();
  gift->id = id;
  gift->is_open = buyable ? 1 : 0;
  return gift;
}

// With the index 2: one buyable pack shows it, two show the first, three the second; unbuyable ones do not count.
TEST(GiftChoices, TheIndexPicksItsPackOnlyWhenMorePacksFollowIt) {
  struct Case {
    std::vector<std::pair<int, bool>> packs;
    int index;
    int shown;  // 0 for none.
  };
  for (const Case& c : std::vector<Case>{{{{1, true}}, 2, 1},
                                         {{{1, true}, {2, true}}, 2, 1},
                                         {{{1, true}, {2, true}, {3, true}}, 2, 2},
                                         {{{1, false}, {2, true}, {3, true}, {4, true}}, 2, 3},
                                         {{{1, true}, {2, true}}, 1, 1},
                                         {{{1, false}}, 1, 0}}) {
    Array<Ref<entity::GiftBase>> list;
    for (const auto& [id, buyable] : c.packs) list.push_back(Pack(id, buyable));
    const Ref<entity::GiftBase> shown = GiftUtils::PickBuyable(list, c.index);
    EXPECT_EQ(shown ? shown->id : 0, c.shown) << c.packs.size() << " packs, index " << c.index;
  }
}

// Weeks run from Sunday to Saturday; the cells of the months around fill the first and last weeks.
TEST(GiftCalendar, TheGridRunsInWholeWeeksAroundTheMonth) {
  struct Case {
    DateTime day;
    int cells;
    DateTime first;
    DateTime last;
  };
  // April 2026 starts on a Wednesday and has 30 days; February 2026 starts on a Sunday and ends on a Saturday.
  for (const Case& c : std::vector<Case>{{DateTime(2026, 4, 17), 35, DateTime(2026, 3, 29), DateTime(2026, 5, 2)},
                                         {DateTime(2026, 2, 1), 35, DateTime(2026, 1, 25), DateTime(2026, 2, 28)},
                                         {DateTime(2026, 12, 29), 35, DateTime(2026, 11, 29), DateTime(2027, 1, 2)}}) {
    const Array<DateTime> grid = ActiveGiftCalenderPanel::CalendarDays(c.day);
    ASSERT_EQ(grid.size(), c.cells) << c.day.ToString();
    EXPECT_EQ(grid[0], c.first);
    EXPECT_EQ(grid[grid.size() - 1], c.last);
    EXPECT_EQ(grid[0].DayOfWeek(), 0);
    EXPECT_EQ(grid[grid.size() - 1].DayOfWeek(), 6);
    for (int i = 1; i < grid.size(); ++i) EXPECT_EQ(grid[i], grid[i - 1].AddDays(1));
  }
  // The 1st in the fourth column.
  EXPECT_EQ(ActiveGiftCalenderPanel::CalendarDays(DateTime(2026, 4, 1))[3], DateTime(2026, 4, 1));
}

TEST(GiftRecords, TheDiyOfferHasItsLiteralBytesAndKeepsShowedAbsent) {
  const auto offer = Make<PackDiyGift::M2C_DIY_GIFT_INFO>([](auto& r) {
    r.gift = Make<PackDiyGift::DiyGift>([](auto& g) {
      g.gift_id = 1;
      g.end_time = 300;
      g.equips = Array{Make<PackChEquip::gift_equip>([](auto& e) {
        e.equip_id = 5;
        e.equip_num = 2;
      })};
    });
  });
  const Bytes bytes = ToPayload(*offer);
  // The gift in 20 bytes: its fields 1, 2 and 4, and the one item of the list; `showed` has no bit.
  EXPECT_EQ(bytes, Hex("01 02 14 00  04 16  01 00 01  02 00 ac 02  09 00 01  02 06  01 00 05  01 00 02")) << [&] {
    std::string text;
    for (const auto byte : bytes) text += Format("{0:x2} ", static_cast<int>(byte));
    return text;
  }();
  const auto decoded = FromPayload<PackDiyGift::M2C_DIY_GIFT_INFO>(bytes);
  EXPECT_EQ(*decoded->gift->end_time, 300);
  EXPECT_FALSE(decoded->gift->showed.has_value());
  EXPECT_EQ(*decoded->gift->equips[0]->equip_num, 2);
  // No offer: the field is absent.
  EXPECT_FALSE(FromPayload<PackDiyGift::M2C_DIY_GIFT_INFO>(ToPayload(*New<PackDiyGift::M2C_DIY_GIFT_INFO>()))->gift);
}

// The packs' counts in their fields 1 and 3 around the client's data in 2, each count a pack and a number; a purchase
// names its pack in field 1.
TEST(GiftRecords, TheCountsAndAPurchaseHaveTheirLiteralBytes) {
  const auto count = [](int gift_id, int num) {
    return Make<PackGift::gift_info>([&](auto& r) {
      r.gift_id = gift_id;
      r.num = num;
    });
  };
  const auto info = Make<PackGift::M2C_GIFT_GET_INFO>([&](auto& r) {
    r.arr_gift = Array{count(7, 2)};
    r.client_data = std::string("ab");
    r.buy_total = Array{count(9, 1)};
  });
  const auto hex = [](const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) text += Format("{0:x2} ", static_cast<int>(byte));
    return text;
  };
  const Bytes bytes = ToPayload(*info);
  EXPECT_EQ(bytes, Hex("03 0e  09 00 01 02 06 01 00 07 01 00 02  03 00 02 61 62  09 00 01 02 06 01 00 09 01 00 01"))
      << hex(bytes);
  const auto decoded = FromPayload<PackGift::M2C_GIFT_GET_INFO>(bytes);
  EXPECT_EQ(*decoded->arr_gift[0]->gift_id, 7);
  EXPECT_EQ(*decoded->buy_total[0]->num, 1);
  EXPECT_EQ(*decoded->client_data, "ab");
  const Bytes buy = ToPayload(*Make<PackGift::C2M_GIFT_BUY>([](auto& r) { r.gift_id = 130; }));
  EXPECT_EQ(buy, Hex("01 02  02 00 82 01")) << hex(buy);
}

TEST(GiftRecords, TheClientDataReadsBackAndAMissingKeyIsZero) {
  const auto data = New<LastServerData>();
  data->lastEquipQauilty = 5;
  data->build_upgrade_expire = 12;
  EXPECT_EQ(data->ToJson(), R"({"lastEquipQauilty":5,"build_upgrade_expire":12})");
  const Ref<LastServerData> back = LastServerData::FromJson(data->ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lastEquipQauilty, 5);
  EXPECT_EQ(back->build_upgrade_expire, 12);
  EXPECT_EQ(LastServerData::FromJson(R"({"lastEquipQauilty":4})")->build_upgrade_expire, 0);
  EXPECT_FALSE(LastServerData::FromJson("[1,2]"));
  EXPECT_FALSE(LastServerData::FromJson("not json"));
}

TEST(GiftRecords, TheDiyOrderTagNamesTheGiftThenEachPickAndCount) {
  Array<Ref<ItemBoxInfo>> picks;
  for (const auto& [id, count] : std::vector<std::pair<int, int>>{{501, 1}, {502, 2}, {503, 5}}) {
    const auto pick = New<ItemBoxInfo>();
    pick->baseinfo = New<entity::EquipBase>();
    pick->baseinfo->id = id;
    pick->num = count;
    picks.push_back(pick);
  }
  EXPECT_EQ(DiyGiftPanel::OrderTag(12, picks), "12,501,1,502,2,503,5");
  // A pick without its item row has no id to order: it is told and left out.
  picks.Insert(1, New<ItemBoxInfo>());
  const ExpectedErrors rowless;
  EXPECT_EQ(DiyGiftPanel::OrderTag(12, picks), "12,501,1,502,2,503,5");
  EXPECT_EQ(rowless.Count(), 1);
}

// Five heroes at a level lift the breakthrough tier: 4 of 55 and 5 of 45 or more give 50; 5 of 35 give 40; 4 give 30.
TEST(GiftChoices, TheBreakthroughTierFollowsTheFifthHeroOfEachLevel) {
  const Ref<HeroControl> saved = PluginMM::hero;
  PluginMM::hero = New<HeroControl>();
  struct Case {
    std::vector<int> levels;
    int tier;
  };
  for (const Case& c : std::vector<Case>{{{55, 55, 55, 55, 45}, 50},
                                         {{35, 35, 35, 35, 35}, 40},
                                         {{35, 35, 35, 35, 20}, 30},
                                         {{60, 58, 56, 55, 55, 10}, 60},
                                         {{}, 30}}) {
    auto& heroes = PluginMM::hero->model->herodic;
    heroes.clear();
    for (size_t i = 0; i < c.levels.size(); ++i) {
      const auto hero = New<HeroInfo>();
      hero->ch_info = New<ChHerodata>();
      hero->ch_info->level = c.levels[i];
      heroes[static_cast<int32_t>(i) + 1] = hero;
    }
    EXPECT_EQ(GiftModel::TupoTier(), c.tier) << c.levels.size() << " heroes";
  }
  PluginMM::hero = saved;
}

void SetServerClock(DateTime time) {
  const auto now_ms = static_cast<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds());
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), now_ms, 0);
}

int32_t SecondsOf(DateTime time) { return static_cast<int32_t>((time - DateTime::UnixEpoch()).TotalSeconds()); }

// A pick stands for its pack's period: the day, the week from Monday, the month, or for good; a text that names no
// pack, or no time, is no pick.
TEST(GiftChoices, AStoredPickStandsForItsPacksPeriod) {
  DB::ParseAndInitCsvData("GiftBase",
                          "-\n"
                          "id,gift_type,buy_type\n"
                          "901,1,1\n"
                          "902,2,2\n"
                          "903,2,3\n"
                          "904,1,0\n");
  struct Case {
    int gift;
    DateTime picked;
    DateTime now;
    bool stands;
  };
  // 2026-04-13 is a Monday.
  for (const Case& c : std::vector<Case>{
           {901, DateTime(2026, 4, 15, 0, 0, 1), DateTime(2026, 4, 15, 23, 59, 0), true},
           {901, DateTime(2026, 4, 14, 23, 59, 0), DateTime(2026, 4, 15, 0, 0, 1), false},
           {902, DateTime(2026, 4, 13, 0, 0, 0), DateTime(2026, 4, 19, 23, 0, 0), true},
           {902, DateTime(2026, 4, 13, 9, 0, 0), DateTime(2026, 4, 20, 0, 0, 0), false},
           {902, DateTime(2026, 4, 12, 23, 0, 0), DateTime(2026, 4, 13, 1, 0, 0), false},
           {903, DateTime(2026, 4, 1, 0, 0, 0), DateTime(2026, 4, 30, 23, 0, 0), true},
           {903, DateTime(2026, 3, 31, 23, 0, 0), DateTime(2026, 4, 1, 0, 0, 0), false},
           {903, DateTime(2025, 4, 10, 0, 0, 0), DateTime(2026, 4, 10, 0, 0, 0), false},
           {904, DateTime(2020, 1, 1, 0, 0, 0), DateTime(2026, 4, 10, 0, 0, 0), true},
       }) {
    SetServerClock(c.now);
    const Ref<entity::GiftBase> pick = GiftModel::GetAddGift(Format("{0},{1}", c.gift, SecondsOf(c.picked)));
    EXPECT_EQ(pick != nullptr, c.stands) << c.gift << " picked " << c.picked.ToString() << ", now " << c.now.ToString();
    if (pick) EXPECT_EQ(pick->id, c.gift);
  }
  for (const std::string_view text : {"904", "905,100", ",100", ""}) EXPECT_FALSE(GiftModel::GetAddGift(text)) << text;
}

// The equipment tier counts the first line-up's pieces: ten of quality 4 or 5 give 5, else ten of 3 give 4, else 3;
// the tier kept in the client data never falls.
TEST(GiftChoices, TheEquipmentTierFollowsTheFirstLineUpAndNeverFalls) {
  const Ref<ZhenrongControl> saved = PluginMM::zhenrong;
  PluginMM::zhenrong = New<ZhenrongControl>();
  struct Case {
    int best;  // Pieces of quality 4 or 5 (half of each).
    int good;  // Of quality 3.
    int kept;  // The client data's tier before.
    int tier;
  };
  for (const Case& c :
       std::vector<Case>{{10, 0, 0, 5}, {9, 10, 0, 4}, {9, 9, 0, 3}, {9, 10, 5, 5}, {10, 0, 4, 5}, {0, 0, 4, 4}}) {
    const auto lineup = New<ZhenRongDetail>();
    const auto position = New<ZhenRongHeroInfo>();
    const auto wear = [&](int quality) {
      const auto row = New<entity::EquipBase>();
      row->quality = quality;
      const auto slot = New<ZhenrongEquipInfo>();
      slot->ch_equip = New<entity::ChEquip>();
      slot->ch_equip->set_baseinfo(row);
      position->equips.push_back(slot);
    };
    for (int i = 0; i < c.best; ++i) wear(4 + i % 2);
    for (int i = 0; i < c.good; ++i) wear(3);
    position->equips.push_back(New<ZhenrongEquipInfo>());  // An empty slot counts for nothing.
    lineup->heroList = Array{position};
    PluginMM::zhenrong->model->zhenrongData->zhenrongList = Array{lineup};
    GiftModel model;
    model.serverdata->lastEquipQauilty = c.kept;
    EXPECT_EQ(model.EquipTier(), c.tier) << c.best << " best, " << c.good << " good, kept " << c.kept;
    EXPECT_EQ(model.serverdata->lastEquipQauilty, c.tier);
  }
  PluginMM::zhenrong->model->zhenrongData->zhenrongList.clear();
  GiftModel model;
  EXPECT_EQ(model.EquipTier(), 3);  // No line-up at all.
  PluginMM::zhenrong = saved;
}

}  // namespace
}  // namespace dravik
