#include "core/module/plugin_mm.h"
#include "features/activity/activity_open_messages.h"
#include "features/gift/gift_messages.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/shop_messages.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using CPBDecode::FromPayload;
using CPBEncode::ToPayload;

// Each payload is the highest field id of the record, a bitmap of the fields present, and for each a length slot and
// its value; a list is its count and its items, a nested record its own table.

TEST(ShopRecords, APurchaseHasItsLiteralBytesPlainAndWithABagItem) {
  const auto buy = New<PackShop::C2M_SHOP_BUY>();
  buy->shop_type = 1;
  buy->id = 4;
  buy->equip_id = 21011504;
  buy->buy_num = 1;
  buy->total_price = 65;
  buy->use_num = 0;
  EXPECT_EQ(ToPayload(*buy), Hex("08 7e 00  01 00 01  01 00 04  04 00 b0 b8 82 0a  01 00 01  01 00 41  01 00 00"));

  buy->ch_equip_id = 300;
  buy->order_by = 2;
  const Bytes with_item =
      Hex("08 fe 01  01 00 01  01 00 04  04 00 b0 b8 82 0a  01 00 01  01 00 41  01 00 00  02 00 ac 02  01 00 02");
  EXPECT_EQ(ToPayload(*buy), with_item);
  const auto decoded = FromPayload<PackShop::C2M_SHOP_BUY>(with_item);
  EXPECT_EQ(*decoded->order_by, 2);
  EXPECT_EQ(decoded->equip_id, 21011504U);
}

TEST(ShopRecords, TheShopsContentsTravelInTheirDescribedOrder) {
  const auto main = New<PackShop::M2C_SHOP_MAIN>();
  const auto entry = New<PackShop::ShopBuyInfo>();
  entry->id = 7;
  entry->total_buy_cnt = 2;
  main->data_basic = Array{entry};
  main->shop_type = Array<int32_t>{1, 2};
  main->expire = 7200;
  main->cnt_left = 3;
  main->cnt_total = 5;
  // The fields travel by id whatever their order of declaration; the entry is a table of its own.
  const Bytes bytes =
      Hex("09 3a 02  09 00 01 02 06 01 00 07 01 00 02  02 00 a0 38  01 00 03  01 00 05  03 00 02 01 02");
  EXPECT_EQ(ToPayload(*main), bytes);
  const auto decoded = FromPayload<PackShop::M2C_SHOP_MAIN>(bytes);
  EXPECT_FALSE(decoded->data_seed_rand);
  EXPECT_EQ((*decoded->data_basic)[0]->total_buy_cnt, 2U);
  EXPECT_EQ(decoded->cnt_total, 5U);

  const auto update = FromPayload<PackShop::M2C_SHOP_UPDATE>(Hex("04 02  01 00 02"));
  EXPECT_FALSE(update->expire.has_value());
  EXPECT_FALSE(update->data);
}

TEST(ShopRecords, AbsentFieldsStayAbsentNotZero) {
  // The month cards without `plus_gold`: both cards bare, the normal card's gold and the renewal day.
  const auto cards = New<PackMonthCard::M2C_MONTHCARD_GET_INFO>();
  for (auto* card : {&cards->normal, &cards->plus}) {
    *card = New<PackMonthCard::month_card_info>();
    (*card)->expire_year_month = 0;
    (*card)->can_get_reward_num = 0;
  }
  cards->normal_gold = 30;
  cards->plus_xufei_day = 25;
  const Bytes card_bytes =
      Hex("05 2e  08 00 03 0a 01 00 00 01 00 00  08 00 03 0a 01 00 00 01 00 00  01 00 1e  01 00 19");
  EXPECT_EQ(ToPayload(*cards), card_bytes);
  const auto got_cards = FromPayload<PackMonthCard::M2C_MONTHCARD_GET_INFO>(card_bytes);
  EXPECT_FALSE(got_cards->plus_gold);
  EXPECT_FALSE(got_cards->plus->arr_buy_date);

  // A charge achievement's change that carries the score alone.
  const auto achieve = New<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_UPDATE>();
  achieve->cur_score = 60;
  const Bytes achieve_bytes = Hex("04 10  01 00 3c");
  EXPECT_EQ(ToPayload(*achieve), achieve_bytes);
  const auto got_achieve = FromPayload<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_UPDATE>(achieve_bytes);
  EXPECT_FALSE(got_achieve->is_open.has_value());
  EXPECT_FALSE(got_achieve->get_hero_status.has_value());
  EXPECT_FALSE(got_achieve->data);
  EXPECT_EQ(*got_achieve->cur_score, 60);

  // An open-activity change without `subclass_id`.
  const auto change = New<PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN>();
  change->data = New<PackActivityOpen::activityOpenInfo>();
  change->data->sort_id = 2;
  change->data->open_status = 1;
  const Bytes change_bytes = Hex("01 02  08 00 04 0a 01 00 02 01 00 01");
  EXPECT_EQ(ToPayload(*change), change_bytes);
  const auto got_change = FromPayload<PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN>(change_bytes);
  EXPECT_FALSE(got_change->data->subclass_id.has_value());
  EXPECT_FALSE(got_change->data->close_time.has_value());
}

TEST(ShopRecords, ADiyOfferCarriesItsItemsInOrder) {
  const auto info = New<PackDiyGift::M2C_DIY_GIFT_INFO>();
  info->gift = New<PackDiyGift::DiyGift>();
  info->gift->gift_id = 1;
  info->gift->end_time = 7200;
  const auto item = New<PackChEquip::gift_equip>();
  item->equip_id = 300;
  item->equip_num = 5;
  info->gift->equips = Array{item};
  const Bytes bytes = Hex("01 02  15 00 04 16 01 00 01 02 00 a0 38 0a 00 01 02 06 02 00 ac 02 01 00 05");
  EXPECT_EQ(ToPayload(*info), bytes);
  const auto decoded = FromPayload<PackDiyGift::M2C_DIY_GIFT_INFO>(bytes);
  EXPECT_FALSE(decoded->gift->showed.has_value());
  EXPECT_EQ((*decoded->gift->equips)[0]->equip_num, 5);
  EXPECT_FALSE(FromPayload<PackDiyGift::M2C_DIY_GIFT_INFO>(Hex("01 00"))->gift);
}

class MonthCards : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = PluginMM::charge;
    PluginMM::charge = New<ChargeControl>();
  }
  void TearDown() override { PluginMM::charge = saved; }

  static Ref<PackMonthCard::month_card_info> Plus(int bought) {
    const auto card = New<PackMonthCard::month_card_info>();
    card->card_sort_id = 2;
    if (bought > 0) card->arr_buy_date = Array<int32_t>(bought);
    return card;
  }
  ChargeModel& charge() { return *PluginMM::charge->model; }

  Ref<ChargeControl> saved;
};

TEST_F(MonthCards, GoldAndLevelFollowThePurchasesUpToTheLastAmount) {
  charge().month_plus_gold = Array<int32_t>{100, 120, 150};
  struct Case {
    int bought, now, next, level;
  };
  for (const Case& c : {Case{0, 100, 100, 0}, {1, 100, 120, 1}, {2, 120, 150, 2}, {3, 150, 150, 3}, {4, 150, 150, 3}}) {
    const auto card = Plus(c.bought);
    EXPECT_EQ(card->get_moshi_num(false), c.now) << c.bought;
    EXPECT_EQ(card->get_moshi_num(true), c.next) << c.bought;
    EXPECT_EQ(card->get_level(), c.level) << c.bought;
  }
  const auto normal = Plus(2);
  normal->card_sort_id = 1;
  EXPECT_EQ(normal->get_moshi_num(true), 30);

  // Without amounts from the server nothing is given, and nothing can be renewed.
  charge().month_plus_gold = nullptr;
  EXPECT_EQ(Plus(1)->get_moshi_num(false), 0);
  EXPECT_EQ(Plus(1)->get_level(), 0);
}

TEST_F(MonthCards, AHeldPlusCardRenewsFromItsDayUntilPaidForNextMonth) {
  charge().month_plus_gold = Array<int32_t>{100, 120, 150};
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const DateTime next_month = DateTime(now.Year(), now.Month(), 1).AddMonths(1);
  const auto card = Plus(1);
  card->haveCard = true;
  card->ExpireTime = next_month;
  charge().xufei_day = 1;
  EXPECT_TRUE(card->can_xufei());
  charge().xufei_day = 32;
  EXPECT_FALSE(card->can_xufei());

  charge().xufei_day = 1;
  card->ExpireTime = next_month.AddMonths(1);
  EXPECT_FALSE(card->can_xufei());
  card->ExpireTime = next_month;
  EXPECT_FALSE(Plus(3)->can_xufei());  // not held
  const auto full = Plus(3);
  full->haveCard = true;
  full->ExpireTime = next_month;
  EXPECT_FALSE(full->can_xufei());
  card->card_sort_id = 1;
  EXPECT_FALSE(card->can_xufei());
}

// A charge achievement's reward for one that is done comes without its entry; a field that a message must carry and did
// not is an error to read, never 0.
TEST(ShopRecords, ADoneAchievementsRewardHasNoEntryAndAnUncarriedFieldIsNoZero) {
  const auto reward = New<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_REWARD>();
  reward->id = 3;
  reward->cur_score = 60;
  const Bytes reward_bytes = Hex("03 06  01 00 03  01 00 3c");
  EXPECT_EQ(ToPayload(*reward), reward_bytes);
  const auto got_reward = FromPayload<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_REWARD>(reward_bytes);
  EXPECT_FALSE(got_reward->data);
  EXPECT_EQ(got_reward->id, 3);

  // The decoding refuses the message as a whole, before any field is read.
  EXPECT_THROW(FromPayload<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>(Hex("01 02  01 00 01")), FormatError);
}

}  // namespace
}  // namespace dravik
