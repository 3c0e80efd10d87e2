#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChatLogic;
class GangWarMapLogic;
class GangWarModel;
class ZhenRongDetail;

/// The war window: both guilds with their badges, names and scores, the stage and its clock, the attacks left, the
/// war buff, the latest fights, the context button, the guild's chat and the map of every stronghold. It holds no war
/// data of its own and draws the model's last state.
class GangWarMainPanel : public MyPanel2 {
 public:
  GangWarMainPanel();
  /// A new window each time; an older one stays as it is.
  static Ref<GangWarMainPanel> ShowPanel();
  /// The window opened last while it is shown, which the map, the detail and the result act on; null otherwise.
  static Ref<GangWarMainPanel> Shown();

  /// Raises or lowers the dark mask of a stronghold's detail, and the map's cards with it.
  void ShowMask(bool is_show);
  void UpdateUI();
  /// The line-up editor's confirmation for the defence: the editor has saved it already.
  void HandleApply(const Ref<ZhenRongDetail>& /*data*/) {}
  /// Attacks a stronghold with a line-up; the detail's editor attacks by itself, so no window calls it.
  void HandleAttack(const Ref<ZhenRongDetail>& zhenrong_data, int32_t occupy_id);

  /// The player's preference: the cycle whose defence editor the player has opened.
  static constexpr std::string_view kCyclePref = "gang_war_cycle";
  static constexpr std::string_view kFindDot = "GangWarMainPanel/bottom/btn_box/btn_find";
  static constexpr std::string_view kApplyDot = "GangWarLogic/pvp_info/bottom/btn_apply";

 private:
  /// The map's camera layer, and the tips that a showing gives once.
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnHide() override;

  bool Masked() const;
  /// A button's method, which the mask of a stronghold's detail holds off like every other click.
  void ClickUnmasked(std::string id, void (GangWarMainPanel::*method)());
  void OpenRecord();
  void ShowAttacksTip();
  void ShowBuffTip();
  void ClickFind();
  void HandleRecvEnterInfo();
  void HandleGetOccupyInfo();
  void CheckShowKillAllTips();
  void UpdateGangWarInfo();
  void UpdateTimeInfo();
  void UpdateFightRecord();
  void UpdateBottom();
  void ShowRewardTips();
  void EditDefence();
  void FindFreeEnemy();
  Routine _UpdateTime(Weak<SceneObject> go_time, int32_t end_time);

  const Ref<GangWarModel> _model;
  Ref<ChatLogic> chat;
  Ref<GangWarMapLogic> _map;
  Node<SceneObject> _header{this, "battle_info"};
  Node<List> _records{this, "record_info"};
};

}  // namespace dravik
