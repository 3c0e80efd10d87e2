#pragma once

#include "base/base.h"

namespace dravik {

class IPanel;

/// The back key goes to the highest shown panel that blocks those below, or that asked for it here although it blocks
/// nothing, as an overlay that has its own answer to the key.
namespace BackKey {

/// `owner` is the panel as an object, which tells whether it still exists.
void TakeWhileShown(Weak<Object> owner, const IPanel* panel);
template <class Panel>
void TakeWhileShown(Panel* panel) {
  TakeWhileShown(Weak<Object>(panel), panel);
}
bool Takes(const IPanel& panel);
/// The panels that have asked, of those that still exist.
int Count();

}  // namespace BackKey
}  // namespace dravik
