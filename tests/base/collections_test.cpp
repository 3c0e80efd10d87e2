/*
 * Pins down how the containers behave at their edges: bad indexes, changes during a loop, careless
 * comparators, missing keys and absent lists. Each test builds its own small container, so none
 * depends on another.
 */
#include "tests/support/test.h"

namespace dravik {
namespace {

using testing::ElementsAre;

TEST(Array, ChecksEveryAccess) {
  Array<int> numbers{1, 2};
  EXPECT_THROW(numbers[2], RangeError);
  EXPECT_THROW(numbers[-1], RangeError);
  EXPECT_THROW(numbers.Insert(3, 0), RangeError);
  EXPECT_THROW(Array<bool>().back(), RangeError);
  EXPECT_THROW(Array<int>(-1), RangeError);
}

TEST(Array, RangeForSurvivesChanges) {
  Array<Ref<Object>> objects{New<Object>(), New<Object>()};
  int visits = 0;
  // Emptying the array ends the loop at its next check, yet the element in hand must stay readable
  // until then.
  for (const auto& object : objects) {
    objects = {};
    EXPECT_EQ(object->TypeName(), "Object");
    ++visits;
  }
  EXPECT_EQ(visits, 1);

  SharedArray<int> shared = Array{1, 2, 3};
  shared->Append(*shared);
  int sum = 0;
  // Here the loop holds the list itself: clearing the handle on the first pass still lets all six
  // numbers through, twice 1 + 2 + 3.
  for (const int number : shared) {
    shared = nullptr;
    sum += number;
  }
  EXPECT_EQ(sum, 12);
}

TEST(Array, SortIsStableAndToleratesASloppyComparator) {
  Array<int> numbers{21, 12, 22, 11, 5};
  // Compares tens only, so 12 stays ahead of 11 and 21 ahead of 22, as they came.
  numbers.Sort([](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(numbers, ElementsAre(5, 12, 11, 21, 22));
  // A comparator that contradicts itself may leave any order but must lose nothing, which the
  // plain sort then shows.
  numbers.Sort([](int, int) { return true; });
  numbers.Sort();
  EXPECT_THAT(numbers, ElementsAre(5, 11, 12, 21, 22));
}

TEST(OrderedMap, KeepsOrderAndNeverInsertsOnLookUp) {
  OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
  map.Remove("a");
  // Setting a key that exists keeps its place, so b stays first. The missing d starts from 0 and
  // becomes 1 before the doubling.
  map.Set("b", 4);
  ++map.GetOrAdd("d");
  EXPECT_THROW(map["a"], KeyError);
  EXPECT_THROW(map.Add("c", 0), KeyError);
  for (auto& [key, value] : map) value *= 2;
  EXPECT_THAT(map.Keys(), ElementsAre("b", "c", "d"));
  EXPECT_THAT(map.Values(), ElementsAre(8, 6, 2));
}

TEST(Shared, AbsentIsNotEmpty) {
  SharedArray<int> list;
  EXPECT_FALSE(list);
  EXPECT_THROW(list->clear(), NullError);
  list.Ensure();
  // A copy of the handle shares the list, so what is pushed through it shows in the original.
  const auto alias = list;
  alias->push_back(7);
  EXPECT_EQ(list[0], 7);
}

}  // namespace
}  // namespace dravik
