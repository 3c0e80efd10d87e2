/*
 * Turns drags over a strip of line-up cards into a chosen index and keeps the tabs in step,
 * holding no state of its own. DragStrip shifts the strip while the finger moves; SwipeOf then
 * judges the whole distance through SwipedIndex, and scrolling to the result is left to the
 * caller. The array passed in must be the one that the list was filled from, since indices are
 * shared between them.
 */
#include "features/arena/fight/lineup_carousel.h"

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"

namespace dravik::LineupCarousel {

void FillTabs(const Weak<List>& tabs, const Array<Ref<ZhenRongDetail>>& teams, int current) {
  tabs->UpdateItems(teams, [](Weak<SceneObject> tab, const Ref<ZhenRongDetail>& team) {
    mygui_ext::SetData(tab, team);
    // Colour 2 gives `arena/pic_arrtri2`, with `arena/pic_arrtri2_on` as its second sprite.
    const std::string icon = team->color != 0 ? Format("arena/pic_arrtri{0}", team->color) : "arena/pic_zhenrong_all";
    mygui_ext::SetSprite(tab, "icon1", icon);
    mygui_ext::SetSprite(tab, "icon2", icon + "_on");
  });
  LightTab(tabs, current);
}

// An index that fits no tab, such as -1, turns them all off.
void LightTab(const Weak<List>& tabs, int index) {
  for (int tab = 0; tab < tabs->ItemCount(); ++tab) {
    if (const Weak<Toggle> toggle = tabs->GetItem(tab)->GetComponent<Toggle>()) toggle->set_isOn(tab == index);
  }
}

int SwipedIndex(float dx, float width, int index, int count) {
  // The comparison is strict, so exactly a third already steps. On cards 300 wide, 90 stays put;
  // -120 goes from index 1 to 2, but stays at 2 if there are only three cards.
  if (std::abs(dx) < width / 3) return index;
  if (dx > 0) return index > 0 ? index - 1 : index;
  return index < count - 1 ? index + 1 : index;
}

void DragStrip(const Weak<SceneObject>& strip, const Ref<UIEventData>& event) {
  if (!event || !event->drag_data) return;
  const Weak<RectTransform> rect = strip->rectTransform();
  Vector2 position = rect->AnchoredPosition();
  // Only the sideways part of the step is used, so the strip keeps its height.
  position.x += event->drag_data->delta.x;
  rect->SetAnchoredPosition(position);
}

Optional<Swipe> SwipeOf(const Weak<List>& strip, const Array<Ref<ZhenRongDetail>>& teams,
                        const Ref<ZhenRongDetail>& team, const Ref<UIEventData>& event) {
  if (!event || !event->drag_data || !team) return {};
  const DragEventData& drag = *event->drag_data;
  const int index = teams.IndexOf(team);
  const Weak<SceneObject> card = strip->GetItem(std::max(index, 0));
  // Without a card the width counts as 1, which keeps the threshold above zero.
  const float width = card ? card->rectTransform()->Size().x : 1;
  const float dx = drag.cur_pos.x - drag.start_pos.x;
  const int landed = SwipedIndex(dx, width, index, teams.size());
  return Swipe{.from = index, .to = landed, .past_end = landed == index && std::abs(dx) >= width / 3};
}

Optional<int> SwipedIndexOf(const Weak<List>& strip, const Array<Ref<ZhenRongDetail>>& teams,
                            const Ref<ZhenRongDetail>& team, const Ref<UIEventData>& event) {
  const Optional<Swipe> swipe = SwipeOf(strip, teams, team, event);
  if (!swipe) return {};
  return swipe->to;
}

}  // namespace dravik::LineupCarousel
