#pragma once

#include <string_view>
#include <typeinfo>

namespace dravik {
namespace detail {

template <class T>
constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

// Every signature of `Signature` names its type between the same head and tail, which this one shows: the name is
// cut out by position, since searching it while compiling cost each file some milliseconds for each type it names.
inline constexpr std::string_view kIntSignature = Signature<int>();
inline constexpr size_t kSignatureHead = kIntSignature.find("T = int") + 4;
inline constexpr size_t kSignatureTail = kIntSignature.size() - kSignatureHead - 3;

std::string_view WithoutNamespacesAtRunTime(std::string_view name);

}  // namespace detail

/// The name of `T` with its namespaces. `T` may be incomplete.
template <class T>
constexpr std::string_view QualifiedTypeName() {
  const std::string_view signature = detail::Signature<T>();
  return signature.substr(detail::kSignatureHead, signature.size() - detail::kSignatureHead - detail::kSignatureTail);
}

/// "dravik::fight::Battle" gives "Battle".
constexpr std::string_view WithoutNamespaces(std::string_view name) {
  const size_t separator = name.rfind("::", name.find('<'));
  return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// `QualifiedTypeName` without the namespaces, cut when it is asked for.
template <class T>
std::string_view TypeNameOf() {
  return detail::WithoutNamespacesAtRunTime(QualifiedTypeName<T>());
}

/// The name of a run-time type with its namespaces. The view stays valid for the life of the process.
std::string_view QualifiedTypeName(const std::type_info& type);

}  // namespace dravik
