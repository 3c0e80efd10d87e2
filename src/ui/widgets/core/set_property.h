#pragma once

#include <type_traits>
#include <utility>

namespace dravik {

/// Stores the value and answers whether it differs from the old one, so that a setter marks only real changes.
template <class T>
bool SetProperty(T& current, std::type_identity_t<T> value) {
  if (current == value) return false;
  current = std::move(value);
  return true;
}

}  // namespace dravik
