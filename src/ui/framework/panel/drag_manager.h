#pragma once

/// Shows a copy of a `Dragable` under the pointer, and tells the logic of the `Dropable` on which it is let go.
namespace dravik::DragManager2 {

void Init();
bool IsDraging();
void EndDrag();

}  // namespace dravik::DragManager2
