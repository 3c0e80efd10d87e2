#include "ui/framework/panel/back_key.h"

#include "ui/framework/panel/panel_info.h"

namespace dravik::BackKey {
namespace {

/// The owner tells whether the panel still exists; the panel is only compared.
struct Taker {
  Weak<Object> owner;
  const IPanel* panel;
};

Array<Taker> g_takers;

}  // namespace

void TakeWhileShown(Weak<Object> owner, const IPanel* panel) {
  g_takers.RemoveIf([](const Taker& taker) { return !taker.owner; });
  g_takers.push_back({std::move(owner), panel});
}

bool Takes(const IPanel& panel) {
  if (panel.BlocksPanelsBelow()) return true;
  return g_takers.Any([&](const Taker& taker) { return taker.owner && taker.panel == &panel; });
}

int Count() {
  int alive = 0;
  for (const Taker& taker : g_takers) alive += taker.owner ? 1 : 0;
  return alive;
}

}  // namespace dravik::BackKey
