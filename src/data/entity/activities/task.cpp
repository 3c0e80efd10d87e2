/*
 * Fetches a reward box's items on first request and keeps them for later calls.
 */
#include "data/entity/activities/task.h"

#include "features/bag/item_utils.h"

namespace dravik::entity {

SharedArray<Ref<EquipItem>> DailyTaskReward::rewardlist() {
  if (!_rewardlist && show_awards) _rewardlist = ItemUtils::GetItemList2(show_awards);
  return _rewardlist;
}

}  // namespace dravik::entity
