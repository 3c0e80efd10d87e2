#pragma once

#include <optional>
#include <utility>

#include "base/objects/ref.h"

namespace dravik {

/// A value that may be absent. Unlike `std::optional`, reading an absent one throws `NullError`.
template <class T>
class Optional {
 public:
  Optional() = default;
  Optional(std::nullopt_t) {}
  template <class U = T>
    requires(!std::is_base_of_v<Optional, std::remove_cvref_t<U>> && std::is_convertible_v<U, T>)
  Optional(U&& value) : _value(static_cast<T>(std::forward<U>(value))) {}

  bool has_value() const { return _value.has_value(); }
  /// Not for `Optional<bool>`, where a test would be mistaken for the value.
  explicit operator bool() const
    requires(!std::is_same_v<T, bool>)
  {
    return has_value();
  }

  const T& value() const {
    if (!_value) ThrowNull(TypeNameOf<T>());
    return *_value;
  }
  T& value() { return const_cast<T&>(std::as_const(*this).value()); }
  T value_or(T fallback) const { return _value ? *_value : std::move(fallback); }
  T value_or_default() const { return value_or(T{}); }
  const T& operator*() const { return value(); }
  T& operator*() { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  T& emplace() { return _value.emplace(); }
  void reset() { _value.reset(); }

  bool operator==(const Optional& other) const { return _value == other._value; }

 private:
  std::optional<T> _value;
};

/// A record field that must be set before it is read. It reads as a plain `T`, and throws while unset.
template <class T>
class Required {
 public:
  Required() = default;
  template <class U = T>
    requires(!std::is_same_v<Required, std::remove_cvref_t<U>> && std::is_convertible_v<U, T>)
  Required(U&& value) : _value(static_cast<T>(std::forward<U>(value))) {}

  bool has_value() const { return _value.has_value(); }
  const T& value() const { return *_value; }
  T& value() { return *_value; }
  operator const T&() const { return *_value; }
  const T& operator*() const { return *_value; }
  T& operator*() { return *_value; }
  const T* operator->() const { return &*_value; }

  T& emplace() { return _value.emplace(); }
  void reset() { _value.reset(); }

  T& operator+=(const T& amount) { return *_value += amount; }
  T& operator-=(const T& amount) { return *_value -= amount; }

  /// Numbers compare through the conversion; text needs this, since its operators are templates.
  bool operator==(std::string_view text) const
    requires std::is_same_v<T, std::string>
  {
    return *_value == text;
  }

 private:
  Optional<T> _value;
};

/// A required nested record is an ordinary reference; only its field table entry differs.
template <class T>
class Required<Ref<T>> : public Ref<T> {
 public:
  using Ref<T>::Ref;
  Required(Ref<T> ref) : Ref<T>(std::move(ref)) {}
};

}  // namespace dravik
