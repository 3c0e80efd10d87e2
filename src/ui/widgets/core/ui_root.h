#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Graphic;
class List;
class UIState;

/// A uniform view of an item's UI, as the callbacks that fill list items get it.
struct IUIRoot {
  /// The object that shows the item on screen.
  virtual Weak<SceneObject> sceneObject() const = 0;
  /// The object that carries this element's components.
  virtual Weak<SceneObject> node() const = 0;
  virtual Weak<IUIRoot> Find(std::string_view id) = 0;
  virtual int childrenCount() const = 0;
  virtual Weak<IUIRoot> GetChild(int index) const = 0;
  virtual void SetActive(bool active) = 0;
  virtual void SetActive(std::string_view id, bool active) = 0;
  virtual void SetActives(std::string_view id, int count, bool active) = 0;
  virtual void HideChildren() = 0;
  virtual void ForeachGraphic(const std::function<void(Graphic&)>& visit) = 0;

  template <class T>
  Weak<T> GetComponent() const {
    return node()->GetComponent<T>();
  }
};

/// A pool of items that a list can be given.
struct IItemCache {
  virtual Weak<UIState> Alloc(List& list, const Weak<SceneObject>& item0) = 0;
  virtual void Free(List& list, const Weak<SceneObject>& item) = 0;
};

}  // namespace dravik
