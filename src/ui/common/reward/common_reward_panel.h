#pragma once

#include "data/entity/item.h"

namespace dravik {

/// Shows rewards that were received or can be claimed.
class CommonRewardPanel {
 public:
  // For `get_status`.
  static constexpr int32_t kNotClaimable = 1;
  static constexpr int32_t kClaimable = 2;
  static constexpr int32_t kClaimed = 3;

  // TODO(ui/common): show the panel, and return it.
  static void ShowPanel(std::string title, std::string desc, std::string button_str,
                        SharedArray<Ref<entity::EquipItem>> equiplist, int32_t get_status, Action<> callback_ok = {},
                        Action<> Callback_Close = {}, bool showclose = true, bool show_anim = true) {}
};

}  // namespace dravik
