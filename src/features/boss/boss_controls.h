#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

// TODO(boss): show the world boss's hit points and the player's damage.
class WorldBossFightHpPanel : public MyPanel2 {
 public:
  using MyPanel2::MyPanel2;

  void SetRoleHarm(int32_t harm) {}
  void PlayTextAnim() {}
};

// TODO(boss): show the activity boss's hit points and the player's damage.
class ActiveBossHpPanel : public MyPanel2 {
 public:
  using MyPanel2::MyPanel2;

  void SetRoleHarm(int32_t harm) {}
};

// TODO(boss): the world boss's state.
class WorldBossModel : public Model {
 public:
  void SendC2B_WORLD_BOSS_INFO() {}
  /// The boss of the day, or null.
  Ref<Record> boss_info;
  MyEvent<> RecvBossInfo;
};

// TODO(boss): be the behaviour of the world boss's scene.
class WorldBossControl : public Control {
 public:
  /// The world boss's jump opens its window.
  void OnAppInit() override;
  const Ref<WorldBossModel> model = NewModel<WorldBossModel>(this);
  Ref<WorldBossFightHpPanel> fight_hp_panel;  ///< Null outside its battles.
};

// TODO(boss): be the behaviour of the activity boss's scene.
// TODO(boss): the activity boss's results.
class ActiveBossModel : public Model {
 public:
  /// The last results by activity id.
  std::map<int, Ref<Record>> finish_info;
  int pre_active_id = 0;  ///< The activity of the last fight.
};

class ActiveBossControl : public Control {
 public:
  const Ref<ActiveBossModel> model = NewModel<ActiveBossModel>(this);
  /// The window of an end reward that waits, or null.
  // TODO(boss): show a waiting end reward.
  Ref<MyPanel2> CheckOldActiveReward(int active_id) { return nullptr; }
  Ref<ActiveBossHpPanel> fight_hp_panel;  ///< Null outside its battles.
};

}  // namespace dravik
