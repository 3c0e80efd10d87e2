#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class LantuModel;
namespace entity {
struct LantuVisionBase;
}
namespace PackLantu {
struct M2C_LANTU_STAR_REWARD;
}

/// The season window's star-track tab: a row a level of the season's suit with its common and bought rewards, locked,
/// claimable or claimed, the bar of the player's stars beside them, and the next showcased reward below.
class LantuRewardLogic : public UILogic {
 public:
  LantuRewardLogic();
  /// Set once the layout routine has run; the guides read it.
  bool taskend = false;
  /// The row that the last layout scrolled to.
  Ref<entity::LantuVisionBase> targetdata;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnScrollStop(const std::string& id) override;
  /// A press within the debounce of the last, or before the season has come, does nothing.
  bool TooSoon();
  void OpenBuy();
  void OpenWishCard();
  void ShowStarTip();
  /// A press on a track's cell claims its level, or shows the tip of its first reward.
  void TapNormalReward();
  void TapAdvanceReward();

  void HandleRecvLantuInfo() { UpdateUI(false); }
  void HandleOnRecvStarReward(const Ref<PackLantu::M2C_LANTU_STAR_REWARD>& record);
  void UpdateUI(bool is_show);
  void UpdateReward(Weak<SceneObject> item, Ref<entity::LantuVisionBase> data);
  void UpdateBottom();
  void UpdateNextReward();
  Routine _UpdateBar(bool is_show);

  Array<Ref<entity::LantuVisionBase>> SuitRows() const;
  /// The first level not reached; 0 when every one is.
  int32_t FirstUnreached(const Array<Ref<entity::LantuVisionBase>>& rows) const;
  bool Bought() const;
  /// The level that a press on a track's cell of the row claims; 0 for none.
  int32_t ClaimLevel(const entity::LantuVisionBase& row, int32_t claimed) const;
  std::string StarTip(const entity::LantuVisionBase& row) const;

  Ref<LantuModel> _model;
  Weak<SceneObject> go_nextreward;
  int64_t last_click = 0;
  float item_height = 0;
  float content_height = 0;
  float padding_top = 0;
  /// `FirstUnreached` of the rows that the update binds, worked out once for all of them.
  int32_t _bound_unreached = 0;
};

}  // namespace dravik
