#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class GangModel;
class List;
namespace PackGang {
struct GangMemberData;
}

/// The member tab: the members online first and strongest first, and each one's menu by the player's job.
class GangMemberLogic : public UILogic {
 public:
  /// The menu's entries, the values their `data` carries.
  enum MemberMenu : int32_t {
    MemberMenu_1 = 1,  ///< Appoint as deputy master.
    MemberMenu_2 = 2,  ///< Appoint as follower.
    MemberMenu_3 = 3,  ///< Set back to member.
    MemberMenu_4 = 4,  ///< Hand the mastership over.
    MemberMenu_5 = 5,  ///< Remove from the guild.
    MemberMenu_6 = 6,  ///< View the player.
  };

  GangMemberLogic();

 private:
  /// A tap on a member's row, but for its head, offers what the player's job allows over that member.
  void OnClick(const std::string& id) override;
  void ShowTappedPlayer();

  void OnRefresh() override;
  void UpdateGangMember();
  void UpdateMemberData(Weak<SceneObject> item, Ref<PackGang::GangMemberData> data);
  void ClickMember(const Weak<SceneObject>& item, const Ref<PackGang::GangMemberData>& data);
  void Choose(const Ref<PackGang::GangMemberData>& member, int32_t entry);
  void HandOver(const Ref<PackGang::GangMemberData>& member);

  const Ref<GangModel> _model;
};

}  // namespace dravik
