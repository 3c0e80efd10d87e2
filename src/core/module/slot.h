#pragma once

#include "base/base.h"

namespace dravik {

/// Makes the control of an empty registry slot, and says whether it did. The slot of a class that is only
/// forward-declared stays empty.
template <auto& kSlot>
bool FillSlot() {
  using Held = std::remove_pointer_t<decltype(kSlot.get())>;
  if constexpr (requires { sizeof(Held); }) {
    if (kSlot) return false;
    kSlot = New<Held>();
    return true;
  } else {
    return false;
  }
}

/// A registry slot's filling and emptying, for a list of slots in their order.
struct SlotOps {
  bool (*fill)();
  void (*empty)();
};
template <auto& kSlot>
inline constexpr SlotOps kSlotOps{&FillSlot<kSlot>, [] { kSlot = nullptr; }};

}  // namespace dravik
