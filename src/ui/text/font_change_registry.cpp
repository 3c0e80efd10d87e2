/*
 * Passes font changes on from a single event subscription to the registered receivers.
 */
#include "ui/text/font_change_registry.h"

#include "ui/framework/helpers/font_utils.h"

namespace dravik::FontChangeRegistry {
namespace {

StandardRegistry<IFontChangeReceiver> g_receivers;
bool g_is_subscribed = false;

}  // namespace

void Register(Node& node, IFontChangeReceiver& receiver) {
  // The first registration subscribes; another subscription would make each receiver hear of a
  // change twice.
  if (!std::exchange(g_is_subscribed, true)) FontUtils::FontChangeEvent().Add(&OnFontChange);
  g_receivers.Register(node, &receiver);
}

void OnFontChange(const Ref<Font>& font) {
  g_receivers.Foreach([&](IFontChangeReceiver& receiver) { receiver.OnFontTextureChanged(font); });
}

}  // namespace dravik::FontChangeRegistry
