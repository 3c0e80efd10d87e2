/*
 * Maps ids to component classes: classes are added while the program starts, and pools look them
 * up later to make and check nodes.
 */
#include "ui/framework/tree/ui_registry.h"

#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_renderer.h"

namespace dravik::UIRegistry {
namespace {

std::map<int, Type>& Types() {
  // Built on first use, because registrations run from static initialisers in several source
  // files, whose order is not fixed.
  static std::map<int, Type> types;
  return types;
}

[[maybe_unused]] const bool g_has_platform_types =
    AddCustomType<RectTransform>(kRectTransform) && AddCustomType<Transform>(kTransform) &&
    AddCustomType<Canvas>(kCanvas) && AddCustomType<CanvasGroup>(kCanvasGroup) &&
    AddCustomType<CanvasRenderer>(kCanvasRenderer) && AddCustomType<ClipPlayer>(kClipPlayer);

}  // namespace

bool Add(const Type& type) {
  if (!Types().emplace(type.id, type).second) throw KeyError(Format("The UI component id {0} is taken", type.id));
  return true;
}

const Type& GetType(int id) {
  const auto entry = Types().find(id);
  if (entry == Types().end()) throw KeyError(Format("GetType, cant find id:{0}", id));
  // `std::map` does not move its entries when it grows, so `ProtoCache` can keep this address.
  return entry->second;
}

const Type* FindType(const Component& component) {
  for (const auto& [id, type] : Types()) {
    // Compares the exact class; an unregistered subclass of a registered one is not found.
    if (*type.info == typeid(component)) return &type;
  }
  return nullptr;
}

}  // namespace dravik::UIRegistry
