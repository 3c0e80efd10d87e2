#pragma once

#include "base/base.h"

namespace dravik {
class CommonMessagePanel;
}

/// Extending the store of growth fruit, and the warnings of full stores before a mode.
namespace dravik::HeroUtils {

/// One step of the fruit store: paying `count` of `item` raises the store to `capacity`.
struct FruitStep {
  int32_t item = 0;
  int64_t count = 0;
  int32_t capacity = 0;
};

/// The first step above the current store, or none at the last.
Optional<FruitStep> GetFruitMaxInfo();
/// The next step is paid for by the items held.
bool CanFruitExtend();
/// Asks to extend over as many steps as the items held pay for, and the next, and sends the extension.
void FruitMaxExtend();
/// Opens a warning of a full store before the campaign's auto-fight, or calls `callback` at once.
Ref<CommonMessagePanel> CheckShowResTipByWanfa(int32_t wanfa_sort_id, const Action<>& callback);
/// The same warnings without a continuation, as the town shows them.
Ref<CommonMessagePanel> CheckShowResTipBySceneSortId(int32_t scene_sort_id);

}  // namespace dravik::HeroUtils
