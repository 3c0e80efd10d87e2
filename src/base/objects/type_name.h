#pragma once

#include <string_view>
#include <typeinfo>

namespace dravik {

/// The name of `T` with its namespaces. `T` may be incomplete.
template <class T>
constexpr std::string_view QualifiedTypeName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_prefix(signature.find("T = ") + 4);
  return signature.substr(0, signature.find_first_of(";]"));
}

/// "dravik::fight::Battle" gives "Battle".
constexpr std::string_view WithoutNamespaces(std::string_view name) {
  const size_t separator = name.rfind("::", name.find('<'));
  return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

template <class T>
constexpr std::string_view TypeNameOf() {
  return WithoutNamespaces(QualifiedTypeName<T>());
}

/// The name of a run-time type with its namespaces. The view stays valid for the life of the process.
std::string_view QualifiedTypeName(const std::type_info& type);

}  // namespace dravik
