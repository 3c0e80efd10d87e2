#pragma once

#include "features/role/other/other_player_control.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ArenaModel;
class ZhenrongLogic;

/// Another player's card: head, level, name, arena class, guild, and the line-ups that a game mode shows.
class CommonPlayerInfoPanel : public MyPanel2 {
 public:
  CommonPlayerInfoPanel(Ref<OtherRoleInfo> data, int32_t wanfa_id, int32_t zhenrong_type);

  /// Mode 0 stands for the arena; the type is the attack (0) or the defence (1).
  static Ref<CommonPlayerInfoPanel> ShowPanel(const Ref<OtherRoleInfo>& data, int32_t wanfa_id = 0,
                                              int32_t zhenrong_type = 1);
  void UpdateUI();

  const int32_t wanfa_id;
  const int32_t zhenrong_type;
  const Ref<OtherRoleInfo> playerinfo;
  const Ref<ZhenrongLogic> ZhenrongView;

 private:
  void OnRefresh() override { UpdateUI(); }
  void OnHold(const std::string& id, bool is_start) override;
  /// The guild of the player shown.
  void ShowGang();
  /// The name of the mode's line-up.
  std::string LineupName() const;
  Array<Ref<ZhenRongDetail>> LineupsToShow(Ref<ZhenRongDetail>& selected) const;

  const Ref<ArenaModel> _model;
  Node<SceneObject> _arena_class{this, "roleinfo/level"};
  Node<SceneObject> _guild{this, "roleinfo/role_title_info"};
};

}  // namespace dravik
