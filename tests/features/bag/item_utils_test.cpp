/*
 * Checks how the bag's item helpers turn table rows and untyped value lists into item counts and
 * item lists. The breakthrough test builds its rows in memory, while the two list tests parse
 * small tables from literal text first, because the helpers look the ids up there. The helpers for
 * drop packs append to an array that the caller owns, so a test clears it before using it again.
 * Entries that cannot be read are skipped with a logged error, and the last test counts those
 * errors.
 */
#include "features/bag/item_utils.h"

#include "data/db/db.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/tollgate.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(ItemUtils, BreakthroughItemsNeededGoByTheItemsLevelValue) {
  const auto item = [](int32_t sort, int32_t value) {
    const auto row = New<entity::EquipBase>();
    row->equip_sort_id = sort;
    row->function_value1 = value;
    return row;
  };
  constexpr int32_t kTupo = EquipDefs::EQIIP_SORT_ID_HERO_TUPO;
  // Values are matched one by one, not by range: 55 lies between 50, which needs 4, and 60, which
  // needs 6, yet it needs none.
  for (const auto& [value, need] : {std::pair{10, 10}, {40, 10}, {50, 4}, {55, 0}, {60, 6}, {70, 6}, {0, 0}}) {
    EXPECT_EQ(ItemUtils::GetTupoNeedItemNum(item(kTupo, value)), need) << value;
  }
  // The value 70 needs 6 under the breakthrough sort, so the 0 here comes from the sort alone.
  EXPECT_EQ(ItemUtils::GetTupoNeedItemNum(item(2101, 70)), 0);
  EXPECT_EQ(ItemUtils::GetTupoNeedItemNum(nullptr), 0);
}

TEST(ItemUtils, DropPacksAddEachItemOnceAndAtMostTheirFirstFew) {
  DB::ParseAndInitCsvData("DropPackBase",
                          "-\nid,sort_id,title,pack_proba,equip_ids,equip_nums,equip_probas\n"
                          "1,1,a,1,\"{11,12,13}\",\"{5,5,5}\",\"{1,1,1}\"\n"
                          "2,1,b,1,\"{12,14,15}\",\"{5,5,5}\",\"{1,1,1}\"\n");
  // Each pack is a list of one id written as text, so the helper has to read the number out of a
  // string.
  const auto packs = [](std::initializer_list<const char*> ids) {
    Array<Value> list;
    for (const char* id : ids) list.push_back(Value::ListOf({std::string(id)}));
    return ValueList(std::move(list));
  };
  const auto ids = [](const Array<Ref<entity::EquipItem>>& items) {
    Array<int32_t> out;
    for (const auto& item : items) out.push_back(item->equip_id);
    return out;
  };
  Array<Ref<entity::EquipItem>> items;
  // A limit of 0 takes whole packs. Pack 1 gives 11, 12 and 13; pack 2 repeats 12, which is
  // dropped, and adds 14 and 15.
  ItemUtils::GetDropPacksItems(items, packs({"1", "9", "2"}), 0);  // Pack 9 has no row.
  EXPECT_EQ(ids(items), (Array<int32_t>{11, 12, 13, 14, 15}));
  for (const auto& item : items) {
    // The table's count of 5 is not carried over: a possible drop is listed as a single item.
    EXPECT_EQ(item->stack_num, 1);
    EXPECT_FALSE(item->isfirst);
  }
  items.clear();
  // The limit counts a pack's entries before duplicates are dropped. Pack 2's first two are 12 and
  // 14, so it adds 14 alone and never reaches 15.
  ItemUtils::GetDropPacksItems(items, packs({"1", "2"}), 2);
  EXPECT_EQ(ids(items), (Array<int32_t>{11, 12, 14}));
}

// The stage table writes a possible drop as [item id] alone; anything that is no list, or whose id or count is a word,
// names no item, and the entries after it still come.
TEST(ItemUtils, ListsCountAnItemAloneOnceAndLeaveOutAnEntryThatNamesNoItem) {
  DB::ParseAndInitCsvData("EquipDJBase", "-\nid\n11\n12\n13\n");
  DB::ParseAndInitCsvData("DropPackBase",
                          "-\nid,sort_id,title,pack_proba,equip_ids,equip_nums,equip_probas\n"
                          "1,1,a,1,\"{11,12}\",\"{5,5}\",\"{1,1}\"\n");
  DB::PostLoad();
  // Of these seven, [11, 5], [12] and [13, 2, "x"] name an item. The 7, the empty list, "sword"
  // and the count "x" are refused.
  const ValueList entries(Array<Value>{Value::ListOf({11, 5}), Value(7), Value::ListOf({12}), Value::ListOf({}),
                                       Value::ListOf({std::string("sword"), 2}), Value::ListOf({14, std::string("x")}),
                                       Value::ListOf({13, 2, std::string("x")})});
  ExpectedErrors errors;
  const auto boxes = ItemUtils::GetItemList(entries);
  ASSERT_TRUE(boxes);
  Array<std::string> read;
  for (const auto& box : *boxes) read.push_back(Format("{0}x{1}", box->baseinfo ? box->baseinfo->id : 0, box->num));
  EXPECT_EQ(read, (Array<std::string>{"11x5", "12x1", "13x2"}));

  read.clear();
  const auto items2 = ItemUtils::GetItemList2(entries);
  for (const auto& item : *items2) {
    // This reader also keeps an entry's third value as the item's data, hence the trailing x of
    // 13x2x; the other two items print nothing there.
    read.push_back(Format("{0}x{1}{2}", item->equip_id, item->stack_num, item->data.ToString()));
  }
  EXPECT_EQ(read, (Array<std::string>{"11x5", "12x1", "13x2x"}));

  // The first item is the first readable one: the 7 is passed over and [12] counts once.
  const Ref<ItemBoxInfo> first = ItemUtils::FirstItem(ValueList(Array<Value>{Value(7), Value::ListOf({12})}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->num, 1);

  Array<Ref<entity::EquipItem>> items;
  ItemUtils::GetDropPacksItems(items, ValueList(Array<Value>{Value(3), Value::ListOf({std::string("1")})}), 0);
  EXPECT_EQ(items.size(), 2U);
  // Four refused entries in each of the two readers make eight; the 7 given to FirstItem and the 3
  // among the packs make ten.
  EXPECT_EQ(errors.Count(), 10) << Join(errors.Lines(), "\n");
}

}  // namespace
}  // namespace dravik
