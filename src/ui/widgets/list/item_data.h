#pragma once

#include "base/base.h"

/// Lists keep their elements as `Value`s, and hand them to their fillers as the type they came in.
namespace dravik::ItemData {

template <class Elements>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Elements&>()))>;

template <class T>
inline constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// Carries an element that no `Value` can hold, such as a pair.
template <class T>
struct Box final : Object {
  explicit Box(T element) : content(std::move(element)) {}
  T content;
};

template <class T>
Value Wrap(const T& element) {
  if constexpr (kIsPlain<T> || kIsHandle<T> || std::is_same_v<T, Value>) return element;
  else return New<Box<T>>(element);
}

/// Throws `CastError` for data of another type.
template <class T>
T Unwrap(const Value& data) {
  if constexpr (std::is_same_v<T, Value>) return data;
  else if constexpr (kIsPlain<T>) return data.To<T>();
  else if constexpr (kIsHandle<T>) return data.Cast<std::remove_pointer_t<decltype(T().get())>>();
  else return data.Cast<Box<T>>()->content;
}

template <class Elements>
Array<Value> WrapAll(const Elements& elements) {
  Array<Value> wrapped;
  for (const auto& element : elements) wrapped.push_back(Wrap(element));
  return wrapped;
}

/// The filler as one that takes untyped data. It is empty for an empty one.
template <class Item, class T>
Action<Item, const Value&> Untyped(Action<Item, T> filler) {
  if (!filler) return nullptr;
  return [filler = std::move(filler)](Item item, const Value& data) { filler(item, Unwrap<T>(data)); };
}

}  // namespace dravik::ItemData
