#pragma once

#include "ui/widgets/core/fast_comp.h"

/// The component classes that UI-tree files name by number.
namespace dravik::UIRegistry {

// The platform's components, in the order they stand on a node. The reader knows their records itself.
inline constexpr int kRectTransform = 1;
inline constexpr int kTransform = 2;
inline constexpr int kCanvas = 3;
inline constexpr int kCanvasGroup = 4;
inline constexpr int kCanvasRenderer = 5;
inline constexpr int kClipPlayer = 6;
/// Every node has one.
inline constexpr int kState = 11;
/// The game's own classes begin here.
inline constexpr int CUSTOM_ID_START = 100;

struct Type {
  int id;
  const std::type_info* info;
  ComponentFactory factory;
  /// For a component of exactly this class. Null when the class has no record of its own.
  IFastComp* (*as_fast_comp)(Component*);
};

/// Throws `KeyError` for an id that is taken.
bool Add(const Type& type);
template <class T>
bool AddCustomType(int id) {
  Type type{id, &typeid(T), detail::MakeComponent<T>};
  if constexpr (std::is_base_of_v<IFastComp, T>) {
    type.as_fast_comp = [](Component* component) -> IFastComp* { return static_cast<T*>(component); };
  }
  return Add(type);
}

/// Throws `KeyError` for an id without a class.
const Type& GetType(int id);
/// The entry with the lowest id for exactly the component's class; null when there is none.
const Type* FindType(const Component& component);

}  // namespace dravik::UIRegistry

/// Gives a class its number in UI-tree files, and lets templates name it. Write it once, in the class's source file.
#define REGISTER_UI_COMPONENT(id, Class) \
  REGISTER_COMPONENT(Class);             \
  [[maybe_unused]] static const bool g_numbered_##Class = ::dravik::UIRegistry::AddCustomType<Class>(id)
