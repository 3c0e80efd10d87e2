#pragma once

#include "features/gang/main/guild_notice_field.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;
class ZhenRongDetail;

/// The guild window's war tab: the guild's card and point chest, the war's stage with both guilds, their scores and a
/// countdown, the buff, and the buttons that open the war, apply, switch the automatic application, quit and enter
/// the war window. It draws the war's state and the own guild as the models keep them, at each new copy while shown.
class GangWarLogic : public UILogic {
 public:
  GangWarLogic();

 private:
  void OnInit() override;
  void OnHide() override;
  /// Once both the own guild and the war's state are known.
  void OnRefresh() override;
  void OnChange(const std::string& id) override;

  void UpdateGangWarInfo();
  void UpdateChest();
  void UpdateBattleLine();
  /// Tells once how much the player's war score has grown since last told, after a war battle only.
  void CheckShowScoreAdd();
  void HandleRecvApply();
  void HandleApply(const Ref<ZhenRongDetail>& data);
  void ClickOpen();
  void ClickApply();
  void ClickAutoApply();
  void ClickQuit();
  void ClickChest();
  void ClickBuff();
  Routine _UpdateTime(Weak<SceneObject> times, int32_t end_time);

  Ref<GangModel> _model;
  GuildNoticeField _notice;
};

}  // namespace dravik
