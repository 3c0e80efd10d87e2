#pragma once

#include "features/gang/main/guild_notice_field.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;

/// The guild's info tab: its card and notice, which the master and deputy edit, and the officers' and members' buttons.
class GangInfoLogic : public UILogic {
 public:
  GangInfoLogic();

 private:
  void OnHide() override;
  void OnChange(const std::string& id) override;

  void OnRefresh() override;
  void UpdateGangInfo();
  void ChangeBadge(int32_t chosen, const Ref<MyPanel2>& chooser, int32_t shown);
  void ChooseBadge();
  /// The guild message window for an officer, by the message's type.
  void OpenMessage(int32_t type);
  void ShowPrestige();
  void Leave();

  const Ref<GangModel> _model;
  GuildNoticeField _notice;
};

}  // namespace dravik
