#pragma once

#include "platform/host/clock.h"
#include "ui/layout/grid_layout_group.h"

namespace dravik {

/// Times the starts of a list's items on the scaled clock: one after the other, or on a grid in diagonal waves.
class Stagger {
 public:
  /// `grid` is null for any other list.
  void Begin(Weak<GridLayoutGroup> grid, float delay) {
    _grid = std::move(grid);
    _delay = delay;
    _start = HostClock::Time();
  }

  /// Nothing is due on a grid that has not been laid out.
  bool IsDue(int index) const {
    const int columns = _grid ? _grid->WrapCount() : 1;
    if (columns <= 0) return false;
    const int wave = index / columns + index % columns;
    return HostClock::Time() >= _start + _delay * static_cast<float>(wave);
  }

 private:
  Weak<GridLayoutGroup> _grid;
  float _delay = 0;
  float _start = 0;
};

}  // namespace dravik
