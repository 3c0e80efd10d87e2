#pragma once

#include "features/gang/find/gang_list_window.h"

namespace dravik {

namespace PackGang {
struct B2C_GANG_ACCEPT_APPLY;
struct B2C_GANG_DELETE_JOIN_APPLY;
struct B2C_GANG_JOIN_APPLY;
struct B2C_GANG_REFUSE_APPLY;
}  // namespace PackGang

/// The guilds to join, page by page, with a search by name, quick join and founding. The game keeps one, so that its
/// lists outlive a hide; each showing asks again for the last page, which merges into the kept list.
class GangListPanel : public GangListWindow {
 public:
  GangListPanel();
  /// A window of its own, apart from the one that the guild control keeps.
  static Ref<GangListPanel> ShowPanel() { return ShowNew<GangListPanel>(); }

 private:
  /// Draws nothing from a model: the list is drawn page by page as the server's answers come. A showing starts on the
  /// pages, its list widget new, and asks for the page.
  void OnShow() override;

  void HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& data);
  void HandleRecvDeleteJoinApply(const Ref<PackGang::B2C_GANG_DELETE_JOIN_APPLY>& data);
  void HandleRecvGangQuickJoin(int32_t gang_id);
  void HandleRecvGangCreate();
  void HandleRecvRefuseApply(const Ref<PackGang::B2C_GANG_REFUSE_APPLY>& data);
  void HandleRecvAcceptApply(const Ref<PackGang::B2C_GANG_ACCEPT_APPLY>& data);

  void UpdateGangInfo(Weak<SceneObject> item, Ref<PackGang::GangSimpleData> gang) override;
  void ShowButtons(bool pages) override;
  // A tapped row's guild: apply to it, take the application back, or open its card.
  void Apply();
  void WithdrawApplication();
  void ShowCard();
  void JoinedAGuild();
};

}  // namespace dravik
