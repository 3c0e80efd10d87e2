#pragma once

#include "core/module/module.h"
#include "features/gang/gang_model.h"

namespace dravik {

class GangMainPanel;
namespace PackGang {
struct GangData;
}

/// The guild's entry for the rest of the game: membership and job, the windows' openers, the chat's commands and
/// joins, and the bottom menu's dot. It keeps no state of its own beyond the last guild window.
class GangControl : public Control {
 public:
  /// The guild's jumps (25, 43, 109), the full-screen test, and the listeners that ask the own guild again.
  void OnAppInit() override;

  /// The cached own guild has an id above 0.
  bool HasGang() const;
  /// The cached own guild's id, 0 without one.
  int32_t SelfGangId() const;
  /// The job of the first member of the player's key, 0 without a guild or such a member.
  int32_t SelfGangJob() const;
  /// The language text of "gang_job_" and the job.
  static std::string GetGangPosition(int32_t gang_job);
  /// The free world posts left, 0 without a guild or a count.
  int32_t GetGangWorldFreeCnt() const;
  bool IsGangPanelVisable() const;
  /// The new boss's challenges in store, while its period runs, a boss is open and it is not the first; else 0. The
  /// guild window's tab shows the number, home's bottom menu a dot.
  static int32_t BossChallengesShown();

  /// The own guild's window on "gang_info", or the guild list while the player has none.
  void ShowGangPanel();
  /// On the tab of that name.
  void ShowGangMainPanel(std::string_view tag);
  void ShowGangListPanel();
  /// The card of one guild; an already shown card is filled again without a second showing.
  void ShowGangApplyInfoPanel(const Ref<PackGang::GangData>& gang);

  /// Type 1 to the guild, 2 to the world channel; false, with a tip, when refused.
  bool SendGangCmd(std::string_view cmd, int32_t type);
  void SendJoinGang(int32_t gang_id);
  void GetGangInfo();
  void ShowGangRedDot();

  const Ref<GangModel> model = NewModel<GangModel>(this);

 private:
  void HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& data);
  void HandleGangCreate();
  void HandleRecvGangQuickJoin(int32_t id);
  void HandleRecvAcceptApply(const Ref<PackGang::B2C_GANG_ACCEPT_APPLY>& data);
  void HandleRecvGangMemberLeave(const Ref<PackGang::B2C_GANG_MEMBER_LEAVE>& data);
  void HandleGetGangInfo(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);
  /// The guild window lives on the panel stack, which owns it while shown; this only asks whether it shows.
  Weak<GangMainPanel> _gang_main_panel;
};

}  // namespace dravik
