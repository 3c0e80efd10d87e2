#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(gang): the guild boss's state.
class GangBossNewModel : public Model {
 public:
  /// `is_force` asks even when the last answer is recent.
  void SendC2B_GANG_BOSS_NEW_INFO(bool is_force) {}
  /// The guild's boss, or null.
  Ref<Record> boss_info;
  MyEvent<> RecvBossInfo;
};

// TODO(gang): the guild boss.
class GangBossNewControl : public Control {
 public:
  const Ref<GangBossNewModel> model = NewModel<GangBossNewModel>(this);
};

}  // namespace dravik
