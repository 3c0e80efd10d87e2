#pragma once

#include "core/scene/scene_behavior.h"
#include "features/gangwar/gang_war_model.h"

namespace dravik {

class ZhenRongDetail;
namespace PackReward {
struct Reward;
}
namespace entity {
struct EquipItem;
struct OneInfoBase;
}  // namespace entity

/// The guild war: the behaviour of its battle scenes (sort 14), what the login, a war state, a fight's result and the
/// mailbox set going, and what the guild window, the hub, the town and the chat ask of the war.
class GangWarControl : public SceneBehavior {
 public:
  static constexpr int32_t kSceneSort = 14;

  void OnAppInit() override;
  /// Hides a result window that shows.
  void OnRestart() override;
  bool CanPlayOffline() const override;
  MainUIMode GetMainUIMode() const override { return MainUIMode::None; }
  /// Leaving the war's battle loses it.
  void ShowLeave() override;

  /// The war's end reward that waits among the mailbox's other rewards, or null.
  Ref<PackReward::Reward> GetEndReward() const;
  /// The own side's share of a score bar, kept within 0.15 and 0.85 so that both sides always show.
  static float GetOptimizedRate(float rate);
  /// A ranking's JSON array, three values a row, as a title line and one line a row; a text that is no array gives
  /// the title line alone.
  static std::string FormatGangWarTopList(std::string_view text);
  /// The rewards that a row of the one-info table lists for the war's tips and chest: one of each item id; an entry
  /// that is no item id is logged and left out.
  static SharedArray<Ref<entity::EquipItem>> RowRewards(const entity::OneInfoBase& row);

  /// The war tab's badge, which the guild window and the mode hub show alike: a number ("1", or the attacks left)
  /// above 0, or else none, and a plain dot; neither while the war's state is unknown. The number is for an unlocked
  /// war only, which the callers test.
  struct TabBadge {
    int32_t number = 0;
    bool dot = false;
  };
  TabBadge GetTabBadge() const;
  /// The line-up editor on the war's defence, which saves it itself and then hands it to `confirmed`.
  void EditDefence(Action<const Ref<ZhenRongDetail>&> confirmed);
  /// Leaves a war battle's scene once its finish has had half a second to show.
  Routine _LeaveScene();

  const Ref<GangWarModel> model = NewModel<GangWarModel>(this);

 private:
  void SendGetBossInfo();
  /// Asks for the strongholds after each war state.
  void HandleGetInfo();
  void HandleFinish();
  /// Shows a waiting end reward in the town.
  void HandleMailUpdate();
};

}  // namespace dravik
