#pragma once

#include "base/collections/array.h"
#include "base/collections/ordered_map.h"

namespace dravik {

/// A collection with identity that may be absent: copies of the handle share it. `->` and `[]` throw
/// `NullError` while it is absent; `size`, `empty` and range-for treat an absent one as having no items.
template <class Collection>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(Collection items) : _box(New<Box>(std::move(items))) {}

  /// A new collection that is present and empty.
  static Shared Make() { return Collection(); }
  /// The collection, made first if it is absent.
  Collection& Ensure() {
    if (!_box) *this = Make();
    return _box->items;
  }
  /// A copy of the items; none for an absent collection.
  Collection Copy() const { return _box ? _box->items : Collection(); }

  explicit operator bool() const { return static_cast<bool>(_box); }
  Collection* operator->() const {
    if (!_box) ThrowNull(TypeNameOf<Collection>());
    return &_box->items;
  }
  Collection& operator*() const { return *operator->(); }
  template <class Key>
  decltype(auto) operator[](const Key& key) const {
    return (**this)[key];
  }

  int size() const { return _box ? _box->items.size() : 0; }
  bool empty() const { return size() == 0; }
  auto begin() const { return typename Collection::iterator(_box ? &_box->items : nullptr, 0, _box); }
  auto end() const { return typename Collection::iterator(); }

  /// Identity, not content.
  bool operator==(const Shared& other) const { return _box == other._box; }

 private:
  struct Box final : Object {
    explicit Box(Collection initial) : items(std::move(initial)) {}
    Collection items;
  };

  Ref<Box> _box;
};

template <class T>
using SharedArray = Shared<Array<T>>;
template <class K, class V>
using SharedMap = Shared<OrderedMap<K, V>>;

}  // namespace dravik
