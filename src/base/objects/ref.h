#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "base/objects/object.h"
#include "base/objects/type_name.h"
#include "base/system/error.h"

namespace dravik {

template <class T>
class Weak;

namespace detail {

/// `T` is a class derived from `Object`, or an interface that such a class implements.
template <class T>
Object* ObjectOf(T* pointer) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return const_cast<Object*>(static_cast<const Object*>(pointer));
  } else {
    return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
  }
}

/// Holds for an incomplete type with itself, which `std::convertible_to` would remember wrongly for others.
template <class From, class To>
concept PointsTo = std::is_same_v<From, To> || requires(From* from, void (*take)(To*)) { take(from); };

}  // namespace detail

/// A counted, nullable reference. `->` on null throws `NullError`. Holding, copying and dropping one needs
/// only a forward declaration of `T`, which may also be an interface.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : Ref(pointer, detail::ObjectOf(pointer)) {}
  Ref(const Ref& other) : Ref(other._pointer, other._object) {}
  Ref(Ref&& other) noexcept
      : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr)) {}
  template <detail::PointsTo<T> U>
  Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
  /// Null when the object is gone.
  template <detail::PointsTo<T> U>
  Ref(const Weak<U>& weak) : Ref(weak.get(), weak.object()) {}
  ~Ref() {
    if (_object) detail::ObjectAccess::Release(_object);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(_pointer, other._pointer);
    std::swap(_object, other._object);
    return *this;
  }

  T* operator->() const {
    if (!_pointer) ThrowNull(TypeNameOf<T>());
    return _pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _pointer != nullptr; }
  T* get() const { return _pointer; }
  Object* object() const { return _object; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _object == other._object;
  }
  bool operator==(const T* other) const { return _pointer == other; }

 private:
  template <class U>
  friend class Ref;
  template <class U, class... Args>
  friend Ref<U> New(Args&&... args);

  Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
    if (_object) detail::ObjectAccess::Retain(_object);
  }

  T* _pointer = nullptr;
  Object* _object = nullptr;
};

/// A reference that does not keep its object. It tests false, and `->` throws `NullError`, once the object
/// is gone or has expired its weak references. Use it only on the thread that owns the object.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* pointer) : Weak(pointer, detail::ObjectOf(pointer)) {}
  template <detail::PointsTo<T> U>
  Weak(const Ref<U>& ref) : Weak(ref.get(), ref.object()) {}
  Weak(const Weak& other) : _pointer(other._pointer), _link(other._link) {
    if (_link) _link->Retain();
  }
  Weak(Weak&& other) noexcept
      : _pointer(std::exchange(other._pointer, nullptr)), _link(std::exchange(other._link, nullptr)) {}
  template <detail::PointsTo<T> U>
  Weak(const Weak<U>& other) : Weak(other.get(), other.object()) {}
  ~Weak() {
    if (_link) _link->Release();
  }

  Weak& operator=(Weak other) noexcept {
    std::swap(_pointer, other._pointer);
    std::swap(_link, other._link);
    return *this;
  }

  T* operator->() const {
    if (!object()) ThrowNull(TypeNameOf<T>());
    return _pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return object() != nullptr; }
  T* get() const { return object() ? _pointer : nullptr; }
  Object* object() const { return _link ? _link->object : nullptr; }
  Ref<T> Lock() const { return *this; }

  /// A dead reference equals null, and so any other dead one. As a map key, use an id instead.
  template <class U>
  bool operator==(const Weak<U>& other) const {
    return object() == other.object();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object() == other.object();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  Weak(T* pointer, Object* object)
      : _pointer(pointer), _link(object ? detail::ObjectAccess::RetainWeakLink(object) : nullptr) {}

  T* _pointer = nullptr;
  detail::WeakLink* _link = nullptr;
};

template <class T>
Ref(const Weak<T>&) -> Ref<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  Ref<T> ref;
  ref._object = ref._pointer = new T(std::forward<Args>(args)...);
  detail::ObjectAccess::FinishConstruction(ref._object);
  return ref;
}

/// A new `T` that `fill` sets up, so that a request is one line:
///
///     Network::SendProbuf(Make<C2M_CHARACTER_REPLACE_HEAD_ID>([&](auto& r) { r.head_id = head_id; }));
template <class T, class Fill>
Ref<T> Make(Fill&& fill) {
  Ref<T> ref = New<T>();
  std::forward<Fill>(fill)(*ref);
  return ref;
}

/// The same object as a `T`, or null when it is absent or of another class.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) {
  return dynamic_cast<T*>(ref.object());
}
template <class T, class U>
Weak<T> As(const Weak<U>& weak) {
  return dynamic_cast<T*>(weak.object());
}

/// Like `As`, but an object of another class throws `CastError`.
template <class T, class Handle>
auto Cast(const Handle& handle) {
  auto result = As<T>(handle);
  if (handle && !result) ThrowBadCast(handle.object()->TypeName(), TypeNameOf<T>());
  return result;
}

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Ref<T>> = true;
template <class T>
inline constexpr bool kIsHandle<Weak<T>> = true;

}  // namespace dravik

template <class T>
struct std::hash<dravik::Ref<T>> {
  size_t operator()(const dravik::Ref<T>& ref) const {
    return reinterpret_cast<uintptr_t>(ref.object()) / alignof(std::max_align_t);
  }
};
