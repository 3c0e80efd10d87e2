/*
 * Checks the compile-time name cutting against known spellings and keeps demangled run-time names
 * in a locked cache.
 */
#include "base/objects/type_name.h"

#include <cxxabi.h>

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace dravik {
namespace {
struct Probe {};
}  // namespace

// A compiler that words its signatures differently fails here.
static_assert(QualifiedTypeName<int>() == "int");
static_assert(QualifiedTypeName<std::type_info>() == "std::type_info");
static_assert(QualifiedTypeName<Probe>() == "dravik::(anonymous namespace)::Probe");

std::string_view detail::WithoutNamespacesAtRunTime(std::string_view name) { return WithoutNamespaces(name); }

std::string_view QualifiedTypeName(const std::type_info& type) {
  static std::unordered_map<std::type_index, const char*> names;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  // A new key starts as null and is then demangled; the buffer is kept because returned views
  // point into it.
  const char*& name = names[type];
  if (!name) name = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  return name ? name : type.name();
}

}  // namespace dravik
