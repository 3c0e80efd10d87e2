/*
 * Drives the alpha of canvas groups with endless tasks that start with their component and advance
 * in its update.
 */
#include "ui/common/effects/show_hide_anim.h"

namespace dravik {

REGISTER_COMPONENT(ShowHideAnim);
REGISTER_COMPONENT(ShowHideAnimList);

Routine ShowHideAnim::Blink() {
  const Weak<CanvasGroup> group = GetOrAddComponent<CanvasGroup>();
  for (;;) {
    group->alpha = 1;
    co_yield showtime * 1000;
    group->alpha = hide_alpha;
    co_yield hidetime * 1000;
  }
}

void ShowHideAnimList::AddOne(const Weak<CanvasGroup>& group) {
  if (!itemlist.Contains(group)) itemlist.push_back(group);
  group->alpha = 0;
}

void ShowHideAnimList::delOne(const Weak<CanvasGroup>& group) {
  itemlist.Remove(group);
  group->alpha = 0;
}

Routine ShowHideAnimList::TakeTurns() {
  for (;;) {
    itemlist.RemoveIf(std::logical_not());
    // Dead groups were just dropped; if none is left, the loop must yield here or it would spin
    // forever within one frame.
    if (itemlist.empty()) co_yield 0;
    for (const Weak<CanvasGroup> group : itemlist) {
      if (!group) continue;
      group->alpha = 1;
      co_yield showtime * 1000;
      // The group may have been destroyed during the wait.
      if (group) group->alpha = 0;
      co_yield hidetime * 1000;
    }
  }
}

}  // namespace dravik
