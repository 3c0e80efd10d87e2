#pragma once

#include "core/module/module.h"
#include "features/toplist/toplist_model.h"

namespace dravik {

/// The leaderboards' ways in, their claimable rewards behind the red dots, and the stage titles of the campaign's
/// board.
class ToplistControl : public Control {
 public:
  static constexpr int32_t kCampaign = 201;
  static constexpr int32_t kArena = 202;
  static constexpr int32_t kTower = 203;
  static constexpr int32_t kFirstColour = 204;
  static constexpr int32_t kLastColour = 208;
  static constexpr int32_t kGuild = 209;

  void OnAppInit() override;
  /// Asks for the reward entries of every board that is open.
  void OnFirstEnterScene();

  void ShowToplist(int32_t sort_id);
  void ShowMainPanel() { ShowToplist(kArena); }
  /// Asks for the kind's reward entries again and shows them.
  void ShowRewardPanel(int32_t sort_id);
  bool IsToplistPanelVisable() const;

  /// While the rewards are open, some reward of the kind waits to be claimed.
  bool HasUnFecthReward(int32_t sort_id) const;
  /// Of the player boards, 201 to 208; the guild board is not asked.
  bool HasUnFecthReward() const;
  /// The kinds asked whether a reward waits so far, each ask one kind: for the measures of the red dots.
  int64_t RewardAsks() const { return _reward_asks; }
  /// The title of the main chapter's stage that a campaign board's value names, walking back to it; empty when the
  /// value names no stage.
  static std::string GetTollgateDesc(std::string_view desc);
  /// Whether the board of that kind is open to the player.
  static bool IsBoardOpen(int32_t sort_id);

  const Ref<ToplistModel> model = NewModel<ToplistModel>(this);

 private:
  mutable int64_t _reward_asks = 0;
};

}  // namespace dravik
