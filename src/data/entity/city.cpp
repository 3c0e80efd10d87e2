/*
 * Picks one of a course row's three numbered columns by fruit type.
 */
#include "data/entity/city.h"

namespace dravik::entity {
namespace {

int ByFruitType(int fruit_type, const std::array<int32_t, 3>& values) {
  // Types count from 1 but the array from 0: type 2 reads values[1], and 4 gives 0.
  return fruit_type >= 1 && fruit_type <= std::ssize(values) ? values[fruit_type - 1] : 0;
}

}  // namespace

int CollegeCourse::getExp(int fruit_type) const {
  return ByFruitType(fruit_type, {college_exp1, college_exp2, college_exp3});
}

int CollegeCourse::getCostItemNum(int fruit_type) const {
  return ByFruitType(fruit_type, {cost_item1_num, cost_item2_num, cost_item3_num});
}

}  // namespace dravik::entity
