#pragma once

#include "base/collections/array.h"
#include "base/objects/optional.h"
#include "base/objects/ref.h"

namespace dravik {

class List;
class SceneObject;
class ZhenRongDetail;
struct UIEventData;

/// The strip of the player's line-ups that the versus windows swipe, and its tabs.
namespace LineupCarousel {

/// One tab per line-up, in order, each carrying its line-up: a one-colour line-up shows its colour's badge, a mixed
/// one the wheel; the tab at `current` is on.
void FillTabs(const Weak<List>& tabs, const Array<Ref<ZhenRongDetail>>& teams, int current);
/// Exactly the tab at `index` on.
void LightTab(const Weak<List>& tabs, int index);
/// Where a swipe of `dx` over a card `width` wide lands from `index`: a third of the card or less snaps back, to the
/// right the one before, to the left the one after; past either end it stays.
int SwipedIndex(float dx, float width, int index, int count);
/// Moves the strip of cards sideways by the drag's step; an event that is no drag leaves it.
void DragStrip(const Weak<SceneObject>& strip, const Ref<UIEventData>& event);
/// A drag that ended on a card: the card's place and where the drag lands.
struct Swipe {
  int from = 0;
  int to = 0;
  /// Long enough to step, but past the first or last card, so that it lands where it started.
  bool past_end = false;
};
/// The swipe of a drag that ends on the card of `team`, by `SwipedIndex` over that card's width; none for an event that
/// is no drag or a card without a line-up.
Optional<Swipe> SwipeOf(const Weak<List>& strip, const Array<Ref<ZhenRongDetail>>& teams,
                        const Ref<ZhenRongDetail>& team, const Ref<UIEventData>& event);
/// Where the swipe of `SwipeOf` lands.
Optional<int> SwipedIndexOf(const Weak<List>& strip, const Array<Ref<ZhenRongDetail>>& teams,
                            const Ref<ZhenRongDetail>& team, const Ref<UIEventData>& event);

}  // namespace LineupCarousel
}  // namespace dravik
