#pragma once

#include "core/scene/scene_behavior.h"
#include "features/gang/gang_boss_new_model.h"

namespace dravik {

class GangBossNewHpPanel;
namespace PackReward {
struct Reward;
}

/// The new guild boss: the behaviour of its battle scenes (sort 15), its result window, and the look-ups of its end
/// reward and grades.
class GangBossNewControl : public SceneBehavior {
 public:
  static constexpr int32_t kSceneSort = 15;

  void OnAppInit() override;
  /// Opens the hit points' window, as the old boss does.
  void EnterScene() override;
  void LeaveScene() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  void ShowLeave() override;

  /// Asks for the state unless one is kept.
  void SendGetBossInfo();
  /// The first reward of module 6 among the other rewards of sort 3, or null.
  Ref<PackReward::Reward> GetEndReward() const;
  /// The rich-text icon of a grade 1 to 5, empty for another.
  static std::string GetEvaluateIcon(int32_t evaluate);

  const Ref<GangBossNewModel> model = NewModel<GangBossNewModel>(this);
  /// The running battle's hit points, from the scene's entry to its leave; null before the first battle. Kept, not
  /// by `ShowOne`, as the old boss's is: a new one is made for each battle.
  Ref<GangBossNewHpPanel> hp_panel;

 private:
  void HandleRecvFinish();
};

}  // namespace dravik
