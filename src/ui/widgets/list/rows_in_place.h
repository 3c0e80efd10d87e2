#pragma once

#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/list/list.h"

namespace dravik {

/// Draws a static list's rows on the items already there and builds only those that are missing, so that a redraw of
/// a list that does not grow makes no item, and a row's button held down keeps its object across the redraw. Items
/// beyond the rows are hidden, without data or marks. The first drawing goes through the list itself.
template <class Elements>
void DrawRowsInPlace(List& list, const Elements& rows,
                     Action<Weak<SceneObject>, ItemData::ElementOf<Elements>> filler) {
  if (list.ItemCount() == 0) return list.UpdateItems(rows, std::move(filler));
  int index = 0;
  for (const auto& row : rows) {
    const Weak<SceneObject> item = index < list.ItemCount() ? list.GetItem(index) : list.AddItem();
    item->SetActive(true);
    filler(item, row);
    ++index;
  }
  for (const int count = list.ItemCount(); index < count; ++index) {
    const Weak<SceneObject> item = list.GetItem(index);
    item->SetActive(false);
    item->GetOrAddComponent<UIState>()->ClearTmpGo();
  }
}

}  // namespace dravik
