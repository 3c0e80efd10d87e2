#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;

/// The guild's info tab: its card and notice, which the master and deputy edit, and the officers' and members' buttons.
class GangInfoLogic : public UILogic {
 public:
  GangInfoLogic();

 private:
  void OnShow() override { UpdateUI(); }
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void UpdateUI();
  void UpdateGangInfo();
  /// Sends the notice once the player has paused typing.
  Routine _SendModifyNotice();
  void SendNotice();
  void ChangeBadge(int32_t chosen, const Ref<MyPanel2>& chooser, int32_t shown);
  void Leave();

  const Ref<GangModel> _model;
  /// Server seconds; the notice goes once the server's second is past it.
  int32_t noticesendtime = 0;
  bool _drawing_notice = false;
  /// An edit waits for its pause.
  bool _notice_pending = false;
};

}  // namespace dravik
