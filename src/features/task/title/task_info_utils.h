#pragma once

#include "base/base.h"

namespace dravik::entity {
struct PeerageBase;
struct TaskBase;
}  // namespace dravik::entity

/// The titles' chain and the tasks' texts.
namespace dravik::TaskInfoUtils {

/// With no title the next is the chain's first; the highest title has none after it.
void GetCurAndNextTitle(int32_t cur_peer, Ref<entity::PeerageBase>& curpeerinfo,
                        Ref<entity::PeerageBase>& nextpeerinfo);
/// The task's title, with its progress in brackets where the row shows it and there is a target.
std::string GetTaskTitle(const Ref<entity::TaskBase>& baseinfo, int32_t target, int32_t value);

}  // namespace dravik::TaskInfoUtils
