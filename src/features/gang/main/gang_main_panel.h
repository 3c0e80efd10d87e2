#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ChatLogic;
class GangBossLogic;
class GangBossNewLogic;
class GangInfoLogic;
class GangMemberLogic;
class GangModel;
class GangWarLogic;
class IslandExporeListLogic;
class ToggleGroup;
namespace PackGang {
struct B2C_GANG_KICKOUT_MEMBER;
struct B2C_GANG_MEMBER_LEAVE;
}  // namespace PackGang

/// The player's guild: its info, members, both bosses, the expeditions and the war, each a tab, with the guild's chat
/// on the first two. Every opening is a new window, which asks for all its pages' data and closes when the player
/// leaves the guild or is removed from it.
class GangMainPanel : public MyPanel2 {
 public:
  explicit GangMainPanel(std::string tag);
  static Ref<GangMainPanel> ShowPanel(std::string tag) { return ShowNew<GangMainPanel>(std::move(tag)); }
  /// The expeditions' tab is the one chosen.
  bool IsShowExplore() const;
  /// The name of the first chosen toggle of "tags"; empty for none.
  std::string SelectedTab() const;

  /// The tab chosen at each showing.
  const std::string tag;

 private:
  void OnShow() override;
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;

  void OnRefresh() override;
  void UpdateGangBossCounter();
  void UpdateWarBadges();
  void HandleRecvKickoutMember(const Ref<PackGang::B2C_GANG_KICKOUT_MEMBER>& data);
  void HandleRecvGangMemberLeave(const Ref<PackGang::B2C_GANG_MEMBER_LEAVE>& data);

  const Ref<GangModel> _model;
  Ref<GangInfoLogic> _infologic;
  Ref<GangMemberLogic> _memberlogic;
  Ref<GangBossLogic> _bosslogic;
  Ref<GangBossNewLogic> _bossnew;
  Ref<IslandExporeListLogic> _island_logic;
  Ref<GangWarLogic> _gangwar;
  Node<ToggleGroup> toggle_tag{this, "tags"};
  Node<SceneObject> _chat{this, "chat_info"};
  Ref<ChatLogic> chat;
};

}  // namespace dravik
