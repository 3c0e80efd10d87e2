#include "features/arena/arena_model.h"

#include "features/arena/arena_messages.h"

namespace dravik {

// TODO(arena): ask for the arena record, once the sandbox answers it.
void ArenaModel::SendC2M_ARENA_GET_ARENA_INFO() {}

Ref<PackZhenRong::ZhenRongContainHeros> ArenaModel::GetOtherZhenrongInfo(std::string_view unique_key) const {
  const auto found = other_info_dic.find(std::string(unique_key));
  return found == other_info_dic.end() ? nullptr : found->second->other;
}

}  // namespace dravik
