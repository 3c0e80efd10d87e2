#include "core/module/module.h"

#include <utility>

#include "core/log/log.h"

namespace dravik {
namespace {

Array<Ref<ModuleBase>> g_module_list;
std::map<std::type_index, Ref<ModuleBase>> g_module_map;

}  // namespace

const Array<Ref<ModuleBase>>& ModuleBase::ModuleList() { return g_module_list; }

const std::map<std::type_index, Ref<ModuleBase>>& ModuleBase::ModuleMap() { return g_module_map; }

void ModuleBase::ForgetAll() {
  // Emptied first, so that a module that ends here finds no others.
  const auto map = std::exchange(g_module_map, {});
  const auto list = std::exchange(g_module_list, {});
}

// The place is taken now, so that a control stands before the model that it makes while it is constructed.
ModuleBase::ModuleBase() : _list_index(g_module_list.size()) { g_module_list.emplace_back(); }

void ModuleBase::OnConstructed() {
  g_module_list[_list_index] = this;
  if (!g_module_map.emplace(typeid(*this), this).second) Log::LogError("key exist! key:{0}", TypeName());
}

}  // namespace dravik
