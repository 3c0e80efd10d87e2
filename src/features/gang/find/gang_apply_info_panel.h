#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;
class ToggleGroup;
namespace PackGang {
struct B2C_GANG_ACCEPT_APPLY;
struct B2C_GANG_GET_GANG_LIST;
struct B2C_GANG_JOIN_APPLY;
struct B2C_GANG_REFUSE_APPLY;
struct B2C_GANG_SIMPLE_INFO;
struct GangData;
struct GangMemberData;
struct GangSimpleData;
}  // namespace PackGang

/// A guild's card, its info and its members, with the player's one action on it; opened from a list, it steps through
/// that list by its arrows until the guild's full record comes. The game keeps one.
class GangApplyInfoPanel : public MyPanel2 {
 public:
  GangApplyInfoPanel();
  /// One guild alone, from a card answer.
  void OpenWith(const Ref<PackGang::GangData>& gang) {
    gang_list = nullptr;
    _gang_data = gang;
  }
  /// The guild at `index` of the list it was opened from.
  void OpenWith(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& list, int32_t at) {
    gang_list = list;
    index = at;
  }
  /// Shows the guild of `gang_list` and `index`, or `_gang_data` without a list, and asks for its full record unless
  /// that is at hand.
  void ShowInfo();

  const Ref<GangModel> _model;
  /// The guild on show.
  Ref<PackGang::GangSimpleData> _gang_simple_info;
  /// The list the card was opened from, null for one guild alone.
  Ref<PackGang::B2C_GANG_GET_GANG_LIST> gang_list;
  int32_t index = 0;
  /// The last card answer's guild, with its members.
  Ref<PackGang::GangData> _gang_data;

 private:
  void OnRefresh() override { ShowInfo(); }
  void ShowMember();
  void OnChange(const std::string& id) override;

  void UpdateUI();
  void UpdateGangInfo();
  void UpdateGangMember();
  void UpdateMemberData(Weak<SceneObject> item, Ref<PackGang::GangMemberData> data);
  bool InfoTabShown() const;
  /// Exactly one of the join buttons, or none.
  void ShowAction(std::string_view button);
  void Apply();
  void Withdraw();
  /// To the next guild of the list or the one before, within the list.
  void Step(int step);
  void ShowPrestige();

  void HandleRecvGangJoinApply(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& data);
  void HandleRecvGangSimpleInfo(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);
  void HandleRecvAcceptApply(const Ref<PackGang::B2C_GANG_ACCEPT_APPLY>& data);
  void HandleRecvDeleteJoinApply();
  void HandleRecvRefuseApply(const Ref<PackGang::B2C_GANG_REFUSE_APPLY>& data);

  Node<SceneObject> go_ganginfo{this, "viewstack/gang_info"};
  Node<SceneObject> go_gangmember{this, "viewstack/gang_member"};
  Node<ToggleGroup> toggle_tag{this, "tags"};
};

}  // namespace dravik
