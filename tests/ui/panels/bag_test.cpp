// The item, reward and bag windows.

#include "data/entity/item.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {
namespace {

// A piece, a legendary piece, fruit, a fragment, a hero fragment and a hero card, silver and diamonds.
constexpr std::array<std::pair<int32_t, int32_t>, 8> kRewards{{{22010301, 1},
                                                               {22010104, 1},
                                                               {21010115, 120},
                                                               {23010101, 4},
                                                               {21010601, 6},
                                                               {21010602, 1},
                                                               {21011505, 250000},
                                                               {21011702, 300}}};

// Builds fresh items from the first `count` rows of `kRewards`, so that no two windows share an
// item. The index is not checked against the table: `count` may be at most 8, and 0 gives an empty
// list. `Rewards(4)` ends with the fragment, whose stack is 4.
SharedArray<Ref<entity::EquipItem>> Rewards(int count = kRewards.size()) {
  auto items = SharedArray<Ref<entity::EquipItem>>::Make();
  for (int i = 0; i < count; ++i) {
    const auto& item = items->emplace_back(New<entity::EquipItem>());
    item->equip_id = kRewards[i].first;
    item->stack_num = kRewards[i].second;
  }
  return items;
}

// Serves the three statuses of the one window. The button's text comes from the row and not from
// the status, so a row has to pass the two in agreement, as "Claimed" with `kClaimed`.
Ref<IPanel> Reward(int32_t status, std::string button) {
  const auto panel = CommonRewardPanel::ShowPanel("Book Reward", "Every hero of the page has been found.",
                                                  std::move(button), Rewards(), status);
  // Past the reveal, so that every box shows.
  PlayTest::RunFor(2);
  return panel;
}

PANEL_ROW(CommonRewardPanel_NotClaimable) { return Reward(CommonRewardPanel::kNotClaimable, "Claim"); }
PANEL_ROW(CommonRewardPanel) { return Reward(CommonRewardPanel::kClaimable, "Claim"); }
PANEL_ROW(CommonRewardPanel_Claimed) { return Reward(CommonRewardPanel::kClaimed, "Claimed"); }
PANEL_ROW(CommonRewardAndTipsPanel) {
  return CommonRewardAndTipsPanel::ShowPanel("Siege Rewards", "Hold the stronghold until the war ends to win these.",
                                             Rewards(4));
}
// This window takes another item type, whose amount is `num` and not `stack_num`, so the list is
// built here from the same table instead of through `Rewards`. All eight rows go in, in the
// table's order.
PANEL_ROW(CommonEquipListInfoPanel) {
  Array<Ref<entity::RewardEquipItem>> drops;
  for (const auto& [id, num] : kRewards) {
    const auto& drop = drops.emplace_back(New<entity::RewardEquipItem>());
    drop->equip_id = id;
    drop->num = num;
  }
  return CommonEquipListInfoPanel::ShowTip("Drops", drops);
}

}  // namespace
}  // namespace dravik
