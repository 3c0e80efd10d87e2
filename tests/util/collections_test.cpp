/*
 * Checks the list, table and container helpers at their edges: absent lists, empty input, indices
 * out of range, ties, and limits that are reached or passed. Expected results often depend on
 * order, such as which item fills a gap, which is dropped first, or whether equal items keep their
 * places. Several containers share or reuse storage, so some tests hold on to an old array or
 * compare addresses to see when a new one is made. Removal and change events are recorded by small
 * callbacks into local variables.
 */
#include "tests/support/test.h"
#include "util/collections/data_statistics.h"
#include "util/collections/dict_utils.h"
#include "util/collections/hashtable_utils.h"
#include "util/collections/list_utils.h"
#include "util/collections/max_size_list.h"
#include "util/containers/array_dictionary_t.h"
#include "util/containers/array_list_t.h"
#include "util/containers/better_list.h"
#include "util/containers/cached_dictionary.h"
#include "util/containers/dyn_array.h"
#include "util/containers/flag_array.h"
#include "util/containers/ids.h"
#include "util/containers/runtime_enum.h"

namespace dravik {

// Compiles every member, used or not.
template class ArrayDictionaryT<int, int>;
template class ArrayListT<int>;
template class BetterList<int>;
template class DynArray<uint8_t>;

namespace {

using testing::ElementsAre;

TEST(ListUtils, RemovesTheRightItems) {
  Array list{3, 1, 3, 2, 1};
  EXPECT_EQ(ListUtils::GetAndRemoveAt(list, 2), 3);
  EXPECT_THAT(list, ElementsAre(3, 1, 2, 1));
  // The last item fills the gap instead of the rest moving up, so {3, 1, 2, 1} becomes {1, 1, 2}
  // and the order is not kept.
  ListUtils::RemoveFast(list, 3);
  EXPECT_THAT(list, ElementsAre(1, 1, 2));
  ListUtils::Merge(list, Array{0, 2, 0});
  ListUtils::SortAndRemoveDuplicate(list);
  EXPECT_THAT(list, ElementsAre(0, 1, 2));
}

TEST(ListUtils, ToleratesAbsentListsAndBadIndices) {
  EXPECT_EQ(ArrayUtils::SafeGet(SharedArray<int>(), 0, 7), 7);
  EXPECT_EQ(ArrayUtils::SafeGet<int>(Value::ListOf({"12"}).AsList(), 0), 12);
  EXPECT_FALSE(ArrayUtils::Contains(SharedArray<int>(), 0));
  EXPECT_EQ(ArrayUtils::GetRandom(Array<int>()), 0);
  // Of equal largest items the first one counts.
  EXPECT_EQ(ArrayUtils::MaxIndex({2, 5, 5, 1}), 1);
  // The sum of the two does not fit in 32 bits, so it has to be kept in a wider type.
  EXPECT_EQ(ArrayUtils::GetAvg({INT32_MAX, INT32_MAX}), INT32_MAX);
  // Bounds are read in pairs, and the 9 has no partner, so it opens no range.
  EXPECT_FALSE(ArrayUtils2::RangeArrayContains({1, 5, 9}, 9));
}

TEST(ListUtils, AbsentListsAreMadeAndSharedOnesAreCopiedBeforeTheyGrow) {
  SharedArray<int> list;
  ListUtils::SafeAdd(list, 1);
  // A second handle on the same array. Add must copy the array before it grows, or held would
  // change along with list.
  const SharedArray<int> held = list;
  ArrayUtils2::Add(list, 2);
  EXPECT_THAT(*held, ElementsAre(1));
  EXPECT_THAT(*list, ElementsAre(1, 2));
  ListUtils::Init(list, 8);
  EXPECT_TRUE(list && ListUtils::IsEmpty(list));

  int tested = 0;
  EXPECT_FALSE(ArrayUtils::TrueForAll(Array{1, 0, 1}, [&](int item) { return ++tested, item == 1; }));
  // The test stops at the first item that fails, so the third is never looked at.
  EXPECT_EQ(tested, 2);
  EXPECT_TRUE(ArrayUtils::TrueForAll(Array<int>(), [](int) { return false; }));
}

TEST(ListUtils, ReplacesReadsAndGrowsInPlace) {
  Array<std::string> letters{"a", "b", "c"};
  EXPECT_EQ(ListUtils::ReplaceFirst(letters, "a", "z"), 0);
  EXPECT_EQ(ListUtils::ReplaceFirst(letters, "q", "y"), -1);
  EXPECT_THAT(letters, ElementsAre("z", "b", "c"));

  const Array<Ref<Object>> objects{New<Object>(), nullptr};
  Ref<Object> object = New<Object>();
  // Below the range, past its end, and on a null entry: each counts as not found and clears the
  // output, which held an object before the first call.
  for (const int index : {-1, 2, 1}) {
    EXPECT_FALSE(ArrayUtils::TryGetValue(objects, index, object)) << index;
    EXPECT_FALSE(object) << index;
  }
  EXPECT_TRUE(ArrayUtils::TryGetValue(objects, 0, object) && object == objects[0]);
  int number = 5;
  EXPECT_FALSE(ArrayUtils::TryGetValue(Array{1, 2}, 2, number));
  EXPECT_EQ(number, 0);

  Array<int> four{1, 2, 3, 4};
  // Large enough already, so the same array comes back at its old length and is not cut to 3.
  EXPECT_EQ(&ArrayUtils::CheckSize(four, 3, false), &four);
  EXPECT_EQ(four.size(), 4);
  EXPECT_THAT(ArrayUtils::CheckSize(four, 8, true), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0));
  Array<int> other{1, 2, 3, 4};
  // With false the old items are not carried over to the larger array, which starts out as zeros.
  EXPECT_THAT(ArrayUtils::CheckSize(other, 8, false), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(ListUtils, SlicesRangesAndAverages) {
  const Array list{1, 2, 3};
  EXPECT_EQ(ListUtils::SafeGet(list, -1, 7), 7);
  EXPECT_EQ(ListUtils::SafeGet(list, 3, 7), 7);
  // The third argument is an end and not a count; as a count it would give {3}.
  EXPECT_TRUE(ListUtils::Slice(list, 2, 2).empty());
  Array pairs{Vector2(1, 1), Vector2(2, 1)};
  // This comparison never reports a match, so the item is added and the two others stay.
  ListUtils::ReplaceOrAdd(pairs, Vector2(1, 9), [](Vector2, Vector2) { return 1; });
  EXPECT_EQ(pairs.size(), 3);
  // The average is cut to a whole number, 3 / 2 = 1.
  EXPECT_EQ(ArrayUtils::GetAvg({1, 2}), 1);
  EXPECT_EQ(ArrayUtils::GetAvg({-3}), -3);
  EXPECT_EQ(ArrayUtils::GetAvg({}), 0);
  EXPECT_EQ(ArrayUtils::MaxIndex({}), -1);
  // The pairs are 1 to 5 and 10 to 20 with their ends included: 5 is inside, and 7 falls between
  // them.
  for (const auto& [value, inside] : {std::pair(7, false), std::pair(15, true), std::pair(5, true)}) {
    EXPECT_EQ(ArrayUtils2::RangeArrayContains({1, 5, 10, 20}, value), inside) << value;
  }
  EXPECT_EQ(ArrayUtils2::SafeGet(Array<std::string>{""}, 0, "d"), "d");
}

TEST(HashtableUtils, AbsentAndMisshapenEntriesReadAsZeroOrNone) {
  const ValueTable table = Value::TableOf({{"half", 2.5}, {"text", "12"}, {"list", Value::ListOf({1})}}).AsTable();
  EXPECT_EQ(HashtableUtils::GetInt(table, "absent"), 0);
  EXPECT_EQ(HashtableUtils::GetInt(table, "half"), 2);
  // Text is parsed and a fraction loses its part after the point. A list asked for as a table
  // gives none instead of failing.
  EXPECT_EQ(HashtableUtils::GetInt(table, "text"), 12);
  EXPECT_FALSE(HashtableUtils::GetHashtable(table, "list"));
  EXPECT_EQ(HashtableUtils::GetArrayList(table, "list").size(), 1);
  const StringDict dict = DictUtils::ParseIni("n=abc\ne=", '=');
  // The default replaces text that is no number, but not an empty text: a key that is present with
  // nothing after its sign keeps "".
  EXPECT_EQ(StringDictUtils::GetInt(dict, "n", 7), 7);
  EXPECT_EQ(StringDictUtils::GetString(dict, "e", "d"), "");
}

TEST(ArrayUtils2, SameElementsMeansTheSameObjects) {
  struct Item : Object {};
  const SharedArray<Ref<Item>> items(Array{New<Item>(), New<Item>()});
  // The copy is another array that holds the same objects, which is enough. Two absent lists are
  // also the same, while an absent and a filled one are not.
  EXPECT_TRUE(ArrayUtils2::IsSameElements(items, SharedArray<Ref<Item>>(items.Copy())));
  EXPECT_FALSE(ArrayUtils2::IsSameElements(items, SharedArray<Ref<Item>>(Array{items[0], New<Item>()})));
  EXPECT_FALSE(ArrayUtils2::IsSameElements(items, {}));
  EXPECT_TRUE(ArrayUtils2::IsSameElements<Item>({}, {}));
}

TEST(SortUtils, SortsStablyAndOnlyTheGivenPart) {
  Array list{21, 12, 20, 11, 0};
  // Only tens are compared, so 21 stays before 20 and 12 before 11. The 0 lies beyond the first
  // four items and stays last although it is the smallest.
  SortUtils::InsertionSort(list, 4, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(list, ElementsAre(12, 11, 21, 20, 0));
}

TEST(DictUtils, ParsesFiltersAndSorts) {
  StringDict dict = DictUtils::ParseIni("#a=1\nk=v\r=x\r\n//b=2\nk=w\nt=a\\tb\ngone=1", '=');
  DictUtils::RemoveAll(dict, [](const std::string& value) { return value == "1"; });
  // Of the two lines for k the later one wins, the line that opens with slashes leaves no entry,
  // and gone was removed by its value.
  EXPECT_EQ(StringDictUtils::Dump(dict), "config:\r\n  k = w\r\n  t = a\\tb\r\n");

  const ValueTable table = Value::TableOf({{"B", 0}, {"a1", 0}, {"b", 0}, {"a_z", 0}}).AsTable();
  // Neither byte order nor plain lower-casing gives this: the underscore comes before digits, and
  // of two names that differ only in case the lower-case one is first. By bytes, B would lead.
  EXPECT_THAT(ListUtils::ToArray(HashtableUtils::SortedItems(table), [](const auto& entry) { return entry.first; }),
              ElementsAre("a_z", "a1", "b", "B"));
}

TEST(Containers, RingsDropTheOldest) {
  MaxSizeList<int> list(3);
  DataStatistics statistics(3);
  for (const int value : {5, 1, 2, 3}) {
    list.Add(value);
    statistics.AddValue(static_cast<float>(value));
  }
  // The list holds 1, 2, 3 and is full, so adding in front pushes out the 3. Lowering the limit
  // then drops from the front, and 0, 1, 2 becomes 1, 2.
  list.AddFirst(0);
  list.SetMaxCount(2);
  EXPECT_THAT(list.List(), ElementsAre(1, 2));
  // Four items added behind and one in front; what was dropped still counts.
  EXPECT_EQ(list.TotalCount(), 5);
  // The 5 has left the window of three samples, so it affects neither the average nor the maximum.
  EXPECT_EQ(Vector3(statistics.MinValue(), statistics.AvgValue(), statistics.MaxValue()), Vector3(1, 2, 3));
}

TEST(Containers, AnEmptyBoundKeepsNothingAndScratchArraysDouble) {
  MaxSizeList<int> none(0);
  none.Add(1);
  none.AddFirst(2);
  EXPECT_TRUE(none.List().empty());
  // With a limit of 0, refused items are not counted either.
  EXPECT_EQ(none.TotalCount(), 0);

  DynArray<int> array;
  array.GetArray()[31] = 7;
  array.Grow(33);
  // The length doubles until it suffices, 32 to 64 for 33 items and 64 to 128 for 100. A request
  // that already fits changes nothing, and the items are kept.
  EXPECT_EQ(array.MaxLength(), 64);
  array.Grow(64);
  EXPECT_EQ(array.MaxLength(), 64);
  array.Grow(100);
  EXPECT_EQ(array.MaxLength(), 128);
  EXPECT_EQ(array.GetArray()[31], 7);
}

TEST(Containers, FlagArrayFindsARunAtTheEnd) {
  FlagArray flags(8);
  EXPECT_EQ(flags.Find(8), 0);
  // Flags 1 to 5 are taken, which leaves 0, 6 and 7. A run of two fits at 6, but one of three does
  // not, since a run may not wrap round to 0.
  flags.Set(1, 5, true);
  EXPECT_EQ(flags.Find(2), 6);
  EXPECT_EQ(flags.Find(3), -1);
}

TEST(Containers, FirstSamplesAndEmptyCaches) {
  DataStatistics statistics(3);
  statistics.AddValue(5);
  // Places in the window that have no sample yet count as 0. This gives a minimum of 0 and an
  // average of 5 / 3.
  EXPECT_EQ(Vector4(statistics.MinValue(), statistics.MaxValue(), statistics.TotalValue(), statistics.LastValue()),
            Vector4(0, 5, 5, 5));
  EXPECT_FLOAT_EQ(statistics.AvgValue(), 5.0F / 3);

  FlagArray flags(8);
  flags.Set(0, 2, true);
  EXPECT_EQ(flags.Find(2), 2);
  EXPECT_EQ(FlagArray(4).Find(4), 0);
  EXPECT_THROW(flags.Set(7, 2, true), RangeError);

  const auto cache = New<CachedDictionary<std::string, int>>("none kept", 0);
  Array<int> removed;
  cache->OnRemoveEvent.Add(Unowned([&](int value) { removed.push_back(value); }));
  cache->Add("a", 1);
  cache->Add("b", 2);
  // Each item is dropped as soon as it is added, and the removal is still announced.
  EXPECT_THAT(removed, ElementsAre(1, 2));
  EXPECT_EQ(cache->CurCount(), 0);
  EXPECT_FALSE(cache->ContainsKey("a"));
  // ContainsKey leaves both counters alone; Get raises the count of requests and, as it finds
  // nothing, that of misses.
  EXPECT_EQ(std::pair(cache->GetCount(), cache->MissCount()), std::pair(0, 0));
  EXPECT_EQ(cache->Get("a"), 0);
  EXPECT_EQ(std::pair(cache->GetCount(), cache->MissCount()), std::pair(1, 1));
  CacheManager2::Clear();
}

TEST(Containers, CacheEvictsTheLeastRecentlyUsed) {
  const auto cache = New<CachedDictionary<std::string, int>>("test", 2);
  Array<int> removed;
  cache->OnRemoveEvent.Add(Unowned([&](int value) { removed.push_back(value); }));
  cache->Add("a", 1);
  cache->Add("b", 2);
  // The key is present, so the old value stays and 9 is discarded, as the next line shows.
  cache->Add("a", 9);
  EXPECT_EQ(cache->Get("a"), 1);
  cache->Add("c", 3);
  // Get made a the more recent of the two, so adding c pushes out b. Keys are listed from the most
  // to the least recently used.
  EXPECT_THAT(cache->GetAllKeys(), ElementsAre("c", "a"));
  CacheManager2::Clear();
  // First the evicted b, then what Clear drops, beginning with the least recently used.
  EXPECT_THAT(removed, ElementsAre(2, 1, 3));
}

TEST(Containers, SnapshotsLastUntilAChange) {
  ArrayDictionaryT<int, int> dict;
  dict.Add(1, 10);
  const SharedArray<int> values = dict.Values();
  // Removing a key that is absent is no change, so the same array is handed out again.
  dict.Remove(2);
  EXPECT_TRUE(dict.Values() == values);
  dict.Set(1, 11);
  EXPECT_EQ(dict.Values()[0], 11);
  // The new value went into a new array; the one handed out earlier keeps its contents.
  EXPECT_EQ(values[0], 10);
}

TEST(Containers, IdsRefuseToOverflow) {
  Ids ids;
  ids.Reset(2);
  // Asking for more ids than are free takes none of them, so both can still be handed out below.
  EXPECT_FALSE(ids.GetIds(3));
  ids.FreeId(ids.GetId());
  // Id 0 is free at this point, and freeing a free id is refused; otherwise it could be given to
  // two owners.
  EXPECT_THROW(ids.FreeId(0), UsageError);
  EXPECT_THAT(*ids.GetIds(2), ElementsAre(1, 0));
  // No id is left, which a single request reports as -1.
  EXPECT_EQ(ids.GetId(), -1);
}

TEST(BetterList, GrowsByItsStepsAndTakesPooledArraysByLength) {
  BetterList<int> list;
  list.Add(0);
  // Kept for its address alone. It is compared later, when the list has moved on to a larger
  // array, and is never read through.
  const int* first_array = list.buffer().data();
  EXPECT_EQ(list.buffer().size(), 32);
  for (int i = 1; i <= 32; ++i) list.Add(i);
  EXPECT_EQ(list.buffer().size(), 64);

  // The outgrown array waits in the pool for the next list that needs as much.
  BetterList<int> other;
  other.Add(5);
  EXPECT_EQ(other.buffer().data(), first_array);
  other.AllocateMore(100, false);
  EXPECT_EQ(other.buffer().size(), 192);
  EXPECT_EQ(other[0], 5);

  list.Trim();
  // Trimming cuts the spare slots, so the array is as long as its 33 items.
  EXPECT_EQ(list.buffer().size(), 33);
  EXPECT_EQ(list[32], 32);
  EXPECT_THROW(list.AllocateMore(1, true), RangeError);
  // A request is served by the first pooled length that is long enough.
  BetterList<int> third;
  third.AllocateMore(40, true);
  // Forty items get an array of 64 slots, the length that list had before it was trimmed.
  EXPECT_EQ(third.buffer().size(), 64);

  EXPECT_FALSE(BetterList<int>().ToArray());
  EXPECT_THAT(*list.ToArray(), testing::SizeIs(33));
}

TEST(BetterList, ForgivesIndicesOutsideItsItemsButNotOutsideItsArray) {
  BetterList<int> list{1, 2};
  // An index past the end adds the item behind the others, and removing at such an index does
  // nothing.
  list.Insert(7, 3);
  list.Insert(0, 0);
  list.RemoveAt(9);
  EXPECT_THAT(list, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(list.Pop(), 3);
  list.Clear();
  EXPECT_EQ(list.Pop(), 0);
  EXPECT_EQ(list[2], 2);  // Cleared slots keep their items.
  // The array has 32 slots, so 32 is the first index outside it, whatever the number of items.
  EXPECT_THROW(list[32], RangeError);

  list.AddRange(Array{4, 5, 6}, 2);
  // At index 1, two items are taken from the source beginning at its index 1, so 8 and 9 go
  // between 4 and 5.
  list.InsertRange(1, 1, Array{7, 8, 9}, 2);
  EXPECT_THAT(list, ElementsAre(4, 8, 9, 5));
  // The first call aims past the list's four items, the second starts at the end of its source.
  // Both are refused before anything moves.
  EXPECT_THROW(list.InsertRange(5, Array{1}, 1), RangeError);
  EXPECT_THROW(list.InsertRange(0, 2, Array{1, 2}, 1), RangeError);
  EXPECT_THAT(list, ElementsAre(4, 8, 9, 5));
}

TEST(BetterList, SortKeepsEqualItemsInOrderAndPassesOnceOverASortedList) {
  BetterList<std::pair<int, char>> list{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
  int compared = 0;
  const auto by_key = [&](const auto& a, const auto& b) { return ++compared, a.first - b.first; };
  list.Sort(by_key);
  EXPECT_THAT(
      list, ElementsAre(std::pair{0, 'd'}, std::pair{1, 'b'}, std::pair{1, 'e'}, std::pair{2, 'a'}, std::pair{2, 'c'}));
  compared = 0;
  list.Sort(by_key);
  // Five sorted items have four neighbouring pairs, so one pass without a swap ends the sort.
  EXPECT_EQ(compared, 4);
}

TEST(Containers, TheValuesAreAnnouncedOnceAfterEachChange) {
  ArrayDictionaryT<int, int> dict;
  int announced = 0;
  dict.OnValuesChangeEvent.Add(Unowned([&](const SharedArray<int>&) { ++announced; }));
  dict.Add(1, 10);
  dict.Values();
  dict.Values();
  // The change itself announces nothing. The first call of Values after it does, and the second
  // finds its array up to date.
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(dict.Remove(2));
  dict.Values();
  EXPECT_EQ(announced, 1);
  dict.Set(1, 11);
  dict.Keys();
  // Reading the keys does not announce the new values, so the change waits for the next call of
  // Values.
  EXPECT_EQ(announced, 1);
  dict.Values();
  EXPECT_EQ(announced, 2);
}

TEST(Containers, RuntimeEnumLooksNamesUpLowerCased) {
  struct Colour : RuntimeEnum<Colour> {};
  Colour::Init(2, false);
  Colour::Add(10, "red");
  Colour::Add(20, "Blue");
  const ExpectedErrors errors;
  EXPECT_EQ(Colour::TryParse("Red", false), Colour::Parse(10));
  // The name looked up is lower-cased but the stored one is not, so "Blue" misses itself while
  // "Red" finds red. Contains compares names as they are.
  EXPECT_FALSE(Colour::TryParse("Blue", true));
  EXPECT_THAT(Colour::LastError, testing::StartsWith("TryParse, failed!  type:"));
  EXPECT_THAT(Colour::LastError, testing::EndsWith("Colour, name:Blue"));
  EXPECT_FALSE(Colour::TryParse("0", true));
  // This lookup fails too, but it clears the message of the one before and reports no error.
  EXPECT_TRUE(Colour::LastError.empty());
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(Colour::Contains("Blue") && !Colour::Contains("blue"));
}

TEST(Containers, RuntimeEnumFindsLowerCaseNames) {
  struct Element : RuntimeEnum<Element> {};
  Element::Init(2, true);
  Element::Add(1, "fire");
  // Initialised with true, the enum refuses 2 although it has a single member; Colour above,
  // initialised with false, takes 10 and 20.
  EXPECT_THROW(Element::Add(2, "ice"), RangeError);
  EXPECT_FALSE(Element::TryParse("0", true));
  Ref<Element> fire;
  Ref<Element> ice;
  const ExpectedErrors errors;
  Element::FixMembers({{"Fire", &fire}, {"Ice", &ice}});
  EXPECT_TRUE(fire && fire == Element::Parse(1));
  // "Fire" is found through its lower-case form. The missing "Ice" does not stop the call, and is
  // reported by two errors.
  EXPECT_EQ(errors.Count(), 2);
}

}  // namespace
}  // namespace dravik
